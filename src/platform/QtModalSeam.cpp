#include "ModalSeam.h"
#include "OpenDialog.h"
#include "Printer.h"
#include "PrinterSetup.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

namespace {

// The file dialog, taking a typed full path of an existing file as it is:
// Enter opens that file whatever the list or the completer have selected.
class PuzzleFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    QString chosen() const { return typed_.isEmpty() ? selectedFiles().value(0) : typed_; }

    void accept() override
    {
        typed_.clear();
        const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString text = edit ? edit->text() : QString();
        if (QDir::isAbsolutePath(text) && QFileInfo(text).isFile()) {
            typed_ = QDir::cleanPath(text);
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }

private:
    QString typed_;
};

// Names the program's own files in the type column; left to itself the
// dialog guesses from their content and calls a puzzle an image.
class PuzzleFileTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (info.isFile() && info.suffix().compare(QStringLiteral("PLX"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Puzzle");
        if (info.isFile() && info.suffix().compare(QStringLiteral("PL!"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Removed puzzle");
        return QFileIconProvider::type(info);
    }
};

// Big enough that the name, size, type and date columns read whole.
void sizeForColumns(QFileDialog& dlg)
{
    dlg.setViewMode(QFileDialog::Detail);
    QSize size(860, 520);
    if (const QScreen* screen = dlg.screen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    dlg.resize(size);
    if (auto* view = dlg.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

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
        // Made first so that it outlives the dialog that uses it.
        PuzzleFileTypes types;
        PuzzleFileDialog dlg(qApp->activeWindow(), d.title);
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setIconProvider(&types);
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(d.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // Puzzle files are listed whatever the case of their extension.
        QStringList patterns;
        for (const QString& s : d.filterSuffixes())
            patterns << "*." + s.toUpper() << "*." + s.toLower();
        dlg.setNameFilter(d.filter.section('|', 0, 0).section('(', 0, 0) + " (" + patterns.join(' ') + ")");
        dlg.setDefaultSuffix(d.defaultExt);
        if (!d.acceptLabel.isEmpty())
            dlg.setLabelText(QFileDialog::Accept, d.acceptLabel);
        sizeForColumns(dlg);
        // The folder of the name shown, else the one last chosen in, else the
        // current folder, as the Windows dialog did by changing the current folder.
        const QFileInfo current(d.fileName());
        if (current.isAbsolute() && current.dir().exists())
            dlg.setDirectory(current.dir());
        else if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir())
            dlg.setDirectory(lastFolder_);
        else
            dlg.setDirectory(QDir::currentPath());
        if (!current.fileName().contains('*'))
            dlg.selectFile(current.fileName());
        // Typing goes to the name field at once, also where no window manager
        // hands out the focus: without it the dialog overwrites what is typed
        // with the names it selects in its list.
        QTimer::singleShot(0, &dlg, [&dlg] {
            dlg.activateWindow();
            if (auto* edit = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setFocus();
        });
        while (dlg.exec() == QDialog::Accepted) {
            const QString chosen = dlg.chosen();
            if (OpenDialog::fits(chosen)) {
                d.setFileName(chosen);
                lastFolder_ = QFileInfo(chosen).absolutePath();
                return true;
            }
            QMessageBox::warning(&dlg, d.title, OpenDialog::tooLongMessage());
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

private:
    QString lastFolder_;
};

} // namespace

std::unique_ptr<ModalSeam> makeQtModalSeam()
{
    return std::make_unique<QtModalSeam>();
}
