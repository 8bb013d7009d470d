// The solver's kit on screen: the current-clue bar and the room it takes, the
// clue answer window's place, pause with its covers, the hidden timer and the pencil.
#include "SolvingKit.h"
#include "AidsController.h"
#include "KitCells.h"
#include "grid/ScreenColours.h"
#include "grid/SolveWindow.h"
#include "platform/ErrorGuard.h"
#include "platform/PaintBox.h"
#include "puzzle/Acrostic.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/Checks.h"
#include "puzzle/SharedState.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QListWidget>

using kit::filled;
using kit::solving;

namespace {

int barHeight()
{
    return std::max(18, cellSize * 3 / 4);
}

} // namespace

// The current-clue bar.

QString SolvingKit::barText(int clue)
{
    if (clue < 1 || clue > kMaxClues)
        return {};
    QString letters;
    const int n = answerLength(puzzle, clue);
    for (int k = 1; k <= n; ++k) {
        const CellPos p = AnswerCell(puzzle, clue + 100 * k);
        const std::uint8_t e = p.col != 0 ? puzzle.entry(p.col, p.row) : 0;
        letters += filled(e) ? letterText(e) : QStringLiteral("_");
        if (k < n)
            letters += QLatin1Char(' ');
    }
    return ClueLabel(clue) + QStringLiteral("   ") + puzzle.clueDefinition(clue) + QStringLiteral("      ") + letters;
}

void SolvingKit::UpdateBar()
{
    if (!ClueBar->isVisible())
        return;
    int clue = tintedClue;
    if (clue == 0)
        clue = clueOfCell(puzzle, TargetCell().col, TargetCell().row);
    const QString text = barText(clue);
    if (ClueBar->text() != text)
        ClueBar->setText(text);
}

void SolvingKit::PlaceBar()
{
    const bool want = aidOn(Aid::ClueBar) && (PuzzleMode == Solving || PuzzleMode == Deleted);
    ShiftForBar(want);
    UpdateBar();
}

// The bar takes a row above the strip: the strip and the tool panel move down
// by its height, the clue list gives up as many whole lines and the panel's
// foot moves up with the panel's bottom. Off again, everything goes back.
void SolvingKit::ShiftForBar(bool on)
{
    const bool shifted = !unshifted_.isEmpty();
    if (on == shifted)
        return;
    if (!on) {
        for (const auto& [w, rect] : unshifted_)
            if (w)
                w->setGeometry(rect);
        unshifted_.clear();
        ClueBar->hide();
        aids_.SolvingTimerUpdate();
        return;
    }
    QWidget* tools = views_.toolPanel;
    QListWidget* list = views_.clueList();
    const int d = barHeight() + 3;
    const auto keep = [this](QWidget* w) { unshifted_.append({QPointer<QWidget>(w), w->geometry()}); };
    ClueBar->setGeometry(stripPanel_->x(), stripPanel_->y(), stripPanel_->width(), barHeight());
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(11, barHeight() * 3 / 5));
    f.setBold(true);
    ClueBar->setFont(f);
    keep(stripPanel_);
    stripPanel_->move(stripPanel_->x(), stripPanel_->y() + d);
    const int listBottom = list->y() + list->height();
    for (QObject* o : tools->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == list || w->isWindow() || w->y() < listBottom)
            continue;
        keep(w);
        w->move(w->x(), w->y() - d);
    }
    keep(list);
    const int line = list->count() > 0 ? std::max(1, list->visualItemRect(list->item(0)).height())
                                       : QFontMetrics(list->font()).height();
    list->resize(list->width(), std::max(line, list->height() - (d + line - 1) / line * line));
    keep(tools);
    tools->setGeometry(tools->x(), tools->y() + d, tools->width(), tools->height() - d);
    ClueBar->show();
    ClueBar->raise();
    aids_.SolvingTimerUpdate();
}

// The clue answer window's place.

void SolvingKit::followClueWindow(int)
{
    TSolveWindow* window = views_.solveWindow();
    if (!window)
        return;
    if (aidOn(Aid::ClueWindowBeside)) {
        // Below the grid and the strip, at the right, where no cell of the grid lies.
        const QWidget* tools = views_.toolPanel;
        const QPoint topLeft = tools->mapToGlobal(QPoint(0, 0));
        window->move(std::max(0, topLeft.x() + tools->width() - window->width() - 8), topLeft.y() + 4);
        windowMoved_ = true;
    } else if (windowMoved_) {
        window->FormCreate();
        windowMoved_ = false;
    }
    UpdateBar();
}

// Pause, the timer and the pencil.

void SolvingKit::Pause1Click()
{
    if (solvingPaused) {
        Resume();
        return;
    }
    if (!solving() || !aidOn(Aid::Pause))
        return;
    solvingPaused = true;
    aids_.SolvingTimerUpdate();
    // Covers over the grid, the strip, the bar and the clue list: nothing of the puzzle shows.
    const auto cover = [this](QWidget* over, const QString& text) {
        if (!over || !over->isVisible())
            return;
        auto* c = new QLabel(text, over->parentWidget());
        c->setObjectName(QStringLiteral("PauseCover"));
        c->setAlignment(Qt::AlignCenter);
        c->setAutoFillBackground(true);
        QPalette pal = c->palette();
        pal.setColor(QPalette::Window, ScreenColours::Surround);
        pal.setColor(QPalette::WindowText, ScreenColours::Letter);
        c->setPalette(pal);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(std::max(14, cellSize * 2 / 3));
        f.setBold(true);
        c->setFont(f);
        c->setGeometry(over->geometry());
        c->installEventFilter(this);
        c->show();
        c->raise();
        covers_ << c;
    };
    cover(views_.grid, QStringLiteral("Paused: press a key or click to go on"));
    cover(stripPanel_, {});
    cover(ClueBar, {});
    cover(views_.clueList(), {});
}

void SolvingKit::Resume()
{
    if (!solvingPaused)
        return;
    solvingPaused = false;
    for (const QPointer<QWidget>& c : covers_)
        if (c)
            c->deleteLater();
    for (const QPointer<QWidget>& c : covers_)
        if (c)
            c->hide();
    covers_.clear();
    aids_.SolvingTimerUpdate();
}

bool SolvingKit::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && solvingPaused && watched->objectName() == QLatin1String("PauseCover")) {
        guardEvent([this] { Resume(); });
        return true;
    }
    return QObject::eventFilter(watched, e);
}

void SolvingKit::HideTimer1Click()
{
    timerHidden = aidOn(Aid::Pause) && HideTimer1->isChecked();
    aids_.SolvingTimerUpdate();
}

void SolvingKit::Pencil1Click()
{
    // The check mark says which it is; typing follows it.
}

bool SolvingKit::pencilOn() const
{
    return aidOn(Aid::Pencil) && Pencil1->isChecked();
}
