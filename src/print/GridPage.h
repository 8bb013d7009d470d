#pragma once
#include "PrintJob.h"

class Printer;

// One landscape page with the grid large and centred under a heading of title,
// page number, name and address. Ends with a new page while job.moreToPrint is
// set, and ends the document otherwise.
void PrintGridPage(Printer& printer, PrintJob& job, GridStyle style);
