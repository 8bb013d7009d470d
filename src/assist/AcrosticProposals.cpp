#include "AcrosticProposals.h"
#include "Autofill.h"
#include "puzzle/PuzzleBuilder.h"
#include "puzzle/PuzzleRecord.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// The words of a name or title, upper case, letters A..Z only: an accent
// goes, its letter stays (BRONTE).
QStringList wordsOf(const QString& text)
{
    QStringList out;
    for (const QString& part : text.normalized(QString::NormalizationForm_KD)
                                   .toUpper()
                                   .split(QRegularExpression(QStringLiteral("[\\s\\-]+")), Qt::SkipEmptyParts)) {
        QString letters;
        for (const QChar ch : part)
            if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
                letters += ch;
        if (!letters.isEmpty())
            out << letters;
    }
    return out;
}

bool isArticle(const QString& word)
{
    return word == QLatin1String("THE") || word == QLatin1String("A") || word == QLatin1String("AN");
}

// SURNAME, FIRST SURNAME, every name, INITIAL SURNAME.
QStringList nameForms(const QString& author)
{
    QStringList words = wordsOf(author);
    static const QStringList suffixes{QStringLiteral("JR"), QStringLiteral("SR"), QStringLiteral("II"),
                                      QStringLiteral("III")};
    while (words.size() > 1 && suffixes.contains(words.last()))
        words.removeLast();
    if (words.size() <= 1)
        return words;
    const QString& surname = words.last();
    return {surname, words.first() + surname, words.join(QString()), words.first().left(1) + surname};
}

// The title whole, without its leading article, and shortened: to what
// comes before a colon, semicolon or comma, and past a leading "The
// Adventures of" or "A Tale of".
QStringList titleForms(const QString& work)
{
    QStringList forms;
    auto add = [&](QStringList words) {
        if (!words.isEmpty()) {
            forms << words.join(QString());
            if (words.size() > 1 && isArticle(words.first()))
                forms << words.mid(1).join(QString());
        }
    };
    const QStringList whole = wordsOf(work);
    add(whole);
    const qsizetype stop = work.indexOf(QRegularExpression(QStringLiteral("[:;,(]")));
    QStringList main = stop > 0 ? wordsOf(work.left(stop)) : whole;
    if (main != whole)
        add(main);
    const qsizetype of = main.indexOf(QStringLiteral("OF"));
    if (of > 0 && of <= 2 && of + 1 < main.size())
        add(main.mid(of + 1));
    return forms;
}

struct Spelling {
    QString letters;
    bool combined;
};

std::vector<Spelling> spellings(const QString& author, const QString& work)
{
    const QStringList names = nameForms(author);
    const QStringList titles = titleForms(work);
    std::vector<Spelling> out;
    auto add = [&](const QString& s, bool combined) {
        if (s.size() >= 2 && s.size() <= kMaxClues
            && std::none_of(out.begin(), out.end(), [&](const Spelling& o) { return o.letters == s; }))
            out.push_back({s, combined});
    };
    for (const QString& n : names)
        for (const QString& t : titles)
            add(n + t, true);
    for (const QString& n : names)
        add(n, false);
    for (const QString& t : titles)
        add(t, false);
    return out;
}

} // namespace

QStringList acrosticSpellings(const QString& author, const QString& work)
{
    QStringList out;
    for (const Spelling& s : spellings(author, work))
        out << s.letters;
    return out;
}

namespace {

// The proposals in their order before any fill is judged: an average of 6
// to 12 (the nearer, the better), name and title together, an average
// nearer 8.
std::vector<AcrosticProposal> unjudged(const QString& author, const QString& work, const QuotationFill& fill)
{
    std::vector<AcrosticProposal> out;
    for (const auto& [spelling, combined] : spellings(author, work)) {
        std::array<int, 26> need{};
        for (const QChar ch : spelling)
            ++need[std::size_t(ch.unicode() - 'A')];
        bool held = fill.letters() > spelling.size();
        for (std::size_t l = 0; l < 26 && held; ++l)
            held = need[l] <= fill.counts()[l];
        if (!held)
            continue;
        AcrosticProposal p;
        p.acrostic = spelling;
        p.averageLength = double(fill.letters()) / double(spelling.size());
        p.combined = combined;
        out.push_back(p);
    }
    auto outside = [](const AcrosticProposal& p) {
        return p.averageLength < 6 ? 6 - p.averageLength : p.averageLength > 12 ? p.averageLength - 12 : 0.0;
    };
    std::stable_sort(out.begin(), out.end(), [&](const AcrosticProposal& a, const AcrosticProposal& b) {
        if (outside(a) != outside(b))
            return outside(a) < outside(b);
        if (a.combined != b.combined)
            return a.combined;
        return std::abs(a.averageLength - 8) < std::abs(b.averageLength - 8);
    });
    return out;
}

// Whether the autofill itself fills the quotation under the acrostic. The
// relaxation's "common words" is a strong sign, not a proof, and a quotation
// said to make a puzzle must fill: so that verdict stands only once a fill
// is found. The draw is fixed and the search runs on one thread, so the
// answer is the same on every machine; the caller's control stops it.
bool autofillFills(const QString& quotation, const QString& acrostic, const WordList& words, FillControl* control)
{
    SeededRandom random(1);
    PuzzleRecord record;
    if (buildPuzzle(record, {quotation}, acrostic, random) != BuildOutcome::Built)
        return false;
    FillOptions options;
    options.control = control;
    options.threads = 1;
    return findFill(record, words, options).outcome == FillSearch::Outcome::Filled;
}

bool stopped(const FillControl* control)
{
    return control && control->cancel.load();
}

// A "common words" verdict the autofill does not bear out becomes "needs rare
// words"; true when it stands.
bool confirm(AcrosticProposal& p, const QString& quotation, const WordList& words, FillControl* control)
{
    if (p.verdict != FillVerdict::Common)
        return false;
    if (autofillFills(quotation, p.acrostic, words, control))
        return true;
    p.verdict = FillVerdict::Rare;
    return false;
}

} // namespace

std::vector<AcrosticProposal> proposeAcrostics(const QString& author, const QString& work, const QString& quotation,
                                               const WordList& words, FillControl* control)
{
    const QuotationFill fill(quotation, words);
    std::vector<AcrosticProposal> out = unjudged(author, work, fill);
    for (AcrosticProposal& p : out) {
        if (stopped(control))
            break;
        p.verdict = fill.verdict(p.acrostic.toStdString());
    }
    const auto byVerdict = [](const AcrosticProposal& a, const AcrosticProposal& b) {
        return int(a.verdict) < int(b.verdict);
    };
    std::stable_sort(out.begin(), out.end(), byVerdict);
    // The first that the autofill fills leads; those before it that it does
    // not fill are said to need rare words.
    for (AcrosticProposal& p : out)
        if (p.verdict != FillVerdict::Common || stopped(control) || confirm(p, quotation, words, control))
            break;
    std::stable_sort(out.begin(), out.end(), byVerdict);
    return out;
}

std::optional<AcrosticProposal> topProposal(const QString& author, const QString& work, const QString& quotation,
                                            const WordList& words, FillControl* control)
{
    const QuotationFill fill(quotation, words);
    std::vector<AcrosticProposal> all = unjudged(author, work, fill);
    std::optional<AcrosticProposal> best;
    for (AcrosticProposal& p : all) {
        if (stopped(control))
            break;
        p.verdict = fill.verdict(p.acrostic.toStdString());
        const bool stands = confirm(p, quotation, words, control);
        if (!best || int(p.verdict) < int(best->verdict))
            best = p;
        if (stands)
            break;
    }
    return best;
}
