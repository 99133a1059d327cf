// The catalog tree: filling it once and making a selected lesson the current one.
#include "content/Catalog.h"
#include "content/CatalogReader.h"
#include "shell/Icons.h"
#include "shell/U_Main.h"

#include <QAction>
#include <QFontMetrics>
#include <QHash>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

namespace {

enum Role { ImageIndexRole = Qt::UserRole + 1, SelectedIndexRole };

// The node's picture, and its selected picture while it is selected.
QIcon nodeIcon(int imageIndex, int selectedIndex)
{
    // A catalog uses a few pairs for hundreds of nodes: each pair is drawn once.
    static QHash<QPair<int, int>, QIcon> drawn;
    const QPair<int, int> key(imageIndex, selectedIndex);
    if (auto it = drawn.constFind(key); it != drawn.constEnd())
        return it.value();
    QIcon &icon = drawn[key];
    const QIcon normal = treeIcon(imageIndex);
    const QIcon selected = treeIcon(selectedIndex);
    const int size = 20; // the tree's icon size
    if (!normal.isNull())
        icon.addPixmap(normal.pixmap(size, size), QIcon::Normal);
    if (!selected.isNull())
        icon.addPixmap(selected.pixmap(size, size), QIcon::Selected);
    return icon;
}

// The catalog pane starts at its designed width and grows, up to this, so that
// long lesson titles are not cut.
const int designedTreeWidth = 186;
const int widestTreeWidth = 280;

// Width of a node's text: Chinese characters are as wide as the font is high,
// which spares measuring hundreds of titles glyph by glyph at start-up.
int textWidth(const QFontMetrics &metrics, const QString &text)
{
    const int em = metrics.horizontalAdvance(QChar(0x56FD)); // 国
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() >= 0x2E80 ? em : metrics.horizontalAdvance(c);
    return width;
}

// The width the tree needs to show every node whole (its deepest, longest one).
int neededWidth(const QTreeWidget *tree, const QFontMetrics &metrics, const CatalogNode &node,
                int depth)
{
    int width = tree->indentation() * (depth + 1) + tree->iconSize().width() + 12 +
                textWidth(metrics, node.text);
    for (const CatalogNode &child : node.children)
        width = std::max(width, neededWidth(tree, metrics, child, depth + 1));
    return width;
}

// Builds the node's subtree; the caller puts the top node into the tree, so that
// the view takes in the whole subtree at once rather than node by node.
QTreeWidgetItem *addNode(QTreeWidgetItem *parent, const CatalogNode &node)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
    item->setText(0, node.text);
    item->setToolTip(0, node.text);
    item->setData(0, ImageIndexRole, node.imageIndex);
    item->setData(0, SelectedIndexRole, node.selectedIndex);
    item->setIcon(0, nodeIcon(node.imageIndex, node.selectedIndex));
    for (const CatalogNode &child : node.children)
        addNode(item, child);
    return item;
}

int indexOf(const QTreeWidgetItem *node)
{
    if (QTreeWidgetItem *parent = node->parent())
        return parent->indexOfChild(const_cast<QTreeWidgetItem *>(node));
    return node->treeWidget()->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(node));
}

} // namespace

void Tfrm_Main::fillCatalog()
{
    tv_mulu->clear();
    if (!XMLTree.isLoaded())
        return;
    const CatalogResult catalog =
        readCatalog(m_services.paths.resolve(QStringLiteral("Data\\xml\\unit.xml")));
    const QSignalBlocker quiet(tv_mulu);
    int width = designedTreeWidth;
    const QFontMetrics metrics(tv_mulu->font());
    for (const CatalogNode &root : catalog.roots) {
        tv_mulu->addTopLevelItem(addNode(nullptr, root));
        width = std::max(width, neededWidth(tv_mulu, metrics, root, 0));
    }
    width = std::min(width, widestTreeWidth);
    if (const QList<int> sizes = Splitter1->sizes(); sizes.size() == 2 && sizes[0] < width)
        Splitter1->setSizes({width, std::max(0, sizes[0] + sizes[1] - width)});
    if (!catalog.ok)
        m_services.dialogs.error(QString(), catalog.error);
}

bool Tfrm_Main::selectedIsLesson() const
{
    const QTreeWidgetItem *node = tv_mulu->currentItem();
    return node && node->childCount() == 0;
}

bool Tfrm_Main::pinyinUnitSelected() const
{
    const QTreeWidgetItem *node = tv_mulu->currentItem();
    return node && node->parent() && node->parent()->text(0) == pinyinUnitText;
}

void Tfrm_Main::tv_muluChange(QTreeWidgetItem *)
{
    QTreeWidgetItem *node = tv_mulu->currentItem();
    if (!node)
        return;
    const bool lesson = node->childCount() == 0;
    QTreeWidgetItem *unit = node->parent();
    QTreeWidgetItem *volume = unit ? unit->parent() : nullptr;
    SharedState &s = m_state;

    if (lesson && volume) {
        s.cur_lesson = indexOf(node) + 1;
        s.cur_unit = indexOf(unit) + 1;
        s.cur_volume = indexOf(volume) + 1;
        s.hanzi_file = m_services.paths.resolve(hanziFileName(s.cur_volume));
        XMLRead.load(s.hanzi_file);
        s.lesson_caption = lessonCaptionText(volume->text(0), node->text(0));
        setStatusText(2, currentLessonStatus(s.lesson_caption));
        s.lesson_title = node->text(0);

        const QString prefix = lessonPrefix(s.cur_unit, s.cur_lesson);
        const LessonListResult words = lessonList(s.hanzi_file, prefix, QStringLiteral("Chinese"));
        const LessonListResult pinyin =
            words.ok ? lessonList(s.hanzi_file, prefix, QStringLiteral("PinYin1")) : words;
        if (!pinyin.ok) {
            // The lists keep the previous lesson's contents; nothing else runs.
            m_services.dialogs.error(QString(), pinyin.error);
            return;
        }
        s.word_list = words.values;
        s.pinyin_list = pinyin.values;
        s.must_word_list = pinyin.mustWords;
        s.must_pinyin_list = pinyin.mustPinyin;
    }

    // The code parts always name the lesson the numbers hold, so that a unit node
    // selected after a lesson keeps the code of that lesson.
    if (volume && s.cur_volume > 0) {
        s.code_volume = twoDigits(s.cur_volume);
        s.code_unit = twoDigits(s.cur_unit);
        s.code_lesson = twoDigits(s.cur_lesson);
    }
    redispatch(lesson);
}

void Tfrm_Main::redispatch(bool lessonSelected)
{
    if (TBlesson->isChecked() && lessonSelected)
        TBlessonClick(TBlesson);
    else if (tbtest->isChecked())
        tbtestClick(tbtest);
    else if (tb_zcsj->isChecked())
        tb_zcsjClick(tb_zcsj);
    else if (tb_zcxx->isChecked())
        tb_zcxxClick(tb_zcxx);
    else if (N21->isChecked())
        N18Click(N21);
    else if (N19->isChecked())
        N18Click(N19);
    else if (TB_listenAndWrite->isChecked())
        TB_listenAndWriteClick(TB_listenAndWrite);
}
