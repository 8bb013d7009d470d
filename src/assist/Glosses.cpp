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

template <typename F>
bool forEachLine(const QString& path, F&& f)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = file.readAll();
    file.close();
    std::string_view rest(all.constData(), std::size_t(all.size()));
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
    for (std::uint8_t part = 0; part < 4; ++part) {
        forEachLine(folder + QStringLiteral("/index.") + QLatin1String(kParts[part]), [&](std::string_view line) {
            // The licence at the top of the file is indented.
            if (line.empty() || line[0] == ' ')
                return;
            const std::vector<std::string_view> f = fields(line);
            if (f.size() < 4)
                return;
            const int synsets = std::atoi(std::string(f[2]).c_str());
            if (synsets <= 0 || std::size_t(synsets) > f.size())
                return;
            auto& senses = g.index_[std::string(f[0])];
            for (std::size_t i = f.size() - std::size_t(synsets); i < f.size(); ++i)
                senses.push_back({part, std::uint32_t(std::strtoul(std::string(f[i]).c_str(), nullptr, 10))});
        });
        forEachLine(folder + '/' + QLatin1String(kParts[part]) + QStringLiteral(".exc"), [&](std::string_view line) {
            const std::vector<std::string_view> f = fields(line);
            for (std::size_t i = 1; i < f.size(); ++i)
                g.exceptions_[std::string(f[0])].push_back(std::string(f[i]));
        });
    }
    return g;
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
        const auto it = index_.find(form);
        if (it == index_.end() || std::find(seen.begin(), seen.end(), form) != seen.end())
            continue;
        seen.push_back(form);
        for (const Sense& s : it->second) {
            const QString idea = glossAt(s.part, s.offset);
            if (!idea.isEmpty() && !ideas.contains(idea))
                ideas << idea;
            if (ideas.size() >= limit)
                return ideas;
        }
    }
    return ideas;
}
