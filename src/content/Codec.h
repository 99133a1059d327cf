#pragma once
// Values of the character data files and test papers: Base64 of the text's bytes
// in code page 936 (GBK).
#include <QByteArray>
#include <QString>

namespace codec {

// Base64 text -> text. Empty stays empty; characters outside the Base64 alphabet
// (line breaks included) are skipped; a value that cannot be decoded (no Base64
// characters at all, bad Base64, bytes that are not GBK) is returned unchanged.
QString decodeValue(const QString &stored);
// Text -> Base64 of its GBK bytes, a CR LF after every 76 Base64 characters
// (so 54 bytes or less give one line without CR LF). Empty stays empty.
QString encodeValue(const QString &text);
// Like decodeValue, but tells whether the value could be decoded: false leaves
// text untouched (decodeValue then uses the stored value as it is).
bool tryDecodeValue(const QString &stored, QString *text);

// Code page 936 conversion through iconv. ok (when given) reports whether every
// byte or character could be converted. Decoding takes every byte pair Windows
// maps in code page 936 (GB18030's two-byte table where glibc's CP936 lacks it);
// encoding writes glibc's CP936.
QString fromGbk(const QByteArray &bytes, bool *ok = nullptr);
QByteArray toGbk(const QString &text, bool *ok = nullptr);

} // namespace codec
