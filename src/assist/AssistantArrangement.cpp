/*
 * Moves one set of boxes between two layouts, columns and tabs, as the panel's size changes. The
 * event filter drives everything: a resize of the panel picks the layout, while a resize of the
 * viewport or a layout request from the content sets the content's size. The boxes are never
 * rebuilt; a switch hands them back to the area, drops the old layout and tabs, and places them
 * anew. Titles are saved once at the start, because the tabs blank them.
 */
#include "AssistantArrangement.h"
#include "AssistantControls.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The columns' shares of the width: answers, pool and autofill, words,
// health and definitions; in tabs, the answers against the tabs.
constexpr int kAnswerShare = 5, kFillShare = 4, kWordShare = 3, kCheckShare = 4;
constexpr int kCompactAnswerShare = 2, kTabShare = 3;

} // namespace

AssistantArrangement::AssistantArrangement(QWidget* panel, QScrollArea* scroll, QWidget* area, const Boxes& boxes)
    : QObject(panel), panel_(panel), scroll_(scroll), viewport_(scroll->viewport()), content_(scroll->widget()),
      area_(area), boxes_(boxes)
{
    // Read before the first arrange, while the boxes still have their titles, and in the order of
    // groups().
    for (QGroupBox* g : groups())
        titles_.push_back(g->title());
    panel_->installEventFilter(this);
    viewport_->installEventFilter(this);
    content_->installEventFilter(this);
    arrange(false);
}

bool AssistantArrangement::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == panel_ && e->type() == QEvent::Resize) {
        // Either side too small is enough: 900 by 180 gives tabs, while exactly 700 by 200 keeps
        // the columns.
        const QSize below = compactBelow();
        arrange(panel_->width() < below.width() || panel_->height() < below.height());
    }
    if ((watched == viewport_ && e->type() == QEvent::Resize)
        || (watched == content_ && e->type() == QEvent::LayoutRequest))
        fitContent();
    return QObject::eventFilter(watched, e);
}

// The content takes the panel's size, or its smallest size where that is
// more. A scroll area that sized it itself would go by the height its
// wrapped labels would like, not the least they need, and scroll early.
void AssistantArrangement::fitContent()
{
    QWidget* content = scroll_->widget();
    // The size without scroll bars, so the result does not depend on whether a bar is showing now.
    QSize view = scroll_->maximumViewportSize();
    const QSize least = content->minimumSizeHint();
    // Height first, since a vertical bar takes width and may make a horizontal one needed: with a
    // view of 800 by 300, a least size of 790 by 400 and bars of 15, the width left is 785, so
    // both bars count.
    if (least.height() > view.height())
        view.rwidth() -= scroll_->verticalScrollBar()->sizeHint().width();
    if (least.width() > view.width())
        view.rheight() -= scroll_->horizontalScrollBar()->sizeHint().height();
    const QSize size = view.expandedTo(least);
    if (content->size() != size)
        content->resize(size);
}

std::vector<QGroupBox*> AssistantArrangement::groups() const
{
    // arrange() matches titles_ to this list by index, so the order must stay fixed.
    return {boxes_.answers, boxes_.pool, boxes_.fill, boxes_.words, boxes_.health, boxes_.definitions};
}

void AssistantArrangement::showFill()
{
    // In columns tabs_ is null and there is nothing to bring forward.
    if (tabs_)
        tabs_->setCurrentIndex(0);
}

void AssistantArrangement::placeButtons(int perRow)
{
    for (QPushButton* b : boxes_.buttons)
        boxes_.buttonGrid->removeWidget(b);
    // With two per row, the button at index 3 goes to row 1, column 1. With no buttons the loop
    // never divides, so a perRow of 0 does no harm.
    for (std::size_t i = 0; i < boxes_.buttons.size(); ++i)
        boxes_.buttonGrid->addWidget(boxes_.buttons[i], int(i) / perRow, int(i) % perRow);
}

void AssistantArrangement::arrange(bool compact)
{
    // compact_ starts false, so arranged_ is what lets the constructor's first call through.
    if (arranged_ && compact == compact_)
        return;
    arranged_ = true;
    compact_ = compact;
    // The boxes leave whatever held them (a tab's page, a column's layout)
    // before it goes; a widget given a new parent hides until shown again.
    if (tabs_)
        tabs_->setCornerWidget(nullptr, Qt::TopRightCorner);
    const std::vector<QWidget*> all{boxes_.answers, boxes_.pool,   boxes_.fill, boxes_.words,
                                    boxes_.health,  boxes_.definitions, boxes_.close};
    for (QWidget* w : all)
        w->setParent(area_);
    // A widget takes a new layout only once its old one is gone. Deleting a layout leaves its
    // widgets alive, but deleting the tabs would take any box still inside.
    delete area_->layout();
    delete tabs_;
    tabs_ = nullptr;

    for (std::size_t i = 0; i < titles_.size(); ++i)
        groups()[i]->setTitle(titles_[i]);

    auto* row = new QHBoxLayout(area_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    if (!compact) {
        row->addWidget(boxes_.answers, kAnswerShare);
        auto* middle = new QVBoxLayout;
        middle->setSpacing(3);
        middle->addWidget(boxes_.pool);
        middle->addWidget(boxes_.fill, 1);
        row->addLayout(middle, kFillShare);
        row->addWidget(boxes_.words, kWordShare);
        auto* right = new QVBoxLayout;
        right->setSpacing(3);
        auto* healthRow = new QHBoxLayout;
        healthRow->setSpacing(2);
        healthRow->addWidget(boxes_.health, 1);
        healthRow->addWidget(boxes_.close, 0, Qt::AlignTop);
        right->addLayout(healthRow, 1);
        right->addWidget(boxes_.definitions, 1);
        row->addLayout(right, kCheckShare);
        placeButtons(2);
    } else {
        row->addWidget(boxes_.answers, kCompactAnswerShare);
        tabs_ = new QTabWidget(area_);
        tabs_->setObjectName(QStringLiteral("AssistantTabs"));
        tabs_->setFont(assistant::arial(12));
        tabs_->setDocumentMode(true);
        // A box alone on its tab leaves its title to the tab, for the height.
        auto page = [this](const QString& title, std::initializer_list<QGroupBox*> boxes) {
            auto* p = new QWidget(tabs_);
            auto* column = new QVBoxLayout(p);
            column->setContentsMargins(0, 2, 0, 0);
            column->setSpacing(3);
            for (QGroupBox* b : boxes) {
                if (b != boxes_.pool)
                    b->setTitle(QString());
                column->addWidget(b, b == boxes_.pool ? 0 : 1);
            }
            tabs_->addTab(p, title);
        };
        // This page must be added first: showFill() selects index 0.
        page(QStringLiteral("Autofill"), {boxes_.pool, boxes_.fill});
        page(QStringLiteral("Words"), {boxes_.words});
        page(QStringLiteral("Health check"), {boxes_.health});
        page(QStringLiteral("Definition ideas"), {boxes_.definitions});
        tabs_->setCornerWidget(boxes_.close, Qt::TopRightCorner);
        row->addWidget(tabs_, kTabShare);
        placeButtons(int(boxes_.buttons.size()));
    }
    for (QWidget* w : all)
        w->show();
}
