#pragma once
#include <QObject>
#include <QSize>
#include <QString>
#include <vector>

class QGridLayout;
class QGroupBox;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class QWidget;

// How the construction assistant's boxes stand in the panel. Where the
// panel has room, in four columns: the answers; the letter pool over the
// autofill; the words for the active clue; the health check over the
// definition ideas. On a small screen the answers keep their column and the
// other boxes become tabs beside it, so that every control is in reach
// without scrolling. Either way each column's width is a share of the
// panel's, never what its content asks for: a fill's long answers scroll in
// their list rather than push the other columns off. The panel scrolls only
// where even its smallest arrangement is too big for it.
class AssistantArrangement : public QObject {
    Q_OBJECT
public:
    struct Boxes {
        QGroupBox *answers, *pool, *fill, *words, *health, *definitions;
        QToolButton* close;
        // The autofill's buttons and the grid they stand in: two rows in a
        // column, one row in a tab.
        QGridLayout* buttonGrid;
        std::vector<QPushButton*> buttons;
    };
    // The boxes go into area, a widget of the content that scroll shows in
    // the panel; the panel's size decides which arrangement they take,
    // again whenever it changes.
    AssistantArrangement(QWidget* panel, QScrollArea* scroll, QWidget* area, const Boxes& boxes);

    // A panel narrower or lower than this has the boxes in tabs.
    static QSize compactBelow() { return {700, 200}; }
    // In tabs: the autofill's tab comes to the front (a search starts).
    void showFill();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void arrange(bool compact);
    void fitContent();
    void placeButtons(int perRow);
    std::vector<QGroupBox*> groups() const;

    QWidget* panel_;
    QScrollArea* scroll_;
    // The scroll area's viewport and content, kept so that an event met while
    // the panel is being taken down never asks the half-destroyed scroll area.
    QWidget* viewport_;
    QWidget* content_;
    QWidget* area_;
    Boxes boxes_;
    std::vector<QString> titles_;  // of groups(), which a box alone on a tab gives up
    QTabWidget* tabs_ = nullptr;
    bool compact_ = false;
    bool arranged_ = false;
};
