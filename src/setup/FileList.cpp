/*
 * Decides how many entries from the front of the list are installed, and which names go to the
 * puzzles folder.
 */
#include "FileList.h"

namespace plxsetup {

int fileCount(bool withPuzzles)
{
    return withPuzzles ? int(fileList.size()) : programFiles;
}

bool goesToPuzzles(const QString& name)
{
    return name.contains(QLatin1String(".PLX"), Qt::CaseSensitive)
           || name.contains(QLatin1String(".bys"), Qt::CaseSensitive);
}

}  // namespace plxsetup
