#pragma once
#include "Glosses.h"
#include "Stems.h"
#include "puzzle/PuzzleRecord.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// Crossword definitions drafted from WordNet: the commonest sense first (by
// WordNet's tag counts), its gloss cut to at most 60 characters (no leading
// article, no parentheses or examples, cut at a clause) and put in the
// answer's form (a plural answer gets a plural definition, a past tense a
// past one, a comparative a comparative); where no gloss will do, a list of
// the sense's other words in that form ("Braggarts, swaggerers"). No draft
// holds the answer, a word sharing its root, or a word to avoid (the
// puzzle's other answers).
class DefinitionDrafter {
public:
    explicit DefinitionDrafter(const Glosses& glosses) : glosses_(glosses) { }

    // Up to limit drafts for answer (any case), best first, no two alike;
    // avoid holds the puzzle's other answers.
    QStringList draft(const QString& answer, const QStringList& avoid = {}, int limit = 1);

    // The words of text that a definition of answer may not hold because
    // they hold it, share its root or are one of avoid, in lower case.
    QStringList clashingWords(const QString& text, const QString& answer, const QStringList& avoid = {});

private:
    struct Forbidden {
        std::string word;
        std::vector<std::string> stems;
        bool answer = false;  // the answer itself, whose every root is out; another answer is out only whole
    };
    std::vector<Forbidden> forbidden(const QString& answer, const QStringList& avoid);
    std::vector<std::string> stemsOf(const std::string& lowerWord);
    bool clashes(const QString& text, const std::vector<Forbidden>& forbidden);
    QString fromGloss(const QString& gloss, const Glosses::Reading& reading);
    // text with each word that clashes put as another name of the thing it
    // names; empty if a clashing word has none.
    QString withOtherNames(const QString& text, const std::vector<Forbidden>& forbidden);
    QString synonymList(const std::vector<std::string>& words, const Glosses::Reading& reading,
                        const std::vector<Forbidden>& forbidden);

    const Glosses& glosses_;
    Stemmer stemmer_;
};

// The clue's answer is whole: at least 3 letters, each in a cell.
bool answerComplete(const PuzzleRecord& record, int clue);

// Writes a drafted definition into every clue whose answer is complete and
// whose definition is empty, never touching one written; gives the clues
// written.
std::vector<int> draftMissingDefinitions(PuzzleRecord& record, const Glosses& glosses);

// Drafts (cleaned glosses) cut at the last clause boundary that leaves at
// most max characters, else at a word, with no dangling little word.
QString cutAtClause(const QString& text, int max = 60);
