#pragma once
// "Settings.txt": the user's settings, read at start-up and written at quit.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "engine/globals/shortcut_table.h"
#include "shell/files/ordered_json.h"
#include "shell/files/stored_file.h"

namespace Files {

inline const QString kSettingsFileName = QStringLiteral("Settings.txt");
inline const QString kSettingsSaveError = QStringLiteral("Error Saving 'Settings'");

// Stores the members of a settings object and then checks the separators, the format
// and the ranges. An absent member, or one of the wrong JSON type, leaves its setting.
void ApplySettingsObject(const QJsonObject& object);
// The settings as the file's compact JSON text.
QByteArray SettingsFileText();

// The four display settings a saved memory file shares with this file, under the same
// names: "ANGL", "FIXM", "DECS" and "NDIG", read with this file's checks (an angle mode
// the engine does not know is not taken, a format it does not know is "FIX", the two
// numbers are brought into their ranges); an absent member, or one of the wrong JSON
// type, leaves its setting.
void ApplyDisplaySettings(const QJsonObject& object);
// Adds them to object in that order.
void AddDisplaySettings(OrderedJsonObject& object);

// The shortcut table as "code=index" pieces joined by "//", in the table's order.
QString ShortcutTableText(const ShortcutTable& table);
// The table a shortcut text gives: pairs with a code above 0 that is not the space and
// an index 0..38, a later code replacing an earlier one in place. nullopt when a
// non-empty text holds no such pair; an empty text gives an empty table.
std::optional<ShortcutTable> ShortcutTableFromText(const QString& text);

// Start-up, after the factory settings: reads the file when it exists.
LoadOutcome LoadSettingsFile();
// Quit: writes the file; on failure returns the message to show.
std::optional<QString> SaveSettingsFile();

}  // namespace Files
