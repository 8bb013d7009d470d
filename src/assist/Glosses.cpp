/*
 * Loads WordNet's index and exception files into memory and answers questions about words from
 * them. read() fills the index for all four parts of speech and finishes it before findOffensive()
 * looks senses up in it; the tag counts wait for the first tagCount(). Glosses and synsets are not
 * held: a sense carries a byte offset, and each question seeks there in the data file and reads
 * one line. Parts of speech are the numbers 0 to 3, which index kParts and the per-part tables
 * alike. A file that can't be opened is passed over without an error, so missing data shows as
 * empty answers.
 */
#include "Glosses.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>

namespace {

// WordNet's parts of speech, in the order ideas are given.
const char* const kParts[] = {"noun", "verb", "adj", "adv"};

// Callers copy a field into a std::string before storing it or handing it to atoi or strtoul,
// which need a terminating zero that a view doesn't promise.
std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> out;
    wordNetFields(line, out);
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
    // The buffer only grows, so after a long file it still holds old bytes past the end of a
    // shorter one; the view below is therefore bounded by the bytes read, not by the buffer's
    // size. The lines given to f point into this buffer and are overwritten by the next file, so f
    // must copy what it keeps.
    if (buffer.size() < std::size_t(size))
        buffer.resize(std::size_t(size));
    const qint64 got = file.read(buffer.data(), size);
    file.close();
    // A failed read gives -1, which counts as no bytes: f is then not called, yet the result is
    // true.
    std::string_view rest(buffer.data(), std::size_t(std::max<qint64>(got, 0)));
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        f(rest.substr(0, end));
        // A last line without a newline is still handed over, and a newline at the very end adds
        // no empty line. Blank lines in between do reach f.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return true;
}

} // namespace

// WordNet's tag counts by sense (cntlist.rev: "lemma%type:... sense count"),
// read on the first question: few runs ask one.
struct Glosses::TagCounts {
    QString path;
    // A once_flag can't be copied, so this struct is held through a shared_ptr: copies of a
    // Glosses share one flag and one table, and the file is read once for all of them.
    std::once_flag read;
    std::unordered_map<std::string, int> counts;  // "lemma part sense" -> count

    // The part is a single digit, so it can't run into the sense number: "run", part 1, sense 3
    // gives "run 13". The lemma keeps the file's underscores.
    static std::string key(std::string_view lemma, int part, int sense)
    {
        return std::string(lemma) + ' ' + char('0' + part) + std::to_string(sense);
    }
    void readFile()
    {
        std::vector<char> buffer;
        forEachLine(path, buffer, [&](std::string_view line) {
            const std::vector<std::string_view> f = fields(line);
            const std::size_t percent = f.empty() ? std::string_view::npos : f[0].find('%');
            // The last test makes sure that a character follows the percent sign, since the type
            // is read from there.
            if (f.size() < 3 || percent == std::string_view::npos || percent + 1 >= f[0].size())
                return;
            // Synset types 1 noun, 2 verb, 3 adjective, 4 adverb, 5 adjective satellite.
            static const int kPartOfType[] = {-1, 0, 1, 2, 3, 2};
            const int type = f[0][percent + 1] - '0';
            if (type < 1 || type > 5)
                return;
            const int sense = std::atoi(std::string(f[1]).c_str());
            const int count = std::atoi(std::string(f[2]).c_str());
            // Types 3 and 5 both become part 2, so two lines may share a key; their counts are
            // added up. A line starting "run%2:" with sense 1 goes under "run 11".
            if (sense > 0 && count > 0)
                counts[key(f[0].substr(0, percent), kPartOfType[type], sense)] += count;
        });
    }
};

QString cutAtWord(const QString& text, int max)
{
    QString t = text.simplified();
    if (t.size() <= max)
        return t;
    // The search runs backwards from index max itself, so a space right there leaves exactly max
    // characters. The text is longer than max here, so that index exists.
    qsizetype cut = t.lastIndexOf(' ', max);
    if (cut <= 0)
        cut = max;  // one word longer than the whole space
    t.truncate(cut);
    // A parenthesis the cut leaves open goes, unless it is most of the text.
    const qsizetype open = t.lastIndexOf('(');
    // With max 60, a parenthesis left open at index 21 or later is dropped with all that follows;
    // one at index 20 or earlier stays, as too little text would be left.
    if (open > max / 3 && t.indexOf(')', open) < 0)
        t.truncate(open);
    t = t.trimmed();
    // Only text that was cut gets here; a text that fits keeps its own closing punctuation.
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
            // Guards the unsigned subtraction below, which would wrap round if the line claimed
            // more synsets than it has fields.
            if (synsets <= 0 || std::size_t(synsets) > f.size())
                return;
            // The offsets are the last fields of the line, after a varying number of pointer
            // symbols, so they are counted from the end: with 10 fields and 2 synsets they are
            // fields 8 and 9. They are added in file order, which ranks the senses.
            for (std::size_t i = f.size() - std::size_t(synsets); i < f.size(); ++i)
                g.index_.add(f[0], {part, std::uint32_t(std::strtoul(std::string(f[i]).c_str(), nullptr, 10))});
        });
        forEachLine(folder + '/' + QLatin1String(kParts[part]) + QStringLiteral(".exc"), buffer, [&](std::string_view line) {
            const std::vector<std::string_view> f = fields(line);
            // A line gives an irregular form, then its base forms. "ran run" in the verb file puts
            // "run" under "ran" in exceptions_ and exceptionsOf_[1], and "ran" under "run" in
            // irregular_[1]. An empty line has no fields, so the loop never touches f[0].
            for (std::size_t i = 1; i < f.size(); ++i) {
                g.exceptions_[std::string(f[0])].push_back(std::string(f[i]));
                g.exceptionsOf_[part][std::string(f[0])].push_back(std::string(f[i]));
                g.irregular_[part][std::string(f[i])].push_back(std::string(f[0]));
            }
        });
    }
    g.index_.finish();
    g.findOffensive(buffer);
    // Only the path is set here; nothing is opened until a count is asked for.
    g.tagCounts_ = std::make_shared<TagCounts>();
    g.tagCounts_->path = folder + QStringLiteral("/cntlist.rev");
    return g;
}

int Glosses::tagCount(const std::string& lemma, int part, int senseNumber) const
{
    if (!tagCounts_)
        return 0;
    // Threads that ask at the same time wait until the one reading is done; after that the table
    // is only read. A file that can't be opened also counts as read, so every count stays 0 and it
    // isn't tried again.
    std::call_once(tagCounts_->read, [this] { tagCounts_->readFile(); });
    std::string name = lemma;
    // The keys have the file's spelling, with underscores where a caller may write spaces.
    std::replace(name.begin(), name.end(), ' ', '_');
    const auto it = tagCounts_->counts.find(TagCounts::key(name, part, senseNumber));
    return it == tagCounts_->counts.end() ? 0 : it->second;
}

std::vector<Glosses::Reading> Glosses::readingsOf(const std::string& word) const
{
    std::vector<Reading> out;
    // Every guess passes through here: it stays only if the index has the lemma in that very part
    // of speech, and the same lemma, part and form is listed once. The passes below may therefore
    // guess freely.
    auto add = [&](const std::string& lemma, int part, Form form) {
        if (!hasLemma(lemma, part))
            return;
        for (const Reading& r : out)
            if (r.lemma == lemma && r.part == part && r.form == form)
                return;
        out.push_back({lemma, part, form});
    };
    auto endsWith = [&](std::string_view end) { return word.size() > end.size() && word.ends_with(end); };
    for (int part = 0; part < 4; ++part)
        add(word, part, Form::Base);
    for (int part = 0; part < 4; ++part) {
        const auto it = exceptionsOf_[part].find(word);
        if (it == exceptionsOf_[part].end())
            continue;
        for (const std::string& base : it->second) {
            // The exception files don't say which form a word is, so its ending decides: for verbs
            // "running" is Ing and "ran" is Past, which also takes in past participles; for
            // adjectives "best" is Superlative and "better" Comparative. Nouns are always Plural.
            Form form = Form::Plural;
            if (part == 1)
                form = endsWith("ing") ? Form::Ing : endsWith("s") ? Form::ThirdPerson : Form::Past;
            else if (part >= 2)
                form = endsWith("st") ? Form::Superlative : Form::Comparative;
            add(base, part, form);
        }
    }
    struct Ending {
        int part;
        const char* end;
        const char* add;
        Form form;
    };
    static const Ending kEndings[] = {
        {0, "s", "", Form::Plural},         {0, "ses", "s", Form::Plural},       {0, "xes", "x", Form::Plural},
        {0, "zes", "z", Form::Plural},      {0, "ches", "ch", Form::Plural},     {0, "shes", "sh", Form::Plural},
        {0, "men", "man", Form::Plural},    {0, "ies", "y", Form::Plural},       {1, "s", "", Form::ThirdPerson},
        {1, "ies", "y", Form::ThirdPerson}, {1, "es", "e", Form::ThirdPerson},   {1, "es", "", Form::ThirdPerson},
        {1, "ed", "e", Form::Past},         {1, "ed", "", Form::Past},           {1, "ied", "y", Form::Past},
        {1, "ing", "e", Form::Ing},         {1, "ing", "", Form::Ing},           {2, "er", "", Form::Comparative},
        {2, "est", "", Form::Superlative},  {2, "er", "e", Form::Comparative},   {2, "est", "e", Form::Superlative},
        {2, "ier", "y", Form::Comparative}, {2, "iest", "y", Form::Superlative},
    };
    // At least two letters must be left before the ending, so "is" is not read as "i" with an "s".
    // Several endings may fit one word: the noun "boxes" gives "boxe" and "box", and add() keeps
    // those that are lemmas.
    for (const Ending& e : kEndings)
        if (word.size() > std::strlen(e.end) + 1 && word.ends_with(e.end))
            add(word.substr(0, word.size() - std::strlen(e.end)) + e.add, e.part, e.form);
    return out;
}

std::vector<std::string> Glosses::irregularFormsOf(const std::string& lemma, int part) const
{
    // The part indexes an array of four, so others are turned away first.
    if (part < 0 || part > 3)
        return {};
    const auto it = irregular_[part].find(lemma);
    return it == irregular_[part].end() ? std::vector<std::string>() : it->second;
}

Glosses::Synset Glosses::synsetAt(int part, std::uint32_t offset) const
{
    Synset out;
    QFile file(folder_ + QStringLiteral("/data.") + QLatin1String(kParts[part]));
    // The offset is the byte where the synset's line starts, as the index files give it; any other
    // value would begin reading in the middle of a line.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return out;
    const QByteArray line = file.readLine(8192);
    file.close();
    const qsizetype bar = line.indexOf(" | ");
    if (bar < 0)
        return out;
    // Set before the fields are checked, so a line with a gloss but too few fields returns the
    // gloss with no lemmas.
    out.gloss = QString::fromLatin1(line.mid(bar + 3)).trimmed();
    const std::vector<std::string_view> f = fields(std::string_view(line.constData(), std::size_t(bar)));
    if (f.size() < 4)
        return out;
    // The word count is hexadecimal, the pointer count further on decimal. "0a" means 10 words at
    // fields 4, 6 and so on to 22, each followed by a number, with the pointer count at field 24;
    // hence at least 25 fields are required.
    const std::size_t words = std::strtoul(std::string(f[3]).c_str(), nullptr, 16);
    if (f.size() < 5 + 2 * words)
        return out;
    for (std::size_t w = 0; w < words; ++w) {
        std::string lemma(f[4 + 2 * w]);
        lemma = lemma.substr(0, lemma.find('('));  // an adjective's position mark
        bool capital = false;
        for (char& ch : lemma) {
            if (ch >= 'A' && ch <= 'Z') {
                ch = char(ch - 'A' + 'a');
                capital = true;
            } else if (ch == '_') {
                ch = ' ';
            }
        }
        out.lemmas.push_back(lemma);
        // Runs parallel to lemmas: both grow by one for each word, so an index serves for either.
        out.capitalised.push_back(capital);
    }
    const std::size_t pointers = std::strtoul(std::string(f[4 + 2 * words]).c_str(), nullptr, 10);
    // A pointer takes four fields: symbol, offset, part of speech, and source and target. With one
    // word the first starts at field 7, the next at 11. The bound on at ends the loop when the
    // line holds fewer pointers than it claims.
    for (std::size_t p = 0, at = 5 + 2 * words; p < pointers && at + 3 < f.size(); ++p, at += 4)
        if (f[at] == "&")
            out.similar.push_back(std::uint32_t(std::strtoul(std::string(f[at + 1]).c_str(), nullptr, 10)));
        else if (f[at] == "@" || f[at] == "@i")
            out.general.push_back(std::uint32_t(std::strtoul(std::string(f[at + 1]).c_str(), nullptr, 10)));
    return out;
}

bool Glosses::hasLemma(const std::string& word, int part) const
{
    const auto senses = index_.senses(word);
    return std::any_of(senses.begin(), senses.end(), [part](const Sense& s) { return s.part == part; });
}

std::vector<std::string> Glosses::lemmasOf(const std::string& word) const
{
    std::vector<std::string> lemmas;
    // Asks for the word in any part of speech, while the endings below first check their own part
    // with hasLemma(). The search through lemmas keeps the order of discovery and drops repeats.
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
        // The word must keep two letters before the ending. "dishes" gives "dishe" by "s", which
        // is no lemma, and "dish" by "shes", which is; the verb ending "es" finds "dish" again and
        // add() drops it.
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
    // The terms are looked up as lemmas themselves, which is why the index must be finished by
    // now. Only their noun senses count, as the pointers are compared by offset alone.
    for (const char* term : {"obscenity", "vulgarism", "profanity", "ethnic_slur", "disparagement"})
        for (const Sense& s : index_.senses(term))
                if (s.part == 0)
                    usage.insert(s.offset);
    // (part, offset) of a marked synset -> the words marked in it.
    std::unordered_map<std::uint64_t, std::vector<std::string>> marked;
    for (std::uint8_t part = 0; part < 4; ++part)
        forEachLine(folder_ + QStringLiteral("/data.") + QLatin1String(kParts[part]), buffer, [&](std::string_view line) {
            // Comes before the early returns, so that marks_ gets every line of the data files and
            // not just those with a usage pointer. This spares a second pass over them.
            marks_.addLine(part, line, index_);
            // A cheap text search that spares most of the work of splitting lines without such a
            // pointer.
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
                // Underscores stay, unlike in synsetAt(), because read() gave the index its lemmas
                // in the files' own spelling and these are looked up there.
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
                // Offsets are positions within one file and may recur in another, so the part goes
                // into the upper 32 bits to keep the keys apart.
                auto& out = marked[std::uint64_t(part) << 32 | std::strtoul(std::string(f[0]).c_str(), nullptr, 10)];
                for (std::size_t w = 0; w < lemmas.size(); ++w)
                    if (source == 0 || source == w + 1)
                        out.push_back(lemmas[w]);
            }
        });
    std::unordered_set<std::string> candidates;
    for (const auto& [key, lemmas] : marked)
        candidates.insert(lemmas.begin(), lemmas.end());
    // Being marked in one synset isn't enough; each candidate is now weighed against all its
    // senses.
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
            // Senses of one part stand together, commonest first, so a change of part shows the
            // commonest sense of the next. lastPart starts at -1 so that the very first sense
            // counts as such.
            firstOfPart = firstOfPart || (hit && s.part != lastPart);
            lastPart = s.part;
        }
        // Doubling the hits avoids rounding: 2 of 4 senses is enough, 2 of 5 is not, unless one of
        // them is the first of its part.
        if (firstOfPart || 2 * hits >= int(senses.size()))
            offensive_.insert(lemma);
    }
    // Must follow the loop over the data files, once all their lines have been added.
    marks_.finish(index_);
}

std::vector<std::string> Glosses::baseForms(const std::string& word) const
{
    // The forms are bare guesses, not checked against the index and possibly repeated: "shoes"
    // gives "shoe" twice and "sho" once. ideasFor() drops the unknown and the repeated. The word
    // itself comes first, so its own senses lead.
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
    // With no definition before the first quote there is nothing to offer; ideasFor() skips the
    // empty result.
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
        // Checked before any gloss is fetched, since each one opens a data file.
        if (senses.empty() || std::find(seen.begin(), seen.end(), form) != seen.end())
            continue;
        seen.push_back(form);
        for (const Sense& s : senses) {
            const QString idea = glossAt(s.part, s.offset);
            // Different glosses can become alike once their examples are gone and they are cut to
            // length, so the finished texts are compared.
            if (!idea.isEmpty() && !ideas.contains(idea))
                ideas << idea;
            if (ideas.size() >= limit)
                return ideas;
        }
    }
    return ideas;
}
