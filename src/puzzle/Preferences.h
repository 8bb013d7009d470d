#pragma once
#include "platform/ModalSeam.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// The preferences dialog: name and address for the printouts, the dictionary's
// command line, the page length correction and the sound switch, read from the
// settings file at every showing and written back on OK.
class TPreferences : public Form {
    Q_OBJECT
public:
    explicit TPreferences(QWidget* parent = nullptr);

    // The controls are made when the dialog is first shown: start-up does
    // not pay for them.
    void createControls();
    QLabel* Label1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLineEdit* Name = nullptr;
    QLineEdit* Add1 = nullptr;
    QLineEdit* Add2 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* DicPath = nullptr;
    QFrame* Bevel2 = nullptr;
    QCheckBox* SoundON = nullptr;
    QLabel* Label3 = nullptr;
    QSpinBox* PageLength = nullptr;
    QPushButton* OKPrefs = nullptr;
    QPushButton* BitBtn2 = nullptr;

    void FormShow() override;
    void OKPrefsClick();
    // Key typed in one of the four edits; a key set to 0 is discarded.
    void EditKeyPress(QLineEdit* sender, QChar& key);
    void SoundONClick();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
