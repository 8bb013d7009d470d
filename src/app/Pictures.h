#pragma once
#include <QPixmap>
#include <QSize>

// The program's own pictures, drawn rather than stored.
QPixmap programIcon();
QPixmap logoPicture(QSize size);

// The up picture of a tool button, by the button's name ("AcrosticBtn", ...).
QPixmap toolButtonGlyph(const QString& button);
