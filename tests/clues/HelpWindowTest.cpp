#include "AppFixture.h"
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

struct Links {
    QSet<QString> anchors;
    QStringList hrefs;
};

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
    ASSERT_NE(topic, "#30");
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

// Help > Contents goes to the help viewer at context 30.
class HelpCommandTest : public AppTest {};

TEST_F(HelpCommandTest, ContentsOpensTheHelpFileAtContext30)
{
    start();
    win().Contents1->trigger();
    EXPECT_EQ(help->calls, QStringList{"open Plxwdemo.hlp 30"});
}

} // namespace
