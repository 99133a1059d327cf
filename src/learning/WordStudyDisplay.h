#pragma once
// The study display of word study: a page drawn natively in place of the
// word-study movie. It takes the same ten values the movie reads, as variables,
// and takes them up when frame 0 of "_root" is called. Its three buttons send the
// movie's commands "btnhanzi", "btnzcsj" and "btnnospeak". Everything is laid out
// on the movie's 576 x 304 stage, scaled to fit and centred, so the stroke-order
// view placed by the stage rule sits in the page's writing box.
#include <QHash>
#include <QStringList>
#include <QWidget>

class QPushButton;

class WordStudyDisplay : public QWidget
{
    Q_OBJECT
public:
    explicit WordStudyDisplay(QWidget *parent = nullptr);

    void setVariable(const QString &name, const QString &value);
    QString variable(const QString &name) const { return m_pending.value(name); }
    // Frame 0 of "_root": the page shows the values set so far.
    void callFrame(const QString &target, int frame);
    // The blank page (no entry).
    void clear();
    // The value on show, by variable name.
    QString shown(const QString &name) const { return m_shown.value(name); }
    // Names of the variables set, oldest first.
    QStringList setOrder;

    QPushButton *btnhanzi{}, *btnzcsj{}, *btnnospeak{};

signals:
    void command(const QString &command, const QString &args);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Stage units to pixels.
    QTransform stageTransform() const;
    void placeButtons();

    QHash<QString, QString> m_pending;
    QHash<QString, QString> m_shown;
};
