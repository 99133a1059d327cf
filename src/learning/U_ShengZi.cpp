/*
 * Shows the new-character table in a top-level window of its own. ShengZiTable::enter gives the
 * window its volume, data file and unit names, then shows it. The program's own show runs
 * FormShow, which rebuilds the unit buttons and lays every character of the volume into the
 * ten-column grid. A unit choice re-reads just that unit, and a resize re-sizes the list and the
 * cells. Timer11 is shared with quick memorization: enter stops it and marks it with tag 100, and
 * FormClose restarts it only from that mark.
 */
#include "learning/U_ShengZi.h"

#include "content/UReadXML.h"
#include "content/U_book.h"
#include "learning/ShengZiLayout.h"
#include "shell/Fonts.h"
#include "shell/U_Main.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {
// Turns a Windows-style colour number into a "#rrggbb" name that the style sheets below can take.
QString colorName(int windowsColor)
{
    return fromWindowsColor(windowsColor).name();
}

// Draws a cell in the grid's font, made smaller only when a word would not fit
// its cell, so that two-character words show whole instead of "…".
class FitTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The font shrinks by the ratio of free room to text width, never below 8 pixels. For
        // example, a 100-pixel cell leaves 90 of room, so a word 150 pixels wide at 50 pixels
        // becomes 50 * 90 / 150 = 30. A font set in points reports a pixel size of -1, and the
        // guard leaves it untouched.
        const int room = option->rect.width() * 9 / 10;
        const int wide = QFontMetrics(option->font).horizontalAdvance(option->text);
        if (wide > room && wide > 0 && option->font.pixelSize() > 0)
            option->font.setPixelSize(std::max(8, option->font.pixelSize() * room / wide));
        option->textElideMode = Qt::ElideNone;
    }
};
} // namespace

Tfrm_shengzi::Tfrm_shengzi(Tfrm_Main &main) : QWidget(&main, Qt::Window), m_main{main}
{
    setObjectName(QStringLiteral("frm_shengzi"));
    setWindowTitle(QStringLiteral("生字表"));
    setMinimumSize(768, 480);
    setFont(windowsFont(QStringLiteral("仿宋_GB2312"), 19, true));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    column->addLayout(row, 1);

    pnlmain = new QWidget(this);
    pnlmain->setObjectName(QStringLiteral("pnlmain"));
    pnlmain->setStyleSheet(QStringLiteral("#pnlmain{background:%1}").arg(colorName(15450531)));
    // This starting width is what tableListWidth gives for the 768-pixel minimum window;
    // FormResize replaces it on every resize.
    pnlmain->setFixedWidth(190);
    auto *left = new QVBoxLayout(pnlmain);
    left->setContentsMargins(4, 4, 4, 4);
    Rb_danyuanBox = new QWidget(pnlmain);
    Rb_danyuanBox->setObjectName(QStringLiteral("Rb_danyuan"));
    Rb_danyuanBox->setFont(windowsFont(QStringLiteral("仿宋_GB2312"), 20, true));
    Rb_danyuanBox->setStyleSheet(QStringLiteral("color:black"));
    m_units = new QVBoxLayout(Rb_danyuanBox);
    m_units->setSpacing(2);
    left->addWidget(Rb_danyuanBox);
    left->addStretch(1);
    Rb_danyuan = new QButtonGroup(this);
    // Button ids are unit indices, so checkedId() in Rb_danyuanClick is the choice passed to
    // tableUnitPrefix.
    connect(Rb_danyuan, &QButtonGroup::idClicked, this, [this] { Rb_danyuanClick(); });
    row->addWidget(pnlmain);

    pnl_main = new QWidget(this);
    pnl_main->setObjectName(QStringLiteral("pnl_main"));
    pnl_main->setStyleSheet(QStringLiteral("#pnl_main{background:black}"));
    auto *gridBox = new QVBoxLayout(pnl_main);
    gridBox->setContentsMargins(0, 0, 0, 0);
    GridChar = new QTableWidget(pnl_main);
    GridChar->setObjectName(QStringLiteral("GridChar"));
    GridChar->setColumnCount(10);
    GridChar->horizontalHeader()->hide();
    GridChar->verticalHeader()->hide();
    GridChar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridChar->setShowGrid(true);
    GridChar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridChar->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    GridChar->setFont(windowsFont(QStringLiteral("宋体"), 60));
    GridChar->setItemDelegate(new FitTextDelegate(GridChar));
    GridChar->setStyleSheet(
        QStringLiteral("QTableWidget{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 aqua,"
                       "stop:1 %1);color:maroon;gridline-color:%2}"
                       "QTableWidget::item:selected{background:%3;color:maroon}")
            .arg(colorName(14333108), colorName(16302402), colorName(14530992)));
    gridBox->addWidget(GridChar);
    row->addWidget(pnl_main, 1);

    auto *bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    bar->setStyleSheet(QStringLiteral("background:%1").arg(colorName(15717318)));
    sb_state = new QLabel(bar);
    sb_state->setObjectName(QStringLiteral("sb_state"));
    sb_state->setMinimumWidth(185);
    sb_state->setAlignment(Qt::AlignCenter);
    sb_state->setFrameShape(QFrame::Panel);
    sb_state->setFrameShadow(QFrame::Raised);
    bar->addWidget(sb_state);
    column->addWidget(bar);

    // At creation the table takes the main window's size, centred on the screen.
    resize(std::max(768, main.width()), std::max(480, main.height()));
    if (const QScreen *screen = main.screen())
        move(screen->availableGeometry().center() - rect().center());
}

void Tfrm_shengzi::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restoring the window from the task bar shows it again (a spontaneous show):
    // the unit chosen stays. Only the program's own show fills the table afresh.
    if (!event->spontaneous())
        FormShow();
}

void Tfrm_shengzi::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void Tfrm_shengzi::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

// The previous volume's buttons are deleted before new ones are added, so switching volumes does
// not stack two lists in the box.
void Tfrm_shengzi::fillUnits()
{
    for (QAbstractButton *b : Rb_danyuan->buttons()) {
        Rb_danyuan->removeButton(b);
        delete b;
    }
    for (int i = 0; i < unitNames.size(); ++i) {
        auto *b = new QRadioButton(unitNames.at(i), Rb_danyuanBox);
        b->setFont(Rb_danyuanBox->font());
        b->setCursor(Qt::PointingHandCursor);
        Rb_danyuan->addButton(b, i);
        m_units->addWidget(b);
    }
    // Checks choice 0, the whole volume, to match the "lesson" prefix FormShow reads; setChecked
    // emits no click, so this does not reload the grid.
    if (QAbstractButton *first = Rb_danyuan->button(0))
        first->setChecked(true);
}

void Tfrm_shengzi::clearGrid()
{
    GridChar->clearContents();
}

// On a read error the user sees the message, tableCharacters keeps its previous list, and false
// tells the caller to stop before touching the grid.
bool Tfrm_shengzi::readCharacters(const QString &prefix)
{
    const ListResult list = volumeList(tableFile, prefix, QStringLiteral("Chinese"));
    if (!list.ok) {
        m_main.services().dialogs.error(QString(), list.error);
        return false;
    }
    tableCharacters = list.values;
    return true;
}

// Cells are square: a grid 840 pixels wide gives (840 - 40) / 10 = 80-pixel columns and rows, and
// 23 characters give three rows. The max(1, ...) guards keep the sizes positive.
void Tfrm_shengzi::sizeGrid(int fontSize)
{
    const int cell = tableColumnWidth(GridChar->width());
    GridChar->setColumnCount(10);
    GridChar->setRowCount(tableRows(tableCharacters.size()));
    for (int c = 0; c < 10; ++c)
        GridChar->setColumnWidth(c, std::max(1, cell));
    for (int r = 0; r < GridChar->rowCount(); ++r)
        GridChar->setRowHeight(r, std::max(1, cell));
    QFont font = GridChar->font();
    font.setPixelSize(std::max(1, fontSize));
    GridChar->setFont(font);
}

void Tfrm_shengzi::fillGrid()
{
    for (int i = 0; i < tableCharacters.size(); ++i) {
        auto *item = new QTableWidgetItem(tableCharacters.at(i));
        item->setTextAlignment(Qt::AlignCenter);
        // Character i goes to row i / 10, column i % 10, so i = 23 lands in row 2, column 3; the
        // row count must already be set.
        GridChar->setItem(i / 10, i % 10, item);
    }
}

void Tfrm_shengzi::FormShow()
{
    // Running the layout first gives GridChar its real width before the cells are sized from it.
    if (QLayout *l = layout())
        l->activate();
    fillUnits();
    if (!readCharacters(QStringLiteral("lesson")))
        return;
    clearGrid();
    sizeGrid(tableShowFontSize(tableColumnWidth(GridChar->width())));
    fillGrid();
    Rb_danyuanBox->setEnabled(true);
}

void Tfrm_shengzi::Rb_danyuanClick()
{
    clearGrid();
    // checkedId() is -1 when no button is checked, and that falls back to 0, the whole volume. For
    // volume "1", choice 2 reads "lesson3" because that list leaves out the pinyin unit.
    const int k = std::max(0, Rb_danyuan->checkedId());
    if (!readCharacters(tableUnitPrefix(tableVolume, k)))
        return;
    sb_state->setText(QStringLiteral("当前所选的内容中，共有生字数为：") +
                      QString::number(tableCharacters.size()) + QStringLiteral(" 个"));
    // Only the row count and heights change here; the column widths and the font stay as the last
    // show or resize set them.
    GridChar->setRowCount(tableRows(tableCharacters.size()));
    for (int r = 0; r < GridChar->rowCount(); ++r)
        GridChar->setRowHeight(r, std::max(1, tableColumnWidth(GridChar->width())));
    fillGrid();
    if (GridChar->rowCount() > 0)
        GridChar->setCurrentCell(0, 0);
}

void Tfrm_shengzi::FormResize()
{
    if (!GridChar)
        return;
    // A 1024-pixel window gives (1024 - 768) / 5 + 190 = 241 pixels for the unit list.
    pnlmain->setFixedWidth(std::max(0, tableListWidth(width())));
    // The grid takes its new width once the layout has run.
    if (QLayout *l = layout())
        l->activate();
    // After a resize the font is 14/25 of the cell instead of half: an 80-pixel cell gives 44
    // here, against 40 when the table opens.
    sizeGrid(tableResizeFontSize(tableColumnWidth(GridChar->width())));
}

void Tfrm_shengzi::FormClose()
{
    QTimer *timer = m_main.Timer11;
    // Tag 100 is the mark ShengZiTable::enter leaves when it stops running cards. It is reset to 0
    // whether or not the timer restarts, so a later close does nothing.
    if (timer->property("tag").toInt() == 100) {
        // The cards resume only where they were paused: with quick memorization
        // still the mode on show. Another mode taken meanwhile keeps them stopped.
        if (m_main.tb_zcsj->isChecked() && m_main.pnlmain->isVisibleTo(&m_main))
            timer->start();
        timer->setProperty("tag", 0);
    }
    m_main.raise();
    m_main.activateWindow();
}

void ShengZiTable::enter(QObject *sender)
{
    m_main.leaveFor(ModeId::CharTable);
    const auto *item = qobject_cast<QAction *>(sender);
    // The volume is the "hint" property of the menu action; any other sender leaves it empty.
    const QString volume = item ? item->property("hint").toString() : QString();
    const auto prepare = [&](Tfrm_shengzi &t) {
        t.tableVolume = volume;
        t.tableFile = m_main.services().paths.resolve(QStringLiteral("Data\\xml\\hanzi") + volume +
                                                      QStringLiteral(".xml"));
        t.unitNames = unitNameList(volume);
    };
    if (!m_window)
        m_window = new Tfrm_shengzi(m_main);
    prepare(*m_window);
    // Calling show() on a window that is already visible brings no new program-made show event, so
    // an open window calls FormShow directly, while a hidden one fills itself through showEvent.
    const bool wasOpen = m_window->isVisible();
    // A table already open shows the newly chosen volume at once.
    if (wasOpen)
        m_window->FormShow();
    else
        m_window->show();
    if (m_window->isMinimized())
        m_window->showNormal();
    m_window->raise();
    QTimer *timer = m_main.Timer11;
    // Running cards are stopped and marked 100 so that FormClose can resume them. A stopped timer
    // gets tag 0, so closing the table will not start it, except when the table was already open
    // over a pause it had made.
    if (timer->isActive()) {
        timer->stop();
        timer->setProperty("tag", 100);
    } else if (!(wasOpen && timer->property("tag").toInt() == 100)) {
        // Choosing another volume in an open table keeps the pause it made.
        timer->setProperty("tag", 0);
    }
}

void installShengZiTable(Tfrm_Main &main)
{
    main.installMode(ModeId::CharTable, std::make_unique<ShengZiTable>(main));
}
