#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The help file as the help window may show it. The window's HTML reader
// takes minutes over a file of thousands of nested elements and recurses as
// deep as they go, so a file that no help file needs to be is refused before
// it gets there: larger than 8 MB, or nested deeper than 256 elements.
struct HelpFileText {
    enum class Status { Ok, Missing, Empty, TooLarge, TooDeep };
    Status status = Status::Missing;
    QByteArray html;
};

inline constexpr qint64 kMaxHelpFile = 8 * 1024 * 1024;
inline constexpr int kMaxHelpNesting = 256;

HelpFileText readHelpFile(const QString& path);

// How deep the elements of an HTML text nest, counted as a browser would:
// void elements (br, img...) and self-closed ones hold nothing, a p, li, td...
// ends where the next of its kind begins, comments and the text of script and
// style hold no elements. Stops counting once past `stopAbove`.
int htmlNestingDepth(QByteArrayView html, int stopAbove = kMaxHelpNesting);
