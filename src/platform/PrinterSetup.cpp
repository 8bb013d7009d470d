/*
 * A form that edits a copy of the printer's settings in its controls. FormShow fills them from the
 * printer object, a change of printer refills the paper list and switches the folder controls, and
 * OK checks the folder before it writes anything back. Cancel only closes the form, so the printer
 * object stays untouched until OK succeeds.
 */
#include "PrinterSetup.h"
#include "Printer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>

TPrinterSetup::TPrinterSetup(Printer& printer, QWidget* parent) : Form(parent), printer_(printer)
{
    setObjectName(QStringLiteral("PrinterSetup"));
    setWindowTitle(QStringLiteral("Printer Setup"));
    // CustomizeWindowHint turns off the default title-bar hints, so that only those named here are
    // requested.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);

    PrinterList = new QComboBox(this);
    PrinterList->setObjectName(QStringLiteral("PrinterList"));
    PaperList = new QComboBox(this);
    PaperList->setObjectName(QStringLiteral("PaperList"));
    FolderLabel = new QLabel(QStringLiteral("PDF &folder:"), this);
    FolderEdit = new QLineEdit(this);
    FolderEdit->setObjectName(QStringLiteral("FolderEdit"));
    FolderEdit->setPlaceholderText(QStringLiteral("the puzzle's folder"));
    FolderLabel->setBuddy(FolderEdit);
    BrowseBtn = new QPushButton(QStringLiteral("&Browse..."), this);
    // A push button in a dialog otherwise becomes the default when it has the focus, and Enter
    // would then press it instead of OK.
    BrowseBtn->setAutoDefault(false);
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);

    auto* printerLabel = new QLabel(QStringLiteral("&Printer:"), this);
    printerLabel->setBuddy(PrinterList);
    auto* paperLabel = new QLabel(QStringLiteral("P&aper size:"), this);
    paperLabel->setBuddy(PaperList);

    auto* grid = new QGridLayout(this);
    grid->addWidget(printerLabel, 0, 0);
    grid->addWidget(PrinterList, 0, 1, 1, 2);
    grid->addWidget(paperLabel, 1, 0);
    grid->addWidget(PaperList, 1, 1, 1, 2);
    grid->addWidget(FolderLabel, 2, 0);
    grid->addWidget(FolderEdit, 2, 1);
    grid->addWidget(BrowseBtn, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    grid->addLayout(buttons, 3, 0, 1, 3);
    grid->setColumnMinimumWidth(1, 280);

    connect(PrinterList, &QComboBox::currentIndexChanged, this, [this] { PrinterListChange(); });
    connect(BrowseBtn, &QPushButton::clicked, this, [this] {
        const QString dir = QFileDialog::getExistingDirectory(this, QStringLiteral("Folder for PDF files"),
                                                              FolderEdit->text(), QFileDialog::DontUseNativeDialog);
        // A cancelled chooser returns an empty string, and the folder already entered then stays.
        if (!dir.isEmpty())
            FolderEdit->setText(dir);
    });
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { setModalResult(ModalResult::Cancel); });
}

void TPrinterSetup::FormShow()
{
    // Clearing and filling the list would fire currentIndexChanged along the way. The signal is
    // blocked, and PrinterListChange is called once by hand when the right printer is selected.
    const QSignalBlocker block(PrinterList);
    PrinterList->clear();
    PrinterList->addItems(printer_.printers());
    PrinterList->setCurrentIndex(printer_.printerIndex());
    PrinterListChange();
    // This must follow PrinterListChange, which refills the paper list and selects its first
    // entry. A negative index becomes 0, the printer's default size.
    PaperList->setCurrentIndex(qMax(0, printer_.paperSizeIndex()));
    FolderEdit->setText(printer_.pdfFolder());
    PrinterList->setFocus();
}

bool TPrinterSetup::pdfChosen() const
{
    // The PDF printer is known by its place at the end of the list, not by its name, so the items
    // must keep the order printers() gives.
    return PrinterList->currentIndex() == PrinterList->count() - 1;
}

void TPrinterSetup::PrinterListChange()
{
    // Sizes belong to one printer, so a paper choice made for the previous printer is dropped.
    PaperList->clear();
    PaperList->addItems(printer_.paperSizes(PrinterList->currentIndex()));
    PaperList->setCurrentIndex(0);
    for (QWidget* w : {static_cast<QWidget*>(FolderLabel), static_cast<QWidget*>(FolderEdit),
                       static_cast<QWidget*>(BrowseBtn)})
        w->setEnabled(pdfChosen());
}

void TPrinterSetup::OkBtnClick()
{
    const QString folder = FolderEdit->text().trimmed();
    // An empty folder is accepted because it means none was chosen. The test comes before the
    // setters, so a refusal leaves the form open and the printer unchanged.
    if (pdfChosen() && !folder.isEmpty() && !QFileInfo(folder).isDir()) {
        modalSeam().messageBox(QStringLiteral("The folder %1 does not exist. Please choose a folder for the PDF files.")
                                   .arg(folder),
                               windowTitle(), MsgIcon::Warning, MsgButtons::Ok);
        return;
    }
    // The paper index counts within the chosen printer's sizes, so the printer is set first.
    printer_.setPrinterIndex(PrinterList->currentIndex());
    printer_.setPaperSizeIndex(PaperList->currentIndex());
    // A relative folder is made absolute, so that it does not shift with the working directory.
    printer_.setPdfFolder(folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath());
    setModalResult(ModalResult::Ok);
}
