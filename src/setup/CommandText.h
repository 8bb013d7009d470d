#pragma once

#include <QByteArray>
#include <QString>

namespace plxsetup {

inline constexpr char groupName[] = "Plxwdemo";
inline constexpr char itemName[] = "Palimphrase Demo";

// The menu command: make the group, show it, and add one item that runs the
// installed program (which is also its icon file) in the puzzles folder.
QByteArray commandText(const QString& programPath, const QString& puzzlesDirectory);

}  // namespace plxsetup
