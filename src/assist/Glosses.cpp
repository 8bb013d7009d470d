#include "Glosses.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

// WordNet's parts of speech, in the order ideas are given.
const char* const kParts[] = {"noun", "verb", "adj", "adv"};

std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The file's lines, read through one buffer for every file of a reading, so
// that its pages are touched once, not once a file.
template <typename F>
bool forEachLine(const QString& path, std::vector<char>& buffer, F&& f)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size < 0)
        return false;
    if (buffer.size() < std::size_t(size))
        buffer.resize(std::size_t(size));
    const qint64 got = file.read(buffer.data(), size);
    file.close();
    std::string_view rest(buffer.data(), std::size_t(std::max<qint64>(got, 0)));
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        f(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return true;
}

} // namespace

QString cutAtWord(const QString& text, int max)
{
    QString t = text.simplified();
    if (t.size() <= max)
        return t;
    qsizetype cut = t.lastIndexOf(' ', max);
    if (cut <= 0)
        cut = max;  // one word longer than the whole space
    t.truncate(cut);
    // A parenthesis the cut leaves open goes, unless it is most of the text.
    const qsizetype open = t.lastIndexOf('(');
    if (open > max / 3 && t.indexOf(')', open) < 0)
        t.truncate(open);
    t = t.trimmed();
    while (!t.isEmpty() && QStringLiteral(",;:(-").contains(t.back()))
        t.chop(1);
    return t.trimmed();
}

QString Glosses::defaultFolder()
{
    return QStringLiteral("/usr/share/wordnet");
}

Glosses Glosses::read(const QString& folder)
{
    Glosses g;
    g.folder_ = folder;
    std::vector<char> buffer;
    for (std::uint8_t part = 0; part < 4; ++part) {
        forEachLine(folder + QStringLiteral("/index.") + QLatin1String(kParts[part]), buffer, [&](std::string_view line) {
            // The licence at the top of the file is indented.
            if (line.empty() || line[0] == ' ')
                return;
            const std::vector<std::string_view> f = fields(line);
            if (f.size() < 4)
                return;
            const int synsets = std::atoi(std::string(f[2]).c_str());
            if (synsets <= 0 || std::size_t(synsets) > f.size())
                return;
            for (std::size_t i = f.size() - std::size_t(synsets); i < f.size(); ++i)
                g.index_.add(f[0], {part, std::uint32_t(std::strtoul(std::string(f[i]).c_str(), nullptr, 10))});
        });
        forEachLine(folder + '/' + QLatin1String(kParts[part]) + QStringLiteral(".exc"), buffer, [&](std::string_view line) {
            const std::vector<std::string_view> f = fields(line);
            for (std::size_t i = 1; i < f.size(); ++i)
                g.exceptions_[std::string(f[0])].push_back(std::string(f[i]));
        });
    }
    g.index_.finish();
    g.findOffensive(buffer);
    return g;
}

bool Glosses::hasLemma(const std::string& word, int part) const
{
    const auto senses = index_.senses(word);
    return std::any_of(senses.begin(), senses.end(), [part](const Sense& s) { return s.part == part; });
}

std::vector<std::string> Glosses::lemmasOf(const std::string& word) const
{
    std::vector<std::string> lemmas;
    auto add = [&](const std::string& w) {
        if (index_.contains(w) && std::find(lemmas.begin(), lemmas.end(), w) == lemmas.end())
            lemmas.push_back(w);
    };
    add(word);
    if (const auto it = exceptions_.find(word); it != exceptions_.end())
        for (const std::string& base : it->second)
            add(base);
    // Each part of speech has endings of its own: "butter" is no inflection
    // of the noun "butt".
    struct Ending {
        int part;
        const char* end;
        const char* add;
    };
    static const Ending kEndings[] = {
        {0, "s", ""},   {0, "ses", "s"}, {0, "xes", "x"}, {0, "zes", "z"}, {0, "ches", "ch"}, {0, "shes", "sh"},
        {0, "men", "man"}, {0, "ies", "y"}, {1, "s", ""},  {1, "ies", "y"}, {1, "es", "e"},   {1, "es", ""},
        {1, "ed", "e"}, {1, "ed", ""},   {1, "ing", "e"}, {1, "ing", ""}, {2, "er", ""},    {2, "est", ""},
        {2, "er", "e"}, {2, "est", "e"},
    };
    for (const Ending& e : kEndings) {
        const std::string_view end(e.end);
        if (word.size() > end.size() + 1 && word.compare(word.size() - end.size(), end.size(), end) == 0) {
            const std::string base = word.substr(0, word.size() - end.size()) + e.add;
            if (hasLemma(base, e.part))
                add(base);
        }
    }
    return lemmas;
}

void Glosses::findOffensive(std::vector<char>& buffer)
{
    // The usage terms whose words are out; a pointer ";u" from a synset to
    // one of their senses marks it.
    std::unordered_set<std::uint32_t> usage;
    for (const char* term : {"obscenity", "vulgarism", "profanity", "ethnic_slur", "disparagement"})
        for (const Sense& s : index_.senses(term))
                if (s.part == 0)
                    usage.insert(s.offset);
    // (part, offset) of a marked synset -> the words marked in it.
    std::unordered_map<std::uint64_t, std::vector<std::string>> marked;
    for (std::uint8_t part = 0; part < 4; ++part)
        forEachLine(folder_ + QStringLiteral("/data.") + QLatin1String(kParts[part]), buffer, [&](std::string_view line) {
            marks_.addLine(part, line, index_);
            if (line.find(" ;u ") == std::string_view::npos)
                return;
            const std::size_t bar = line.find(" | ");
            const std::vector<std::string_view> f = fields(line.substr(0, bar));
            if (f.size() < 4)
                return;
            const std::size_t words = std::strtoul(std::string(f[3]).c_str(), nullptr, 16);
            if (f.size() < 5 + 2 * words)
                return;
            std::vector<std::string> lemmas;
            for (std::size_t w = 0; w < words; ++w) {
                std::string lemma(f[4 + 2 * w]);
                lemma = lemma.substr(0, lemma.find('('));  // an adjective's position mark
                for (char& ch : lemma)
                    if (ch >= 'A' && ch <= 'Z')
                        ch = char(ch - 'A' + 'a');
                lemmas.push_back(lemma);
            }
            const std::size_t pointers = std::strtoul(std::string(f[4 + 2 * words]).c_str(), nullptr, 10);
            for (std::size_t p = 0, at = 5 + 2 * words; p < pointers && at + 3 < f.size(); ++p, at += 4) {
                if (f[at] != ";u" || !usage.count(std::uint32_t(std::strtoul(std::string(f[at + 1]).c_str(), nullptr, 10))))
                    continue;
                // Source 00 marks the whole synset, else the one word it numbers.
                const std::size_t source = std::strtoul(std::string(f[at + 3].substr(0, 2)).c_str(), nullptr, 16);
                auto& out = marked[std::uint64_t(part) << 32 | std::strtoul(std::string(f[0]).c_str(), nullptr, 10)];
                for (std::size_t w = 0; w < lemmas.size(); ++w)
                    if (source == 0 || source == w + 1)
                        out.push_back(lemmas[w]);
            }
        });
    std::unordered_set<std::string> candidates;
    for (const auto& [key, lemmas] : marked)
        candidates.insert(lemmas.begin(), lemmas.end());
    for (const std::string& lemma : candidates) {
        const auto senses = index_.senses(lemma);
        if (senses.empty())
            continue;
        int hits = 0;
        bool firstOfPart = false;
        int lastPart = -1;
        for (const Sense& s : senses) {
            const auto m = marked.find(std::uint64_t(s.part) << 32 | s.offset);
            const bool hit = m != marked.end() && std::find(m->second.begin(), m->second.end(), lemma) != m->second.end();
            hits += hit;
            firstOfPart = firstOfPart || (hit && s.part != lastPart);
            lastPart = s.part;
        }
        if (firstOfPart || 2 * hits >= int(senses.size()))
            offensive_.insert(lemma);
    }
    marks_.finish(index_);
}

std::vector<std::string> Glosses::baseForms(const std::string& word) const
{
    std::vector<std::string> forms{word};
    if (const auto it = exceptions_.find(word); it != exceptions_.end())
        forms.insert(forms.end(), it->second.begin(), it->second.end());
    // The endings WordNet's own lookup takes off, with what goes back on.
    static const std::pair<const char*, const char*> kEndings[] = {
        {"s", ""},   {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"}, {"men", "man"},
        {"ies", "y"}, {"es", "e"}, {"es", ""},   {"ed", "e"},  {"ed", ""},     {"ing", "e"},   {"ing", ""},
        {"er", ""},  {"est", ""},  {"er", "e"},  {"est", "e"},
    };
    for (const auto& [end, add] : kEndings) {
        const std::string_view e(end);
        if (word.size() > e.size() + 1 && word.compare(word.size() - e.size(), e.size(), e) == 0)
            forms.push_back(word.substr(0, word.size() - e.size()) + add);
    }
    return forms;
}

QString Glosses::glossAt(int part, std::uint32_t offset) const
{
    QFile file(folder_ + QStringLiteral("/data.") + QLatin1String(kParts[part]));
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return {};
    const QByteArray line = file.readLine(4096);
    file.close();
    const qsizetype bar = line.indexOf(" | ");
    if (bar < 0)
        return {};
    QString gloss = QString::fromLatin1(line.mid(bar + 3)).trimmed();
    // Examples follow the definition in quotes.
    const qsizetype example = gloss.indexOf(QStringLiteral("; \""));
    if (example >= 0)
        gloss.truncate(example);
    if (gloss.startsWith('"'))
        return {};
    return cutAtWord(gloss);
}

QStringList Glosses::ideasFor(const QString& word, int limit) const
{
    QStringList ideas;
    std::vector<std::string> seen;
    for (const std::string& form : baseForms(word.toLower().toStdString())) {
        const auto senses = index_.senses(form);
        if (senses.empty() || std::find(seen.begin(), seen.end(), form) != seen.end())
            continue;
        seen.push_back(form);
        for (const Sense& s : senses) {
            const QString idea = glossAt(s.part, s.offset);
            if (!idea.isEmpty() && !ideas.contains(idea))
                ideas << idea;
            if (ideas.size() >= limit)
                return ideas;
        }
    }
    return ideas;
}
