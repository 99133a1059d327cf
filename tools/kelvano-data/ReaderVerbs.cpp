// lesson-list, lookup, catalog: what the program reads from a data file.
#include "Verbs.h"

#include "content/CatalogReader.h"
#include "content/UReadXML.h"

int runLessonList(VerbContext &ctx)
{
    if (ctx.args.size() != 3)
        return usageError(ctx, "lesson-list");
    const LessonListResult result = lessonList(ctx.args[0], ctx.args[1], ctx.args[2]);
    if (!result.ok) {
        ctx.err << result.error << Qt::endl;
        return 1;
    }
    for (const QString &value : result.values)
        ctx.out << value << '\n';
    ctx.out << "# must-master words\n";
    for (const QString &word : result.mustWords)
        ctx.out << word << '\n';
    ctx.out << "# must-master pinyin\n";
    for (const QString &pinyin : result.mustPinyin)
        ctx.out << pinyin << '\n';
    return 0;
}

int runLookup(VerbContext &ctx)
{
    if (ctx.args.size() != 3)
        return usageError(ctx, "lookup");
    XmlDocument doc;
    QString error;
    if (!doc.load(ctx.args[0], &error)) {
        ctx.err << error << Qt::endl;
        return 1;
    }
    // The program's answer, " " when nothing is found.
    ctx.out << recordLookup(doc, ctx.args[1], ctx.args[2]) << '\n';
    return 0;
}

namespace {

// One line per node, indented by depth: caption, [ImageIndex/SelectedIndex], and
// for a lesson node (no children, with parent and grandparent) its lesson code and
// element prefix. parent and grand: positions (from 1) of the ancestors, 0 if none.
void printNodes(VerbContext &ctx, const QList<CatalogNode> &nodes, int depth, int parent, int grand)
{
    for (int i = 0; i < nodes.size(); ++i) {
        const CatalogNode &node = nodes[i];
        ctx.out << QString(depth * 2, QLatin1Char(' ')) << node.text << " [" << node.imageIndex
                << '/' << node.selectedIndex << ']';
        if (node.children.isEmpty() && parent > 0 && grand > 0)
            ctx.out << ' ' << lessonCode(grand, parent, i + 1) << ' '
                    << lessonPrefix(parent, i + 1);
        ctx.out << '\n';
        printNodes(ctx, node.children, depth + 1, i + 1, parent);
    }
}

} // namespace

int runCatalog(VerbContext &ctx)
{
    if (ctx.args.size() != 1)
        return usageError(ctx, "catalog");
    const CatalogResult result = readCatalog(ctx.args[0]);
    printNodes(ctx, result.roots, 0, 0, 0);
    if (!result.ok) {
        ctx.err << result.error << Qt::endl;
        return 1;
    }
    return 0;
}
