#pragma once
// The word-study page (Data/systxt/zcxx.swf): a 576 × 304 stage whose text fields
// show the root variables the program sets (txt_zi, txt_pinyinall, txt_zuci1-3,
// txt_juzi...), with a 田 grid left free at (29, 73) for the stroke-order player laid
// over it, and buttons sending "btnhanzi" (hear the character), "btnnospeak" (hear
// words and sentence) and "btnzcsj" (go to quick memorization).
#include <QByteArray>
#include <QString>

namespace platform::swfwriter {

struct WordStudyTexts
{
    QString title{QStringLiteral("字词学习")};
    QString readings{QStringLiteral("读音")};
    QString words{QStringLiteral("组词")};
    QString sentence{QStringLiteral("造句")};
    QString quickStudy{QStringLiteral("字词速记")};
    QString fontName{QStringLiteral("楷体_GB2312")};
};

QByteArray wordStudyMovie(const WordStudyTexts &texts = {});

} // namespace platform::swfwriter
