#pragma once
#include "Autofill.h"
#include "FillVerdict.h"
#include "WordList.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Acrostics a constructor might give a quotation, spelled from its author and
// work as constructors spell them: the surname alone or with a first name or
// initial, the title whole, shortened or without its leading article, and
// the name followed by the title.

// Every spelling, letters A..Z only, each once, at most 31 letters, in the
// order made: the name and title together first, then each alone.
QStringList acrosticSpellings(const QString& author, const QString& work);

struct AcrosticProposal {
    QString acrostic;
    double averageLength = 0;  // the quotation's letters over the acrostic's
    bool combined = false;     // name and title together
    FillVerdict verdict = FillVerdict::NoFill;
};

// The spellings whose letters the quotation holds, best first: those that
// fill with common words (the relaxation says so and, for the first of them,
// the autofill has filled it), then with rare ones, then none; among them those
// whose answers average 6 to 12 letters (the nearer, the better), then name
// and title together, then an average nearer 8.
// control's cancel, when set from another thread, ends the judging (and the
// autofill that bears a verdict out) early: what comes back then is
// unfinished and for the bin.
std::vector<AcrosticProposal> proposeAcrostics(const QString& author, const QString& work, const QString& quotation,
                                               const WordList& words, FillControl* control = nullptr);

// The first of proposeAcrostics, judging no more fills than it must: the
// spellings in their order until one fills with common words.
std::optional<AcrosticProposal> topProposal(const QString& author, const QString& work, const QString& quotation,
                                            const WordList& words, FillControl* control = nullptr);
