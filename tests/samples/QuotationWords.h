#pragma once
#include "puzzle/PuzzleRecord.h"

#include <QMap>

// The quotation word each cell lies in, by cell reference: words numbered in
// reading order, ended by black cells and running on from one row to the next.
inline QMap<int, int> quotationWordOfCell(const PuzzleRecord& rec)
{
    QMap<int, int> wordOfRef;
    int word = 0;
    bool inWord = false;
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c) {
            const bool letter = rec.sol(c, r) != kBlackCell;
            word += letter && !inWord;
            inWord = letter;
            wordOfRef[makeCellRef(c, r)] = word;
        }
    return wordOfRef;
}
