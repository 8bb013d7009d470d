#pragma once
#include "ModalSeam.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Printer;

// Printer Setup: which printer prints, on what paper, and for the PDF printer
// the folder its files go to. OK applies the choice; Cancel leaves all as it was.
class TPrinterSetup : public Form {
    Q_OBJECT
public:
    explicit TPrinterSetup(Printer& printer, QWidget* parent = nullptr);

    QComboBox* PrinterList;
    QComboBox* PaperList;
    QLineEdit* FolderEdit;
    QPushButton* BrowseBtn;
    QPushButton* OkBtn;
    QPushButton* CancelBtn;
    QLabel* FolderLabel;

    void FormShow() override;
    void PrinterListChange();
    void OkBtnClick();

private:
    bool pdfChosen() const;
    Printer& printer_;
};
