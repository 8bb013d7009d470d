/*
 * Carries out the import and export commands without a window, and gives exportToFile to callers
 * that already hold a record. runExchangeCommand checks the arguments first, so misuse ends with
 * status 2 before a puzzle is read or written. An export then goes through readPuzzle, infoFor and
 * exportToFile; an import goes from importIpuzFile to a new puzzle file and, last, its byline. The
 * helpers that can fail return their message as text, empty for success, and runExchangeCommand
 * puts the program's name before it and returns 1.
 */
#include "ExchangeCommand.h"
#include "IpuzImport.h"
#include "platform/SafeFile.h"
#include "puzzle/Byline.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace {

const QString kUsage = QStringLiteral(
    "usage: plxwdemo --export FILE.ipuz|FILE.txt|FILE.html PUZZLE.PLX\n"
    "       plxwdemo --import FILE.ipuz PUZZLE.PLX\n"
    "       plxwdemo --make OUT.PLX \"QUOTATION\" ACROSTIC\n"
    "       plxwdemo --propose \"AUTHOR\" \"WORK\" \"QUOTATION\"\n"
    "       plxwdemo [PUZZLE.PLX]\n");

// Written whole beside the name and renamed over it, as every file of the
// program's is: a failed write leaves what was there as it was.
QString writeAtOnce(const QString& path, const QByteArray& bytes, SafeFile::AtName atName)
{
    // Zero means written; any other value is an error code that writeErrorReason puts into words.
    if (const int err = SafeFile::writeWhole(path, bytes, atName))
        return QStringLiteral("%1 cannot be written: %2.").arg(path, SafeFile::writeErrorReason(err));
    return {};
}

// Anything at the name, a link that leads nowhere too.
bool nameTaken(const QString& path)
{
    // exists() follows a link and is false when its target is missing, so isSymLink() is needed to
    // see that the name itself is in use.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Reads a puzzle file read-only, refusing one the program could not show.
QString readPuzzle(const QString& path, PuzzleRecord& record)
{
    QFile f(path);
    if (!QFileInfo(path).isFile())
        return QStringLiteral("%1 is not a puzzle file.").arg(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read: %2").arg(path, f.errorString());
    // At most one record's worth is read: a shorter file is refused below, while anything after
    // the record in a longer one is ignored.
    const QByteArray bytes = f.read(sizeof record);
    if (bytes.size() != qsizetype(sizeof record))
        return QStringLiteral("%1 is not a puzzle file: it is shorter than %2 bytes.").arg(path).arg(sizeof record);
    // The file is the record's memory image, so a change to the layout of PuzzleRecord changes
    // which files can be read. The record is filled before its grid is checked: after an error its
    // content must not be used.
    std::memcpy(&record, bytes.constData(), sizeof record);
    if (!recordFitsGrid(record))
        return QStringLiteral("%1 is not a puzzle file: its grid is damaged.").arg(path);
    return {};
}

bool isPlxName(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("PLX"), Qt::CaseInsensitive) == 0;
}

} // namespace

PuzzleInfo infoFor(const QString& puzzlePath)
{
    PuzzleInfo info;
    // Only the last extension goes: "my.quote.PLX" gives the title "my.quote".
    info.title = QFileInfo(puzzlePath).completeBaseName();
    const QString byline = LookUpByline(puzzlePath);
    // The three characters of "by " are cut off. A byline that starts any other way leaves the
    // author empty, as if there were none.
    if (byline.startsWith(QLatin1String("by ")))
        info.author = byline.mid(3).trimmed();
    return info;
}

QString exportToFile(const QString& path, const PuzzleRecord& record, const PuzzleInfo& info)
{
    const std::optional<ExportKind> kind = exportKindFor(path);
    if (!kind)
        return QStringLiteral("%1: a puzzle is exported to a file ending in .ipuz, .txt or .html.").arg(path);
    // A link at the name is replaced, never written through: the folder may be
    // someone else's.
    return writeAtOnce(path, exportAs(*kind, record, info), SafeFile::AtName::ReplaceLink);
}

bool isExchangeCommand(const QStringList& arguments)
{
    static const QStringList commands{QStringLiteral("--export"), QStringLiteral("--import"), QStringLiteral("--help"),
                                      QStringLiteral("-h")};
    return !arguments.isEmpty() && commands.contains(arguments.first());
}

// Call this only with arguments isExchangeCommand accepts: first() needs a non-empty list, and
// whatever is neither help nor "--export" is carried out as an import.
int runExchangeCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.first() == QLatin1String("--help") || arguments.first() == QLatin1String("-h")) {
        out << kUsage;
        return 0;
    }
    // The command itself counts, so three means the command and two file names. Help is answered
    // earlier because it comes without them.
    if (arguments.size() != 3) {
        err << kUsage;
        return 2;
    }
    const QString& file = arguments.at(1);
    const QString& puzzlePath = arguments.at(2);
    if (!isPlxName(puzzlePath)) {
        err << "plxwdemo: " << puzzlePath << " is not a PLX puzzle name.\n" << kUsage;
        return 2;
    }

    if (arguments.first() == QLatin1String("--export")) {
        // exportToFile checks the extension too, but its error would end in status 1; asking here
        // makes a wrong extension a misuse, status 2.
        if (!exportKindFor(file)) {
            err << "plxwdemo: " << file << ": a puzzle is exported to a file ending in .ipuz, .txt or .html.\n";
            return 2;
        }
        alignas(2) PuzzleRecord record{};
        QString error = readPuzzle(puzzlePath, record);
        if (error.isEmpty())
            error = exportToFile(file, record, infoFor(puzzlePath));
        if (!error.isEmpty()) {
            err << "plxwdemo: " << error << '\n';
            return 1;
        }
        return 0;
    }

    // An existing puzzle is never overwritten from the command line: it may
    // hold a solver's work.
    if (nameTaken(puzzlePath)) {
        err << "plxwdemo: " << puzzlePath << " already exists; nothing was imported.\n";
        return 1;
    }
    const ImportResult result = importIpuzFile(file);
    if (!result.ok) {
        err << "plxwdemo: " << file << ": " << result.error << '\n';
        return 1;
    }
    // Warnings do not stop the import or change its exit status.
    for (const QString& warning : result.warnings)
        err << "plxwdemo: " << file << ": warning: " << warning << '\n';
    const QByteArray bytes(reinterpret_cast<const char*>(&result.record), sizeof result.record);
    // The name was free when nameTaken looked, but a file may have appeared since; NewOnly makes
    // the write itself refuse it, and EEXIST gets the same message as the earlier check.
    const int written = SafeFile::writeWhole(puzzlePath, bytes, SafeFile::AtName::NewOnly);
    if (written == EEXIST) {
        err << "plxwdemo: " << puzzlePath << " already exists; nothing was imported.\n";
        return 1;
    }
    const QString error = written == 0 ? QString()
                                       : QStringLiteral("%1 cannot be written: %2.")
                                             .arg(puzzlePath, SafeFile::writeErrorReason(written));
    if (!error.isEmpty()) {
        err << "plxwdemo: " << error << '\n';
        return 1;
    }
    // The puzzle is in; a byline that cannot be kept is said, not a failure.
    if (!result.author.isEmpty())
        if (const QString bylineError = RecordByline(puzzlePath, result.author); !bylineError.isEmpty())
            err << "plxwdemo: warning: " << bylineError << '\n';
    return 0;
}
