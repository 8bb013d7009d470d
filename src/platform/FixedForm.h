#pragma once
#include <QFont>
#include <QSize>
#include <QString>

class QWidget;

// The set-up the program's fixed-size modal forms share.

// A face at a size in pixels: the forms are laid out in pixels.
QFont pixelFont(const QString& face, int px, bool bold);

enum class CloseBox { No, Yes };

// Name, caption and size of the form, with a title bar kept on top: with the
// system menu and close box, or with none, so that only its buttons close it.
void setUpFixedForm(QWidget& form, const QString& name, const QString& caption, QSize size, CloseBox closeBox);
// The silver face of the classic dialogs.
void paintSilver(QWidget& form);
// Centred on the primary screen, when there is one.
void centreOnScreen(QWidget& form);
