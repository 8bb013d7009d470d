/*
 * Builds a dialog with one check box and explanation per aid, and switches aids as the boxes are
 * clicked. The shared switches read through aidOn are the truth: FormShow copies them into the
 * boxes, and a click carries a box's state back, through the settings when there are any.
 * Listeners hear of a change through aidChanged, after the switch was made. Signals are blocked
 * wherever code sets a box, so that only the user's clicks start a switch.
 */
#include "SolvingAidsDialog.h"

#include "platform/ErrorGuard.h"
#include "platform/Fonts.h"
#include "platform/IniFile.h"
#include "platform/SystemMetrics.h"
#include "puzzle/SharedState.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <vector>

TSolvingAids::TSolvingAids(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("SolvingAids"));
    setWindowTitle(QStringLiteral("Solving and Editing Aids"));
    QFont system(kSystemFontFace);
    system.setPixelSize(13);
    system.setBold(true);
    setFont(system);
    QFont plain = system;
    plain.setBold(false);
    plain.setPixelSize(12);

    // The lines stand in a pane that scrolls once they are more than the screen holds.
    auto* outer = new QVBoxLayout(this);
    auto* lines = new QWidget;
    auto* layout = new QVBoxLayout(lines);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The aid's number is also its index in AidBoxes, so the loop must run over the whole
    // enumeration: FormShow reads every slot up to Aid::Count.
    for (int i = 0; i < static_cast<int>(Aid::Count); ++i) {
        const Aid aid = static_cast<Aid>(i);
        const AidInfo& info = aidInfo(aid);
        auto* box = new QCheckBox(QString::fromLatin1(info.caption), this);
        box->setObjectName(QString::fromLatin1(info.key));
        auto* what = new QLabel(QString::fromLatin1(info.what), this);
        what->setFont(plain);
        what->setContentsMargins(22, 0, 0, 6);
        QPalette p = what->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 128));
        what->setPalette(p);
        layout->addWidget(box);
        layout->addWidget(what);
        AidBoxes[static_cast<size_t>(i)] = box;
        // The aid is captured by value because the connection outlives this pass of the loop.
        connect(box, &QCheckBox::toggled, this, [this, aid] { guardEvent([this, aid] { AidBoxClick(aid); }); });
    }
    auto* pane = new QScrollArea(this);
    pane->setObjectName(QStringLiteral("AidsPane"));
    pane->setFrameShape(QFrame::NoFrame);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setWidget(lines);
    // setWidget turns on the background fill of the widget it takes, so the fill is switched off
    // only after that call; the dialog's own background then shows through.
    pane->viewport()->setAutoFillBackground(false);
    lines->setAutoFillBackground(false);
    // The height and width read below are right only once the layout has given the lines their
    // full size.
    lines->adjustSize();
    // The pane leaves 120 pixels of the screen's height for the buttons and frame, but is never
    // allowed less than 200: a height of 1000 gives 880, one of 300 gives 200 rather than 180.
    const int room = std::max(200, systemMetrics().cyFullScreen - 120);
    const bool scrolls = lines->height() > room;
    // The vertical bar takes its width from the lines, and sideways scrolling is off, so the pane
    // grows by the bar's width to keep line ends from being cut.
    pane->setFixedSize(lines->width() + (scrolls ? pane->verticalScrollBar()->sizeHint().width() : 0),
                       std::min(lines->height(), room));
    outer->addWidget(pane);
    // All on, All off and Close stand below the pane, always in view.
    AllOnBtn = new QPushButton(QStringLiteral("All &on"), this);
    AllOnBtn->setObjectName(QStringLiteral("AllOnBtn"));
    AllOffBtn = new QPushButton(QStringLiteral("All o&ff"), this);
    AllOffBtn->setObjectName(QStringLiteral("AllOffBtn"));
    CloseBtn = new QPushButton(QStringLiteral("&Close"), this);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AllOnBtn);
    buttons->addWidget(AllOffBtn);
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);
    outer->addSpacing(6);
    outer->addLayout(buttons);
    connect(AllOnBtn, &QPushButton::clicked, this, [this] { guardEvent([this] { AllBtnClick(true); }); });
    connect(AllOffBtn, &QPushButton::clicked, this, [this] { guardEvent([this] { AllBtnClick(false); }); });
    connect(CloseBtn, &QPushButton::clicked, this, [this] { setModalResult(ModalResult::Ok); });
    // As large as its lines, each on one line, up to the screen's height.
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

void TSolvingAids::FormShow()
{
    for (int i = 0; i < static_cast<int>(Aid::Count); ++i) {
        const QSignalBlocker quiet(AidBoxes[static_cast<size_t>(i)]);
        AidBoxes[static_cast<size_t>(i)]->setChecked(aidOn(static_cast<Aid>(i)));
    }
}

// The box has already changed when this runs. If storing fails, the exception goes on to the
// guardEvent around the connection and aidChanged is not called.
void TSolvingAids::AidBoxClick(Aid aid)
{
    const bool on = box(aid)->isChecked();
    // Nothing is stored or announced when the box merely agrees with the switch.
    if (on == aidOn(aid))
        return;
    if (settings) {
        try {
            storeAid(*settings, aid, on);
        } catch (...) {
            // Not stored: the box shows what is in force.
            const QSignalBlocker quiet(box(aid));
            box(aid)->setChecked(aidOn(aid));
            throw;
        }
    } else {
        setAidOn(aid, on);
    }
    if (aidChanged)
        aidChanged(aid);
}

void TSolvingAids::AllBtnClick(bool on)
{
    // Holds just the aids whose switch went through, in order, so a failure at the third change
    // still reports the first two.
    std::vector<Aid> changed;
    // The windows are told of what did change, also when a store failed part way.
    const auto tell = [&] {
        // The boxes are brought in line with the switches before any listener runs, including
        // those left unswitched by a failure.
        FormShow();
        if (aidChanged)
            for (Aid aid : changed)
                aidChanged(aid);
    };
    try {
        for (int i = 0; i < static_cast<int>(Aid::Count); ++i) {
            const Aid aid = static_cast<Aid>(i);
            if (aidOn(aid) == on)
                continue;
            if (settings)
                storeAid(*settings, aid, on);
            else
                setAidOn(aid, on);
            // Reached only when the store did not throw, which keeps the failed aid out of the
            // list.
            changed.push_back(aid);
        }
    } catch (...) {
        tell();
        throw;
    }
    tell();
}
