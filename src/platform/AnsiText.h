#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text in puzzle files, the byline file and (where not UTF-8) the settings file
// is Windows ANSI, code page 1252. These two are the only crossing between
// those bytes and QString. Every byte has a character: the five bytes code page
// 1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control
// characters of the same number, as Windows maps them, so bytes survive a round
// trip.
QString ansiToText(QByteArrayView bytes);
// Characters code page 1252 cannot hold become '?'.
QByteArray textToAnsi(QStringView text);

// One byte as a character (a puzzle letter, a grid code).
QChar ansiChar(unsigned char byte);
// True when code page 1252 has a byte for c.
bool ansiCanHold(QChar c);

// Text as it is drawn: control characters (C0, DEL, C1) become spaces, so a
// stray byte in a stored definition shows as a gap instead of a box, and the
// text keeps its length.
QString withoutControls(QString text);
