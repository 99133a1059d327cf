// DefineBits (with JPEGTables), DefineBitsJPEG 2-3, DefineBitsLossless 1-2.
#include "SwfReaders.h"

namespace platform::swf {
namespace {

// This is the largest pixel count accepted from any bitmap tag, about 16.7 million, for example
// 4096 by 4096.
constexpr qint64 MaxPixels = 16 * 1024 * 1024;

// Some encoders put an end-of-image/start-of-image pair before the real data.
QByteArray cleanJpeg(QByteArray data)
{
    // Every such pair is removed, not only a leading one.
    data.replace(QByteArray("\xFF\xD9\xFF\xD8", 4), QByteArray());
    return data;
}

QImage decodeJpeg(const QByteArray &data)
{
    QImage img;
    // Failure to decode or an oversized image both return a null image, and the caller then drops
    // the character.
    if (!img.loadFromData(data))
        return {};
    if (qint64(img.width()) * img.height() > MaxPixels)
        return {};
    // The premultiplied format lets applyAlpha and the lossless decoder store colour already
    // scaled by alpha.
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void applyAlpha(QImage &img, const QByteArray &alpha)
{
    // Alpha is one byte per pixel in row order. Too little data leaves the image as decoded, fully
    // opaque.
    if (alpha.size() < qsizetype(img.width()) * img.height())
        return;
    for (int y = 0; y < img.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int a = uchar(alpha[qsizetype(y) * img.width() + x]);
            const QRgb p = row[x];
            // Colour channels are capped at alpha so each pixel stays a valid premultiplied value.
            row[x] = qRgba(std::min(qRed(p), a), std::min(qGreen(p), a), std::min(qBlue(p), a), a);
        }
    }
}

QImage decodeLossless(SwfStream &s, bool withAlpha)
{
    const int format = s.u8();
    const int w = s.u16(), h = s.u16();
    // The width, height and pixel limit are checked before anything is inflated.
    if (w <= 0 || h <= 0 || qint64(w) * h > MaxPixels || s.overrun())
        return {};
    const int colors = format == 3 ? s.u8() + 1 : 0;
    const int entry = withAlpha ? 4 : 3;
    // Rows are padded to 4 bytes. With a width of 5, a palette row takes 8 bytes, a 15-bit row
    // takes 12 and a 32-bit row takes 20.
    const int pitch = format == 3 ? (w + 3) & ~3 : format == 4 ? (w * 2 + 3) & ~3 : w * 4;
    const qsizetype need = qsizetype(colors) * entry + qsizetype(pitch) * h;
    // Only as many bytes as the palette and rows need are inflated; short output rejects the
    // bitmap.
    const QByteArray raw = inflateBounded(s.data() + s.pos(), s.remaining(), need);
    if (raw.size() < need)
        return {};
    const auto *p = reinterpret_cast<const uchar *>(raw.constData());
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    if (img.isNull())
        return {};
    // Palette indexes past the colour count map to transparent black.
    std::vector<QRgb> table(256, qRgba(0, 0, 0, 0));
    for (int i = 0; i < colors; ++i) {
        const uchar *c = p + i * entry;
        table[size_t(i)] = withAlpha ? qRgba(std::min(c[0], c[3]), std::min(c[1], c[3]),
                                             std::min(c[2], c[3]), c[3])
                                     : qRgb(c[0], c[1], c[2]);
    }
    const uchar *pixels = p + qsizetype(colors) * entry;
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        const uchar *src = pixels + qsizetype(y) * pitch;
        for (int x = 0; x < w; ++x) {
            if (format == 3) {
                row[x] = table[src[x]];
            } else if (format == 4) {
                // Each pixel is two bytes, high byte first, holding three 5-bit channels scaled to
                // 0-255, so 31 becomes 255.
                const int v = (src[2 * x] << 8) | src[2 * x + 1];
                row[x] = qRgb(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31,
                              (v & 31) * 255 / 31);
            } else {
                const uchar *c = src + 4 * x;
                // Byte 0 is alpha. Without an alpha channel that byte is ignored and the pixel is
                // opaque.
                const int a = withAlpha ? c[0] : 255;
                row[x] = qRgba(std::min<int>(c[1], a), std::min<int>(c[2], a),
                               std::min<int>(c[3], a), a);
            }
        }
    }
    return img;
}

} // namespace

void readDefineBitmap(SwfStream &s, int code, Movie &movie)
{
    const int id = s.u16();
    QImage img;
    switch (code) {
    case TagDefineBits: {
        QByteArray tables = cleanJpeg(movie.jpegTables);
        QByteArray data = cleanJpeg(s.bytes(s.remaining()));
        // The end marker of the shared tables and the start marker of the image data are dropped
        // so that both join into one JPEG stream.
        if (tables.endsWith("\xFF\xD9"))
            tables.chop(2);
        if (!tables.isEmpty() && data.startsWith("\xFF\xD8"))
            data.remove(0, 2);
        img = decodeJpeg(tables + data);
        break;
    }
    case TagDefineBitsJpeg2:
        img = decodeJpeg(cleanJpeg(s.bytes(s.remaining())));
        break;
    case TagDefineBitsJpeg3: {
        // This is the byte length of the JPEG part; the zlib-compressed alpha plane follows it.
        const quint32 size = s.u32();
        img = decodeJpeg(cleanJpeg(s.bytes(std::min<qsizetype>(size, s.remaining()))));
        if (!img.isNull() && !s.atEnd())
            applyAlpha(img, inflateBounded(s.data() + s.pos(), s.remaining(),
                                           qsizetype(img.width()) * img.height()));
        break;
    }
    default:
        img = decodeLossless(s, code == TagDefineBitsLossless2);
        break;
    }
    if (img.isNull())
        return;
    auto c = std::make_shared<BitmapCharacter>();
    c->image = img;
    addCharacter(movie, id, c);
}

void readDefineSound(SwfStream &s, Movie &movie)
{
    const int id = s.u16();
    auto c = std::make_shared<SoundCharacter>();
    // The format fields are bit-packed, 4+2+1+1 bits, starting on a byte boundary.
    s.align();
    c->format = int(s.ub(4));
    c->rate = int(s.ub(2));
    c->is16Bit = s.ub(1);
    c->stereo = s.ub(1);
    c->sampleCount = s.u32();
    // A header cut short drops the sound instead of storing partial fields.
    if (s.overrun())
        return;
    c->data = s.bytes(s.remaining());
    addCharacter(movie, id, c);
}

} // namespace platform::swf
