// Makes a sample puzzle file from its source text, or with --check only says
// what is wrong with the answers (the letters left and over among them).
//
// plx_make_sample [--check] SOURCE.txt [OUT.PLX]
#include "SampleSource.h"
#include "platform/FileError.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SharedState.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool checkOnly = args.removeAll(QStringLiteral("--check")) > 0;
    if (args.isEmpty() || args.size() > 2) {
        std::fprintf(stderr, "usage: %s [--check] SOURCE.txt [OUT.PLX]\n", argv[0]);
        return 2;
    }
    QFile in(args[0]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args[0]), qPrintable(in.errorString()));
        return 1;
    }
    try {
        const SampleSource source = parseSampleSource(in.readAll());
        if (checkOnly) {
            const QStringList problems = checkSample(source);
            for (const QString& p : problems)
                std::printf("%s\n", qPrintable(p));
            if (problems.isEmpty())
                std::printf("%s: every letter taken once\n", qPrintable(source.file));
            return problems.isEmpty() ? 0 : 1;
        }
        puzzle = makeSample(source);
        CreatePuzzleFile(args.size() > 1 ? args[1] : source.file);
    } catch (const SampleError& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args[0]), e.what());
        return 1;
    } catch (const AppError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
