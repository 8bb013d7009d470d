// The tool buttons under the strips.
#include "Palimphrase.h"
#include "Pictures.h"
#include "grid/ToolButtons.h"
#include "platform/ErrorGuard.h"
#include "platform/ModalSeam.h"
#include "platform/PaintBox.h"
#include "platform/SpeedButton.h"
#include "puzzle/ShowWarning.h"

void TPalimphrase::connectToolButtons()
{
    QFont caption(QStringLiteral("Arial"));
    caption.setPixelSize(12);
    caption.setBold(true);
    for (QToolButton* b : {AcrosticBtn, GridBtn, SpillBtn, AutoclueBtn, CheatBtn, UpdateBtn}) {
        // The cast is unchecked: each button in this list must really be a SpeedButton.
        auto* speed = static_cast<SpeedButton*>(b);
        // The name is copied into the lambda, which may run long after this loop. It must match a
        // name that toolButtonGlyph compares with, or the picture stays transparent.
        speed->setGlyphMaker([name = b->objectName()] { return toolButtonGlyph(name); });
        speed->setFont(caption);
        QPalette pal = speed->palette();
        pal.setColor(QPalette::ButtonText, QColor(0, 0, 128));
        speed->setPalette(pal);
    }
    // Every handler connected here runs inside guardEvent, so that an exception does not travel
    // out through Qt's signal delivery.
    auto click = [this](QToolButton* b, void (TPalimphrase::*handler)()) {
        connect(b, &QToolButton::clicked, this, [this, handler] { guardEvent([this, handler] { (this->*handler)(); }); });
    };
    click(UpdateBtn, &TPalimphrase::UpdateBtnClick);
    click(AcrosticBtn, &TPalimphrase::AcrosticBtnClick);
    click(GridBtn, &TPalimphrase::GridBtnClick);
    click(SpillBtn, &TPalimphrase::SpillBtnClick);
    auto* cheat = static_cast<SpeedButton*>(CheatBtn);
    // Cheating has separate actions for press and release, so it takes the two mouse hooks in
    // place of the clicked signal.
    cheat->onMouseDown = [this] { CheatBtnMouseDown(); };
    cheat->onMouseUp = [this] { CheatBtnMouseUp(); };
}

// Repaints the grid and the strip and fills the clue list again, without going through the input
// views as the other buttons do.
void TPalimphrase::UpdateBtnClick()
{
    GridImage->repaintBox();
    AcrosticInputBox->repaintBox();
    FillClueList();
}

void TPalimphrase::AcrosticBtnClick()
{
    InputViews v = inputViews();
    ::AcrosticBtnClick(v);
    showDrawing();
}

void TPalimphrase::GridBtnClick()
{
    InputViews v = inputViews();
    ::GridBtnClick(v);
    showDrawing();
}

void TPalimphrase::SpillBtnClick()
{
    InputViews v = inputViews();
    // Only a real spill needs the drawing shown again; the two other outcomes just tell the user
    // why nothing was spilled.
    switch (::SpillBtnClick(v)) {
    case SpillOutcome::Spilled:
        showDrawing();
        break;
    case SpillOutcome::NothingToSpill:
        modalSeam().messageBox(QStringLiteral("No letters available to Spill!"), kApplicationTitle, MsgIcon::None,
                               MsgButtons::Ok);
        break;
    case SpillOutcome::DisabledWhileEditingGrid:
        ShowWarning(QStringLiteral("Spill disabled while editing grid!"));
        break;
    }
}

void TPalimphrase::CheatBtnMouseDown()
{
    InputViews v = inputViews();
    ::CheatBtnMouseDown(v);
    showDrawing();
}

// Builds its views afresh and does not keep those of the press, so nothing has to be held between
// the two events.
void TPalimphrase::CheatBtnMouseUp()
{
    InputViews v = inputViews();
    ::CheatBtnMouseUp(v);
    showDrawing();
}
