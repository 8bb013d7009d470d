/*
 * Turns the typed install directory into a full path or a refusal, and makes folders one level at
 * a time. The character check comes last, so it also covers the home or current folder put in
 * front.
 */
#include "TargetDirectory.h"

#include <QDir>
#include <QFileInfo>

namespace plxsetup {

QString defaultTargetText(const QString& home)
{
    const QString full = home + QLatin1String("/PLXWDEMO");
    // "/PLXWDEMO" takes 9 of the 63 characters, so a home path of up to 54 is shown in full.
    return full.size() <= targetTextLimit ? full : QStringLiteral("~/PLXWDEMO");
}

TargetDirectory targetFromText(const QString& text, const QString& home, const QString& currentDirectory)
{
    QString target = text.left(targetTextLimit);
    // A name such as ~games is not expanded and counts as relative.
    if (target == QLatin1String("~") || target.startsWith(QLatin1String("~/")))
        target = home + target.mid(1);
    if (!target.isEmpty() && target.endsWith(QLatin1Char('/')))
        target.chop(1);
    if (target.isEmpty())
        return {{}, QStringLiteral("Please type the directory to install to.")};
    if (QDir::isRelativePath(target))
        target = currentDirectory + QLatin1Char('/') + target;

    // The path goes into a bracketed, comma-separated command that the menu
    // server parses: these characters would let it say something else.
    for (const QChar c : target) {
        if (QStringView(u"[](),\"").contains(c))
            return {{},
                    QStringLiteral("The directory name cannot contain any of the "
                                   "characters [ ] ( ) , or \".\n")
                        + target};
    }
    return {target, {}};
}

QString puzzlesDirectoryOf(const QString& target)
{
    return target + QLatin1String("/puzzles");
}

bool createDirectory(const QString& path)
{
    if (path.isEmpty())
        return false;
    // mkdir() fails on a folder that exists, so isDir() decides then; a missing parent fails both.
    return QDir().mkdir(path) || QFileInfo(path).isDir();
}

}  // namespace plxsetup
