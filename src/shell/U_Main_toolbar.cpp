// The toolbar of study modes, its drop-down menus, hover sounds and the web page.
#include "shell/Fonts.h"
#include "shell/Icons.h"
#include "shell/MenuIcons.h"
#include "shell/Skins.h"
#include "shell/U_Main.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

// Indexed by volume minus one in buildMenus; there is one name for each volume from 1 to 12.
const QStringList volumeNames{
    QStringLiteral("一年级上册"), QStringLiteral("一年级下册"), QStringLiteral("二年级上册"),
    QStringLiteral("二年级下册"), QStringLiteral("三年级上册"), QStringLiteral("三年级下册"),
    QStringLiteral("四年级上册"), QStringLiteral("四年级下册"), QStringLiteral("五年级上册"),
    QStringLiteral("五年级下册"), QStringLiteral("六年级上册"), QStringLiteral("六年级下册")};

QAction *item(QMenu *menu, const char *name, const QString &caption)
{
    // The object name lets the item be found by name, matching the member it is stored in.
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

QToolButton *Tfrm_Main::addButton(const char *name, const QString &caption, const QString &hint)
{
    auto *button = new QToolButton(TOBzhuanti);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    // The platform gives tool buttons a font of their own, which the toolbar's does
    // not override: each button takes it explicitly.
    button->setFont(TOBzhuanti->font());
    // The hint picks the icon and names the hover sound. eventFilter plays sounds only for buttons
    // with a hint, which is every button made here.
    button->setProperty("hint", hint);
    button->setIcon(toolbarIcon(hint));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The fixed height matches the toolbar's own fixed height of 63, so the buttons fill it.
    button->setFixedSize(93, 63);
    button->setAutoRaise(true);
    // The filter sees each button's Enter events for the hover sound.
    button->installEventFilter(this);
    TOBzhuanti->addWidget(button);
    return button;
}

void Tfrm_Main::wireModeButton(QToolButton *button, void (Tfrm_Main::*handler)(QObject *))
{
    button->setCheckable(true);
    // The entry handler decides whether the button goes down: a refused entry
    // leaves the toolbar as it was.
    connect(button, &QToolButton::clicked, this, [this, button, handler](bool checked) {
        // clicked arrives after the button has toggled itself, and setting it back to !checked
        // undoes that. For example, an up button that is clicked gives checked true and is reset
        // to up; only pressModeButton inside the handler puts it down.
        button->setChecked(!checked);
        (this->*handler)(button);
    });
}

void Tfrm_Main::buildToolbar()
{
    TOBzhuanti = new QToolBar(this);
    TOBzhuanti->setObjectName(QStringLiteral("TOBzhuanti"));
    TOBzhuanti->setMovable(false);
    TOBzhuanti->setFloatable(false);
    TOBzhuanti->setIconSize(QSize(32, 32));
    TOBzhuanti->setFixedHeight(63);
    TOBzhuanti->setFont(windowsFont(QStringLiteral("宋体"), 16));
    TOBzhuanti->setContextMenuPolicy(Qt::PreventContextMenu);
    TOBzhuanti->layout()->setContentsMargins(0, 0, 0, 0);
    TOBzhuanti->layout()->setSpacing(0);
    // Starts with the first skin's style; setSkin replaces it.
    TOBzhuanti->setStyleSheet(toolbarStyleSheet(skins().front()));
    addToolBar(Qt::TopToolBarArea, TOBzhuanti);

    TBlesson = addButton("TBlesson", QStringLiteral("同步学课文"), QStringLiteral("tbxkw"));
    tb_zcxx = addButton("tb_zcxx", QStringLiteral(" 字词学习 "), QStringLiteral("zcxx"));
    tbtest = addButton("tbtest", QStringLiteral(" 每课测验 "), QStringLiteral("mkcy"));
    TOBzhuanti->addSeparator();
    tb_zcsj = addButton("tb_zcsj", QStringLiteral(" 字词速记 "), QStringLiteral("zcsj"));
    TB_zclx = addButton("TB_zclx", QStringLiteral(" 字词练习 "), QStringLiteral("zclx"));
    TB_listenAndWrite =
        addButton("TB_listenAndWrite", QStringLiteral(" 我念你写 "), QStringLiteral("wnnx"));
    tb_zxxx = addButton("tb_zxxx", QStringLiteral("专项学习"), QStringLiteral("zxxx"));
    TOBzhuanti->addSeparator();
    ToolButton5 = addButton("ToolButton5", QStringLiteral("综合测试"), QStringLiteral("zhcs"));
    TOBzhuanti->addSeparator();
    TB_Szb = addButton("TB_Szb", QStringLiteral(" 生字表 "), QStringLiteral("szb"));
    TOBzhuanti->addSeparator();
    ToolButton3 = addButton("ToolButton3", QStringLiteral(" 设 置 "), QStringLiteral("set"));
    ToolButton1 = addButton("ToolButton1", QStringLiteral(" 网  站 "), QStringLiteral("home"));

    wireModeButton(TBlesson, &Tfrm_Main::TBlessonClick);
    wireModeButton(tb_zcxx, &Tfrm_Main::tb_zcxxClick);
    wireModeButton(tbtest, &Tfrm_Main::tbtestClick);
    wireModeButton(tb_zcsj, &Tfrm_Main::tb_zcsjClick);
    wireModeButton(TB_listenAndWrite, &Tfrm_Main::TB_listenAndWriteClick);
    wireModeButton(tb_zxxx, &Tfrm_Main::tb_zxxxClick);
    // TB_zclx is checkable but not wired. Its click opens popzclx, and the entry comes through the
    // drill items, which then press it.
    TB_zclx->setCheckable(true);
    connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });

    // Must come before the loop below, because it creates the menus the loop attaches.
    buildMenus();
    for (auto [button, menu] : {std::pair{TB_zclx, popzclx}, std::pair{ToolButton5, pop_ceshi},
                                std::pair{TB_Szb, popshengzi}, std::pair{ToolButton3, popset}}) {
        button->setMenu(menu);
        // With InstantPopup a click opens the menu instead of emitting clicked.
        button->setPopupMode(QToolButton::InstantPopup);
    }
}

void Tfrm_Main::buildMenus()
{
    const QFont menuFont = windowsFont(QStringLiteral("宋体"), 16);
    // Every top menu gets the same name-and-font setup through this helper.
    auto menu = [&](const char *name) {
        auto *m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(name));
        m->setFont(menuFont);
        return m;
    };

    popzclx = menu("popzclx");
    N21 = item(popzclx, "N21", QStringLiteral("听发音认汉字"));
    N19 = item(popzclx, "N19", QStringLiteral("看拼音认汉字"));
    N20 = item(popzclx, "N20", QStringLiteral("听发音认拼音"));
    N18 = item(popzclx, "N18", QStringLiteral("看汉字认拼音"));
    for (QAction *a : {N21, N19, N20, N18}) {
        a->setCheckable(true);
        // Each drill item goes to N18Click with itself as sender, and the sender selects the
        // panel. The flip back undoes QAction's own toggle, as in wireSettings.
        connect(a, &QAction::triggered, this, [this, a] {
            a->setChecked(!a->isChecked());
            N18Click(a);
        });
    }

    pop_ceshi = menu("pop_ceshi");
    popshengzi = menu("popshengzi");
    for (int volume = 1; volume <= 12; ++volume) {
        QMenu *papers = pop_ceshi->addMenu(volumeNames.at(volume - 1));
        papers->setObjectName(QStringLiteral("mnu_ceshi%1").arg(volume));
        papers->setFont(menuFont);
        // The volume number goes into the submenu action's data. The submenus themselves get no
        // items here.
        papers->menuAction()->setData(volume);
        ceshiVolumeItems.append(papers->menuAction());

        QAction *table =
            popshengzi->addAction(volumeNames.at(volume - 1) + QStringLiteral("生字表"));
        table->setObjectName(QStringLiteral("mnu_shengzi%1").arg(volume));
        table->setData(volume);
        // The hint gives each table item a volume string; its data holds the same number.
        table->setProperty("hint", QString::number(volume));
        connect(table, &QAction::triggered, this, [this, table] { MenuItem12Click(table); });
        shengziItems.append(table);
    }

    popset = menu("popset");
    N1 = item(popset, "N1", QStringLiteral("语音提示"));
    N1->setCheckable(true);
    popset->addSeparator()->setObjectName(QStringLiteral("N2"));
    QMenu *pad = popset->addMenu(QStringLiteral("手写板"));
    pad->setFont(menuFont);
    N15 = pad->menuAction();
    N15->setObjectName(QStringLiteral("N15"));
    N16 = item(pad, "N16", QStringLiteral("打开手写板"));
    N17 = item(pad, "N17", QStringLiteral("手写板启动设置"));

    QMenu *skins = popset->addMenu(QStringLiteral("皮肤设置"));
    skins->setFont(menuFont);
    N3 = skins->menuAction();
    N3->setObjectName(QStringLiteral("N3"));
    N4 = item(skins, "N4", QStringLiteral("默认皮肤"));
    N6 = item(skins, "N6", QStringLiteral("灰色简明"));
    N41 = item(skins, "N41", QStringLiteral("黑蓝酷清"));
    N51 = item(skins, "N51", QStringLiteral("淡蓝清雅"));
    N61 = item(skins, "N61", QStringLiteral("灰黑酷冷"));
    // The local list is built in the same order as skinItems(), so hint i matches index i of
    // skins().
    const QList<QAction *> skinItems{N4, N6, N41, N51, N61};
    for (int i = 0; i < skinItems.size(); ++i) {
        skinItems[i]->setCheckable(true);
        skinItems[i]->setProperty("hint", QString::number(i));
    }
    tickOne(skinItems, N4);

    popsize = popset->addMenu(QStringLiteral("字体大小（测验）"));
    popsize->setObjectName(QStringLiteral("popsize"));
    popsize->setFont(menuFont);
    N9 = item(popsize, "N9", QStringLiteral("大　字"));
    N10 = item(popsize, "N10", QStringLiteral("较大字"));
    N8 = item(popsize, "N8", QStringLiteral("中字（默认）"));
    N11 = item(popsize, "N11", QStringLiteral("较小字"));
    N12 = item(popsize, "N12", QStringLiteral("小　字"));
    const QList<QAction *> sizeItems{N9, N10, N8, N11, N12};
    // Font size per item in menu order; N8, the third item, carries 20 and is ticked as the
    // default below.
    const int tags[] = {32, 26, 20, 18, 16};
    for (int i = 0; i < sizeItems.size(); ++i) {
        sizeItems[i]->setCheckable(true);
        sizeItems[i]->setData(tags[i]);
    }
    tickOne(sizeItems, N8);

    popset->addSeparator()->setObjectName(QStringLiteral("N5"));
    N7 = item(popset, "N7", QStringLiteral("软件更新"));
    const std::pair<QAction *, const char *> pictures[] = {{N1, "voice"},
                                                           {N15, "pad"},
                                                           {N3, "skins"},
                                                           {popsize->menuAction(), "size"},
                                                           {N7, "update"}};
    for (const auto &[action, picture] : pictures)
        action->setIcon(settingsIcon(QString::fromLatin1(picture)));
}

bool Tfrm_Main::eventFilter(QObject *watched, QEvent *event)
{
    // Only Enter events on buttons with a hint reach the hover handler; every event then goes on
    // to the base filter, so nothing is swallowed.
    if (event->type() == QEvent::Enter)
        if (auto *button = qobject_cast<QToolButton *>(watched);
            button && button->property("hint").isValid())
            tb_zcxxMouseEnter(button);
    return QMainWindow::eventFilter(watched, event);
}

void Tfrm_Main::tb_zcxxMouseEnter(QToolButton *sender)
{
    // Nothing plays while the voice prompt item is unticked.
    if (!sender || !N1->isChecked())
        return;
    // Freeing the slot first stops the previous hover sound before the next one starts.
    m_services.audio.free(SoundSlot);
    const QString hint = sender->property("hint").toString();
    const QString path =
        m_services.paths.inFolder(QStringLiteral("Data\\sndsoft"), hint + QStringLiteral(".mp3"));
    // An empty path means no sound file was found, and nothing plays.
    if (!path.isEmpty())
        m_services.audio.play(SoundSlot, path);
}

void Tfrm_Main::ToolButton1Click()
{
    const QString page = m_services.paths.existing(productWebPage);
    // When the page does not exist, nothing is opened and the click does nothing.
    if (!page.isEmpty())
        m_services.programs.open(page);
}
