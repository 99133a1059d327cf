/*
 * Shows a dictation's entries in a fixed 6 by 6 table and asks for a cell's entry to be read by
 * emitting readingChosen with its reading. setDictation stores the words and readings, and each
 * show refills the table from them, selects the first cell without reading it, and centres the
 * table in pnl_main. A cell is read when it becomes current, when the cell already current is
 * pressed again, and on Space or Enter. The event filter notes the current cell as the mouse goes
 * down, and closing the window emits closed.
 */
#include "drills/U_wnnx_list.h"

#include "drills/DrillLayout.h"
#include "shell/Fonts.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTableWidget>

Tfrm_wnnx_list::Tfrm_wnnx_list(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frm_wnnx_list"));
    setWindowTitle(QStringLiteral("我念你写－－字词列表"));
    setStyleSheet(QStringLiteral("Tfrm_wnnx_list, #pnl_main { background: black; }"));
    setAttribute(Qt::WA_StyledBackground);

    pnl_main = new QWidget(this);
    pnl_main->setObjectName(QStringLiteral("pnl_main"));
    pnl_main->setAttribute(Qt::WA_StyledBackground);

    GridChar = new QTableWidget(gridSide, gridSide, pnl_main);
    GridChar->setObjectName(QStringLiteral("GridChar"));
    GridChar->horizontalHeader()->hide();
    GridChar->verticalHeader()->hide();
    GridChar->horizontalHeader()->setMinimumSectionSize(10);
    GridChar->verticalHeader()->setMinimumSectionSize(10);
    GridChar->horizontalHeader()->setDefaultSectionSize(81);
    GridChar->verticalHeader()->setDefaultSectionSize(81);
    GridChar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridChar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridChar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridChar->setSelectionMode(QAbstractItemView::SingleSelection);
    GridChar->setShowGrid(true);
    GridChar->setFixedSize(489, 489);
    GridChar->setFont(windowsFont(QStringLiteral("仿宋_GB2312"), 60, true));
    const QString lavender = fromWindowsColor(14333108).name();
    GridChar->setStyleSheet(
        QStringLiteral("QTableWidget { color: #800000; gridline-color: #5a5a8a; border: 2px solid "
                       "#5a5a8a; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 aqua, "
                       "stop:1 %1); }"
                       "QTableWidget::item:selected { background: rgba(255, 255, 255, 90); color: "
                       "#800000; }")
            .arg(lavender));
    // A cell is read when it becomes the selected one, by a tap or by the arrow
    // keys, and when the cell already selected is tapped again.
    connect(GridChar, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // Clearing the selection reports row or column -1, which reads nothing.
        if (row >= 0 && column >= 0)
            GridCharSelectCell(column, row);
    });
    connect(GridChar, &QTableWidget::pressed, this, [this](const QModelIndex &index) {
        // A press on a new cell is read through currentCellChanged; only a press on the cell
        // current before it is read here, so no press reads a cell twice.
        if (index.isValid() && index == m_currentBeforePress)
            GridCharSelectCell(index.column(), index.row());
    });
    GridChar->viewport()->installEventFilter(this);
    GridChar->installEventFilter(this);
}

bool Tfrm_wnnx_list::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport's press reaches this filter before the table handles it, so the index kept is
    // the cell that was current before the press.
    if (watched == GridChar->viewport() && event->type() == QEvent::MouseButtonPress)
        m_currentBeforePress = GridChar->currentIndex();
    // Space or Enter reads the selected cell again.
    if (watched == GridChar && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (GridChar->currentRow() >= 0 && GridChar->currentColumn() >= 0)
                GridCharSelectCell(GridChar->currentColumn(), GridChar->currentRow());
            // These keys are consumed even when no cell is current, so the table never acts on
            // them.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tfrm_wnnx_list::setDictation(const QStringList &words, const QStringList &readings)
{
    m_words = words;
    m_readings = readings;
}

void Tfrm_wnnx_list::FormShow()
{
    GridChar->clearContents();
    // Entries past the 36th are not shown; cells beyond the list get empty items.
    const int shown = std::min<int>(m_words.size(), gridSide * gridSide);
    for (int i = 0; i < gridSide * gridSide; ++i) {
        auto *cell = new QTableWidgetItem(i < shown ? m_words.at(i) : QString());
        cell->setTextAlignment(Qt::AlignCenter);
        // A word of several characters gets a smaller face, so that the cell shows all of it.
        QFont font = GridChar->font();
        // The face drops by 4 pixels, starting from 60, until the text is no wider than 74 or the
        // size reaches 16; text that fits at once keeps the table's font.
        for (int size = 60; size > 16 && QFontMetrics(font).horizontalAdvance(cell->text()) > 74;)
            font.setPixelSize(size -= 4);
        cell->setFont(font);
        GridChar->setItem(i / gridSide, i % gridSide, cell);
    }
    // The first cell stands selected, as the grid opens, without being read: the
    // child hears a cell when choosing it.
    {
        const QSignalBlocker quiet(GridChar);
        GridChar->setCurrentCell(0, 0);
    }
    GridChar->viewport()->update();
    centreGrid();
}

void Tfrm_wnnx_list::GridCharSelectCell(int column, int row)
{
    // Cells are counted row by row, so row 1, column 2 is entry index 8; a cell past either list
    // reads nothing.
    const int position = row * gridSide + column;
    if (column < 0 || column >= gridSide || row < 0 || position >= m_words.size() ||
        position >= m_readings.size())
        return;
    const QString reading = m_readings.at(position).trimmed();
    if (!reading.isEmpty())
        emit readingChosen(reading);
}

void Tfrm_wnnx_list::FormClose()
{
    emit closed();
}

void Tfrm_wnnx_list::centreGrid()
{
    GridChar->move(centredIn(pnl_main->size(), GridChar->size()));
}

void Tfrm_wnnx_list::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // pnl_main is made to fill the window before the table is filled and centred in it.
    pnl_main->setGeometry(rect());
    FormShow();
}

void Tfrm_wnnx_list::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void Tfrm_wnnx_list::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The table keeps its fixed size and is only centred again.
    pnl_main->setGeometry(rect());
    centreGrid();
}
