#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

// Back ends that start-up does not need (sounds, printing) live in modules of
// their own beside the program and are loaded the first time they are used,
// so that the program pays for neither until then.
//
// Finds "<baseName>.so" in the back-end folders (the program's own folder
// first) and returns its root object, or nullptr with the reason in *error.
// A module is loaded at most once; later calls return the same object.
QObject* loadBackEndModule(const QString& baseName, QString* error = nullptr);

// The folders searched, in order: by default the folder of the program file
// and the folder of the running executable. Tests point this at the build.
void setBackEndFolders(const QStringList& folders);
QStringList backEndFolders();

// The root object of a loaded module cast to the back end's interface
// (declared with Q_DECLARE_INTERFACE), or nullptr.
template <class Interface>
Interface* loadBackEnd(const QString& baseName, QString* error = nullptr)
{
    QObject* root = loadBackEndModule(baseName, error);
    if (!root)
        return nullptr;
    auto* backEnd = qobject_cast<Interface*>(root);
    if (!backEnd && error)
        *error = QStringLiteral("%1 is not the expected module").arg(baseName);
    return backEnd;
}
