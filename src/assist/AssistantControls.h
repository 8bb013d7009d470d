#pragma once
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>

// The controls of the construction assistant, made alike: one font, tight
// margins, lists that take what height there is.
namespace assistant {

QFont arial(int pixels, bool bold = false);
// A titled box with a column layout.
QGroupBox* group(const QString& title, QWidget* parent);
QLabel* label(const QString& name, QWidget* parent);
QListWidget* list(const QString& name, QWidget* parent);
QPushButton* button(const QString& name, const QString& caption, QWidget* parent);

} // namespace assistant
