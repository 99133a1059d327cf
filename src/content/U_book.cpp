// The unit names of each volume that has characters.
#include "content/U_book.h"

namespace {

const char *const kUnitNames[12] = {
    "一年级上册,识字（一）,课文（一）,课文（二）,识字（二）,课文（三）,课文（四）",
    "一年级下册,识字1,识字2,识字3,识字4,识字5,识字6,识字7,识字8",
    "二年级上册,识字1,识字2,识字3,识字4,识字5,识字6,识字7,识字8",
    "二年级下册,第一组,第二组,第三组,第四组,第五组,第六组,第七组,第八组",
    "三年级上册,第一组,第二组,第三组,第四组,第五组,第六组,第七组,第八组",
    "三年级下册,第一组,第二组,第三组,第四组,第五组,第六组,第七组,第八组",
    "四年级上册,第一组,第二组,第三组,第四组,第五组,第六组,第七组,第八组",
    "四年级下册,第一组,第二组,第三组,第四组,第五组,第六组,第七组,第八组",
    "五年级上册,第一组,第二组,第三组,第四组,第六组,第七组,第八组",
    "五年级下册,第一组,第二组,第三组,第四组,第五组,第七组,第八组",
    "六年级上册,第一组,第二组,第三组,第四组,第五组,第七组,第八组",
    "六年级下册,第一组,第二组,第三组,第四组,第五组",
};

} // namespace

QStringList unitNameList(const QString &volume)
{
    bool ok = false;
    const int v = volume.trimmed().toInt(&ok);
    if (!ok || v < 1 || v > 12)
        return QStringList();
    // The text is trimmed first, so " 3 " gives volume 3. Entry v - 1 is split on commas with the
    // volume name first: "2" gives 一年级下册 and its eight 识字 units, nine items.
    return QString::fromUtf8(kUnitNames[v - 1]).split(QLatin1Char(','));
}
