#pragma once
#include "PrintJob.h"

class Printer;

// Layout of the manuscript in printer pixels, fixed when it starts.
struct ManuscriptLayout {
    int lineHeight = 0;
    int leftMargin = 0;
    int pageLabelX = 0;
    int maxLines = 0;
    int answerIndent = 0;
    int answerStep = 0;
};

// The portrait text manuscript, one document begun and ended here: every clue's
// definition with its answer letters underlined and their cell numbers below.
// Sets job.manuscriptPageCount to the number of pages.
void PrintManuscript(Printer& printer, PrintJob& job);

// The heading of the current page (the address block on page 1, a title line
// later) with y moved below it.
void PrintManuscriptHeading(Printer& printer, const PrintJob& job, const ManuscriptLayout& layout, int& y);
