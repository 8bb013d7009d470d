#pragma once
#include <QPixmap>
#include <QSize>

// The program's own pictures, drawn rather than stored.
QPixmap programIcon();
QPixmap logoPicture(QSize size);
