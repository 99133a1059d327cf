// check DATA_FOLDER: everything the program would miss in a data folder.
#include "Verbs.h"

#include "content/DataFolderCheck.h"

namespace {

const Verb checkVerb("check", "DATA_FOLDER", [](VerbContext &ctx) {
    if (ctx.args.size() != 1)
        return usageError(ctx, "check");
    const QList<DataProblem> problems = checkDataFolder(ctx.args[0]);
    for (const DataProblem &p : problems)
        ctx.out << (p.path.isEmpty() ? QString() : p.path + QStringLiteral(": ")) << p.problem
                << '\n';
    if (problems.isEmpty())
        ctx.out << "ok\n";
    return problems.isEmpty() ? 0 : 1;
});

} // namespace
