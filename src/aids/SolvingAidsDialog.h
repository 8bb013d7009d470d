#pragma once
#include "puzzle/AidSwitches.h"
#include "platform/ModalSeam.h"

#include <QCheckBox>
#include <QPushButton>
#include <array>
#include <functional>

// Options > "Solving and Editing Aids...": a check box for each aid with a line
// saying what it does, and "All on" and "All off". A change is stored in the settings file and takes
// effect at once.
class TSolvingAids : public Form {
    Q_OBJECT
public:
    explicit TSolvingAids(QWidget* parent = nullptr);

    std::array<QCheckBox*, static_cast<size_t>(Aid::Count)> AidBoxes{};
    QPushButton* AllOnBtn;
    QPushButton* AllOffBtn;
    QPushButton* CloseBtn;

    // Told after an aid was switched, so that the windows show the change.
    std::function<void(Aid)> aidChanged;

    void FormShow() override;
    void AidBoxClick(Aid aid);
    // Every aid on (or off) at once, each change stored as its box would store it.
    void AllBtnClick(bool on);

    QCheckBox* box(Aid aid) const { return AidBoxes[static_cast<size_t>(aid)]; }
};
