/*
 * Converts the engine's stack, registers, flags, program lines and random seed to one flat JSON
 * object and back. Each element is a member of its own, whose name joins a kind and an element, as
 * in "Stk-X" or "REG-07". Reading takes the members one by one and leaves alone whatever the
 * object does not name, so it relies on the memory having been cleared before. File access itself
 * is left to LoadDataFile and WriteWholeFile.
 */
#include "shell/files/memory_file.h"

#include <QStringList>
#include <cstddef>

#include "engine/state/calculator.h"
#include "shell/files/data_folder.h"
#include "shell/files/json_values.h"
#include "shell/files/ordered_json.h"

namespace Files {

namespace {
// Reading and writing both index this with a level of Stk, so it needs an entry for each level, in
// the same order.
constexpr const char* kStackLevels[] = {"LX", "X", "Y", "Z", "T"};  // by Stk index

// The element number in the second part of a name such as "REG-07".
std::optional<std::size_t> ElementNumber(QStringView text, std::size_t last) {
    // "07" gives 7; a number above last is refused, not clamped, so it cannot overwrite the last
    // element.
    const auto number = WholeInRange(LeadingNumber(text), 0, static_cast<std::int64_t>(last));
    if (!number) return std::nullopt;
    return static_cast<std::size_t>(*number);
}

// Pads with zeros up to width: "REG", 7 and 2 give "REG-07", while "PRG", 7 and 3 give "PRG-007".
QString Numbered(const char* prefix, std::size_t number, int width) {
    return QStringLiteral("%1-%2")
        .arg(QLatin1String(prefix))
        .arg(number, width, 10, QLatin1Char('0'));
}
}  // namespace

void ApplyMemoryObject(const QJsonObject& object) {
    using namespace Calculator;
    for (auto member = object.begin(); member != object.end(); ++member) {
        const QString name = member.key();
        const QJsonValue value = member.value();
        const QStringList parts = name.split(u'-');
        const QString& kind = parts[0];
        // A view into parts, which lives until the end of this pass; a name without "-" gives an
        // empty view.
        const QStringView second = parts.size() > 1 ? QStringView(parts[1]) : QStringView();

        if (kind == QLatin1String("Stk")) {
            const auto number = NumberFromJson(value);
            for (std::size_t level = 0; level < Stk.size(); ++level)
                if (number && second == QLatin1String(kStackLevels[level])) Stk[level] = *number;
        } else if (kind == QLatin1String("REG")) {
            const auto number = NumberFromJson(value);
            const auto n = ElementNumber(second, StoReg.size() - 1);
            if (n && number) StoReg[*n] = *number;
        } else if (kind == QLatin1String("FLG")) {
            const auto n = ElementNumber(second, bFlag.size() - 1);
            if (n && value.isBool()) bFlag[*n] = value.toBool();
        } else if (kind == QLatin1String("PRG")) {
            // Codes are stored as the file gives them, without a test.
            const auto n = ElementNumber(second, PrgLst.size() - 1);
            if (n && value.isString()) PrgLst.Set(*n, value.toString().toStdString());
        } else if (kind == QLatin1String("RAN#")) {
            // This name has no "-", so the whole of it arrives as the kind.
            if (const auto seed = NumberFromJson(value)) randNum.SetSeed(*seed);
        }
    }
}

QByteArray MemoryFileText() {
    using namespace Calculator;
    OrderedJsonObject object;
    object.Add(QStringLiteral("TYPE"), QStringLiteral("MEMORY"));
    for (std::size_t level = 0; level < Stk.size(); ++level)
        object.Add(QStringLiteral("Stk-%1").arg(QLatin1String(kStackLevels[level])),
                   NumberToJson(Stk[level]));
    for (std::size_t i = 0; i < StoReg.size(); ++i)
        object.Add(Numbered("REG", i, 2), NumberToJson(StoReg[i]));
    for (std::size_t j = 0; j < bFlag.size(); ++j) object.Add(Numbered("FLG", j, 2), bFlag[j]);
    // A skipped line needs no entry: the memory is cleared before the file is read, so the line is
    // empty again at the next start.
    for (std::size_t k = 0; k < PrgLst.size(); ++k)
        if (!PrgLst[k].empty())
            object.Add(Numbered("PRG", k, 3), QString::fromStdString(PrgLst[k]));
    object.Add(QStringLiteral("RAN#"), NumberToJson(randNum.Seed()));
    return object.Text();
}

LoadOutcome LoadMemoryFile() {
    return LoadDataFile(kMemoryFileName,
                        QStringLiteral("The calculator starts with a cleared memory."),
                        ApplyMemoryObject);
}

std::optional<QString> SaveMemoryFile() {
    // The path would be empty without a data folder; SaveAtQuit tests for the folder before it
    // calls this.
    const QString path = DataFilePath(kMemoryFileName);
    const Written written = WriteWholeFile(path, MemoryFileText());
    if (written) return std::nullopt;
    return NotWrittenText(kMemorySaveError, path, written);
}

}  // namespace Files
