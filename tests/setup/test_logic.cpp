// The installer's rules that need no window: where each file goes, what the
// typed folder means, the menu command, the progress bar and the launcher text.
#include "CommandText.h"
#include "DesktopEntry.h"
#include "FileList.h"
#include "Progress.h"
#include "ProgramManagerServer.h"
#include "SetupMetrics.h"
#include "TargetDirectory.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string_view>

using namespace plxsetup;

TEST(SetupFileList, TheProgramsFilesGoToTargetTheSixPuzzleFilesToPuzzles)
{
    // The list is ordered: the first programFiles entries belong to the program and the rest are
    // puzzles. Leaving the puzzles out therefore just means stopping earlier, with no filtering.
    EXPECT_EQ(fileCount(true), int(fileList.size()));
    EXPECT_EQ(fileCount(false), programFiles);
    EXPECT_EQ(int(fileList.size()) - programFiles, 6);
    EXPECT_STREQ(fileList[0], "plxwdemo");
    EXPECT_STREQ(fileList[std::size_t(programFiles)], "palimpx.bys");
    // Two separate rules have to agree: the position decides whether a file is counted without the
    // puzzles, the name decides its folder. An entry added to the wrong half shows up here.
    for (int i = 0; i < int(fileList.size()); ++i)
        EXPECT_EQ(goesToPuzzles(QLatin1String(fileList[i])), i >= programFiles) << fileList[i];
    // The printing module is one of the program's files.
    const auto module = std::find(fileList.begin(), fileList.end(), std::string_view("plxprint.so"));
    // The string_view makes the search compare characters; plain pointers would be compared by
    // address.
    ASSERT_NE(module, fileList.end());
    EXPECT_LT(module - fileList.begin(), programFiles);
    // The search covers the program half alone, where a miss returns the end of that half. Being
    // different from that end means found.
    EXPECT_NE(std::find(fileList.begin(), fileList.begin() + programFiles, std::string_view("plxsound.so")),
              fileList.begin() + programFiles);
}

TEST(SetupFileList, DestinationGoesByNameCaseSensitively)
{
    // The extension counts anywhere in the name, not just at its end: "a.bys.bak" and "x.PLXa" are
    // puzzles. The case has to match, so "new.plx" is not.
    const struct {
        const char *name;
        bool puzzles;
    } cases[] = {
        {"palimpx.bys", true}, {"NEW.PLX", true},     {"x.PLXa", true},  {"palimpx.BYS", false},
        {"new.plx", false},    {"plxwdemo", false},   {"a.bys.bak", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(goesToPuzzles(QLatin1String(c.name)), c.puzzles) << c.name;
}

TEST(SetupTargetDirectory, TypedTextToFolder)
{
    const QString home = QStringLiteral("/home/ann");
    const QString here = QStringLiteral("/media/disk");
    const struct {
        const char *typed;
        const char *path;
    } cases[] = {
        {"/games/", "/games"},          // one trailing slash goes
        {"/games//", "/games/"},        // only one
        {"/games", "/games"},
        {"~/PLX", "/home/ann/PLX"},     // home folder
        {"~/", "/home/ann"},
        {"~", "/home/ann"},
        {"~ann/x", "/media/disk/~ann/x"}, // only "~/" means home
        {"games", "/media/disk/games"}, // relative to where the installer runs
        {"/my games/PLX", "/my games/PLX"},
    };
    for (const auto &c : cases) {
        const TargetDirectory t = targetFromText(QString::fromUtf8(c.typed), home, here);
        // An empty refusal means the text was accepted. Callers see either a path or a refusal,
        // and the next test checks the opposite pairing.
        EXPECT_EQ(t.refusal, QString()) << c.typed;
        EXPECT_EQ(t.path, QString::fromUtf8(c.path)) << c.typed;
    }
    EXPECT_EQ(puzzlesDirectoryOf(QStringLiteral("/games")), QStringLiteral("/games/puzzles"));
}

TEST(SetupTargetDirectory, RefusesEmptyAndCommandCharacters)
{
    // A comma, bracket, parenthesis or quote has a meaning in the command sent to Program Manager,
    // and commandText() puts paths in without quotes, so such a folder would break the command
    // apart. The lone "/" is refused because nothing is left once its trailing slash goes.
    for (const char *typed : {"", "/", "/a,b", "/a(b", "/a)b", "/a[b", "/a]b", "/a\"b", "a,b"}) {
        const TargetDirectory t =
            targetFromText(QString::fromUtf8(typed), QStringLiteral("/home/ann"), QStringLiteral("/m"));
        EXPECT_FALSE(t.refusal.isEmpty()) << typed;
        EXPECT_TRUE(t.path.isEmpty()) << typed;
    }
    // The home folder's own name is checked too.
    EXPECT_FALSE(targetFromText(QStringLiteral("~/x"), QStringLiteral("/home/a,b"), QStringLiteral("/m"))
                     .refusal.isEmpty());
}

TEST(SetupTargetDirectory, DefaultTextFitsTheEditBox)
{
    EXPECT_EQ(defaultTargetText(QStringLiteral("/home/ann")), QStringLiteral("/home/ann/PLXWDEMO"));
    // The slash and 53 letters make 54 characters, and "/PLXWDEMO" adds 9, which gives 63, the
    // edit box's limit. One more letter makes 64, and the text falls back to the "~/" form that
    // targetFromText() expands again.
    const QString longHome = QStringLiteral("/") + QString(53, QLatin1Char('h'));
    EXPECT_EQ(defaultTargetText(longHome), longHome + QStringLiteral("/PLXWDEMO")); // 63 exactly
    EXPECT_EQ(defaultTargetText(longHome + QLatin1Char('h')), QStringLiteral("~/PLXWDEMO"));
}

TEST(SetupCommandText, DefaultTargetByteForByte)
{
    // The order of the AddItem arguments matters, because the server reads them by position:
    // program, title, icon, three numbers, working folder.
    EXPECT_EQ(commandText(QStringLiteral("/home/ann/PLXWDEMO/plxwdemo"),
                          QStringLiteral("/home/ann/PLXWDEMO/puzzles")),
              QByteArray("[CreateGroup(Plxwdemo)][ShowGroup(Plxwdemo,1)][AddItem(/home/ann/PLXWDEMO/"
                         "plxwdemo,Palimphrase Demo,/home/ann/PLXWDEMO/plxwdemo,0,40,15,/home/ann/"
                         "PLXWDEMO/puzzles)]"));
}

TEST(SetupCommandText, LongTargetIsNotCut)
{
    // This is 63 characters, the longest folder the edit box takes. It occurs three times in the
    // command, 189 bytes by itself, and the whole text comes to 299.
    const QString target = QStringLiteral("/") + QString(62, QLatin1Char('d'));
    const QByteArray text = commandText(target + QStringLiteral("/plxwdemo"), target + QStringLiteral("/puzzles"));
    EXPECT_GT(text.size(), 200);
    EXPECT_TRUE(text.endsWith(target.toUtf8() + "/puzzles)]"));
}

TEST(SetupProgress, BarArithmetic)
{
    // The left edge is 4 * 6 + 1 = 25 and the right one 39 * 6 - 1 = 233, so a full bar is 208
    // pixels wide.
    const int u = 6; // bar from 25 to 233
    EXPECT_EQ(initialProgressRect(u), (WinRect{25, 163, 25, 180}));
    EXPECT_EQ(fullProgressRect(u), (WinRect{25, 163, 233, 180}));
    // The width is 208 * copied / total, rounded down: 500 of 1000 gives 104, and 999 gives 207,
    // so the bar is not full before the last byte. For 1e12 of 128 the raw width would be about
    // 1.6e12, too large for an int, so the limit has to apply before the conversion.
    const struct {
        double copied, total;
        int right;
    } cases[] = {
        {0, 1000, 25},      {500, 1000, 25 + 104}, {999, 1000, 25 + 207}, {1000, 1000, 233},
        {1100, 1000, 233},  // the rounded-down total is passed near the end
        {1e12, 128, 233},   // far past it: no overflow, still the end
        {0, 0, 233},        // nothing to copy by the count: a full bar
        {40, 0, 233},
    };
    for (const auto &c : cases)
        EXPECT_EQ(progressRight(u, c.copied, c.total), c.right) << c.copied << "/" << c.total;
}

TEST(SetupMetrics, UnitSize)
{
    // From 750 up the results equal the width divided by 128, rounded down: 750 gives 5, 1024
    // gives 8. Below that the unit is 6, where the division would give 5, so the step down between
    // 749 and 750 is expected.
    const int cases[][2] = {{640, 6}, {749, 6}, {750, 5}, {800, 6}, {1024, 8}, {1920, 15}};
    for (const auto &c : cases)
        EXPECT_EQ(unitSizeFor(c[0]), c[1]) << c[0];
}

TEST(SetupDesktopEntry, ExecArgumentQuoting)
{
    // A space, quote or shell character puts the whole argument in double quotes, and within them
    // "$", "`" and "\" also get a backslash. A percent sign is doubled with or without quotes,
    // since a single one starts a field code in an Exec line.
    const struct {
        const char *argument;
        const char *quoted;
    } cases[] = {
        {"/opt/plx/plxwdemo", "/opt/plx/plxwdemo"},
        {"/my games/plxwdemo", "\"/my games/plxwdemo\""},
        {"/a$b/p", "\"/a\\$b/p\""},
        {"/a`b/p", "\"/a\\`b/p\""},
        {"/a\\b/p", "\"/a\\\\b/p\""},
        {"/a'b/p", "\"/a'b/p\""},
        {"/100%/p", "/100%%/p"},
        {"/50% off/p", "\"/50%% off/p\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(quoteExecArgument(QString::fromUtf8(c.argument)), QString::fromUtf8(c.quoted)) << c.argument;
}

TEST(SetupDesktopEntry, ValueEscaping)
{
    EXPECT_EQ(escapeDesktopValue(QStringLiteral("a\\b")), QStringLiteral("a\\\\b"));
    EXPECT_EQ(escapeDesktopValue(QStringLiteral("a\nb\tc\rd")), QStringLiteral("a\\nb\\tc\\rd"));
    // Just the leading space is escaped, because readers of the file may drop it; the space inside
    // stays as it is.
    EXPECT_EQ(escapeDesktopValue(QStringLiteral(" a b")), QStringLiteral("\\sa b"));
}

TEST(SetupProgramManagerCommands, ParsesTheInstallerCommand)
{
    const auto commands = ProgramManagerServer::parseCommands(
        "[CreateGroup(Plxwdemo)][ShowGroup(Plxwdemo,1)][AddItem(/p/plxwdemo,Palimphrase Demo,"
        "/p/plxwdemo,0,40,15,/p/puzzles)]");
    // The result is empty for malformed text, so it has to be checked before it is dereferenced.
    ASSERT_TRUE(commands);
    using C = ProgramManagerServer::Command;
    EXPECT_EQ(*commands,
              (QList<C>{{"CreateGroup", {"Plxwdemo"}},
                        {"ShowGroup", {"Plxwdemo", "1"}},
                        {"AddItem", {"/p/plxwdemo", "Palimphrase Demo", "/p/plxwdemo", "0", "40", "15",
                                     "/p/puzzles"}}}));
}

TEST(SetupProgramManagerCommands, QuotedArgumentsAndMalformedText)
{
    // Blanks and line breaks may stand between commands. Quotes keep the comma and parentheses
    // inside one argument and are not part of its value.
    const auto quoted = ProgramManagerServer::parseCommands(" [AddItem(\"/a,b (c)\",x)] \n[ShowGroup(g,1)]");
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->at(0).arguments, (QStringList{"/a,b (c)", "x"}));

    // Parsing is all or nothing: "[AddItem(x)]junk" fails although its first command is complete.
    // Text without any command counts as malformed too.
    for (const char *bad : {"", "   ", "AddItem(x)", "[AddItem(x)", "[AddItem(x]", "[(x)]",
                            "[AddItem(x\"y)]", "[AddItem(x)]junk", "[AddItem(\"x)]", "[Add,Item(x)]",
                            "[AddItem(x(y))]", "[AddItem(x)y]"})
        EXPECT_FALSE(ProgramManagerServer::parseCommands(bad)) << bad;
}
