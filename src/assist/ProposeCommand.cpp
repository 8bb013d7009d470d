#include "ProposeCommand.h"
#include "AcrosticProposals.h"
#include "AssistData.h"
#include "puzzle/PuzzleBuilder.h"

#include <algorithm>

namespace {

const QString kUsage = QStringLiteral("usage: plxwdemo --propose \"AUTHOR\" \"WORK\" \"QUOTATION\"\n");

} // namespace

bool isProposeCommand(const QStringList& arguments)
{
    return !arguments.isEmpty() && arguments.first() == QLatin1String("--propose");
}

int runProposeCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.size() != 4) {
        err << kUsage;
        return 2;
    }
    const QString& author = arguments.at(1);
    const QString& work = arguments.at(2);
    const QString& quotation = arguments.at(3);
    const QByteArray kept = collectQuotation({quotation});
    if (std::none_of(kept.begin(), kept.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; })) {
        err << "plxwdemo: the quotation holds no letters.\n";
        return 1;
    }
    if (author.trimmed().isEmpty() && work.trimmed().isEmpty()) {
        err << "plxwdemo: an acrostic is spelled from the author or the work: both are empty.\n" << kUsage;
        return 2;
    }
    const AssistData& data = assistData();
    if (data.words.empty()) {
        err << "plxwdemo: " << data.wordsMissing << '\n';
        return 1;
    }
    const std::vector<AcrosticProposal> proposals = proposeAcrostics(author, work, quotation, data.words);
    if (proposals.empty()) {
        err << "plxwdemo: the quotation lacks a letter of every spelling of the author and the work.\n";
        return 1;
    }
    for (const AcrosticProposal& p : proposals)
        out << p.acrostic << '\t' << QString::number(p.averageLength, 'f', 1) << '\t' << verdictText(p.verdict) << '\n';
    return 0;
}
