#include "AssistData.h"

#include <chrono>
#include <system_error>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <mutex>

namespace {

QString wordFolder = WordList::defaultFolder();
QString glossFolder = Glosses::defaultFolder();
std::unique_ptr<AssistData> data;
std::mutex dataMutex;

} // namespace

AssistData readAssistData(const QString& words, const QString& glosses)
{
    const auto start = std::chrono::steady_clock::now();
    AssistData d;
    // The two are read side by side where a thread can be had.
    {
        std::jthread wordReader;
        try {
            wordReader = std::jthread([&] {
                d.words = WordList::read(words);
                d.words.prepareRoots();
            });
        } catch (const std::system_error&) {
            d.words = WordList::read(words);
        }
        d.glosses = Glosses::read(glosses);
    }
    d.words.applyWordNet(d.glosses);
#ifdef __GLIBC__
    // Reading leaves freed buffers the size of the files in the heap: hand
    // them back, so that what the assistant holds is what it costs.
    malloc_trim(0);
#endif
    if (d.words.empty())
        d.wordsMissing = QStringLiteral("No word list: install the package \"scowl\" for suggestions and autofill.");
    if (d.glosses.empty())
        d.glossesMissing = QStringLiteral("No glosses: install the package \"wordnet-base\" for definition ideas.");
    d.readMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return d;
}

const AssistData& assistData()
{
    // New from a Quotation may read it in a thread of its own.
    std::lock_guard lock(dataMutex);
    if (!data)
        data = std::make_unique<AssistData>(readAssistData(wordFolder, glossFolder));
    return *data;
}

void setAssistDataFolders(const QString& words, const QString& glosses)
{
    std::lock_guard lock(dataMutex);
    wordFolder = words;
    glossFolder = glosses;
    data.reset();
}
