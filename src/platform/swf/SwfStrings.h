#pragma once
// Text of SWF strings: movies up to version 5 store code page 936 (GBK),
// later ones UTF-8.
#include <QByteArray>
#include <QString>

namespace platform::swf {

// Decode bytes of a movie of this version; undecodable GBK bytes become U+FFFD.
QString decodeSwfString(const QByteArray &bytes, int version);
// Encode text for a movie of this version (the reverse of decodeSwfString).
QByteArray encodeSwfString(const QString &text, int version);

} // namespace platform::swf
