#include "HelpFile.h"
#include "SafeFile.h"

#include <QList>

namespace {

bool isVoid(QByteArrayView name)
{
    for (const char* v : {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param",
                          "source", "track", "wbr"})
        if (name == v)
            return true;
    return false;
}

// Elements whose end tag may be left out: a new one of the same family ends
// the one before. Rows come after cells: a row ends an open cell.
int family(QByteArrayView name)
{
    if (name == "p")
        return 1;
    if (name == "li")
        return 2;
    if (name == "dt" || name == "dd")
        return 3;
    if (name == "td" || name == "th")
        return 4;
    if (name == "tr")
        return 5;
    if (name == "option")
        return 6;
    return 0;
}

// Elements that end an open p, as a browser reads them.
bool isBlock(QByteArrayView name)
{
    for (const char* b : {"address", "blockquote", "div", "dl", "dt", "dd", "form", "h1", "h2", "h3", "h4", "h5",
                          "h6", "li", "ol", "p", "pre", "table", "td", "th", "tr", "ul"})
        if (name == b)
            return true;
    return false;
}

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == ':';
}

QByteArray lower(QByteArrayView v)
{
    QByteArray out(v.data(), v.size());
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

} // namespace

int htmlNestingDepth(QByteArrayView html, int stopAbove)
{
    QList<QByteArray> open;
    int deepest = 0;
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n && deepest <= stopAbove) {
        const qsizetype lt = html.indexOf('<', i);
        if (lt < 0)
            break;
        i = lt + 1;
        if (html.sliced(lt).startsWith("<!--")) {
            const qsizetype end = html.indexOf("-->", lt + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        const bool closing = i < n && html[i] == '/';
        if (closing)
            ++i;
        qsizetype nameEnd = i;
        while (nameEnd < n && isNameChar(html[nameEnd]))
            ++nameEnd;
        if (nameEnd == i) {
            // "<!DOCTYPE", "<?xml" or a plain "<" in the text.
            continue;
        }
        const QByteArray name = lower(html.sliced(i, nameEnd - i));
        // The tag's end, past quoted attribute values that may hold '>'.
        qsizetype j = nameEnd;
        char quote = 0;
        for (; j < n; ++j) {
            const char c = html[j];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            }
        }
        const bool selfClosed = j > nameEnd && j < n && html[j - 1] == '/';
        i = j < n ? j + 1 : n;
        if (closing) {
            const qsizetype at = open.lastIndexOf(name);
            if (at >= 0)
                open.resize(at);
            continue;
        }
        if (isVoid(name) || selfClosed)
            continue;
        if (!open.isEmpty() && open.last() == "p" && isBlock(name))
            open.removeLast();
        // A new item, cell or row ends the open one of its kind, and what of
        // the same sort is open inside it (a new row ends the open cell too).
        if (const int f = family(name)) {
            for (qsizetype k = open.size() - 1; k >= 0 && family(open[k]); --k)
                if (family(open[k]) == f) {
                    open.resize(k);
                    break;
                }
        }
        open.append(name);
        deepest = qMax(deepest, int(open.size()));
        // Their text is no markup.
        if (name == "script" || name == "style") {
            const qsizetype end = html.indexOf(QByteArray("</") + name, i);
            i = end < 0 ? n : end;
        }
    }
    return deepest;
}

HelpFileText readHelpFile(const QString& path)
{
    HelpFileText out;
    bool more = false;
    const std::optional<QByteArray> bytes = SafeFile::readRegular(path, kMaxHelpFile, &more);
    if (!bytes)
        return out;
    if (more) {
        out.status = HelpFileText::Status::TooLarge;
        return out;
    }
    if (bytes->trimmed().isEmpty()) {
        out.status = HelpFileText::Status::Empty;
        return out;
    }
    if (htmlNestingDepth(*bytes) > kMaxHelpNesting) {
        out.status = HelpFileText::Status::TooDeep;
        return out;
    }
    out.status = HelpFileText::Status::Ok;
    out.html = *bytes;
    return out;
}
