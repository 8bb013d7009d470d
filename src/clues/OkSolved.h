#pragma once
#include "platform/ModalSeam.h"

#include <QPixmap>

class QFrame;
class QLabel;
class QPushButton;

// The solved dialog: Clear prepares the puzzle for another solve, Delete
// removes it from the puzzle folder, Cancel does nothing.
class TOkSolvedDlg : public Form {
    Q_OBJECT
public:
    explicit TOkSolvedDlg(QWidget* parent = nullptr);

    // The controls and the picture are made when the dialog is first shown:
    // start-up does not pay for them.
    void createControls();
    QLabel* Image1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* ClearBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLabel* TimeLbl = nullptr;

    // The time the solve took, under the two lines; "" shows none.
    void setSolvingTime(const QString& text);

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* e) override;
};

// The dialog's picture: a tilted grid of black and white squares beside a big
// red letter A with a plus sign, both shadowed in black, on silver.
QPixmap okSolvedPicture();
