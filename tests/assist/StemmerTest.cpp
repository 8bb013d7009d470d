// The stemming library is opened by the first stemmer, not at start, and a
// library that cannot be had leaves words unstemmed rather than failing.
#include "TestEnv.h"
#include "assist/StemmerLibrary.h"
#include "assist/Stems.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

bool mapped(const QByteArray& name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace

TEST(Stemmer, TheLibraryIsOpenedByTheFirstStemmer)
{
    // Each test runs in its own process under CTest; run together, an earlier
    // test may have stemmed already.
    if (StemmerLibrary::sharedOpened())
        GTEST_SKIP() << "an earlier test of this process made a stemmer";
    EXPECT_FALSE(mapped("libstemmer")) << "the program does not link the stemming library";
    Stemmer stemmer;
    EXPECT_TRUE(mapped("libstemmer"));
    EXPECT_TRUE(StemmerLibrary::shared().available()) << StemmerLibrary::shared().error().toStdString();
    EXPECT_EQ(stemmer.stem("running"), "run");
}

TEST(Stemmer, WithoutItsLibraryAWordIsItsOwnStem)
{
    QTemporaryDir dir;
    const QString notLibrary = dir.filePath(QStringLiteral("libstemmer.so.0d"));
    writeBytes(notLibrary, "not a shared object");
    const struct {
        const char* what;
        QString name;
    } cases[] = {
        {"missing", dir.filePath(QStringLiteral("missing.so"))},
        {"not a shared object", notLibrary},
        {"a library without the stemmer's functions", QStringLiteral("libz.so.1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StemmerLibrary library(c.name);
        EXPECT_FALSE(library.available());
        EXPECT_FALSE(library.error().isEmpty());
        Stemmer stemmer(library);
        EXPECT_EQ(stemmer.stem("running"), "running");
    }
}
