/*
 * Message boxes, file dialogs and forms are recorded first, then answered from the front of queues
 * the test fills, so nothing waits for a user. An empty queue gives a default answer. The scoped
 * object installs such a seam and puts the previous one back when destroyed.
 */
#include "ScriptedModalSeam.h"

#include <QMetaObject>

ModalResult ScriptedModalSeam::messageBox(const QString& text, const QString& caption, MsgIcon icon,
                                          MsgButtons buttons)
{
    messages.push_back({text, caption, icon, buttons});
    if (whileMessageShown)
        whileMessageShown(messages.back());
    // Looked at after the hook has run, so the hook can still queue this box's answer.
    if (!answers.empty()) {
        const ModalResult r = answers.front();
        answers.pop_front();
        return r;
    }
    ++unexpectedMessages;
    return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? ModalResult::Ok : ModalResult::Cancel;
}

bool ScriptedModalSeam::runOpenDialog(OpenDialog& d)
{
    fileChoices.push_back({d.title, d.fileName(), d.filter, d.defaultExt, d.acceptLabel, d.hideReadOnly, d.fileMustExist});
    if (whileFileDialogShown)
        whileFileDialogShown(fileChoices.back());
    if (files.empty())
        return false;
    const std::optional<QString> choice = files.front();
    files.pop_front();
    // A queued nullopt is used up as a Cancel; the dialog keeps its file name.
    if (!choice)
        return false;
    d.setFileName(*choice);
    return true;
}

bool ScriptedModalSeam::runPrinterSetup(Printer&)
{
    ++printerSetups;
    return printerSetupAccepted;
}

ModalResult ScriptedModalSeam::showModal(Form& form)
{
    formsShown.push_back(QString::fromLatin1(form.metaObject()->className()));
    if (forms.empty())
        return ModalResult::Cancel;
    const auto script = forms.front();
    // Removed before it runs, so a form shown by the script takes the next one.
    forms.pop_front();
    script(form);
    return form.modalResult() == ModalResult::None ? ModalResult::Cancel : form.modalResult();
}

QStringList ScriptedModalSeam::messageTexts() const
{
    QStringList out;
    for (const Message& m : messages)
        out << m.text;
    return out;
}

// Drops the hooks and unused answers along with the records.
void ScriptedModalSeam::clear()
{
    *this = ScriptedModalSeam();
}

ScopedScriptedSeam::ScopedScriptedSeam()
{
    auto seam = std::make_unique<ScriptedModalSeam>();
    // The raw pointer is taken before the move empties the owning one.
    seam_ = seam.get();
    previous_ = installModalSeam(std::move(seam));
}

ScopedScriptedSeam::~ScopedScriptedSeam()
{
    installModalSeam(std::move(previous_));
}
