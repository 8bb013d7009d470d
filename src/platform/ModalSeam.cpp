/*
 * One replaceable object answers the modal waits, and a form reaches it through ShowModal, which
 * returns what the seam reports.
 */
#include "ModalSeam.h"

namespace {
std::unique_ptr<ModalSeam>& currentSeam()
{
    static std::unique_ptr<ModalSeam> seam;
    return seam;
}
} // namespace

ModalSeam& modalSeam()
{
    auto& seam = currentSeam();
    if (!seam)
        seam = makeQtModalSeam();
    return *seam;
}

std::unique_ptr<ModalSeam> installModalSeam(std::unique_ptr<ModalSeam> seam)
{
    // After the swap the parameter holds the former seam, or null if none existed.
    std::swap(currentSeam(), seam);
    return seam;
}

Form::Form(QWidget* parent) : QDialog(parent) {}

ModalResult Form::ShowModal()
{
    modalResult_ = ModalResult::None;
    FormShow();
    return modalSeam().showModal(*this);
}

void Form::setModalResult(ModalResult result)
{
    modalResult_ = result;
    // A result set while the form is hidden is only stored. Yes, No, Clear and Delete all close as
    // Rejected, so modalResult_ tells them apart.
    if (result != ModalResult::None && isVisible())
        done(result == ModalResult::Ok ? QDialog::Accepted : QDialog::Rejected);
}

void Form::reject()
{
    // Escape and the window's close box both mean Cancel.
    modalResult_ = ModalResult::Cancel;
    QDialog::reject();
}
