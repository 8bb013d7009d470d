/*
 * Finds plug-in modules by base name and keeps their root objects for the life of the process. A
 * request goes to the cache first, then through the folders in order until one file loads.
 * Failures are not cached, so a later call searches again.
 */
#include "BackEndModule.h"

#include "Program.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>
#include <optional>

namespace {

// Unset means the default folders; a list that was set replaces them, even when empty.
std::optional<QStringList>& chosenFolders()
{
    static std::optional<QStringList> folders;
    return folders;
}

QHash<QString, QObject*>& loaded()
{
    static QHash<QString, QObject*> modules;
    return modules;
}

} // namespace

void setBackEndFolders(const QStringList& folders)
{
    chosenFolders() = folders;
}

QStringList backEndFolders()
{
    if (chosenFolders())
        return *chosenFolders();
    QStringList folders;
    if (!program().path.isEmpty())
        folders << QFileInfo(program().path).absolutePath();
    // applicationDirPath needs an application object, so the folder is left out until one exists.
    if (QCoreApplication::instance()) {
        const QString own = QCoreApplication::applicationDirPath();
        if (!folders.contains(own))
            folders << own;
    }
    return folders;
}

QObject* loadBackEndModule(const QString& baseName, QString* error)
{
    if (QObject* root = loaded().value(baseName))
        return root;
    QString reason = QStringLiteral("%1 was not found").arg(baseName);
    for (const QString& folder : backEndFolders()) {
        const QString file = folder + QLatin1Char('/') + baseName + QStringLiteral(".so");
        if (!QFileInfo(file).isFile())
            continue;
        QPluginLoader loader(file);
        if (QObject* root = loader.instance()) {
            // The loader's destructor does not unload the library, so the cached root outlives
            // this scope.
            loaded().insert(baseName, root);
            return root;
        }
        // The search goes on after a failed load; the last load error is reported, and folders
        // without the file do not overwrite it.
        reason = loader.errorString();
    }
    if (error)
        *error = reason;
    return nullptr;
}
