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

    QLabel* Label1;
    QFrame* Bevel1;
    QLineEdit* Name;
    QLineEdit* Add1;
    QLineEdit* Add2;
    QLabel* Label2;
    QLineEdit* DicPath;
    QFrame* Bevel2;
    QCheckBox* SoundON;
    QLabel* Label3;
    QSpinBox* PageLength;
    QPushButton* OKPrefs;
    QPushButton* BitBtn2;

    void FormShow() override;
    void OKPrefsClick();
    // Key typed in one of the four edits; a key set to 0 is discarded.
    void EditKeyPress(QLineEdit* sender, QChar& key);
    void SoundONClick();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
