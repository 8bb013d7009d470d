#include "WavHeader.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <climits>

namespace {

// Chunks before the samples (lists, notes) are small; a header that has not
// reached its samples by here does not describe a sound we play.
constexpr qint64 kLongestHeader = 64 * 1024;

quint32 u32(const QByteArray& b, qint64 at)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 u16(const QByteArray& b, qint64 at)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

struct Format {
    int channels = 0;
    qint64 rate = 0;
    int bits = 0;
};

// The sample formats the player decodes: integers of 8, 16 or 32 bits, or
// 32-bit floats, plain or in the extensible header.
bool readFormat(const QByteArray& b, qint64 at, quint32 size, Format& f)
{
    if (size < 16)
        return false;
    quint16 tag = u16(b, at);
    f.channels = u16(b, at + 2);
    f.rate = u32(b, at + 4);
    f.bits = u16(b, at + 14);
    if (tag == 0xFFFE) {
        if (size < 40)
            return false;
        tag = u16(b, at + 24);  // the first bytes of the sub-format's GUID
    }
    const bool known = (tag == 1 && (f.bits == 8 || f.bits == 16 || f.bits == 32)) || (tag == 3 && f.bits == 32);
    return known && f.channels >= 1 && f.channels <= 8 && f.rate >= 1000 && f.rate <= 768000;
}

} // namespace

WavSound describeWav(const QByteArray& head, qint64 fileSize)
{
    if (fileSize > kLargestSoundFile || head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return {};
    Format format;
    bool haveFormat = false;
    qint64 at = 12;
    while (at + 8 <= head.size()) {
        const QByteArray id = head.mid(at, 4);
        const quint32 size = u32(head, at + 4);
        const qint64 body = at + 8;
        if (id == "data") {
            if (!haveFormat)
                return {};
            // What the header claims, but no more than the file holds.
            const qint64 bytes = std::min<qint64>(size, std::max<qint64>(0, fileSize - body));
            const qint64 frames = bytes / (qint64(format.channels) * (format.bits / 8));
            if (frames == 0)
                return {};
            const qint64 ms = (frames * 1000 + format.rate - 1) / format.rate;
            return {true, int(std::min<qint64>(ms, INT_MAX))};
        }
        if (id == "fmt ") {
            if (body + size > head.size() || !readFormat(head, body, size, format))
                return {};
            haveFormat = true;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return {};
}

WavSound readWav(const QString& path)
{
    // Only a plain file: opening a FIFO at the name would wait for a writer.
    if (!QFileInfo(path).isFile())
        return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = f.size();
    if (size > kLargestSoundFile)
        return {};
    return describeWav(f.read(std::min(size, kLongestHeader)), size);
}
