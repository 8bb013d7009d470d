#pragma once
#include "PrintOptions.h"
#include "platform/ModalSeam.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

// The print options dialog: the five printed styles, the title that heads
// every page, and whether the chosen styles become the default.
class TPrintPuzzle : public Form {
    Q_OBJECT
public:
    explicit TPrintPuzzle(QWidget* parent = nullptr);

    static constexpr int kMaxTitle = 40;

    // The controls are made when first needed (Print, setTitle or a showing):
    // start-up does not pay for them.
    void createControls();
    QLabel* PrintSel = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QCheckBox* Manuscript = nullptr;
    QCheckBox* ManuGrid = nullptr;
    QCheckBox* NumGrid = nullptr;
    QCheckBox* SoluGrid = nullptr;
    QCheckBox* PuzzPage = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* PuzzTitle = nullptr;
    QPushButton* YesPrint = nullptr;
    QPushButton* NoPrint = nullptr;
    QCheckBox* DefCheck = nullptr;

    // The chosen styles as decimal digit flags.
    std::int16_t printOptions = kDefaultPrintOptions;

    // Sets the title without counting as an edit. A longer stored title stays
    // whole; typing stops at 40 characters or at its length.
    void setTitle(const QString& title);

    // What the five boxes hold now.
    PrintChoice ticked() const;

    void FormShow() override;
};

// The Print button's picture: a small printer with a page, in its normal and
// its disabled state.
QIcon printButtonPicture();
