#pragma once
#include "AnswerStates.h"

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>

// The controls of the construction assistant, made alike (one font, tight
// margins, lists that take what height there is), and the look of an answer
// in its list of answers.
namespace assistant {

QFont arial(int pixels, bool bold = false);
// A titled box with a column layout.
QGroupBox* group(const QString& title, QWidget* parent);
QLabel* label(const QString& name, QWidget* parent);
QListWidget* list(const QString& name, QWidget* parent);
QPushButton* button(const QString& name, const QString& caption, QWidget* parent);

// How an answer's state shows in the list of answers.
struct StateLook {
    const char* mark;
    QColor colour;
    const char* tip;
};
StateLook lookOf(AnswerState s);

} // namespace assistant
