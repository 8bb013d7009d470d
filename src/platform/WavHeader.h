#pragma once
#include <QByteArray>
#include <QString>

// What a WAV file's header and size say about the sound in it: whether it is
// one that can be played, and how long the samples the file really holds last
// (a header may claim more than the file has).
struct WavSound {
    bool playable = false;
    int lengthMs = 0;
};

// A larger sound file is not loaded at all: an hour of sound takes hundreds of megabytes.
inline constexpr qint64 kLargestSoundFile = 16 * 1024 * 1024;

// `head` is the file's first bytes (at least up to the start of its samples),
// `fileSize` its whole size.
WavSound describeWav(const QByteArray& head, qint64 fileSize);
WavSound readWav(const QString& path);
