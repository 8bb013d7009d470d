#pragma once
#include "PrintFixture.h"
#include "TestEnv.h"
#include "platform/IniFile.h"
#include "platform/testing/RecordingPrinter.h"
#include "print/PrintJob.h"
#include "puzzle/SharedState.h"

// A LaserJet's printable letter page at 300 dpi: 2400 x 3150 portrait.
inline constexpr int kPortraitWidth = 2400, kPortraitHeight = 3150, kDpi = 300;

// The style printers against a recording printer, with the 31-clue puzzle
// loaded for construction and a settings file in the temporary folder.
class PrintTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        settings = std::make_unique<IniFile>(settingsPath());
        puzzle = quotationPuzzle();
        PuzzleMode = EditingAcrostic;
        job.printTitle = QStringLiteral("QUOTE31");
    }

    // Text measures in a font, as the printer's canvas gives them.
    int width(const QString& face, int size, bool bold, const QString& text)
    {
        Canvas& cv = prn.canvas();
        const Font saved = cv.font;
        cv.font = Font();
        cv.font.name = face;
        cv.font.size = size;
        cv.font.bold = bold;
        const int w = cv.textWidth(text);
        cv.font = saved;
        return w;
    }
    int height(const QString& face, int size)
    {
        Canvas& cv = prn.canvas();
        const Font saved = cv.font;
        cv.font = Font();
        cv.font.name = face;
        cv.font.size = size;
        const int h = cv.textHeight(QStringLiteral("I"));
        cv.font = saved;
        return h;
    }

    // Texts of a page in drawing order.
    QStringList textsOf(int doc, int page) const
    {
        QStringList out;
        for (const PrintCall& c : prn.texts(doc, page))
            out << c.text;
        return out;
    }

    RecordingPrinter prn{kPortraitWidth, kPortraitHeight, kDpi};
    PrintJob job;
};

// Matches a recorded text call: where, what and in which font.
inline ::testing::AssertionResult textAt(const PrintCall* c, int x, int y, const QString& face, int size,
                                         bool bold = false, bool underline = false)
{
    if (!c)
        return ::testing::AssertionFailure() << "no such text";
    if (c->x != x || c->y != y || c->font.name != face || c->font.size != size || c->font.bold != bold
        || c->font.underline != underline)
        return ::testing::AssertionFailure()
               << '"' << c->text.toStdString() << "\" at " << c->x << "," << c->y << " in " << c->font.name.toStdString()
               << ' ' << c->font.size << (c->font.bold ? " bold" : "") << (c->font.underline ? " underline" : "")
               << ", expected " << x << "," << y << " " << face.toStdString() << ' ' << size;
    return ::testing::AssertionSuccess();
}
