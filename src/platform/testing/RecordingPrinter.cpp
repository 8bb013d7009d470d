/*
 * Plays a printer in memory: the document calls move a small state of open flag, page number and
 * orientation, and drawing on the canvas becomes PrintCall entries. Drawing is accepted only
 * between beginDoc and endDoc or abortDoc. Each entry carries the document and page it was made
 * on, which the lookups filter by.
 */
#include "RecordingPrinter.h"
#include "platform/FileError.h"

RecordingPrinter::RecordingPrinter(int portraitWidth, int portraitHeight, int dpi)
    : portraitWidth_(portraitWidth), portraitHeight_(portraitHeight), dpi_(dpi)
{
}

std::vector<PrintCall> RecordingPrinter::page(int doc, int pageNo) const
{
    std::vector<PrintCall> out;
    for (const PrintCall& c : calls)
        if (c.doc == doc && c.page == pageNo)
            out.push_back(c);
    return out;
}

std::vector<PrintCall> RecordingPrinter::texts(int doc, int pageNo) const
{
    std::vector<PrintCall> out;
    for (const PrintCall& c : calls)
        if (c.doc == doc && c.page == pageNo && c.kind == PrintCall::Text)
            out.push_back(c);
    return out;
}

const PrintCall* RecordingPrinter::findText(int doc, int pageNo, const QString& t) const
{
    // The pointer leads into calls, so a later drawing call may grow the vector and leave it
    // dangling.
    for (const PrintCall& c : calls)
        if (c.doc == doc && c.page == pageNo && c.kind == PrintCall::Text && c.text == t)
            return &c;
    return nullptr;
}

void RecordingPrinter::setOrientation(Orientation o)
{
    if (open_)
        throw AppError(QStringLiteral("The orientation cannot change while a document is printing."));
    orientation_ = o;
    events << (o == Orientation::Portrait ? QStringLiteral("orientation portrait")
                                          : QStringLiteral("orientation landscape"));
}

void RecordingPrinter::prepareOutput(const QString& title, const QString& fallbackFolder)
{
    preparedTitle = title;
    preparedFallback = fallbackFolder;
}

// Counts attempts per kind over the printer's whole life, the failing one included. With failOn
// Begin and failAt 2, the first begin passes, the second fails and the third passes again, as the
// test is for equality.
bool RecordingPrinter::failsNow(Fail kind)
{
    int& count = kind == Fail::Begin ? begins_ : kind == Fail::NewPage ? newPages_ : ends_;
    ++count;
    return failOn == kind && count == failAt;
}

void RecordingPrinter::beginDoc(const QString& title)
{
    if (open_)
        throw AppError(QStringLiteral("A print job is already in progress."));
    // A failure here leaves no event and no PrintDoc, and the printer stays closed.
    if (failsNow(Fail::Begin))
        throw AppError(QStringLiteral("The recorder cannot begin a document."));
    events << QStringLiteral("begin");
    // The first page comes with the document, so pages starts at 1 like page_, and newPage raises
    // both.
    docs.push_back({orientation_, title, 1, false, false});
    open_ = true;
    page_ = 1;
    canvas_.brushColor = Qt::white;
    canvas_.pen = Pen();
    canvas_.font = Font();
}

void RecordingPrinter::newPage()
{
    if (!open_)
        throw AppError(QStringLiteral("No document is being printed."));
    if (failsNow(Fail::NewPage))
        throw AppError(QStringLiteral("The recorder cannot start a new page."));
    events << QStringLiteral("newPage");
    ++page_;
    ++docs.back().pages;
}

void RecordingPrinter::endDoc()
{
    if (!open_)
        throw AppError(QStringLiteral("No document is being printed."));
    // A failed end leaves the document open, so abortDoc can still close it.
    if (failsNow(Fail::End))
        throw AppError(QStringLiteral("The recorder cannot end the document."));
    events << QStringLiteral("end");
    docs.back().ended = true;
    open_ = false;
}

void RecordingPrinter::abortDoc()
{
    if (!open_)
        return;
    events << QStringLiteral("abort");
    docs.back().aborted = true;
    open_ = false;
}

int RecordingPrinter::pageWidth() const
{
    return orientation_ == Orientation::Portrait ? portraitWidth_ : portraitHeight_;
}

int RecordingPrinter::pageHeight() const
{
    return orientation_ == Orientation::Portrait ? portraitHeight_ : portraitWidth_;
}

void RecordingPrinter::RecordingCanvas::textOut(int x, int y, const QString& text)
{
    keep(PrintCall::Text, x, y, 0, 0, text);
}

QPainter& RecordingPrinter::RecordingCanvas::painter()
{
    if (!painter_.isActive())
        painter_.begin(&scratch_);
    return painter_;
}

void RecordingPrinter::RecordingCanvas::keep(PrintCall::Kind kind, int x1, int y1, int x2, int y2,
                                             const QString& text)
{
    if (!owner_.open_)
        throw AppError(QStringLiteral("Drawing on the printer while no document is open."));
    // beginDoc adds to docs before opening, so the size is the current document's number, from 1.
    // Font, pen and brush are stored as they stand now; later canvas changes don't reach the
    // entry.
    owner_.calls.push_back({kind, x1, y1, x2, y2, text, font, pen, brushColor, int(owner_.docs.size()), owner_.page_});
}
