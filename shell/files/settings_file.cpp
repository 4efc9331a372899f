/*
 * Converts between the settings globals and the JSON text of the settings file, and between the
 * shortcut table and its own text form. Tables of names, pointers and ranges drive both reading
 * and writing, so a setting listed there is handled in both directions. Reading skips members of
 * the wrong JSON type, then RunChecks brings the stored values into a valid state.
 * ApplyDisplaySettings and AddDisplaySettings handle the smaller set that saved memory files
 * carry, using the same helpers.
 */
#include "shell/files/settings_file.h"

#include <QStringView>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "shell/files/data_folder.h"
#include "shell/files/json_values.h"
#include "shell/files/ordered_json.h"

namespace Files {

namespace {
// Character codes go up to the last Unicode code point; nothing above can be typed.
constexpr std::int64_t kLastCode = 0x10FFFF;
// Inclusive, so a shortcut may name the indexes 0 to 38.
constexpr std::int64_t kLastKeyIndex = 38;
// ShortcutTableFromText drops a pair with this code.
constexpr std::int64_t kSpace = 32;

struct BoolMember {
    const char* name;
    // Points at the global itself, so reading through the table changes the setting directly.
    bool* property;
};

// In the order the file lists them.
const BoolMember kBoolMembers[] = {
    {"BCLK", &Settings_Vars::bClickSnd},   {"BEFX", &Settings_Vars::bEffSnd},
    {"FAST", &Settings_Vars::bFast},       {"HIGH", &Settings_Vars::bHilight},
    {"ONKEY", &Settings_Vars::bOnKeyQuit}, {"PRGIN", &Settings_Vars::bPrgIns},
    {"SPEAK", &Settings_Vars::bSpeak},     {"TRACE", &Settings_Vars::bTrace},
};

struct IntMember {
    const char* name;
    std::int64_t* property;
    // Both bounds are inclusive.
    std::int64_t low, high;
};

// The ranges are applied when a member is read and again in RunChecks, which also covers members
// the file lacks.
const IntMember kIntMembers[] = {
    {"VCLK", &Settings_Vars::iClickVol, 0, 100}, {"BRGH", &Settings_Vars::iDspBrth, 0, 9},
    {"VEFX", &Settings_Vars::iEffVol, 0, 100},   {"DECS", &Settings_Vars::nDecs, 0, 15},
    {"NDIG", &Settings_Vars::nDigits, 10, 16},
};

// Returns a reference into the table. An unknown name throws, and as the two constants below are
// set up before main, a misspelled one would end the program at start-up.
const IntMember& IntMemberNamed(std::string_view name) {
    for (const IntMember& member : kIntMembers)
        if (name == member.name) return member;
    throw std::logic_error("no such settings member");
}
// Refers to the table's entry instead of repeating it, so each range is written in one place.
const IntMember& kDecimals = IntMemberNamed("DECS");
const IntMember& kDigits = IntMemberNamed("NDIG");

// Leaves property alone and returns false when the member is missing or no string. The text is
// stored unchecked, so the callers run CheckFormat or RunChecks afterwards.
bool ReadText(const QJsonObject& object, const char* name, std::string& property) {
    const QJsonValue value = object.value(QLatin1String(name));
    if (!value.isString()) return false;
    property = value.toString().toStdString();
    return true;
}

void ReadInt(const QJsonObject& object, const IntMember& member) {
    // Clamped as a double first: a huge number must not be converted as it stands.
    const QJsonValue value = object.value(QLatin1String(member.name));
    // For "DECS", with its range of 0 to 15, 99.7 is stored as 15 and 2.9 as 2.
    if (value.isDouble()) *member.property = ClampTrunc(value.toDouble(), member.low, member.high);
}

// Only the three angle modes the engine knows are taken.
void ReadAngle(const QJsonObject& object) {
    const QJsonValue angle = object.value(QLatin1String("ANGL"));
    if (!angle.isString()) return;
    const QString mode = angle.toString();
    if (mode == QLatin1String("DEG") || mode == QLatin1String("RAD") ||
        mode == QLatin1String("GRAD"))
        Global_Variables::angMode = mode.toStdString();
}

// An unknown format becomes "FIX", whereas ReadAngle keeps the mode that was set before.
void CheckFormat() {
    using Settings_Vars::fixMode;
    if (fixMode != "ALL" && fixMode != "SCI" && fixMode != "ENG") fixMode = "FIX";
}

constexpr QLatin1String kSeparator("//");  // between two pairs

// Where the first separator in text begins, or -1. Found by its first slash, which costs
// far less than a search for the pair.
qsizetype SeparatorAt(QStringView text) {
    // In "a/b//c" the slash at 1 has no second one after it, so the search goes on from 2 and
    // returns 3.
    for (qsizetype at = text.indexOf(u'/'); at >= 0; at = text.indexOf(u'/', at + 1))
        if (text.sliced(at).startsWith(kSeparator)) return at;
    return -1;
}

void RunChecks() {
    using namespace Settings_Vars;
    if (decSep != "." && decSep != ",") decSep = ".";
    // The file does not hold this separator. It is derived from decSep, so the two always differ:
    // "," gives "." and "." gives ",".
    thSep = decSep != "." ? "." : ",";
    CheckFormat();
    for (const IntMember& member : kIntMembers)
        *member.property =
            ClampTrunc(static_cast<double>(*member.property), member.low, member.high);
}
}  // namespace

void ApplySettingsObject(const QJsonObject& object) {
    ReadAngle(object);
    for (const BoolMember& member : kBoolMembers) {
        const QJsonValue value = object.value(QLatin1String(member.name));
        if (value.isBool()) *member.property = value.toBool();
    }
    // The result can be ignored here, because RunChecks tests both texts whether or not they were
    // read.
    ReadText(object, "DSEP", Settings_Vars::decSep);
    ReadText(object, "FIXM", Settings_Vars::fixMode);
    for (const IntMember& member : kIntMembers) ReadInt(object, member);
    const QJsonValue scale = object.value(QLatin1String("WScale"));
    if (scale.isDouble()) Global_Variables::scrScale = scale.toDouble();
    const QJsonValue tape = object.value(QLatin1String("WTape"));
    if (tape.isBool()) Global_Variables::bWinTape = tape.toBool();
    const QJsonValue memory = object.value(QLatin1String("WStkFin"));
    if (memory.isBool()) Global_Variables::bWinMem = memory.toBool();

    // Has to follow the reads above, which store the separator and the format unchecked.
    RunChecks();

    const QJsonValue shortcuts = object.value(QLatin1String("KEQU"));
    if (shortcuts.isString()) {
        // A text without one usable pair gives nullopt and the present table stays; an empty text
        // gives an empty table, which replaces it.
        if (auto table = ShortcutTableFromText(shortcuts.toString()))
            Settings_Vars::keyAsciiEquiv = std::move(*table);
    }
}

QByteArray SettingsFileText() {
    OrderedJsonObject object;
    object.Add(QStringLiteral("ANGL"), QString::fromStdString(Global_Variables::angMode));
    for (const BoolMember& member : kBoolMembers)
        object.Add(QLatin1String(member.name), *member.property);
    object.Add(QStringLiteral("DSEP"), QString::fromStdString(Settings_Vars::decSep));
    object.Add(QStringLiteral("FIXM"), QString::fromStdString(Settings_Vars::fixMode));
    // Where std::int64_t is long it is another type than qint64, and the conversion to QJsonValue
    // would be ambiguous without the cast.
    for (const IntMember& member : kIntMembers)
        object.Add(QLatin1String(member.name), static_cast<qint64>(*member.property));
    object.Add(QStringLiteral("WScale"), NumberToJson(Global_Variables::scrScale));
    object.Add(QStringLiteral("WTape"), Global_Variables::bWinTape);
    object.Add(QStringLiteral("WStkFin"), Global_Variables::bWinMem);
    object.Add(QStringLiteral("KEQU"), ShortcutTableText(Settings_Vars::keyAsciiEquiv));
    return object.Text();
}

void ApplyDisplaySettings(const QJsonObject& object) {
    ReadAngle(object);
    // The format is checked only when a new one was stored, so a section without "FIXM" leaves it
    // untouched.
    if (ReadText(object, "FIXM", Settings_Vars::fixMode)) CheckFormat();
    ReadInt(object, kDecimals);
    ReadInt(object, kDigits);
}

void AddDisplaySettings(OrderedJsonObject& object) {
    object.Add(QStringLiteral("ANGL"), QString::fromStdString(Global_Variables::angMode));
    object.Add(QStringLiteral("FIXM"), QString::fromStdString(Settings_Vars::fixMode));
    for (const IntMember* member : {&kDecimals, &kDigits})
        object.Add(QLatin1String(member->name), static_cast<qint64>(*member->property));
}

QString ShortcutTableText(const ShortcutTable& table) {
    // Built as Latin-1 bytes: a QString formatted per pair made the quit slow for a
    // large table.
    std::string text;
    // Only an estimate to save regrowing: "65=12//" takes 7 characters, and a longer text still
    // fits because the string grows.
    text.reserve(table.Count() * 10);
    const auto append = [&text](std::int64_t value) {
        // A 64-bit integer needs at most 20 characters with its sign, so to_chars cannot run out
        // of room and its error code is not looked at.
        char digits[24];
        text.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
    };
    for (const auto& [code, index] : table.Pairs()) {
        // The separator goes before each pair but the first, so 65 to 3 and 66 to 4 give
        // "65=3//66=4".
        if (!text.empty()) text.append(kSeparator.data(), kSeparator.size());
        append(code);
        text += '=';
        append(index);
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Unusable pairs are dropped one by one: "65=3//32=5//66=99//67=4" keeps 65 and 67, since 32 is
// the space and 99 is above the last key index. Only a non-empty text that leaves no pair at all
// gives nullopt.
std::optional<ShortcutTable> ShortcutTableFromText(const QString& text) {
    ShortcutTable table;
    if (text.isEmpty()) return table;
    // Views into the text instead of split lists: a large table is read at start-up.
    QStringView rest(text);
    // The piece after the final separator is still handled, because last is tested only when the
    // next pass would begin.
    for (bool last = false; !last;) {
        const qsizetype pieceEnd = SeparatorAt(rest);
        last = pieceEnd < 0;
        const QStringView piece = last ? rest : rest.first(pieceEnd);
        // Moves on before the pair is judged, so the continue below cannot meet the same piece
        // again; piece keeps its own view into text.
        if (!last) rest = rest.sliced(pieceEnd + kSeparator.size());
        // The index is the number after the first "="; the number stops at any second.
        const qsizetype equals = piece.indexOf(u'=');
        // The lower bound of 1 also refuses a piece that does not begin with a number, for which
        // LeadingNumber gives 0.
        const auto code =
            WholeInRange(LeadingNumber(equals < 0 ? piece : piece.first(equals)), 1, kLastCode);
        // Without an "=" the index text is empty and LeadingNumber gives 0, so "65" alone means
        // key index 0.
        const auto index = WholeInRange(
            LeadingNumber(equals < 0 ? QStringView() : piece.sliced(equals + 1)), 0,
            kLastKeyIndex);
        if (!code || !index || *code == kSpace) continue;
        table.Set(*code, *index);
    }
    if (table.Count() == 0) return std::nullopt;
    return table;
}

LoadOutcome LoadSettingsFile() {
    return LoadDataFile(kSettingsFileName, QStringLiteral("The factory settings are used."),
                        ApplySettingsObject);
}

std::optional<QString> SaveSettingsFile() {
    // The text is built before the file is touched.
    const QString path = DataFilePath(kSettingsFileName);
    const Written written = WriteWholeFile(path, SettingsFileText());
    if (written) return std::nullopt;
    return NotWrittenText(kSettingsSaveError, path, written);
}

}  // namespace Files
