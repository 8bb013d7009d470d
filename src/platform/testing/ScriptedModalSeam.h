#pragma once
#include "platform/ModalSeam.h"
#include "platform/OpenDialog.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// A modal seam for tests: answers every wait from a script and records what
// the program asked.
class ScriptedModalSeam : public ModalSeam {
public:
    struct Message {
        QString text, caption;
        MsgIcon icon;
        MsgButtons buttons;
    };
    struct FileChoice {
        QString title, fileNameShown, filter, defaultExt, acceptLabel;
        bool hideReadOnly, fileMustExist;
    };

    std::vector<Message> messages;
    std::vector<FileChoice> fileChoices;
    std::vector<QString> formsShown;  // class names
    int printerSetups = 0;

    // Answers for the next message boxes; without one a box answers Ok, or
    // Cancel when it has no Ok button, and counts as unexpected.
    std::deque<ModalResult> answers;
    int unexpectedMessages = 0;
    // Runs while each message box is up, to look at the screen behind it.
    std::function<void(const Message&)> whileMessageShown;
    // Answers for the next file dialogs: a path, or nullopt for Cancel.
    std::deque<std::optional<QString>> files;
    // Runs while each file dialog is up, as the events a real one lets through.
    std::function<void(const FileChoice&)> whileFileDialogShown;
    // Scripts for the next forms shown: each acts on the form and sets its result.
    std::deque<std::function<void(Form&)>> forms;
    bool printerSetupAccepted = false;

    ModalResult messageBox(const QString& text, const QString& caption, MsgIcon icon,
                           MsgButtons buttons) override;
    bool runOpenDialog(OpenDialog& dialog) override;
    bool runPrinterSetup(Printer& printer) override;
    ModalResult showModal(Form& form) override;

    QStringList messageTexts() const;
    void clear();
};

// Installs a fresh scripted seam for the lifetime of the object.
class ScopedScriptedSeam {
public:
    ScopedScriptedSeam();
    ~ScopedScriptedSeam();
    ScriptedModalSeam& operator*() { return *seam_; }
    ScriptedModalSeam* operator->() { return seam_; }

private:
    ScriptedModalSeam* seam_;
    std::unique_ptr<ModalSeam> previous_;
};
