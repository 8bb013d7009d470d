#pragma once
#include "Glosses.h"
#include "WordList.h"

#include <QString>

// The word list and the glosses, read once, on first use (the program does
// not read them at start-up).
struct AssistData {
    WordList words;
    Glosses glosses;
    QString wordsMissing;    // what to install when the word list is missing
    QString glossesMissing;  // the same for the glosses
    double readMilliseconds = 0;
};

// Reads the word list and the glosses from the given folders and gives the
// words what WordNet knows of them (offensive words out, stems, known).
AssistData readAssistData(const QString& wordFolder, const QString& glossFolder);

// Reads from the given folders (Debian's by default) the first time.
const AssistData& assistData();
// Tests and the benchmark point the reader elsewhere before the first use,
// or force a new read.
void setAssistDataFolders(const QString& wordFolder, const QString& glossFolder);
