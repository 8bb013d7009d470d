/*
 * Joins the bracketed create, show and add-item commands into one UTF-8 block, in that order so
 * that the group exists before the item is added to it.
 */
#include "CommandText.h"

namespace plxsetup {

QByteArray commandText(const QString& programPath, const QString& puzzlesDirectory)
{
    const QString text = QLatin1String("[CreateGroup(") + QLatin1String(groupName) + QLatin1String(")][ShowGroup(")
                         + QLatin1String(groupName) + QLatin1String(",1)][AddItem(") + programPath + QLatin1Char(',')
                         + QLatin1String(itemName) + QLatin1Char(',') + programPath + QLatin1String(",0,40,15,")
                         + puzzlesDirectory + QLatin1String(")]");
    return text.toUtf8();
}

}  // namespace plxsetup
