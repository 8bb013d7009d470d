#include "MakeCommand.h"
#include "DefinitionDrafter.h"
#include "HealthCheck.h"
#include "platform/SafeFile.h"
#include "puzzle/AcrosticCheck.h"

#include <QFileInfo>
#include <cerrno>
#include <chrono>

namespace {

const QString kUsage = QStringLiteral("usage: plxwdemo --make OUT.PLX \"QUOTATION\" ACROSTIC\n");

} // namespace

MadePuzzle makePuzzle(const QString& quotation, const QString& acrostic, const AssistData& data,
                      RandomSource& random, const FillOptions& options)
{
    MadePuzzle made;
    made.record.clear();
    switch (buildPuzzle(made.record, {quotation}, acrostic, random)) {
    case BuildOutcome::Built: break;
    case BuildOutcome::NoQuotation: made.error = QStringLiteral("the quotation holds no letter."); return made;
    default:
        made.error = QStringLiteral("the acrostic has more letters than the quotation has room for.");
        return made;
    }
    made.warnings << firstLetterSubstitutes(made.record, acrostic);
    if (data.words.empty()) {
        made.error = data.wordsMissing;
        return made;
    }
    const auto fillStart = std::chrono::steady_clock::now();
    const AutofillResult fill = autofill(made.record, data.words, options);
    made.fillMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - fillStart).count();
    made.search = fill.search;
    if (fill.placed.empty() && fill.search.outcome != FillSearch::Outcome::NothingToFill) {
        made.error = fill.message;
        return made;
    }
    if (data.glosses.empty())
        made.warnings << data.glossesMissing;
    const auto draftStart = std::chrono::steady_clock::now();
    made.drafted = int(draftMissingDefinitions(made.record, data.glosses).size());
    made.draftMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - draftStart).count();
    made.warnings << checkHealth(made.record, &data.words, acrostic);
    return made;
}

bool isMakeCommand(const QStringList& arguments)
{
    return !arguments.isEmpty() && arguments.first() == QLatin1String("--make");
}

int runMakeCommand(const QStringList& arguments, QTextStream&, QTextStream& err)
{
    if (arguments.size() != 4) {
        err << kUsage;
        return 2;
    }
    const QString& path = arguments.at(1);
    const QString& quotation = arguments.at(2);
    const QString acrostic = acrosticLettersOnly(arguments.at(3));
    if (QFileInfo(path).suffix().compare(QLatin1String("PLX"), Qt::CaseInsensitive) != 0) {
        err << "plxwdemo: " << path << " is not a PLX puzzle name.\n" << kUsage;
        return 2;
    }
    if (quotation.trimmed().isEmpty() || acrostic.isEmpty()) {
        err << "plxwdemo: the quotation and the acrostic must both hold letters.\n" << kUsage;
        return 2;
    }
    // An existing file is never overwritten: it may hold someone's work.
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        err << "plxwdemo: " << path << " already exists; nothing was made.\n";
        return 1;
    }
    ClockRandom random;
    FillOptions options;
    // The search's own counted steps end it, not the clock: the fast
    // searches, then the optimising one to its optimum or step bound, as in
    // the window.
    options.budget = std::chrono::minutes(2);
    options.optimiseNodes = kOptimiseNodes;
    const MadePuzzle made = makePuzzle(quotation, acrostic, assistData(), random, options);
    if (!made.error.isEmpty()) {
        err << "plxwdemo: " << made.error << '\n';
        return 1;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(&made.record), sizeof made.record);
    const int written = SafeFile::writeWhole(path, bytes, SafeFile::AtName::NewOnly);
    if (written == EEXIST) {
        err << "plxwdemo: " << path << " already exists; nothing was made.\n";
        return 1;
    }
    if (written != 0) {
        err << "plxwdemo: " << path << " cannot be written: " << SafeFile::writeErrorReason(written) << ".\n";
        return 1;
    }
    for (const QString& w : made.warnings)
        err << "plxwdemo: warning: " << w << '\n';
    return 0;
}
