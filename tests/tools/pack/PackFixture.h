#pragma once
// Small pack sources built in memory: volume 1 with the pinyin unit and one unit
// of three lessons, eight characters each (lesson 2: 人口手日月水火山, the even
// positions must-master), every lesson with a text of its characters; the other
// volumes empty. The characters have neither compound words nor sentences, so
// they are all listed as reading exceptions.
#include "pack/PackSources.h"

namespace packtest {

inline pack::PackSources smallPack()
{
    pack::PackSources s;
    const QString chars = QStringLiteral("一二三四五六七八人口手日月水火山九十石田木禾土上");
    for (int v = 1; v <= 12; ++v)
        s.volumes.append(pack::VolumeSource{v, {}, {}, {}, {}, {}});
    pack::VolumeSource &v1 = s.volumes[0];
    v1.units = {{1, QStringLiteral("汉语拼音")}, {2, QStringLiteral("识字（一）")}};
    v1.lessons = {{1, 1, QStringLiteral("a o e")},    {1, 2, QStringLiteral("i u ü")},
                  {1, 3, QStringLiteral("b p m f")},  {2, 1, QStringLiteral("1 一二三")},
                  {2, 2, QStringLiteral("2 人口手")}, {2, 3, QStringLiteral("3 九十石田")}};
    for (int i = 0; i < chars.size(); ++i) {
        const QString c = chars.mid(i, 1);
        v1.characters.append({2, i / 8 + 1, c, i % 2 == 0, {QStringLiteral("yī")}, {}});
        s.readingExceptions.insert(c);
    }
    const auto part = [](const QString &text) {
        QStringList pinyin;
        for (const QChar c : text)
            pinyin << (c == u'。' ? QStringLiteral("。") : QStringLiteral("yī"));
        return pack::TextPart{text, pinyin};
    };
    for (int l = 1; l <= 3; ++l) {
        const QString title = v1.lessons[l + 2].title.mid(2);
        v1.texts.append({2, l, part(title), {}, {part(chars.mid((l - 1) * 8, 8) + u'。')}});
    }
    return s;
}

} // namespace packtest
