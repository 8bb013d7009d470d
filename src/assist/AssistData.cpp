/*
 * Loads the word list and glosses on the first request and keeps them for later ones. Changing the
 * folders drops what was kept, so the next request reads again.
 */
#include "AssistData.h"

#include <chrono>
#include <memory>

namespace {

QString wordFolder = WordList::defaultFolder();
QString glossFolder = Glosses::defaultFolder();
std::unique_ptr<AssistData> data;

} // namespace

AssistData readAssistData(const QString& words, const QString& glosses)
{
    const auto start = std::chrono::steady_clock::now();
    AssistData d;
    d.words = WordList::read(words);
    d.glosses = Glosses::read(glosses);
    // Needs both lists already read, and comes before the empty test because it can remove words.
    d.words.applyWordNet(d.glosses);
    if (d.words.empty())
        d.wordsMissing = QStringLiteral("No word list: install the package \"scowl\" for suggestions and autofill.");
    if (d.glosses.empty())
        d.glossesMissing = QStringLiteral("No glosses: install the package \"wordnet-base\" for definition ideas.");
    d.readMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return d;
}

const AssistData& assistData()
{
    if (!data)
        data = std::make_unique<AssistData>(readAssistData(wordFolder, glossFolder));
    return *data;
}

void setAssistDataFolders(const QString& words, const QString& glosses)
{
    wordFolder = words;
    glossFolder = glosses;
    // Ends the life of the old data: references obtained earlier from assistData() must not be
    // used after this.
    data.reset();
}
