#include "AssistantControls.h"

#include <QFontMetrics>
#include <QVBoxLayout>

namespace assistant {

QFont arial(int pixels, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QGroupBox* group(const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setFont(arial(12, true));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 2, 4, 3);
    layout->setSpacing(3);
    return box;
}

QLabel* label(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(arial(12));
    l->setWordWrap(true);
    return l;
}

QListWidget* list(const QString& name, QWidget* parent)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setFont(arial(12));
    // A list takes the height the panel has to give, three lines at least,
    // and scrolls; its wish for more must not push the labels out of sight.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    l->setMinimumSize(80, 3 * QFontMetrics(l->font()).height() + 2 * l->frameWidth());
    return l;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(arial(12));
    // Keys typed into the grid reach every focused control too: a space must
    // never press one of these. Their Alt letters reach them instead.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

StateLook lookOf(AnswerState s)
{
    switch (s) {
    case AnswerState::FirstLetterOnly:
        return {"", QColor(128, 128, 128), "Only its first letter"};
    case AnswerState::InProgress:
        return {"\u2026", QColor(0, 0, 128), "In progress: words of the list begin with it"};
    case AnswerState::Word:
        return {" \u2713", QColor(0, 112, 0), "A word of the list"};
    case AnswerState::NotInList:
        return {" \u2717", QColor(176, 0, 0), "Not a word of the list, and no word of the list begins with it"};
    }
    return {"", QColor(0, 0, 0), ""};
}

} // namespace assistant
