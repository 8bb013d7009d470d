#include "AssistData.h"

#include <chrono>
#include <memory>

namespace {

QString wordFolder = WordList::defaultFolder();
QString glossFolder = Glosses::defaultFolder();
std::unique_ptr<AssistData> data;

} // namespace

const AssistData& assistData()
{
    if (!data) {
        const auto start = std::chrono::steady_clock::now();
        data = std::make_unique<AssistData>();
        data->words = WordList::read(wordFolder);
        data->glosses = Glosses::read(glossFolder);
        if (data->words.empty())
            data->wordsMissing = QStringLiteral("No word list: install the package \"scowl\" for suggestions and autofill.");
        if (data->glosses.empty())
            data->glossesMissing = QStringLiteral("No glosses: install the package \"wordnet-base\" for definition ideas.");
        data->readMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return *data;
}

void setAssistDataFolders(const QString& words, const QString& glosses)
{
    wordFolder = words;
    glossFolder = glosses;
    data.reset();
}
