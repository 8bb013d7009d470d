/*
 * Gives fixed-size forms their font, frame, background and position; centreOnScreen works from the
 * form's current size, so size the form first.
 */
#include "FixedForm.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

QFont pixelFont(const QString& face, int px, bool bold)
{
    QFont f(face);
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

void setUpFixedForm(QWidget& form, const QString& name, const QString& caption, QSize size, CloseBox closeBox)
{
    form.setObjectName(name);
    form.setWindowTitle(caption);
    // CustomizeWindowHint drops the default title bar hints, so a close box appears only if added
    // below.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;
    if (closeBox == CloseBox::Yes)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    form.setWindowFlags(flags);
    form.setFixedSize(size);
}

void paintSilver(QWidget& form)
{
    QPalette pal = form.palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    form.setPalette(pal);
    form.setAutoFillBackground(true);
}

void centreOnScreen(QWidget& form)
{
    // On a 1920x1080 screen at the origin, a 400x300 form moves to (959, 539) - (199, 149) = (760,
    // 390).
    if (const QScreen* s = QGuiApplication::primaryScreen())
        form.move(s->geometry().center() - form.rect().center());
}
