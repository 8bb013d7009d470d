#pragma once
#include <QByteArray>
#include <QtEndian>

// A WAV file of `frames` silent frames; `claimedBytes` (when not -1) is what
// its header says the samples take, true or not.
inline QByteArray wavFile(int rate, int bits, int channels, qint64 frames, qint64 claimedBytes = -1, int tag = 1)
{
    const qint64 bytes = frames * channels * (bits / 8);
    const quint32 claimed = quint32(claimedBytes < 0 ? bytes : claimedBytes);
    QByteArray f;
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); f.append(b, 4); };
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); f.append(b, 2); };
    f += "RIFF";
    u32(36 + claimed);
    f += "WAVEfmt ";
    u32(16);
    u16(quint16(tag));
    u16(quint16(channels));
    u32(quint32(rate));
    u32(quint32(rate * channels * bits / 8));
    u16(quint16(channels * bits / 8));
    u16(quint16(bits));
    f += "data";
    u32(claimed);
    f.append(QByteArray(bytes, '\0'));
    return f;
}
