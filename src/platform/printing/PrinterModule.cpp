// The printing module's root object, found by the program's module loader.
#include "platform/PrinterBackEnd.h"

#include <QObject>

std::unique_ptr<Printer> makeQtPrinter();

class QtPrinterBackEnd : public QObject, public PrinterBackEnd {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PrinterBackEnd_iid)
    Q_INTERFACES(PrinterBackEnd)
public:
    std::unique_ptr<Printer> makePrinter() override { return makeQtPrinter(); }
};

#include "PrinterModule.moc"
