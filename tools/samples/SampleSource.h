#pragma once
#include "puzzle/PuzzleRecord.h"

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

// A sample puzzle as its constructor writes it down: the quotation, the
// acrostic, each clue's answer and definition, and the draw that places the
// first letters, so that the same source always makes the same file.
struct SampleClue {
    QString answer;
    QString definition;
};

struct SampleSource {
    QString file;            // the puzzle file's name, e.g. AMADEUS.PLX
    unsigned seed = 1;
    QStringList quotation;   // as typed into the new-puzzle dialog, line by line
    QString acrostic;
    std::vector<SampleClue> clues;
};

// Reads a source text ("key value" lines, # comments). Throws SampleError.
SampleSource parseSampleSource(const QByteArray& text);

// What is wrong with the answers: empty when every letter of the quotation is
// taken exactly once and every clue is fair to write down.
QStringList checkSample(const SampleSource& source);

// The letters of the quotation no answer takes, and the answer letters the
// quotation does not have, each in alphabetical order.
struct LetterBalance {
    QString left;
    QString over;
};
LetterBalance letterBalance(const SampleSource& source);

// Builds the puzzle the way a constructor does: the new-puzzle dialog's
// build, then every further answer letter clicked onto a free cell holding
// it, then the definitions. Throws SampleError when the source does not check.
PuzzleRecord makeSample(const SampleSource& source);

class SampleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
