#include "DefinitionDrafter.h"
#include "Inflect.h"
#include "platform/AnsiText.h"
#include "puzzle/Answers.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>

namespace {

constexpr int kMaxLength = 60;

using Form = Glosses::Form;

std::string lower(const QString& s)
{
    return s.toLower().toStdString();
}

// The little words a cut may not leave at the end.
bool danglingWord(const QString& w)
{
    static const QStringList kWords{
        "a",         "an",     "the",     "of",      "and",        "or",      "to",
        "in",        "on",     "for",     "with",    "by",         "from",    "at",
        "as",        "that",   "who",     "which",   "whose",      "its",     "their",
        "his",       "her",    "is",      "are",     "be",         "not",     "into",
        "than",      "such",   "very",    "being",   "especially", "usually", "some",
        "any",       "if",     "during",  "after",   "before",     "through", "without",
        "about",     "like",   "between", "under",   "over",       "upon",    "within",
        "against",   "toward", "among",   "made",    "used",       "having",  "so",
        "but",       "whom",   "where",   "when",    "this",       "these",   "those",
        "one's",     "your",   "our",     "my",      "either",     "each",    "approximately",
        "typically", "often",  "mainly",  "chiefly", "both",       "all",     "more",
        "most",      "less"};
    return kWords.contains(w.toLower());
}

// Where a phrase headed by a noun ends: a relative clause, a preposition, a
// participle that qualifies the noun.
bool endsNounPhrase(const QString& w)
{
    static const QStringList kWords{
        "that",    "which",      "who",    "whom",   "whose",      "where",      "when",       "of",        "in",
        "on",      "for",        "with",   "by",     "from",       "to",         "at",         "as",        "used",
        "usually", "especially", "having", "made",   "consisting", "containing", "resembling", "typically", "often",
        "into",    "or",         "and",    "under",  "over",       "between",    "without",    "about",     "through",
        "like",    "than",       "after",  "before", "during"};
    return kWords.contains(w.toLower());
}

// The words of a text, each with the characters about it kept apart.
struct Token {
    QString word;   // letters, hyphens and apostrophes
    QString after;  // what follows it up to the next word
};

std::vector<Token> tokens(const QString& text, QString& lead)
{
    std::vector<Token> out;
    qsizetype i = 0;
    while (i < text.size() && !text[i].isLetter())
        ++i;
    lead = text.left(i);
    while (i < text.size()) {
        Token t;
        while (i < text.size() && (text[i].isLetterOrNumber() || text[i] == '-' || text[i] == '\''))
            t.word += text[i++];
        while (i < text.size() && !text[i].isLetterOrNumber())
            t.after += text[i++];
        out.push_back(t);
    }
    return out;
}

QString joined(const QString& lead, const std::vector<Token>& ts)
{
    QString out = lead;
    for (const Token& t : ts)
        out += t.word + t.after;
    return out.trimmed();
}

QString fromStd(const std::string& s)
{
    return QString::fromStdString(s);
}

// What a gloss may end on that a definition may not: "cause the downfall of".
QString withoutTrailingLittleWord(QString s)
{
    static const QStringList kWords{"of", "the", "a", "an", "and", "or", "some", "any"};
    for (qsizetype space = s.lastIndexOf(' '); space > 0 && kWords.contains(s.mid(space + 1));
         space = s.lastIndexOf(' '))
        s.truncate(space);
    return s;
}

// A clause of a gloss, without parentheses or a leading article.
QString cleanGloss(QString g)
{
    // Parentheses go whole, nested ones too; one left open goes to the end.
    // One that stands for an object ("discuss formally with (somebody)")
    // stays as a word.
    static const QRegularExpression object(
        QStringLiteral("\\((somebody|someone|something|a person|a thing|one|oneself)\\)"));
    g.replace(object, QStringLiteral("\\1"));
    QString out;
    int depth = 0;
    for (const QChar c : g) {
        if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        else if (depth == 0)
            out += c;
    }
    out = out.simplified();
    static const QRegularExpression spaceBeforeMark(QStringLiteral(" +([,:.!?])"));
    out.replace(spaceBeforeMark, QStringLiteral("\\1"));
    static const QRegularExpression article(QStringLiteral("^(a|an|the) "), QRegularExpression::CaseInsensitiveOption);
    out.remove(article);
    while (!out.isEmpty() && QStringLiteral(",;:-. ").contains(out.back()))
        out.chop(1);
    return withoutTrailingLittleWord(out.trimmed());
}

// The clauses of a gloss that may make a definition, in order, cleaned: the
// examples that follow in quotes go, and so do usage notes ("informal terms").
QStringList glossClauses(QString gloss)
{
    if (const qsizetype quote = gloss.indexOf('"'); quote >= 0)
        gloss.truncate(quote);
    static const QRegularExpression usage(
        QStringLiteral("^(informal|slang|archaic|obsolete|colloquial|british|chiefly british|nonstandard|"
                       "offensive|dialect|informal terms?|an informal term|a slang term)( terms?)?$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const QString& clause : gloss.split(';')) {
        const QString c = cleanGloss(clause);
        if (!c.isEmpty() && !usage.match(c).hasMatch())
            out << c;
    }
    return out;
}

QString capitalised(QString s)
{
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

// Definitions of the little words WordNet leaves out (conjunctions,
// pronouns, prepositions), which fills of quotations use often.
const std::pair<const char*, const char*> kLittleWords[] = {
    {"although", "Even though"},
    {"though", "Even if"},
    {"whether", "If it is true that"},
    {"unless", "Except if"},
    {"because", "For the reason that"},
    {"whereas", "While on the contrary"},
    {"wherever", "In any place at all"},
    {"whenever", "At any time at all"},
    {"whoever", "Any person at all who"},
    {"whatever", "Anything at all that"},
    {"whichever", "Any one at all that"},
    {"everybody", "All people"},
    {"everyone", "All people"},
    {"anybody", "Any person at all"},
    {"anyone", "Any person at all"},
    {"those", "The ones over there"},
    {"these", "The ones here"},
    {"whose", "Of which person"},
    {"upon", "On top of"},
    {"within", "Inside of"},
    {"beneath", "Below"},
    {"toward", "In the direction of"},
    {"towards", "In the direction of"},
    {"among", "In the midst of"},
    {"amongst", "In the midst of"},
    {"against", "In opposition to"},
    {"during", "Throughout the time of"},
    {"until", "Up to the time that"},
    {"since", "From then till now"},
    {"nor", "And not"},
    {"somehow", "In one way or another"},
    {"whence", "From which place"},
    {"whither", "To which place"},
    {"thence", "From that place"},
    {"shall", "Will, formally"},
};

}  // namespace

QString cutAtClause(const QString& text, int max)
{
    QString t = text.simplified();
    if (t.size() <= max)
        return t;
    // The last boundary that leaves a part worth having: a comma, or a word
    // that opens a clause.
    static const QRegularExpression boundary(
        QStringLiteral(",|\\s(?=(that|which|who|whose|where|when|especially|usually|typically|often|as|by|with|"
                       "in|for|from|after|before|because|while|than)\\s)"));
    // Failing those, before an "or" or an "and".
    static const QRegularExpression weaker(QStringLiteral("\\s(?=(or|and)\\s)"));
    qsizetype best = -1;
    for (const QRegularExpression* re : {&boundary, &weaker}) {
        for (auto it = re->globalMatch(t); it.hasNext();) {
            const auto m = it.next();
            if (m.capturedStart() <= max && m.capturedStart() >= 12)
                best = m.capturedStart();
        }
        if (best > 0)
            break;
    }
    QString cut = best > 0 ? t.left(best) : cutAtWord(t, max);
    // A cut never ends on a little word ("... of", "... and the") nor on a
    // participle whose phrase it cut off ("... made").
    for (;;) {
        cut = cut.trimmed();
        while (!cut.isEmpty() && QStringLiteral(",;:-").contains(cut.back()))
            cut.chop(1);
        const qsizetype space = cut.lastIndexOf(' ');
        if (space < 0)
            break;
        const QString last = cut.mid(space + 1);
        static const QStringList kAuxiliaries{"been", "be",    "is",     "are", "was",
                                              "were", "being", "become", "get", "not"};
        const qsizetype before = cut.lastIndexOf(' ', space - 1);
        const bool participle = last.endsWith(QLatin1String("ed")) && cut.count(' ') >= 3
                                && !kAuxiliaries.contains(cut.mid(before + 1, space - before - 1));
        if (!danglingWord(last) && !participle)
            break;
        cut.truncate(space);
    }
    return cut;
}

std::vector<std::string> DefinitionDrafter::stemsOf(const std::string& word)
{
    std::vector<std::string> out{stemmer_.stem(word)};
    for (const std::string& lemma : glosses_.lemmasOf(word))
        if (lemma.find(' ') == std::string::npos)
            out.push_back(stemmer_.stem(lemma));
    return out;
}

std::vector<DefinitionDrafter::Forbidden> DefinitionDrafter::forbidden(const QString& answer, const QStringList& avoid)
{
    std::vector<Forbidden> out;
    for (const QString& w : QStringList{answer} + avoid) {
        const std::string word = lower(w);
        if (word.size() >= 3)
            out.push_back({word, stemsOf(word), out.empty()});
    }
    return out;
}

bool DefinitionDrafter::clashes(const QString& text, const std::vector<Forbidden>& forbidden)
{
    static const QRegularExpression nonLetters(QStringLiteral("[^a-z]+"));
    for (const QString& piece : text.toLower().split(nonLetters, Qt::SkipEmptyParts)) {
        const std::string word = piece.toStdString();
        const std::vector<std::string> stems = word.size() >= 3 ? stemsOf(word) : std::vector<std::string>();
        for (const Forbidden& f : forbidden) {
            // The word holds an answer, or is a good part of this one.
            if (word.find(f.word) != std::string::npos
                || (f.answer && word.size() >= 4 && f.word.find(word) != std::string::npos))
                return true;
            // Another answer is out as itself and in its other forms.
            if (!f.answer) {
                for (const std::string& a : stems)
                    if (std::find(f.stems.begin(), f.stems.end(), a) != f.stems.end())
                        return true;
                continue;
            }
            // A root of four letters or more the answer holds anywhere:
            // "words" in a definition of REWORD, "heart" of HEARTH.
            for (const std::string& a : stems)
                if (a.size() >= 4 && f.word.find(a) != std::string::npos)
                    return true;
            // A root in common: the same stem, or one stem of four letters or
            // more that begins the other ("brag", "braggart").
            for (const std::string& a : stems)
                for (const std::string& b : f.stems) {
                    const std::string& shorter = a.size() < b.size() ? a : b;
                    const std::string& longer = a.size() < b.size() ? b : a;
                    std::size_t common = 0;
                    while (common < shorter.size() && shorter[common] == longer[common])
                        ++common;
                    // "brag" begins "braggart"; "bragger" and "braggart" share most of theirs.
                    if (a == b || (shorter.size() >= 4 && common == shorter.size())
                        || (common >= 5 && 3 * common >= 2 * shorter.size()))
                        return true;
                }
            // A word they begin with: "awe" of "awesome", "news" of
            // "newsworthy" and "newspaper".
            std::size_t common = 0;
            while (common < word.size() && common < f.word.size() && word[common] == f.word[common])
                ++common;
            if (common >= 3 && (common == word.size() || common == f.word.size())
                && glosses_.knows(word.substr(0, common)))
                return true;
            for (std::size_t n = common; n >= 4; --n)
                if (glosses_.knows(word.substr(0, n)))
                    return true;
        }
    }
    return false;
}

QStringList DefinitionDrafter::clashingWords(const QString& text, const QString& answer, const QStringList& avoid)
{
    const std::vector<Forbidden> f = forbidden(answer, avoid);
    QStringList out;
    static const QRegularExpression nonLetters(QStringLiteral("[^a-z]+"));
    for (const QString& w : text.toLower().split(nonLetters, Qt::SkipEmptyParts))
        if (clashes(w, f) && !out.contains(w))
            out << w;
    return out;
}

QString DefinitionDrafter::fromGloss(const QString& gloss, const Glosses::Reading& reading)
{
    QString text = cleanGloss(gloss);
    if (text.isEmpty())
        return {};
    QString lead;
    std::vector<Token> ts = tokens(text, lead);
    if (ts.empty() || !lead.isEmpty())
        return {};
    const Form form = reading.form;
    if (reading.part == 0 && form == Form::Plural) {
        static const QRegularExpression anyOf(QStringLiteral("^(any|one) of (the |several |various |many )?"),
                                              QRegularExpression::CaseInsensitiveOption);
        if (const auto m = anyOf.match(text); m.hasMatch()) {
            // "any of various small birds": the plural is in the gloss.
            QString rest = text.mid(m.capturedLength());
            const QString kept = m.captured(2).trimmed();
            return kept.isEmpty() || kept == QLatin1String("the") ? rest : kept + ' ' + rest;
        }
        // A gloss that opens on a preposition has no head to put in the plural.
        if (endsNounPhrase(ts[0].word))
            return {};
        // The head of the noun phrase goes into the plural (the word before
        // the first that ends the phrase), a noun joined to it by "or" or
        // "and" too, and the verb of the clause that follows agrees with it.
        auto participle = [&](const QString& w) {
            const std::string l = lower(w);
            if (!(w.endsWith(QLatin1String("ed")) || w.endsWith(QLatin1String("ing"))))
                return false;
            const std::vector<Glosses::Reading> rs = glosses_.readingsOf(l);
            return std::any_of(rs.begin(), rs.end(), [](const Glosses::Reading& r) {
                return r.part == 1 && (r.form == Form::Past || r.form == Form::Ing);
            });
        };
        std::size_t head = 0;
        while (head + 1 < ts.size() && ts[head].after == QLatin1String(" ")) {
            const QString& next = ts[head + 1].word;
            if ((endsNounPhrase(next) && next != QLatin1String("and") && next != QLatin1String("or"))
                || participle(next))
                break;
            ++head;
        }
        auto plural = [&](std::size_t i) {
            const std::string w = lower(ts[i].word);
            const std::vector<Glosses::Reading> readings = glosses_.readingsOf(w);
            const bool alreadyPlural = !glosses_.hasLemma(w, 0)
                                       && std::any_of(readings.begin(), readings.end(),
                                                      [](const Glosses::Reading& r) { return r.form == Form::Plural; });
            if (!alreadyPlural)
                ts[i].word = fromStd(pluralOf(w, glosses_));
        };
        // The head is a noun: "insect injurious to books" ends the phrase
        // on an adjective.
        auto noun = [&](const QString& w) {
            if (w.isEmpty() || w[0].isDigit())
                return false;
            const std::vector<Glosses::Reading> rs = glosses_.readingsOf(lower(w));
            return std::any_of(rs.begin(), rs.end(), [](const Glosses::Reading& r) { return r.part == 0; });
        };
        for (std::size_t back = head; back > 0; --back) {
            if (noun(ts[back].word))
                break;
            if (noun(ts[back - 1].word) && ts[back - 1].after == QLatin1String(" ")) {
                head = back - 1;
                break;
            }
        }
        plural(head);
        if (head >= 2 && (ts[head - 1].word == QLatin1String("or") || ts[head - 1].word == QLatin1String("and"))
            && glosses_.hasLemma(lower(ts[head - 2].word), 0) && !glosses_.hasLemma(lower(ts[head - 2].word), 2))
            plural(head - 2);
        std::size_t last = head;
        while (last + 1 < ts.size() && !QStringList{"that", "who", "which"}.contains(ts[last + 1].word))
            ++last;
        // "things of its kind": theirs, now.
        for (Token& t : ts)
            if (t.word == QLatin1String("its"))
                t.word = QStringLiteral("their");
        static const QStringList kRelatives{"that", "who", "which"};
        if (last + 2 < ts.size() && kRelatives.contains(ts[last + 1].word)) {
            Token& verb = ts[last + 2];
            static const std::pair<const char*, const char*> kAgree[] = {
                {"is", "are"}, {"was", "were"}, {"has", "have"}, {"does", "do"}};
            bool done = false;
            for (const auto& [one, many] : kAgree)
                if (verb.word == QLatin1String(one)) {
                    verb.word = QLatin1String(many);
                    done = true;
                }
            if (!done)
                for (const Glosses::Reading& r : glosses_.readingsOf(lower(verb.word)))
                    if (r.part == 1 && r.form == Form::ThirdPerson) {
                        verb.word = fromStd(r.lemma);
                        break;
                    }
        }
        return joined(lead, ts);
    }
    if (reading.part == 1 && (form == Form::Past || form == Form::ThirdPerson || form == Form::Ing)) {
        // The verbs that open the gloss, and those joined to them by "or"
        // and "and": "be or become" gives "was or became".
        auto verbAt = [&](std::size_t i) { ts[i].word = fromStd(verbFormOf(lower(ts[i].word), form, glosses_)); };
        if (!glosses_.hasLemma(lower(ts[0].word), 1))
            return {};
        verbAt(0);
        // A verb after "or", "and" or a comma is another of the list
        // ("expect, believe, or suppose"), up to the first preposition.
        bool joinable = ts[0].after.trimmed() == QLatin1String(",");
        for (std::size_t i = 1; i < ts.size(); ++i) {
            const QString& w = ts[i].word;
            if (w == QLatin1String("or") || w == QLatin1String("and")) {
                joinable = true;
                continue;
            }
            // A phrasal verb's particle stays with it: "follow through or carry out".
            static const QStringList kParticles{"up", "out", "down", "off", "through", "away", "back", "over"};
            if (joinable && glosses_.hasLemma(lower(w), 1))
                verbAt(i);
            else if (kParticles.contains(w) && i > 0 && glosses_.hasLemma(lower(ts[i - 1].word), 1))
                ;
            else if (endsNounPhrase(w))
                break;
            joinable = ts[i].after.trimmed() == QLatin1String(",");
        }
        return joined(lead, ts);
    }
    if (reading.part == 2 && (form == Form::Comparative || form == Form::Superlative))
        return {};  // the synonyms say it better: "Larger", not "More above average in size"
    return text;
}

QString DefinitionDrafter::withOtherNames(const QString& text, const std::vector<Forbidden>& forbidden)
{
    QString lead;
    std::vector<Token> words = tokens(text, lead);
    bool renamed = false;
    for (Token& t : words) {
        if (!clashes(t.word, forbidden))
            continue;
        // The word's commonest sense as a noun, and the first other name of
        // it that clashes with nothing and is at most two words.
        QString other;
        const std::string word = lower(t.word);
        int best = -1;
        int number = 0;
        for (const Glosses::Sense& sense : glosses_.sensesOf(word)) {
            if (sense.part != 0)
                continue;
            const int count = glosses_.tagCount(word, 0, ++number);
            if (count <= best)
                continue;
            for (const std::string& name : glosses_.synsetAt(0, sense.offset).lemmas) {
                const QString candidate = fromStd(name);
                if (name != word && std::count(name.begin(), name.end(), ' ') <= 1 && !clashes(candidate, forbidden)) {
                    other = candidate;
                    best = count;
                    break;
                }
            }
        }
        if (other.isEmpty())
            return {};  // a clash no other name mends
        t.word = other;
        renamed = true;
    }
    return renamed ? joined(lead, words) : QString();
}

QString DefinitionDrafter::synonymList(const std::vector<std::string>& words, const Glosses::Reading& reading,
                                       const std::vector<Forbidden>& forbidden)
{
    QStringList kept;
    for (const std::string& w : words) {
        if (std::count(w.begin(), w.end(), ' ') > 1)
            continue;
        std::string formed = w;
        if (reading.part == 0 && reading.form == Form::Plural)
            formed = pluralOf(w, glosses_);
        else if (reading.part == 1)
            formed = verbFormOf(w, reading.form, glosses_);
        else if (reading.part == 2)
            formed = adjectiveFormOf(w, reading.form, glosses_);
        const QString s = fromStd(formed);
        if (kept.contains(s, Qt::CaseInsensitive) || clashes(s, forbidden))
            continue;
        if ((kept + QStringList{s}).join(QStringLiteral(", ")).size() > kMaxLength)
            break;
        kept << s;
        if (kept.size() == 2)
            break;
    }
    return capitalised(kept.join(QStringLiteral(", ")));
}

QStringList DefinitionDrafter::draft(const QString& answer, const QStringList& avoid, int limit)
{
    const std::string word = lower(answer);
    if (word.size() < 2 || glosses_.empty())
        return {};
    const std::vector<Forbidden> rules = forbidden(answer, avoid);
    struct Candidate {
        Glosses::Reading reading;
        Glosses::Sense sense;
        int count = 0;
        std::size_t order = 0;
    };
    std::vector<Candidate> candidates;
    std::vector<Glosses::Reading> readings = glosses_.readingsOf(word);
    // A word WordNet writes as two ("show-off", "stage coach") is found at its break.
    for (std::size_t cut = 2; readings.empty() && cut + 2 <= word.size(); ++cut)
        for (const char joint : {'-', ' '})
            if (readings.empty())
                readings = glosses_.readingsOf(word.substr(0, cut) + joint + word.substr(cut));
    for (const Glosses::Reading& r : readings) {
        int number = 0;
        for (const Glosses::Sense& s : glosses_.sensesOf(r.lemma)) {
            if (s.part != r.part)
                continue;
            ++number;
            // The word as a lemma of its own ("glasses", "arms") is
            // likelier meant than the plural of another.
            const int count = glosses_.tagCount(r.lemma, r.part, number);
            candidates.push_back({r, s, r.lemma == word ? 2 * count + 1 : count, candidates.size()});
        }
    }
    // The commonest sense of any reading first; WordNet's own order after.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.count > b.count; });
    QStringList drafts;
    QString renamedDraft;
    std::vector<std::string> synonyms;
    Glosses::Reading synonymReading;
    std::set<std::pair<int, std::uint32_t>> seen;
    for (const Candidate& c : candidates) {
        if (!seen.insert({c.sense.part, c.sense.offset}).second)
            continue;
        const Glosses::Synset synset = glosses_.synsetAt(c.sense.part, c.sense.offset);
        // A sense that is a name ("Turkey" for "turkey") is not the word's.
        const auto self = std::find(synset.lemmas.begin(), synset.lemmas.end(), c.reading.lemma);
        if (self != synset.lemmas.end() && synset.capitalised[std::size_t(self - synset.lemmas.begin())])
            continue;
        if (synonyms.empty() || synonymReading.part == c.reading.part) {
            if (synonyms.empty())
                synonymReading = c.reading;
            for (std::size_t i = 0; i < synset.lemmas.size(); ++i)
                if (synset.lemmas[i] != c.reading.lemma && !synset.capitalised[i])
                    synonyms.push_back(synset.lemmas[i]);
            if (c.reading.part == 2)
                for (std::uint32_t similar : synset.similar) {
                    const Glosses::Synset s = glosses_.synsetAt(2, similar);
                    if (!s.lemmas.empty())
                        synonyms.push_back(s.lemmas.front());
                }
        }
        // The first clause of the gloss that makes a definition: "not either;
        // not one or the other" gives the second for NEITHER.
        const QStringList clauses = glossClauses(synset.gloss);
        for (qsizetype k = 0; k < clauses.size(); ++k) {
            // A later clause is taken only when short: a restatement, not
            // a sentence about the thing.
            if (k > 0 && (clauses[k].count(' ') > 4 || clauses[k].startsWith(QLatin1String("used"))))
                continue;
            const QString whole = fromGloss(clauses[k], c.reading);
            const QString d = capitalised(cutAtClause(whole, kMaxLength));
            // A usage note cut short says nothing: "Used to indicate".
            const bool cutNote = d.size() < whole.size() && d.startsWith(QLatin1String("Used "));
            if (d.size() < 3 || d.size() > kMaxLength || cutNote || drafts.contains(d))
                continue;
            if (clashes(d, rules)) {
                // Kept for when nothing else serves: "relating to or
                // concerned with astrology" of ASTROLOGICAL names the thing
                // by another of its names, "... with star divination".
                const QString renamed = capitalised(cutAtClause(withOtherNames(whole, rules), kMaxLength));
                if (renamedDraft.isEmpty() && renamed.size() >= 3 && renamed.size() <= kMaxLength
                    && !clashes(renamed, rules))
                    renamedDraft = renamed;
                continue;
            }
            drafts << d;
            if (drafts.size() >= limit)
                return drafts;
            break;
        }
    }
    QString list = synonymList(synonyms, synonymReading, rules);
    // Failing its own words, the sense's broader terms: "Dentifrices".
    if (list.isEmpty() && !candidates.empty()) {
        // Those of the commonest reading's senses.
        const Glosses::Reading base = candidates.front().reading;
        std::vector<std::string> broader;
        for (const Candidate& c : candidates) {
            if (c.reading.part != base.part || c.reading.lemma != base.lemma || c.reading.form != base.form)
                continue;
            for (std::uint32_t g : glosses_.synsetAt(c.sense.part, c.sense.offset).general) {
                const Glosses::Synset s = glosses_.synsetAt(c.sense.part, g);
                for (std::size_t i = 0; i < s.lemmas.size(); ++i)
                    if (!s.capitalised[i]) {
                        broader.push_back(s.lemmas[i]);
                        break;
                    }
            }
        }
        list = synonymList(broader, base, rules);
    }
    if (!list.isEmpty() && !drafts.contains(list))
        drafts << list;
    if (drafts.isEmpty() && !renamedDraft.isEmpty())
        drafts << renamedDraft;
    for (const auto& [little, definition] : kLittleWords)
        if (drafts.isEmpty() && word == little && !clashes(QLatin1String(definition), rules))
            drafts << QLatin1String(definition);
    // An adverb WordNet lacks, or defines only by its own adjective
    // ("youthfully": "in a youthful manner"), is its adjective's manner: "In a young way".
    if (drafts.isEmpty() && word.size() > 5 && word.ends_with("ly")) {
        const std::string stem = word.substr(0, word.size() - 2);
        for (const std::string& adjective :
             {stem, stem.substr(0, stem.size() - 1) + "y", stem.substr(0, stem.size() - 2), stem + "e"}) {
            if (!glosses_.hasLemma(adjective, 2))
                continue;
            for (const Glosses::Sense& sense : glosses_.sensesOf(adjective)) {
                if (sense.part != 2 || drafts.size() >= limit)
                    continue;
                const Glosses::Synset synset = glosses_.synsetAt(2, sense.offset);
                std::vector<std::string> similar = synset.lemmas;
                for (std::uint32_t o : synset.similar)
                    if (const Glosses::Synset s = glosses_.synsetAt(2, o); !s.lemmas.empty())
                        similar.push_back(s.lemmas.front());
                for (const std::string& w : similar) {
                    if (w == adjective || w.find(' ') != std::string::npos)
                        continue;
                    const QString d = QStringLiteral("In %1 %2 way")
                                          .arg(std::string("aeiou").find(w[0]) != std::string::npos ? "an" : "a")
                                          .arg(fromStd(w));
                    if (d.size() <= kMaxLength && !drafts.contains(d) && !clashes(d, rules)) {
                        drafts << d;
                        break;
                    }
                }
            }
            break;
        }
    }
    return drafts.mid(0, limit);
}

bool answerComplete(const PuzzleRecord& record, int clue)
{
    if (record.answer(100 + clue) == 0)
        return false;
    const std::string answer = answerText(record, clue);
    return answer.size() >= 3 && answer.find('?') == std::string::npos
           && assignedLetters(record, clue) == int(answer.size());
}

std::vector<int> draftMissingDefinitions(PuzzleRecord& record, const Glosses& glosses)
{
    std::vector<int> written;
    if (glosses.empty())
        return written;
    const std::vector<int> clues = cluesWithFirstLetter(record);
    QStringList answers;
    for (int clue : clues)
        answers << ansiToText(QByteArray::fromStdString(answerText(record, clue)));
    DefinitionDrafter drafter(glosses);
    for (std::size_t i = 0; i < clues.size(); ++i) {
        const int clue = clues[i];
        if (!answerComplete(record, clue) || !record.clueDefinition(clue).trimmed().isEmpty())
            continue;
        QStringList others = answers;
        others.removeAt(qsizetype(i));
        const QStringList d = drafter.draft(answers[qsizetype(i)], others, 1);
        if (d.isEmpty())
            continue;
        record.setClueDefinition(clue, d.first());
        written.push_back(clue);
    }
    return written;
}
