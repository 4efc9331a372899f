/*
 * Translates between chosen parts of the engine state and the sectioned JSON object of a saved
 * memory file. Writing puts identification markers first, then one nested object for each chosen
 * section. Loading checks the markers, then the JSON type of the sections, and only then changes
 * the engine, section by section. Problems leave by two routes: a returned text that the caller
 * shows, or Report, after which the result is nullopt just as on success.
 */
#include "shell/files/saved_memory.h"

#include <cstddef>
#include <string>

#include "engine/globals/globals.h"
#include "engine/state/calculator.h"
#include "shell/files/json_values.h"
#include "shell/files/settings_file.h"

namespace Files {

namespace {
// The stack section's members with their Stk index, in the order they are written.
struct StackMember {
    const char* name;
    std::size_t level;
};
// Writing and loading both walk this table, so a level has the same name in both directions.
constexpr StackMember kStackMembers[] = {{"X", Calculator::kX},
                                         {"Y", Calculator::kY},
                                         {"Z", Calculator::kZ},
                                         {"T", Calculator::kT},
                                         {"LX", Calculator::kLastX}};

// The sections whose JSON type is tested before anything is loaded; a new section has to be listed
// here to get that test.
constexpr const char* kSections[] = {"STK", "REG", "PRG", "SETT"};

// Gives "R07" for 7. Loading looks up exactly this name, so a member called "R7" is not found.
QString RegisterName(std::size_t index) {
    return QStringLiteral("R%1").arg(index, 2, 10, QLatin1Char('0'));
}

QString LineName(std::size_t line) { return QStringLiteral("%1").arg(line, 3, 10, QLatin1Char('0')); }

// A member that is a string, or nullopt: another JSON type counts as absent.
std::optional<QString> TextMember(const QJsonObject& object, const char* name) {
    // A missing member comes back as an undefined value, which is no string either, so one test
    // covers both cases.
    const QJsonValue value = object.value(QLatin1String(name));
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

// Whether a marker is absent or holds the expected text: present with anything else, of
// whatever JSON type, it names another calculator or file.
bool MarkerFits(const QJsonObject& object, const char* name, QLatin1String expected) {
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isUndefined() || (value.isString() && value.toString() == expected);
}

// For problems shown here and not returned: the caller then gets nullopt and adds no message of
// its own.
void Report(std::string title, std::string message) {
    Calculator::SetError(std::move(title), std::move(message));
    Global_Methods::ShowErrorMessage();
}

// A level that is missing or holds no number keeps its present value, whereas LoadRegisters sets
// such a register to 0.
void LoadStack(const QJsonObject& section) {
    for (const StackMember& member : kStackMembers)
        if (const auto number = NumberFromJson(section.value(QLatin1String(member.name))))
            Calculator::Stk[member.level] = *number;
}

void LoadRegisters(const QJsonObject& section) {
    using Calculator::StoReg;
    // Goes over all registers, not just those in the section: one that holds only "R03" sets every
    // other register to 0.
    for (std::size_t i = 0; i < StoReg.size(); ++i)
        StoReg[i] = NumberFromJson(section.value(RegisterName(i))).value_or(0.0);
}

void LoadProgram(const QJsonObject& section) {
    using namespace Calculator;
    // Goes over all lines, so that nothing of a longer old program stays behind the new one.
    for (std::size_t line = 0; line < PrgLst.size(); ++line) {
        const QJsonValue code = section.value(LineName(line));
        // Codes are stored as the file gives them; the interpreter refuses unknown ones.
        PrgLst.Set(line, code.isString() ? code.toString().toStdString() : std::string());
    }
    // The old position belonged to the program that was just replaced.
    prgLine = 0;
    // A return address would point into the old program.
    GsbRtn.clear();
}
}  // namespace

// A section that is not chosen is left out altogether, and loading the file later leaves that part
// of the engine as it is.
OrderedJsonObject SavedMemoryObject(const MemorySections& sections) {
    using namespace Calculator;
    OrderedJsonObject object;
    // ApplySavedMemoryObject tests these three markers, so the texts here and there must stay
    // equal.
    object.Add(QStringLiteral("ID"), QStringLiteral("Q7K"));
    object.Add(QStringLiteral("TYPE"), QStringLiteral("MEMORY"));
    object.Add(QStringLiteral("LOGIC"), QStringLiteral("RPN"));
    if (sections.stack) {
        OrderedJsonObject stack;
        for (const StackMember& member : kStackMembers)
            stack.Add(QLatin1String(member.name), NumberToJson(Stk[member.level]));
        object.Add(QStringLiteral("STK"), stack);
    }
    if (sections.registers) {
        OrderedJsonObject registers;
        for (std::size_t i = 0; i < StoReg.size(); ++i)
            registers.Add(RegisterName(i), NumberToJson(StoReg[i]));
        object.Add(QStringLiteral("REG"), registers);
    }
    if (sections.program) {
        OrderedJsonObject program;
        // Empty lines can be left out because LoadProgram empties each line it does not find.
        for (std::size_t line = 0; line < PrgLst.size(); ++line)
            if (!PrgLst[line].empty())
                program.Add(LineName(line), QString::fromStdString(PrgLst[line]));
        object.Add(QStringLiteral("PRG"), program);
    }
    if (sections.settings) {
        OrderedJsonObject settings;
        AddDisplaySettings(settings);
        object.Add(QStringLiteral("SETT"), settings);
    }
    return object;
}

std::optional<QString> ApplySavedMemoryObject(const QJsonObject& object) {
    if (!MarkerFits(object, "ID", QLatin1String("Q7K"))) {
        Report("Wrong calculator File.", "Not for Q7K calculator.");
        return std::nullopt;
    }
    if (!MarkerFits(object, "TYPE", QLatin1String("MEMORY"))) {
        Report("Wrong File Type", "The File is not a Memory file..");
        return std::nullopt;
    }
    // Unlike "ID" and "TYPE", an absent "LOGIC" does not pass, but that matters only when the
    // object has a program section.
    const auto logic = TextMember(object, "LOGIC");
    const bool programLoadable = logic && *logic == QLatin1String("RPN");

    // Checked before anything is loaded, so that a bad file is not half taken.
    for (const char* name : kSections) {
        const QJsonValue section = object.value(QLatin1String(name));
        if (!section.isUndefined() && !section.isObject())
            return QStringLiteral("its \"%1\" section is not a JSON object").arg(QLatin1String(name));
    }

    // After the test above a value that is no object can only be a missing one, so nullopt means
    // that the section is absent.
    const auto section = [&](const char* name) -> std::optional<QJsonObject> {
        const QJsonValue value = object.value(QLatin1String(name));
        if (!value.isObject()) return std::nullopt;
        return value.toObject();
    };
    if (const auto stack = section("STK")) LoadStack(*stack);
    if (const auto registers = section("REG")) LoadRegisters(*registers);
    if (const auto program = section("PRG")) {
        // By now the stack and registers are loaded and stay so; returning here also skips the
        // display settings.
        if (!programLoadable) {
            Report("Program Not Loaded .", "Not a program with RPN  logic.");
            return std::nullopt;
        }
        LoadProgram(*program);
    }
    if (const auto settings = section("SETT")) ApplyDisplaySettings(*settings);
    return std::nullopt;
}

}  // namespace Files
