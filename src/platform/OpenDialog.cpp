/*
 * Runs the file dialog through the modal seam and compares the chosen suffix with the default one.
 */
#include "OpenDialog.h"
#include "ModalSeam.h"

#include <QFileInfo>
#include <QStringList>

QString OpenDialog::tooLongMessage()
{
    return QStringLiteral("The path of that file is longer than %1 characters. "
                          "Please choose a file in a shorter folder path.")
        .arg(kMaxFileName);
}

bool OpenDialog::Execute()
{
    // Cleared first, so that a cancelled run does not keep the answer of an earlier one.
    extensionDifferent_ = false;
    if (!modalSeam().runOpenDialog(*this))
        return false;
    const QString suffix = QFileInfo(fileName_).suffix();
    extensionDifferent_ = suffix.compare(defaultExt, Qt::CaseInsensitive) != 0;
    return true;
}

QStringList OpenDialog::filterSuffixes() const
{
    QStringList out;
    // The patterns stand after the first bar: "Puzzles|*.PLX; *.TXT" gives PLX and TXT, and a
    // pattern not starting with "*." is skipped.
    const QString patterns = filter.section('|', 1, 1);
    for (const QString& p : patterns.split(';', Qt::SkipEmptyParts)) {
        const QString t = p.trimmed();
        if (t.startsWith(QLatin1String("*.")))
            out << t.mid(2);
    }
    return out;
}
