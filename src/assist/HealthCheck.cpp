#include "HealthCheck.h"
#include "platform/AnsiText.h"
#include "puzzle/Answers.h"
#include "LetterPool.h"
#include "puzzle/AcrosticCheck.h"

#include <map>

QStringList checkHealth(const PuzzleRecord& rec, const WordList* words, const QString& typedAcrostic)
{
    QStringList findings;
    for (int clue = 1; clue < clueCountOf(rec); ++clue)
        if (rec.answer(100 + clue) == 0)
            findings << QStringLiteral("Clue %1 has no first letter and can never be finished").arg(ClueLabel(clue));
    findings << firstLetterSubstitutes(rec, typedAcrostic);
    const LetterPool pool = letterPoolOf(rec);
    if (pool.total > 0) {
        QStringList letters;
        // Letters with a count of zero are left out: 2 of A and 1 of C give "3 letters left over:
        // A 2, C 1".
        for (int l = 0; l < 26; ++l)
            if (pool.counts[std::size_t(l)])
                letters << QStringLiteral("%1 %2").arg(QChar('A' + l)).arg(pool.counts[std::size_t(l)]);
        findings << QStringLiteral("%1 letters left over: %2").arg(pool.total).arg(letters.join(QStringLiteral(", ")));
    }
    std::map<std::string, QStringList> byWord;
    for (int clue : cluesWithFirstLetter(rec)) {
        const QString label = ClueLabel(clue);
        const std::string text = answerText(rec, clue);
        const QString shown = ansiToText(text);
        if (assignedLetters(rec, clue) != int(text.size()))
            findings << QStringLiteral("Clue %1: a gap after \"%2\" hides later letters").arg(label, shown);
        // Length is tested before the list, so a short answer gets one of these two findings and
        // not both.
        if (text.size() < 3)
            findings << QStringLiteral("Clue %1: \"%2\" is shorter than 3 letters").arg(label, shown);
        else if (words && !words->levelOf(text))
            findings << QStringLiteral("Clue %1: \"%2\" is not in the word list").arg(label, shown);
        if (rec.clueDefinition(clue).trimmed().isEmpty())
            findings << QStringLiteral("Clue %1 has no definition").arg(label);
        // Shorter answers stay out, so two clues that both hold just "T" are not reported as the
        // same.
        if (text.size() >= 3)
            byWord[text] << label;
    }
    for (const auto& [text, labels] : byWord)
        if (labels.size() > 1)
            findings << QStringLiteral("Clues %1 have the same answer \"%2\"")
                            .arg(labels.join(QStringLiteral(", ")), ansiToText(text));
    return findings;
}
