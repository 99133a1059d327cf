#pragma once
// The word list of a dictation, shown when the dictation ends: the dictated
// entries in a 6 x 6 grid, so that the child can check the writing; tapping a
// cell asks for that entry to be read again.
#include <QPersistentModelIndex>
#include <QStringList>
#include <QWidget>

class QTableWidget;

class Tfrm_wnnx_list : public QWidget
{
    Q_OBJECT
public:
    static constexpr int gridSide = 6;

    explicit Tfrm_wnnx_list(QWidget *parent = nullptr);

    // The dictation list: its entries and their readings, parallel.
    void setDictation(const QStringList &words, const QStringList &readings);

    void FormShow();
    void GridCharSelectCell(int column, int row);
    void FormClose();

    QWidget *pnl_main{};
    QTableWidget *GridChar{};

signals:
    // A cell's entry is to be read: its reading, blanks removed.
    void readingChosen(const QString &reading);
    // The window was closed; the dictation timer stops.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centreGrid();

    QStringList m_words;
    QStringList m_readings;
    QPersistentModelIndex m_currentBeforePress; // the selected cell when the mouse went down
};
