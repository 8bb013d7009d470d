/*
 * Gives each settings name one spelling for readers and writers alike, as inline constants that
 * the whole program shares. Changing a text here makes values already stored under the old name
 * unreachable.
 */
#pragma once
#include <QString>

// Sections and keys of the settings file.
namespace SettingsKeys {
inline const QString DeskTop = QStringLiteral("DeskTop");
inline const QString PalimpWin = QStringLiteral("PalimpWin");
inline const QString PalimpxWin = QStringLiteral("PalimpxWin");

inline const QString ActivePlx = QStringLiteral("ActivePlx");
inline const QString SoundCard = QStringLiteral("SoundCard");
inline const QString Name = QStringLiteral("Name");
inline const QString Add1 = QStringLiteral("Add1");
inline const QString Add2 = QStringLiteral("Add2");
inline const QString UserDic = QStringLiteral("UserDic");
inline const QString PageLength = QStringLiteral("PageLength");
inline const QString PrintTitle = QStringLiteral("PrintTitle");
inline const QString PrintOptions = QStringLiteral("PrintOptions");
} // namespace SettingsKeys
