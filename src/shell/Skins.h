#pragma once
// The looks of the program: the program's own look first, then four built in,
// each a style sheet (a resource) and a palette over the program's style. A skin
// recolours the frame (toolbar, tree, status bar, menus, buttons, scroll bars, the
// form colour); windows and papers that carry colours of their own keep them.
#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

class QWidget;

struct Skin
{
    QString name;       // the style's name in the list of looks
    QString styleSheet; // resource path of its application style sheet; empty: none
    QColor form;        // the main window's client colour
    QColor barTop, barBottom, barHot, barDown, barText, line;
    QColor treeBase, treeText, treeSelected, treeSelectedText;
    QColor window, text, base, button; // the palette's main colours
    QColor highlight, highlightedText;
};

// The looks in their fixed order: "system" (the program's own), "graphite"
// (grey and plain), "carbon" (black and blue), "iceberg" (pale blue), "slate"
// (grey and black).
const QList<Skin> &skins();
QStringList skinNames();

// The palette of a skin: its colours with readable texts on every role.
QPalette skinPalette(const Skin &skin);
// The toolbar's and the tree's own style sheets in a skin.
QString toolbarStyleSheet(const Skin &skin);
QString treeStyleSheet(const Skin &skin);
// The skin's application style sheet, read from its resource (empty for none).
QString skinStyleSheet(const Skin &skin);

// Switch the whole application to the skin at index (0 = the program's own look);
// false for an index outside the list. Windows that set their own colours keep them.
bool applySkin(int index);
// The index of the skin applied last (0 until one is applied).
int currentSkin();

// Papers (the tests, the word-pair quiz) keep their own light colours in every
// skin: dark text on pale paper, white fields, light buttons. Every role is set on
// the widget and on each widget inside it (call it again when more are made), so
// that no change of skin reaches them; the roles a widget set itself (a label's
// colour, a paper's window colour) are kept.
void keepPaperColours(QWidget *widget);

// WCAG contrast ratio of two colours (1 to 21).
double contrastRatio(const QColor &a, const QColor &b);
