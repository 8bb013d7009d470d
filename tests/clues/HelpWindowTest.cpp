/*
 * Tests the links inside the shipped help file, the window that shows a help file, and the menu
 * command that asks for it. linksOf collects anchors and links from a parsed document for the
 * first two. HelpWindowTest uses a real viewer and finds its windows among the application's
 * top-level widgets, while HelpCommandTest looks at the request alone. A help file that is
 * missing, empty, too large or too deeply nested must end as text in the help window, with no
 * message box.
 */
#include "AppFixture.h"
#include "platform/HelpFile.h"
#include "platform/HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

namespace {

const QString kShippedHelp = QStringLiteral(PLX_RESOURCES_DIR "/plxwdemo.hlp");

// anchors holds names without the #, hrefs keeps it, so the tests cut or add that sign when they
// compare the two.
struct Links {
    QSet<QString> anchors;
    QStringList hrefs;
};

// Works fragment by fragment, because a fragment is a stretch of text with one format and the
// anchor data sit in that format. A repeated link is kept at its first place, so hrefs is in
// reading order and first() is the topmost link.
Links linksOf(const QTextDocument& doc)
{
    Links out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            for (const QString& n : f.anchorNames())
                out.anchors.insert(n);
            if (f.isAnchor() && !f.anchorHref().isEmpty() && !out.hrefs.contains(f.anchorHref()))
                out.hrefs << f.anchorHref();
        }
    return out;
}

TEST(HelpFile, EveryLinkLeadsToAnAnchorInTheFileAndTheContentsAre30)
{
    QFile f(kShippedHelp);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(f.readAll()));
    const Links links = linksOf(doc);
    EXPECT_TRUE(links.anchors.contains("30"));
    // Keeps the loop below from passing just because no links were found.
    EXPECT_GE(links.hrefs.size(), 10);
    for (const QString& href : links.hrefs) {
        ASSERT_TRUE(href.startsWith('#')) << href.toStdString();
        EXPECT_TRUE(links.anchors.contains(href.mid(1))) << href.toStdString();
    }
    EXPECT_EQ(doc.metaInformation(QTextDocument::DocumentTitle), "Palimphrase Help");
}

// The real help window, with the shipped help file beside the program.
class HelpWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        viewer = makeHelpWindowViewer();
    }
    void TearDown() override
    {
        viewer.reset();
        ProgramTest::TearDown();
    }
    // Hidden windows are found too, which lets a test see that a closed window still exists.
    static QList<HelpWindow*> helpWindows()
    {
        QList<HelpWindow*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<HelpWindow*>(w))
                out << h;
        return out;
    }
    std::unique_ptr<HelpViewer> viewer;
};

TEST_F(HelpWindowTest, Context30ShowsTheContentsAndOneWindowIsReusedWithBackAndForward)
{
    // Shipped in lower case; asked for as the program names it.
    ASSERT_TRUE(QFile::copy(kShippedHelp, tempPath("plxwdemo.hlp")));
    viewer->open("Plxwdemo.hlp", 30);
    ASSERT_EQ(helpWindows().size(), 1);
    HelpWindow* w = helpWindows().first();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Palimphrase Help");
    EXPECT_EQ(w->Browser->source().fragment(), "30");
    EXPECT_TRUE(w->Browser->toPlainText().contains("Contents"));
    EXPECT_FALSE(w->BackBtn->isEnabled());

    // A link to another topic, as a click on it follows it.
    const Links links = linksOf(*w->Browser->document());
    ASSERT_FALSE(links.hrefs.isEmpty());
    const QString topic = links.hrefs.first();
    // A first link to the contents would lead to the topic already shown and prove nothing about
    // Back.
    ASSERT_NE(topic, "#30");
    // Resolving keeps the address of the file shown and exchanges the fragment alone.
    w->Browser->setSource(w->Browser->source().resolved(QUrl(topic)));
    EXPECT_EQ("#" + w->Browser->source().fragment(), topic);
    EXPECT_TRUE(w->BackBtn->isEnabled());
    w->BackBtn->click();
    EXPECT_EQ(w->Browser->source().fragment(), "30");
    EXPECT_TRUE(w->ForwardBtn->isEnabled());
    w->ForwardBtn->click();
    EXPECT_EQ("#" + w->Browser->source().fragment(), topic);
    w->ContentsBtn->click();
    EXPECT_EQ(w->Browser->source().fragment(), "30");

    w->close();
    viewer->open("Plxwdemo.hlp", 30);
    // The same pointer as before: closing hid the window without deleting it, and the second open
    // shows it again instead of making another.
    EXPECT_EQ(helpWindows(), QList<HelpWindow*>{w});
    EXPECT_TRUE(w->isVisible());
    viewer->quit("Plxwdemo.hlp");
    EXPECT_FALSE(w->isVisible());
}

TEST_F(HelpWindowTest, AMissingHelpFileIsSaidInTheHelpWindowItself)
{
    viewer->open("Plxwdemo.hlp", 30);
    ASSERT_EQ(helpWindows().size(), 1);
    HelpWindow* w = helpWindows().first();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Browser->toPlainText().contains("The help file Plxwdemo.hlp was not found"));
    EXPECT_TRUE(seam->messages.empty());
}

TEST(HelpFileDepth, CountsNestingAsABrowserDoes)
{
    // The depth is the largest number of elements open at once. In the first row html, body and p
    // make 3, and the second p goes no deeper because the first has ended. In the table row a new
    // td ends the td before it, and a new tr ends both td and tr, so 3 is the most. Stray end tags
    // do not take the count below 0, and a > inside quotes does not end a tag.
    const struct {
        const char* html;
        int depth;
    } rows[] = {
        {"<html><body><p>a</p><p>b</p></body></html>", 3},
        {"<ul><li>one<li>two<li>three</ul>", 2},            // a li ends the one before
        {"<p>one<p>two<p>three", 1},
        {"<table><tr><td>a<td>b<tr><td>c</table>", 3},
        {"<div><br><hr><img src='a>b'><br/><span/></div>", 1},  // void and self-closed hold nothing
        {"<!-- <div><div><div> --><b>x</b>", 1},
        {"<script>if (a<b) { '<div><div>' }</script><i>x</i>", 1},
        {"<!DOCTYPE html><a href=\"#x\">y</a> 1 < 2", 1},
        {"</b></i>text", 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(htmlNestingDepth(row.html), row.depth) << row.html;
}

// What the window shows for a help file it cannot show.
QString shownFor(HelpViewer& viewer, const QString& folder, const QByteArray& content)
{
    QFile f(folder + "/plxwdemo.hlp");
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    // Closed before the viewer reads it, so the whole content is in the file by then.
    f.close();
    viewer.open("Plxwdemo.hlp", 30);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<HelpWindow*>(w)) {
            const QString text = h->Browser->toPlainText();
            h->close();
            return text;
        }
    return {};
}

TEST_F(HelpWindowTest, AHelpFileTooDeepTooLargeOrEmptyIsSaidAtOnce)
{
    QByteArray deep;
    // Each round opens three elements and closes none, so 60,000 are open at the end.
    for (int i = 0; i < 20000; ++i)
        deep += "<table><tr><td>";
    deep += "bottom";
    QByteArray large = "<html><body><p>";
    // The 15 characters of tags in front put the file just above the limit.
    large += QByteArray(int(kMaxHelpFile), 'x');
    // Long but shallow: thousands of paragraphs and items that never end.
    QByteArray sloppy = "<html><body><ul>";
    // Counting start tags alone would give more than 6,000 levels. As each li ends the one before,
    // the real depth stays small, and the text must be shown down to its last item.
    for (int i = 0; i < 3000; ++i)
        sloppy += "<li><p>item " + QByteArray::number(i);
    const struct {
        const char* what;
        QByteArray file;
        QString shown;
    } rows[] = {
        {"long and shallow", sloppy, "item 2999"},
        {"20,000 nested tables", deep, "Help is not available"},
        {"more than 8 MB", large, "Help is not available"},
        {"empty", "", "The help is empty"},
        {"only blanks", " \r\n\t\n", "The help is empty"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString text = shownFor(*viewer, dir.path(), row.file);
        EXPECT_TRUE(text.contains(row.shown)) << text.left(200).toStdString();
    }
    // After a refusal the file is read afresh: the shipped one shows once it is back.
    QFile::remove(tempPath("plxwdemo.hlp"));
    ASSERT_TRUE(QFile::copy(kShippedHelp, tempPath("plxwdemo.hlp")));
    viewer->open("Plxwdemo.hlp", 30);
    EXPECT_TRUE(helpWindows().first()->Browser->toPlainText().contains("Contents"));
    EXPECT_TRUE(seam->messages.empty());
}

// Help > Contents goes to the help viewer at context 30.
class HelpCommandTest : public AppTest {};

TEST_F(HelpCommandTest, ContentsOpensTheHelpFileAtContext30)
{
    // The fixture's recording viewer takes the call, so neither a window nor a help file is
    // needed.
    start();
    win().Contents1->trigger();
    EXPECT_EQ(help->calls, QStringList{"open Plxwdemo.hlp 30"});
}

} // namespace
