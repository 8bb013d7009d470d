/*
 * Shows a message in a modal Qt box and returns once the box is closed; an icon kind other than
 * Stop or Exclamation gives a box without an icon.
 */
#include "MessageSeam.h"

#include <QMessageBox>

namespace plxsetup {

void QtMessageSeam::messageBox(const QString& text, const QString& caption, Icon icon)
{
    const QMessageBox::Icon shown = icon == Icon::Stop          ? QMessageBox::Critical
                                    : icon == Icon::Exclamation ? QMessageBox::Warning
                                                                : QMessageBox::NoIcon;
    QMessageBox box(shown, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace plxsetup
