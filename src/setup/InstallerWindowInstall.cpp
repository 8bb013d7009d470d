#include "InstallerWindow.h"

#include "CommandText.h"
#include "FileList.h"
#include "ReplacingFile.h"
#include "TargetDirectory.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace plxsetup {

namespace {

constexpr qint64 recordSize = 128;
constexpr qint64 blockSize = 1024;

// The installed program must stay runnable and every copy rewritable by the
// next install, even from a read-only medium.
QFileDevice::Permissions installedPermissions(const QFile& source)
{
    return source.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

bool sameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(b).canonicalFilePath();
    return !canonical.isEmpty() && QFileInfo(a).canonicalFilePath() == canonical;
}

// An installed settings file stays: it is the user's once installed. A link at
// its name is replaced like any other file of the install.
bool keepsInstalled(const QString& name, const QString& destination)
{
    const QFileInfo installed(destination);
    return name == QLatin1String(settingsFile) && !installed.isSymLink() && installed.isFile();
}

}  // namespace

void InstallerWindow::setupError(const QString& text)
{
    messages.messageBox(text, QStringLiteral("Setup Error"), MessageSeam::Icon::Stop);
    requestEnd(1);
}

void InstallerWindow::Install()
{
    // A second request while one runs (or while Program Manager has our
    // command) is ignored: the files must not be copied twice.
    if (copying || endRequested || pendingMessage == WM_DDE_EXECUTE)
        return;
    copying = true;
    struct CopyingFlag {
        bool& flag;
        ~CopyingFlag() { flag = false; }
    } copyingFlag{copying};

    // The folders, from what was typed.
    const TargetDirectory target = targetFromText(directoryEdit->text(), QDir::homePath(), currentDirectory);
    if (!target.refusal.isEmpty()) {
        messages.messageBox(target.refusal, QStringLiteral("Directory Error"), MessageSeam::Icon::Stop);
        return;
    }
    const QString targetDirectory = target.path;
    const QString puzzlesDirectory = puzzlesDirectoryOf(targetDirectory);

    // An existing target is fine; the puzzles folder shows its trouble
    // later, at the first file that goes there.
    if (!createDirectory(targetDirectory)) {
        messages.messageBox(QStringLiteral("Cannot Create Directory ") + targetDirectory,
                            QStringLiteral("Directory Error"), MessageSeam::Icon::Stop);
        requestEnd(1);
        return;
    }
    createDirectory(puzzlesDirectory);

    // The size pass, each file counted in whole records.
    const int count = fileCount(puzzlesCheck->isChecked());
    double total = 0;
    for (int i = 0; i < count; ++i) {
        QFile source;
        if (!openRegularSource(source, currentDirectory + QLatin1Char('/') + QLatin1String(fileList[i]))) {
            setupError(QStringLiteral("Source File Missing"));
            return;
        }
        total += double(source.size() / recordSize * recordSize);
    }

    // The copy pass.
    QByteArray buffer(blockSize, Qt::Uninitialized);
    double copied = 0;
    QString programPath;
    for (int i = 0; i < count; ++i) {
        const QString name = QLatin1String(fileList[i]);
        const QString folder = goesToPuzzles(name) ? puzzlesDirectory : targetDirectory;
        const QString destination = folder + QLatin1Char('/') + name;
        if (i == 0)
            programPath = destination;
        if (keepsInstalled(name, destination)) {
            copied += double(QFileInfo(currentDirectory + QLatin1Char('/') + name).size());
            showProgress(copied, total);
            continue;
        }
        if (!copyFile(name, destination, buffer, copied, total))
            return;
        if (endRequested)
            return;
    }

    // The whole bar, for whatever paints next.
    progressRect = fullProgressRect(unitSize);

    // The menu item; the rest happens when Program Manager acknowledges.
    if (serverWindow != 0 && pendingMessage == 0) {
        DdeMessage execute = makeDdeMessage(WM_DDE_EXECUTE, self);
        execute.commands = commandText(programPath, puzzlesDirectory);
        if (channel.post(serverWindow, execute))
            pendingMessage = WM_DDE_EXECUTE;
    }
}

bool InstallerWindow::copyFile(const QString& name, const QString& destinationPath, QByteArray& buffer, double& copied,
                               double total)
{
    const QString sourcePath = currentDirectory + QLatin1Char('/') + name;
    QFile source;
    if (!openRegularSource(source, sourcePath)) {
        setupError(QStringLiteral("Source File Missing"));
        return false;
    }
    fileNameText->setText(name);

    // Creating the destination would empty the source if they were one file.
    if (sameFile(sourcePath, destinationPath)) {
        setupError(QStringLiteral("Cannot install ") + destinationPath
                   + QStringLiteral(" over the file it is copied from."));
        return false;
    }
    // The copy is made beside the destination and renamed over it once
    // whole: a file we could not finish never looks installed, and a link
    // planted at the destination is replaced, not written through.
    if (QFileInfo(destinationPath).isDir()) {
        setupError(QStringLiteral("Bad Destination File"));
        return false;
    }
    ReplacingFile destination(destinationPath);
    if (!destination.open()) {
        setupError(QStringLiteral("Bad Destination File"));
        return false;
    }
    auto abandon = [&destination] { destination.cancel(); };
    auto finish = [&] {
        if (!destination.flush(installedPermissions(source))) {
            setupError(QStringLiteral("Blockwrite Corrupt"));
            return false;
        }
        if (!destination.commit()) {
            setupError(QStringLiteral("Bad Destination File"));
            return false;
        }
        return true;
    };
    qint64 read = 0;
    do {
        read = source.read(buffer.data(), blockSize);
        if (read < 0) {
            abandon();
            setupError(QStringLiteral("Blockread Corrupt"));
            return false;
        }
        copied += double(read);
        pumpMessages();
        if (read > 0 && !destination.write(buffer.constData(), read)) {
            abandon();
            setupError(QStringLiteral("Blockwrite Corrupt"));
            return false;
        }
        showProgress(copied, total);
        pumpMessages();
        if (endRequested) {
            if (!source.atEnd()) {
                abandon();
                return true;
            }
            return finish();
        }
    } while (read > 0);
    return finish();
}

void InstallerWindow::showProgress(double copied, double total)
{
    progressRect.left = progressRect.right;
    progressRect.right = progressRight(unitSize, copied, total);
    repaint(QRect(progressRect.left, progressRect.top, progressRect.right - progressRect.left,
                  progressRect.bottom - progressRect.top));
}

}  // namespace plxsetup
