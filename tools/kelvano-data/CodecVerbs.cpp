// decode TEXT, encode TEXT: the value coding of the data files.
#include "Verbs.h"

#include "content/Codec.h"

int runDecode(VerbContext &ctx)
{
    if (ctx.args.size() != 1)
        return usageError(ctx, "decode");
    QString text;
    if (!codec::tryDecodeValue(ctx.args[0], &text)) {
        ctx.err << "decode: not a Base64 value of code page 936 text; the program uses it unchanged"
                << Qt::endl;
        return 1;
    }
    ctx.out << text << '\n';
    return 0;
}

int runEncode(VerbContext &ctx)
{
    if (ctx.args.size() != 1)
        return usageError(ctx, "encode");
    bool ok = false;
    codec::toGbk(ctx.args[0], &ok);
    if (!ok) {
        ctx.err << "encode: the text holds characters outside code page 936" << Qt::endl;
        return 1;
    }
    // The value exactly as stored, CR LF after every 76 characters included.
    ctx.out << codec::encodeValue(ctx.args[0]) << '\n';
    return 0;
}
