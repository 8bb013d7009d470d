#pragma once
#include <QDialog>
#include <QString>
#include <memory>

enum class MsgIcon { None, Stop, Question, Warning, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class ModalResult { None, Ok, Cancel, Yes, No, Clear, Delete };

class Form;
class OpenDialog;
class Printer;

// Every place where the program waits for a person goes through this seam.
// The real seam shows Qt dialogs; tests install one that answers from a script.
class ModalSeam {
public:
    virtual ~ModalSeam() = default;
    virtual ModalResult messageBox(const QString& text, const QString& caption, MsgIcon icon,
                                   MsgButtons buttons) = 0;
    // Lets the person choose a file; returns false when cancelled. On true the
    // dialog's file name holds the full path of the chosen file.
    virtual bool runOpenDialog(OpenDialog& dialog) = 0;
    // The printer set-up dialog over the program's printer object.
    virtual bool runPrinterSetup(Printer& printer) = 0;
    // Runs a form modally until something sets its modal result.
    virtual ModalResult showModal(Form& form) = 0;
};

ModalSeam& modalSeam();
// Installs a seam (tests do, before any window is made); returns the previous one.
std::unique_ptr<ModalSeam> installModalSeam(std::unique_ptr<ModalSeam> seam);

// A dialog window of the program, shown through ShowModal.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Calls FormShow, then waits through the modal seam until the form closes.
    ModalResult ShowModal();
    ModalResult modalResult() const { return modalResult_; }
    // Ends the modal wait with the given result.
    void setModalResult(ModalResult result);

protected:
    virtual void FormShow() {}
    void reject() override;

private:
    ModalResult modalResult_ = ModalResult::None;
};

// The real seam over Qt's dialogs.
std::unique_ptr<ModalSeam> makeQtModalSeam();
