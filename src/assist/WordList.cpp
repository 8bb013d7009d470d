#include "WordList.h"

#include <QFile>
#include <algorithm>

LetterCounts countLetters(std::string_view text)
{
    LetterCounts counts{};
    for (char ch : text) {
        if (ch >= 'a' && ch <= 'z')
            ch = char(ch - 'a' + 'A');
        if (ch >= 'A' && ch <= 'Z')
            ++counts[std::size_t(ch - 'A')];
    }
    return counts;
}

const std::vector<int>& WordList::levels()
{
    // Level 95 is mostly rare forms and would only slow the search down.
    static const std::vector<int> all{10, 20, 35, 40, 50, 55, 60, 70, 80};
    return all;
}

QString WordList::defaultFolder()
{
    return QStringLiteral("/usr/share/dict/scowl");
}

WordList WordList::read(const QString& folder)
{
    WordList list;
    for (int level : levels())
        for (const char* variant : {"english-words.", "american-words."}) {
            QFile f(folder + '/' + QLatin1String(variant) + QString::number(level));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray all = f.readAll();
            f.close();
            std::string_view rest(all.constData(), std::size_t(all.size()));
            while (!rest.empty()) {
                const std::size_t end = rest.find('\n');
                list.add(rest.substr(0, end), level);
                rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            }
        }
    list.finish();
    return list;
}

WordList WordList::fromWords(const std::vector<std::pair<std::string, int>>& words)
{
    WordList list;
    for (const auto& [text, level] : words)
        list.add(text, level);
    list.finish();
    return list;
}

void WordList::add(std::string_view line, int level)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // An answer holds at most 31 letters; names, contractions and accented
    // words are not plain lower-case words.
    if (line.empty() || line.size() > 31)
        return;
    std::string upper(line.size(), ' ');
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (ch < 'a' || ch > 'z')
            return;
        upper[i] = char(ch - 'a' + 'A');
    }
    words_.push_back({std::move(upper), std::uint8_t(level)});
}

void WordList::finish()
{
    std::sort(words_.begin(), words_.end(), [](const Word& a, const Word& b) {
        return a.text != b.text ? a.text < b.text : a.level < b.level;
    });
    words_.erase(std::unique(words_.begin(), words_.end(), [](const Word& a, const Word& b) { return a.text == b.text; }),
                 words_.end());
}

std::optional<int> WordList::levelOf(std::string_view word) const
{
    std::string upper(word);
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z')
            ch = char(ch - 'a' + 'A');
    const auto it = std::lower_bound(words_.begin(), words_.end(), upper,
                                     [](const Word& w, const std::string& t) { return w.text < t; });
    if (it == words_.end() || it->text != upper)
        return std::nullopt;
    return it->level;
}

std::pair<std::size_t, std::size_t> WordList::prefixRange(std::string_view prefix) const
{
    const auto first = std::lower_bound(words_.begin(), words_.end(), prefix,
                                        [](const Word& w, std::string_view p) { return std::string_view(w.text) < p; });
    // '[' follows 'Z': every word with the prefix sorts before prefix + '['.
    const std::string bound = std::string(prefix) + '[';
    const auto last = std::lower_bound(first, words_.end(), bound,
                                       [](const Word& w, const std::string& b) { return w.text < b; });
    return {std::size_t(first - words_.begin()), std::size_t(last - words_.begin())};
}
