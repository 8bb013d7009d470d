/*
 * Converts between single bytes and UTF-16 characters, one for one, so text length never changes.
 * Both directions use the same table for 0x80..0x9F, and the other bytes equal their character
 * numbers. The reverse lookup also decides which characters can be held at all.
 */
#include "AnsiText.h"

namespace {

// Bytes 0x80..0x9F; 0 where code page 1252 assigns nothing.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte for c, or -1.
int ansiByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // An empty slot matches its own number: 0x81 returns 0x81. An assigned slot matches only its
    // table value, so 0x20AC returns 0x80 but the character 0x80 returns -1.
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == c || (kHighControls[i] == 0 && c == 0x80 + i))
            return 0x80 + i;
    return -1;
}

} // namespace

QChar ansiChar(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80])
        return QChar(kHighControls[byte - 0x80]);
    return QChar(char16_t(byte));
}

QString ansiToText(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes)
        text += ansiChar(static_cast<unsigned char>(b));
    return text;
}

QByteArray textToAnsi(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const int b = ansiByte(c.unicode());
        bytes += b < 0 ? '?' : char(b);
    }
    return bytes;
}

bool ansiCanHold(QChar c)
{
    return ansiByte(c.unicode()) >= 0;
}

QString withoutControls(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            c = QLatin1Char(' ');
    return text;
}
