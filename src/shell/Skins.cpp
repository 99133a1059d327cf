/*
 * Holds the fixed list of skins and applies one to the whole application. skins() builds the list
 * once, and skinPalette turns a skin's colours into a palette. skinStyleSheet loads the skin's
 * style-sheet resource, and applySkin sets both and remembers the index. The toolbar and tree
 * sheets are built from a skin's colours. contrastRatio compares two colours. keepPaperColours
 * gives a widget and its children a fixed light palette whatever skin is active.
 */
#include "shell/Skins.h"

#include "shell/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The index last passed to a successful applySkin; before any call it is 0, the first skin,
// "system".
int g_current = 0;

QColor hex(const char *rgb)
{
    // Parses a "#rrggbb" string; anything QColor cannot parse gives an invalid colour.
    return QColor(QString::fromLatin1(rgb));
}

QList<Skin> makeSkins()
{
    const QColor form = fromWindowsColor(15717318);
    const QColor hot = fromWindowsColor(14333108);
    // The first skin has no style-sheet path, so applying it clears the application's sheet. Its
    // trailing members stay default, invalid colours.
    Skin own{QStringLiteral("system"),
             QString(),
             form,
             fromWindowsColor(16249037),
             form,
             hot,
             hot.darker(112),
             hex("#1d3557"),
             fromWindowsColor(12164479),
             Qt::white,
             Qt::black,
             hex("#cfe3f7"),
             hex("#0b3d78"),
             {},
             {},
             {},
             {},
             {},
             {}};
    Skin graphite{QStringLiteral("graphite"),
                  QStringLiteral(":/skins/graphite.qss"),
                  hex("#d4d4d4"),
                  hex("#f4f4f4"),
                  hex("#d9d9d9"),
                  hex("#c2c2c2"),
                  hex("#adadad"),
                  hex("#262626"),
                  hex("#9a9a9a"),
                  hex("#fafafa"),
                  hex("#1e1e1e"),
                  hex("#bdbdbd"),
                  hex("#111111"),
                  hex("#e4e4e4"),
                  hex("#1e1e1e"),
                  hex("#ffffff"),
                  hex("#e8e8e8"),
                  hex("#6f6f6f"),
                  hex("#ffffff")};
    Skin carbon{QStringLiteral("carbon"),
                QStringLiteral(":/skins/carbon.qss"),
                hex("#161a22"),
                hex("#2b3342"),
                hex("#11151c"),
                hex("#24528a"),
                hex("#2f6fb5"),
                hex("#e6f0ff"),
                hex("#2f6fb5"),
                hex("#1d232d"),
                hex("#dfe8f5"),
                hex("#2f6fb5"),
                hex("#ffffff"),
                hex("#1b2029"),
                hex("#e6edf7"),
                hex("#242b36"),
                hex("#2b3342"),
                hex("#2f80d0"),
                hex("#ffffff")};
    Skin iceberg{QStringLiteral("iceberg"),
                 QStringLiteral(":/skins/iceberg.qss"),
                 hex("#dcebf8"),
                 hex("#f5faff"),
                 hex("#cde3f6"),
                 hex("#a9d0f0"),
                 hex("#8cbde6"),
                 hex("#0d3a66"),
                 hex("#8cb6db"),
                 hex("#f8fcff"),
                 hex("#0d2b4a"),
                 hex("#b7d9f5"),
                 hex("#08284a"),
                 hex("#e8f3fc"),
                 hex("#0d2b4a"),
                 hex("#ffffff"),
                 hex("#d9ebfa"),
                 hex("#3b8fd6"),
                 hex("#ffffff")};
    Skin slate{QStringLiteral("slate"), QStringLiteral(":/skins/slate.qss"),
               hex("#2b2b2b"),          hex("#4d4d4d"),
               hex("#262626"),          hex("#666666"),
               hex("#7a7a7a"),          hex("#f2f2f2"),
               hex("#5c5c5c"),          hex("#353535"),
               hex("#ececec"),          hex("#6e6e6e"),
               hex("#ffffff"),          hex("#303030"),
               hex("#ededed"),          hex("#3a3a3a"),
               hex("#474747"),          hex("#8a8a8a"),
               hex("#ffffff")};
    // This order fixes the indices that applySkin and currentSkin use, from 0 for system to 4 for
    // slate.
    return {own, graphite, carbon, iceberg, slate};
}

double luminance(const QColor &c)
{
    // Each 0–255 channel is linearised (divided by 12.92 up to 0.03928, raised to the power 2.4
    // above that) and then weighted. The result is 0 for black and 1 for white.
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

} // namespace

const QList<Skin> &skins()
{
    // Built on first use and kept for the whole run, so the references handed out stay valid.
    static const QList<Skin> list = makeSkins();
    return list;
}

QStringList skinNames()
{
    QStringList names;
    for (const Skin &s : skins())
        names.append(s.name);
    return names;
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 keeps the ratio finite: black against white gives 1.05/0.05 = 21, and a colour
    // against itself gives 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette skinPalette(const Skin &skin)
{
    // A skin with no valid window colour gets the current style's standard palette and none of its
    // own colours.
    if (!skin.window.isValid())
        return QApplication::style()->standardPalette();
    // The two-colour constructor derives the shade roles (light, dark, mid and so on) from the
    // button colour; the loop then sets the others.
    QPalette p(skin.button, skin.window);
    // Disabled text is the midpoint of the text and window colours: black text on white gives
    // about grey 128. Without a valid text colour it is plain gray.
    const QColor disabledText =
        skin.text.isValid() ? QColor::fromRgbF((skin.text.redF() + skin.window.redF()) / 2,
                                               (skin.text.greenF() + skin.window.greenF()) / 2,
                                               (skin.text.blueF() + skin.window.blueF()) / 2)
                            : QColor(Qt::gray);
    // All three groups get the same colours, except that the disabled group's text roles use the
    // midpoint colour.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, skin.window);
        p.setColor(group, QPalette::WindowText, off ? disabledText : skin.text);
        p.setColor(group, QPalette::Base, skin.base);
        p.setColor(group, QPalette::AlternateBase, skin.button);
        p.setColor(group, QPalette::Text, off ? disabledText : skin.text);
        p.setColor(group, QPalette::Button, skin.button);
        p.setColor(group, QPalette::ButtonText, off ? disabledText : skin.text);
        p.setColor(group, QPalette::BrightText, Qt::red);
        p.setColor(group, QPalette::Highlight, skin.highlight);
        p.setColor(group, QPalette::HighlightedText, skin.highlightedText);
        p.setColor(group, QPalette::ToolTipBase, skin.base);
        p.setColor(group, QPalette::ToolTipText, skin.text);
        p.setColor(group, QPalette::PlaceholderText, disabledText);
        // On a dark window (luminance under 0.2) links are lightened to 140 percent; otherwise
        // factor 80 darkens them, so they stand out either way.
        p.setColor(group, QPalette::Link,
                   skin.highlight.lighter(luminance(skin.window) < 0.2 ? 140 : 80));
    }
    return p;
}

QString toolbarStyleSheet(const Skin &skin)
{
    // The six %n markers are filled by a single arg call, in the order of the arguments below.
    return QStringLiteral(
               "QToolBar#TOBzhuanti { border: none; padding: 0px; spacing: 0px;"
               " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }"
               "QToolBar#TOBzhuanti::separator { width: 8px; }"
               "QToolButton { border: none; border-radius: 4px; color: %3; padding: 2px; }"
               "QToolButton:hover { background: %4; }"
               "QToolButton:checked { background: %5; border: 1px solid %6; }"
               "QToolButton::menu-indicator { subcontrol-position: right bottom; }")
        .arg(skin.barTop.name(), skin.barBottom.name(), skin.barText.name(), skin.barHot.name(),
             skin.barDown.name(), skin.line.name());
}

QString treeStyleSheet(const Skin &skin)
{
    // The selected-row rule also names the inactive state, so selected rows keep their colours
    // when the tree loses focus.
    return QStringLiteral("QTreeWidget { background: %1; color: %2; }"
                          "QTreeWidget::item { padding: 2px 0px; }"
                          "QTreeWidget::item:selected, QTreeWidget::item:selected:!active"
                          " { background: %3; color: %4; }")
        .arg(skin.treeBase.name(), skin.treeText.name(), skin.treeSelected.name(),
             skin.treeSelectedText.name());
}

QString skinStyleSheet(const Skin &skin)
{
    // An empty path, or a resource that cannot be opened, gives an empty sheet.
    if (skin.styleSheet.isEmpty())
        return QString();
    QFile file(skin.styleSheet);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool applySkin(int index)
{
    // Out-of-range indices change nothing, not even the remembered index.
    if (index < 0 || index >= skins().size())
        return false;
    const Skin &skin = skins().at(index);
    QApplication::setPalette(skinPalette(skin));
    // The new sheet replaces any earlier one, so switching to a skin without a sheet drops the
    // previous skin's rules.
    qApp->setStyleSheet(skinStyleSheet(skin));
    g_current = index;
    return true;
}

int currentSkin()
{
    return g_current;
}

void keepPaperColours(QWidget *widget)
{
    QPalette p = widget->palette();
    // The widget keeps its window colour only when it set one itself (its resolve-mask bit);
    // otherwise the paper is light grey f0f0f0.
    const bool ownWindow = p.isBrushSet(QPalette::Active, QPalette::Window) &&
                           (p.resolveMask() & (1ULL << QPalette::Window));
    const QColor window = ownWindow ? p.color(QPalette::Window) : QColor(0xf0, 0xf0, 0xf0);
    const QColor grey(0x80, 0x80, 0x80);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, off ? grey : Qt::black);
        p.setColor(group, QPalette::Base, Qt::white);
        p.setColor(group, QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
        p.setColor(group, QPalette::Text, off ? grey : Qt::black);
        p.setColor(group, QPalette::Button, QColor(0xf0, 0xf0, 0xf0));
        p.setColor(group, QPalette::ButtonText, off ? grey : Qt::black);
        p.setColor(group, QPalette::Light, Qt::white);
        p.setColor(group, QPalette::Midlight, QColor(0xe3, 0xe3, 0xe3));
        p.setColor(group, QPalette::Mid, QColor(0xa0, 0xa0, 0xa0));
        p.setColor(group, QPalette::Dark, QColor(0x69, 0x69, 0x69));
        p.setColor(group, QPalette::Shadow, Qt::black);
        p.setColor(group, QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::PlaceholderText, grey);
        p.setColor(group, QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
        p.setColor(group, QPalette::ToolTipText, Qt::black);
    }
    // Under a skin's style sheet widgets do not take their parent's colours: every
    // one gets the paper's, keeping the roles it set itself (a label's colour).
    // (A palette with no role of its own resolves to one with none set: it would
    // not stick.)
    const auto give = [&p](QWidget *w) {
        const QPalette own = w->palette();
        w->setPalette(own.resolveMask() == 0 ? p : own.resolve(p));
    };
    give(widget);
    // Only children that exist now receive the palette; widgets added later get none of it.
    for (QWidget *child : widget->findChildren<QWidget *>())
        give(child);
}
