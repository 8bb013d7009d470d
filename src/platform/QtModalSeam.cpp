#include "ModalSeam.h"
#include "OpenDialog.h"
#include "Printer.h"
#include "PrinterSetup.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

class QtModalSeam : public ModalSeam {
public:
    ModalResult messageBox(const QString& text, const QString& caption, MsgIcon icon,
                           MsgButtons buttons) override
    {
        QMessageBox box(qApp->activeWindow());
        box.setWindowTitle(caption);
        box.setText(text);
        switch (icon) {
        case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::None: break;
        }
        switch (buttons) {
        case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        }
        switch (box.exec()) {
        case QMessageBox::Ok: return ModalResult::Ok;
        case QMessageBox::Yes: return ModalResult::Yes;
        case QMessageBox::No: return ModalResult::No;
        default: return ModalResult::Cancel;
        }
    }

    bool runOpenDialog(OpenDialog& d) override
    {
        QFileDialog dlg(qApp->activeWindow(), d.title);
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(d.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // Puzzle files are listed whatever the case of their extension.
        QStringList patterns;
        for (const QString& s : d.filterSuffixes())
            patterns << "*." + s.toUpper() << "*." + s.toLower();
        dlg.setNameFilter(d.filter.section('|', 0, 0).section('(', 0, 0) + " (" + patterns.join(' ') + ")");
        dlg.setDefaultSuffix(d.defaultExt);
        const QFileInfo current(d.fileName());
        if (current.isAbsolute() && current.dir().exists())
            dlg.setDirectory(current.dir());
        if (!current.fileName().contains('*'))
            dlg.selectFile(current.fileName());
        while (dlg.exec() == QDialog::Accepted) {
            const QString chosen = dlg.selectedFiles().value(0);
            if (chosen.size() <= OpenDialog::kMaxFileName) {
                d.setFileName(chosen);
                return true;
            }
            QMessageBox::warning(&dlg, d.title,
                                 QStringLiteral("The path of that file is longer than %1 characters. "
                                                "Please choose a file in a shorter folder path.")
                                     .arg(OpenDialog::kMaxFileName));
        }
        return false;
    }

    bool runPrinterSetup(Printer& printer) override
    {
        TPrinterSetup dlg(printer, qApp->activeWindow());
        return dlg.ShowModal() == ModalResult::Ok;
    }

    ModalResult showModal(Form& form) override
    {
        form.exec();
        return form.modalResult();
    }
};

} // namespace

std::unique_ptr<ModalSeam> makeQtModalSeam()
{
    return std::make_unique<QtModalSeam>();
}
