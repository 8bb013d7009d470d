/*
 * Reads and writes settings through IniFile on real files and checks both the values returned and
 * the exact bytes left on disk. One IniFile object often stays in use over several writes, and a
 * read through it must see what was just written. The main rule is that a write changes its own
 * line and leaves the others byte for byte, whatever their encoding or line ends. The last test
 * checks the texts of FileError codes, without a file.
 */
#include "TestEnv.h"
#include "platform/FileError.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

class IniFileTest : public ProgramTest {};

TEST(IniPath, ReplacesTheLastExtensionOrAppends)
{
    // Only a dot in the last part of the path starts an extension: the one in my.apps is left
    // alone and .INI is appended to the name.
    struct Case {
        const char* program;
        const char* ini;
    } cases[] = {
        {"/opt/apps/PLXWDEMO.EXE", "/opt/apps/PLXWDEMO.INI"},
        {"/opt/apps/plxwdemo", "/opt/apps/plxwdemo.INI"},
        {"/opt/my.apps/plxwdemo", "/opt/my.apps/plxwdemo.INI"},
        {"plxwdemo.bin", "plxwdemo.INI"},
        {"C:PLX", "C:PLX.INI"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IniFile::pathForProgram(c.program), QString(c.ini)) << c.program;
}

TEST_F(IniFileTest, ReadsTextAndIntegersWithTheirDefaults)
{
    writeSettings("[DeskTop]\r\nActivePlx=/p/a.plx\r\n\r\n[PalimpxWin]\r\n"
                  "Hex=0x1F\r\nHexUpper=0X10\r\nDec= 42 \r\nWord=forty\r\nTrailing=12ab\r\nEmpty=\r\n"
                  "Name=  Ada Lovelace  \r\n");
    IniFile ini(settingsPath());
    EXPECT_EQ(ini.readString("DeskTop", "ActivePlx", "x"), "/p/a.plx");
    EXPECT_EQ(ini.readString("desktop", "ACTIVEPLX", "x"), "/p/a.plx") << "sections and keys ignore case";
    EXPECT_EQ(ini.readString("DeskTop", "Missing", "dflt"), "dflt");
    EXPECT_EQ(ini.readString("PalimpxWin", "Name", ""), "Ada Lovelace");
    // The 0x prefix works in either case: 0x1F is 16 + 15 = 31 and 0X10 is 16.
    EXPECT_EQ(ini.readInteger("PalimpxWin", "Hex", 0), 31);
    EXPECT_EQ(ini.readInteger("PalimpxWin", "HexUpper", 0), 16);
    EXPECT_EQ(ini.readInteger("PalimpxWin", "Dec", 0), 42);
    EXPECT_EQ(ini.readInteger("PalimpxWin", "Word", 7), 7);
    // The whole value must be a number. 12ab gives the default, not 12, and so does a key that is
    // present but empty.
    EXPECT_EQ(ini.readInteger("PalimpxWin", "Trailing", 7), 7);
    EXPECT_EQ(ini.readInteger("PalimpxWin", "Empty", 7), 7);
    EXPECT_EQ(ini.readInteger("PalimpxWin", "Nothing", 7), 7);
    EXPECT_EQ(ini.readInteger("NoSection", "Hex", -3), -3);
}

TEST_F(IniFileTest, AMissingFileGivesEveryDefault)
{
    // A missing file is no error for a reader: it behaves like a file without keys.
    IniFile ini(tempPath("none.ini"));
    EXPECT_EQ(ini.readString("DeskTop", "ActivePlx", ""), "");
    EXPECT_EQ(ini.readInteger("PalimpxWin", "PrintOptions", 10000), 10000);
}

TEST_F(IniFileTest, TextIsReadUpTo255Characters)
{
    // A value of 300 characters is cut to its first 255 instead of being replaced by the default.
    const QByteArray longValue(300, 'x');
    writeSettings("[PalimpxWin]\nName=" + longValue + "\n");
    IniFile ini(settingsPath());
    EXPECT_EQ(ini.readString("PalimpxWin", "Name", "").size(), 255);
}

TEST_F(IniFileTest, WritingKeepsEveryOtherLine)
{
    writeSettings("; comment\r\n[DeskTop]\r\nActivePlx=old\r\nOther=1\r\n\r\n[PalimpxWin]\r\nName=Ada\r\n");
    IniFile ini(settingsPath());
    // The section and key are found whatever their case. The section line stays as it was, but the
    // key is rewritten in the spelling given here.
    ini.writeString("desktop", "activeplx", "/new/path.plx");
    // A new key goes after the last line of its section, and a new section goes to the end of the
    // file after an empty line.
    ini.writeInteger("PalimpxWin", "PageLength", 3);
    ini.writeString("Fresh", "Key", "v");
    EXPECT_EQ(readBytes(settingsPath()),
              QByteArray("; comment\r\n[DeskTop]\r\nactiveplx=/new/path.plx\r\nOther=1\r\n\r\n[PalimpxWin]\r\n"
                         "Name=Ada\r\nPageLength=3\r\n\r\n[Fresh]\r\nKey=v\r\n"));
    EXPECT_EQ(ini.readInteger("PALIMPXWIN", "pagelength", 0), 3);
}

TEST_F(IniFileTest, AValueWrittenAsTheFileAlreadyHoldsItLeavesTheFileAlone)
{
    writeSettings("[DeskTop]\r\nActivePlx=/a.plx\r\n");
    // A time far in the past makes any write show in the file's date, without waiting for the
    // clock to move on.
    const QDateTime old(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    const auto stamp = [&] {
        QFile f(settingsPath());
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    };
    const auto untouched = [&] { return QFileInfo(settingsPath()).lastModified() == old; };
    IniFile ini(settingsPath());
    stamp();
    ini.writeString("DeskTop", "ActivePlx", "/a.plx");
    EXPECT_TRUE(untouched()) << "the same bytes are not written again";
    // Anything that would change a byte is written: another value, another case of the key.
    ini.writeString("DeskTop", "activeplx", "/a.plx");
    EXPECT_FALSE(untouched());
    // The write just before changed the date, so it is set back before the next check.
    stamp();
    ini.writeString("DeskTop", "activeplx", "/b.plx");
    EXPECT_FALSE(untouched());
    EXPECT_EQ(readBytes(settingsPath()), QByteArray("[DeskTop]\r\nactiveplx=/b.plx\r\n"));
}

TEST_F(IniFileTest, TextIsUtf8WhenValidAndWindowsAnsiOtherwise)
{
    const QString cyrillic = QString::fromUtf8("/p/\u0401\u043b\u043a\u0430/\u65e5\u672c/F\u0151.plx");
    // The three files differ in how Name is encoded: plain UTF-8, UTF-8 after a mark, and single
    // bytes. In the last one 0x96 is an en dash, and 0x81, which Windows-1252 leaves unassigned,
    // is read as U+0081.
    struct Case {
        const char* what;
        QByteArray file;
        QString name;
    } cases[] = {
        {"UTF-8", "[DeskTop]\nActivePlx=" + cyrillic.toUtf8() + "\n[PalimpxWin]\nName=Caf\xc3\xa9\n", "Caf\u00e9"},
        {"UTF-8 with a byte-order mark", "\xef\xbb\xbf[DeskTop]\nActivePlx=" + cyrillic.toUtf8()
                                             + "\n[PalimpxWin]\nName=\xe2\x82\xac 5\n",
         "\u20ac 5"},
        // 0xE9 alone is no UTF-8: the file is Windows ANSI, where 0x80 is the euro sign.
        {"Windows ANSI", "[DeskTop]\nActivePlx=/p/a.plx\n[PalimpxWin]\nName=Caf\xe9 \x80\x96\x81\n",
         "Caf\u00e9 \u20ac\u2013\u0081"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings(c.file);
        IniFile ini(settingsPath());
        EXPECT_EQ(ini.readString("palimpxwin", "NAME", ""), c.name);
        // Writing a path outside Latin-1 keeps it and every other value whole.
        ini.writeString("DeskTop", "ActivePlx", cyrillic);
        EXPECT_EQ(ini.readString("DeskTop", "ActivePlx", ""), cyrillic);
        // In the ANSI case the file now holds a UTF-8 path beside an ANSI name. Choosing one
        // encoding for the whole file would garble one of them.
        EXPECT_EQ(ini.readString("PalimpxWin", "Name", ""), c.name);
        EXPECT_TRUE(readBytes(settingsPath()).contains("ActivePlx=" + cyrillic.toUtf8()));
        // The line not written stays as it was.
        const QByteArray name = c.file.mid(c.file.indexOf("Name="));
        // Name is on the last line, so the end of the file must still be its original bytes, not a
        // converted copy.
        EXPECT_TRUE(readBytes(settingsPath()).endsWith(name)) << readBytes(settingsPath()).toStdString();
    }
}

// The Add1 text is split into two literals because the e after \xdf would otherwise be read as
// part of the hex escape.
TEST_F(IniFileTest, MixedEncodingsAreReadLineByLineAndLinesNotWrittenKeepTheirBytes)
{
    // UTF-8 lines around one ANSI line, a mark first, mixed line ends and no
    // line end at the close.
    const QByteArray file = "\xef\xbb\xbf; J\xc3\xbcrgen's settings\r\n[PalimpxWin]\r\nName=J\xc3\xbcrgen\n"
                            "Add1=Stra\xdf" "e 5\r\nAdd2=\xe2\x82\xac 9\r\n\r\n[DeskTop]\r\nActivePlx=/p/a.plx";
    writeSettings(file);
    IniFile ini(settingsPath());
    EXPECT_EQ(ini.readString("PalimpxWin", "Name", ""), QString::fromUtf8("J\u00fcrgen"));
    EXPECT_EQ(ini.readString("PalimpxWin", "Add1", ""), QString::fromUtf8("Stra\u00dfe 5"));
    EXPECT_EQ(ini.readString("PalimpxWin", "Add2", ""), QString::fromUtf8("\u20ac 9"));
    // Rewriting one value leaves every other byte.
    ini.writeString("DeskTop", "ActivePlx", QString::fromUtf8("/p/\u00e9t\u00e9.plx"));
    // The expected bytes are made from the original by replacing one value, so the mark, the mixed
    // line ends and the ANSI line are all compared as well.
    QByteArray expected = file;
    expected.replace("ActivePlx=/p/a.plx", "ActivePlx=/p/\xc3\xa9t\xc3\xa9.plx");
    EXPECT_EQ(readBytes(settingsPath()), expected);
    // A new key after a last line without its end gives that line one.
    ini.writeInteger("DeskTop", "Other", 1);
    EXPECT_EQ(readBytes(settingsPath()), expected + "\r\nOther=1\r\n");
    // The rewritten line keeps its own line end, a bare \n here, though its neighbours end in
    // \r\n.
    ini.writeString("PalimpxWin", "Name", "Ada");
    expected.replace("Name=J\xc3\xbcrgen\n", "Name=Ada\n");
    EXPECT_EQ(readBytes(settingsPath()), expected + "\r\nOther=1\r\n");
    EXPECT_EQ(ini.readString("PalimpxWin", "Add1", ""), QString::fromUtf8("Stra\u00dfe 5"));
}

TEST_F(IniFileTest, AReadCutAt255KeepsACharacterWholeOrLeavesItOut)
{
    // 254 letters and the two units make 256. A cut at 255 would leave half a surrogate pair, so
    // the character is dropped and 254 remain.
    const QString face = QString::fromUtf8("\xf0\x9f\x98\x80");  // two UTF-16 units
    writeSettings("[PalimpxWin]\nName=" + QByteArray(254, 'x') + face.toUtf8() + "\n");
    EXPECT_EQ(IniFile(settingsPath()).readString("PalimpxWin", "Name", ""), QString(254, 'x'));
}

TEST_F(IniFileTest, AFileThatCannotBeWrittenRaisesTheSettingsError)
{
    // A folder where the file should be cannot be written, even by root.
    const QString path = tempPath("plxwdemo.INI");
    ASSERT_TRUE(QDir().mkpath(path));
    IniFile ini(path);
    // The error is caught by hand so that its text, which names the path, can be checked. FAIL
    // covers the case where nothing is thrown.
    try {
        ini.writeString("DeskTop", "ActivePlx", "x");
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), "Unable to write to " + path);
    }
}

TEST(FileErrorText, EachCodeHasItsRunTimeText)
{
    // 39 stands for codes without a text of their own, which give a general message with the
    // number in it.
    const std::pair<int, const char*> cases[] = {
        {2, "File not found"},        {3, "Invalid filename"}, {4, "Too many open files"},
        {5, "File access denied"},    {15, "Invalid drive"},   {100, "Read beyond end of file"},
        {101, "Disk full"},           {106, "Invalid numeric input"}, {39, "I/O error 39"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(FileError(code).message(), QString(text)) << code;
}

} // namespace
