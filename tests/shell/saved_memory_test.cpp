// Saved memory files: what File > Open loads from each kind of file, the files it
// refuses, what the save dialog writes, and save-then-load round trips.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <sys/stat.h>

#include "engine/engine.h"
#include "shell/dialogs/save_dialog.h"
#include "tests/shell/menu_fixture.h"

namespace {

using namespace Calculator;

// What a load may change, and the error triple's report.
struct Loaded {
    // Slot 0 holds LX, and X, Y, Z and T follow it. Positional lists in these tests use this
    // order, although the file writes LX last.
    std::array<double, 5> stk{};
    std::array<double, 21> regs{};
    ProgramMemory program;
    std::int64_t line = 0;
    // The depth of the return stack is enough here: the tests ask whether a load empties it, not
    // which lines it holds.
    std::size_t returns = 0;
    std::string angle, format;
    std::int64_t decimals = 0, digits = 0;
    // FillMemory sets this flag and no row expects it to change, so a load that touches flags
    // fails the comparison. One row's file holds "FLG-02":false to provoke this.
    bool flag2 = false;
    // The doubles are compared with ==, so saved numbers must come back exactly and NaN needs
    // special care in the tests.
    bool operator==(const Loaded&) const = default;
};

// This copies the engine's globals, so a snapshot stays as it was while a later load changes them.
// The values are listed by position and must follow the order of the members of Loaded.
Loaded Now() {
    return {Stk,     StoReg,  PrgLst, prgLine, GsbRtn.size(), Global_Variables::angMode,
            Settings_Vars::fixMode, Settings_Vars::nDecs, Settings_Vars::nDigits, bFlag[2]};
}

void PrintTo(const Loaded& s, std::ostream* os) {
    *os << "stk";
    for (double v : s.stk) *os << " " << v;
    *os << " regs";
    for (double v : s.regs) *os << " " << v;
    *os << " lines";
    for (std::size_t i = 0; i < s.program.size(); ++i)
        if (!s.program[i].empty()) *os << " " << i << "=" << s.program[i];
    *os << " line " << s.line << " returns " << s.returns << " " << s.angle << " " << s.format
        << " " << s.decimals << " " << s.digits;
}

// A memory that every section of a file would change.
void FillMemory() {
    Stk = {10, 11, 12, 13, 14};
    // Registers run from 100 to 120, so one that is wrongly cleared, kept or swapped shows in a
    // comparison.
    for (std::size_t i = 0; i < StoReg.size(); ++i) StoReg[i] = 100.0 + static_cast<double>(i);
    PrgLst.Set(5, "36");
    PrgLst.Set(6, "42|21|12");
    // A current line and one pending return are set because loading a program must put both back
    // to 0.
    prgLine = 5;
    GsbRtn = {3};
    bFlag[2] = true;
    Global_Variables::angMode = "GRAD";
    Settings_Vars::fixMode = "SCI";
    Settings_Vars::nDecs = 4;
    Settings_Vars::nDigits = 12;
}

const std::string kWrongModel = "Wrong calculator File.\nNot for Q7K calculator.";
const std::string kWrongType = "Wrong File Type\nThe File is not a Memory file..";
const std::string kNotRpn = "Program Not Loaded .\nNot a program with RPN  logic.";

// These are the values of the file texts with X=1, Y=2, Z=3, T=4 and LX=5, with LX first as the
// engine's array has it.
void Stack5(Loaded& s) { s.stk = {5, 1, 2, 3, 4}; }
void Registers(Loaded& s) {
    // A register section replaces all 21 registers. Those the file does not name become 0 instead
    // of keeping their old values.
    s.regs.fill(0);
    s.regs[0] = 1;
    s.regs[20] = -2;
}

// A load can complain in two ways. Reports of a wrong model, type or logic go through the error
// triple and must match whole, while an unreadable or malformed file gives one plain box whose
// text must contain the refusal. A null refusal means that no box may appear.
struct LoadCase {
    const char* name;
    QByteArray file;
    std::function<void(Loaded&)> change;  // what the load does to the filled memory
    std::vector<std::string> dialogs;     // reports through the error triple
    const char* refusal = nullptr;        // the plain box's reason, when the file is refused
};

// The outer braces are missing so that a row can put its own members in front. The sections cover
// stack, registers, program and settings, which shows where a load stops when one of them is
// refused.
const char kAllSections[] =
    R"("STK":{"X":1,"Y":2,"Z":3,"T":4,"LX":5},"REG":{"R00":1,"R20":-2},)"
    R"("PRG":{"001":"36"},"SETT":{"ANGL":"RAD","FIXM":"ENG","DECS":7,"NDIG":14})";

// The tests go through the user's own paths: Open() runs the File > Open menu entry on a prepared
// file, and Save() presses the save dialog's Ok. Both work on the engine's global memory, so a
// test compares snapshots from Now() taken before and after.
class SavedMemoryTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The engine is reset before it is filled because FillMemory leaves other program lines
        // and flags as they are. The reports are cleared last, so a test sees its own alone.
        ResetEngine();
        FillMemory();
        host.Clear();
    }
    // File > Open with a file holding text.
    void Open(const QByteArray& text) {
        // Refusals are expected to begin with this file name, so it must match the text checked in
        // the table test.
        PutUserFile("chosen.q7k", text);
        openAnswer = UserFile("chosen.q7k");
        Choose("mFileLoad");
    }
    // Save dialog Ok with these sections, into the file out.q7k.
    void Save(const MemorySections& sections) {
        // The answer must be in place before Ok, which asks for the file while it runs. Each call
        // writes the same file, so its content has to be read before the next Save.
        saveAnswer = UserFile("out.q7k");
        WFileData::Open(sections)->buOk_Action();
    }
};

TEST_F(SavedMemoryTest, WhatOpenLoadsFromEachKindOfFile) {
    const auto nothing = [](Loaded&) {};
    // The rows follow the order of the checks: model, then type, then the logic, which matters for
    // the program section alone. A missing model or type is accepted, but one that is present with
    // a null or non-text value counts as wrong.
    const LoadCase rows[] = {
        {"only the model", R"({"ID":"Q7K"})", nothing, {}},
        {"a wrong model and a wrong type: only the model is said",
         R"({"ID":"Q9","TYPE":"PROGRAM","STK":{"X":1}})", nothing, {kWrongModel}},
        {"a wrong type", R"({"ID":"Q7K","TYPE":"PROGRAM","STK":{"X":1}})", nothing, {kWrongType}},
        {"letter case counts", R"({"ID":"q7k","STK":{"X":1}})", nothing, {kWrongModel}},
        {"no markers, only a stack", R"({"STK":{"X":1,"Y":2,"Z":3,"T":4,"LX":5}})", Stack5, {}},
        {"no logic: stack and registers, then the program is refused",
         QByteArray("{") + kAllSections + "}",
         [](Loaded& s) { Stack5(s);
             // The settings stay as they were too: the file says RAD, but the angle mode remains
             // GRAD. Refusing the program ends the load, while the stack and registers taken
             // before it remain.
             Registers(s); },
         {kNotRpn}},
        {"another logic", QByteArray(R"({"LOGIC":"rpn",)") + kAllSections + "}",
         [](Loaded& s) { Stack5(s);
             // The lower-case "rpn" is treated like a missing logic, so letter case counts here as
             // it does for the model.
             Registers(s); },
         {kNotRpn}},
        {"every section with RPN logic", QByteArray(R"({"ID":"Q7K","TYPE":"MEMORY","LOGIC":"RPN",)") + kAllSections + "}",
         [](Loaded& s) {
             Stack5(s);
             Registers(s);
             s.program = {};
             s.program.Set(1, "36");
             s.line = 0;
             s.returns = 0;
             s.angle = "RAD", s.format = "ENG", s.decimals = 7, s.digits = 14;
         },
         {}},
        {"X alone", R"({"STK":{"X":5}})", [](Loaded& s) { s.stk[kX] = 5; }, {}},
        {"stack members of other types count as absent",
         R"({"STK":{"X":"5","Y":null,"Z":true,"T":[1],"LX":{}}})", nothing, {}},
        {"non-finite stack values",
         R"({"STK":{"X":"inf","Y":"-inf","Z":"nan"}})",
         [](Loaded& s) {
             // These three words are the texts accepted as stack values. A numeral in quotes such
             // as "5" counts as absent, as the row above shows. T and LX are not in the file and
             // keep their values.
             s.stk[kX] = std::numeric_limits<double>::infinity();
             s.stk[kY] = -std::numeric_limits<double>::infinity();
             s.stk[kZ] = std::numeric_limits<double>::quiet_NaN();
         },
         {}},
        {"an empty register section clears all 21", R"({"REG":{}})",
         [](Loaded& s) { s.regs.fill(0); }, {}},
        {"registers by their two-digit names only",
         R"({"REG":{"R00":1,"R20":-2,"R21":9,"R5":7,"r05":7,"R01":"3"}})", Registers, {}},
        {"an empty program with RPN logic", R"({"LOGIC":"RPN","PRG":{}})",
         [](Loaded& s) { s.program = {}, s.line = 0, s.returns = 0; }, {}},
        {"program lines by their three-digit names, codes unchanged",
         R"({"LOGIC":"RPN","PRG":{"000":"36","002":"99|99","999":"40","5":"1","1000":"1","006":7}})",
         [](Loaded& s) {
             s.program = {};
             s.program.Set(0, "36");
             // The codes are stored as they stand in the file, without a check that they name a
             // key.
             s.program.Set(2, "99|99");
             s.program.Set(999, "40");
             s.line = 0;
             s.returns = 0;
         },
         {}},
        {"digits and decimals brought into range", R"({"SETT":{"NDIG":40,"DECS":-3}})",
         [](Loaded& s) { s.digits = 16, s.decimals = 0; }, {}},
        {"fractions truncated", R"({"SETT":{"NDIG":12.9,"DECS":7.5}})",
         [](Loaded& s) { s.digits = 12, s.decimals = 7; }, {}},
        {"an angle mode the engine does not know is not taken",
         R"({"SETT":{"ANGL":"TURNS","FIXM":"ALL"}})", [](Loaded& s) { s.format = "ALL"; }, {}},
        {"a format the engine does not know is FIX", R"({"SETT":{"ANGL":"DEG","FIXM":"HEX"}})",
         [](Loaded& s) { s.angle = "DEG", s.format = "FIX"; }, {}},
        {"settings of other types count as absent",
         R"({"SETT":{"ANGL":1,"FIXM":null,"DECS":"5","NDIG":true}})", nothing, {}},
        {"a model that is no text is a wrong model", R"({"ID":5,"TYPE":6,"STK":{"X":17}})",
         nothing, {kWrongModel}},
        {"a null model is a wrong model", R"({"ID":null,"STK":{"X":17}})", nothing, {kWrongModel}},
        {"a type that is no text is a wrong type", R"({"ID":"Q7K","TYPE":[],"STK":{"X":17}})",
         nothing, {kWrongType}},
        {"the automatic memory file",
         R"({"TYPE":"MEMORY","Stk-X":9,"REG-01":3,"FLG-02":false,"PRG-001":"36","RAN#":0.5})",
         nothing, {}},
        {"unknown members are ignored", R"({"ID":"Q7K","NOTE":"hi","STK":{"X":5,"W":1}})",
         [](Loaded& s) { s.stk[kX] = 5; }, {}},
        // Refused before anything changes.
        {"a section that is not an object", R"({"STK":{"X":1},"REG":[1,2]})", nothing, {},
         "its \"REG\" section is not a JSON object"},
        {"a null section", R"({"LOGIC":"RPN","PRG":null,"STK":{"X":1}})", nothing, {},
         "its \"PRG\" section is not a JSON object"},
        {"a wrong model is said before a bad section", R"({"ID":"Q9","STK":5})", nothing,
         {kWrongModel}},
        {"an array", "[1,2]", nothing, {}, "it does not hold a JSON object"},
        // Qt takes a lone value for no JSON text at all.
        {"a string", R"("text")", nothing, {}, "JSON"},
        {"a number", "5", nothing, {}, "JSON"},
        {"not JSON", R"({"STK":{"X":1})", nothing, {}, "it is not valid JSON"},
        {"a malformed number", R"({"STK":{"X":1e}})", nothing, {}, "it is not valid JSON (illegal number"},
        // Valid JSON, but no double holds them.
        {"a number too small for a double", R"({"STK":{"X":1e-400}})", nothing, {},
         "it holds a number outside the range of a double (1e-400 at character 13)"},
        {"a number too large for a double", R"({"REG":{"R00":[1,-1e309]}})", nothing, {},
         "it holds a number outside the range of a double (-1e309 at character 18)"},
        {"a long number out of range is cut short in the text",
         QByteArray(R"({"STK":{"X":1)") + QByteArray(400, '0') + "}}", nothing, {},
         "(100000000000000000000000… at character 13)"},
        {"an empty file", "", nothing, {}, "it is empty"},
        {"a blank file", " \n\t", nothing, {}, "it is empty"},
    };
    for (const LoadCase& row : rows) {
        SCOPED_TRACE(row.name);
        FillMemory();
        host.Clear();
        boxes.clear();
        // The expected state starts from the memory as it is now, including program lines left by
        // earlier rows, and the row then applies the changes its file should make. Whatever the
        // row does not mention must stay the same.
        Loaded expected = Now();
        row.change(expected);
        Open(row.file);
        Loaded loaded = Now();
        // NaN is never equal to itself: compare it as a marker.
        for (double* v : {&expected.stk[kZ], &loaded.stk[kZ]})
            if (std::isnan(*v)) *v = -999;
        // Z is the one slot where a row puts NaN, so replacing it there with the same marker on
        // both sides is enough for this comparison.
        EXPECT_EQ(loaded, expected);
        EXPECT_EQ(host.dialogs, row.dialogs);
        if (row.refusal) {
            // ASSERT ends the test here when the count is wrong, so boxes[0] below is not read
            // from an empty list.
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_TRUE(boxes[0].startsWith("\"chosen.q7k\" could not be loaded: ")) << boxes[0].toStdString();
            // The reason is matched as a part of the text. Positions count characters from 1: in
            // {"STK":{"X":1e-400}} the number begins at character 13. In the register row the
            // minus sign of -1e309 is character 18.
            EXPECT_TRUE(boxes[0].contains(row.refusal)) << boxes[0].toStdString();
            // This promise of an unchanged memory is tested by the snapshot comparison above,
            // since refused rows expect no change.
            EXPECT_TRUE(boxes[0].endsWith(".\nThe calculator's memory is as it was.")) << boxes[0].toStdString();
        } else {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
        }
    }
}

TEST_F(SavedMemoryTest, OnlyARegularFileOfASaneSizeIsRead) {
    const QString folder = UserFile("folder.q7k");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString fifo = UserFile("fifo.q7k");
    // Opening a FIFO for reading can wait for a writer that does not come, so the kind of file
    // must be checked before it is opened. The owner may read it, so permissions are not the cause
    // of the refusal.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = UserFile("huge.q7k");
    {
        // The inner block closes the file before the menu entry tries to load it.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte above 64 MiB is the smallest size that must be refused.
        ASSERT_TRUE(file.resize(64LL * 1024 * 1024 + 1));  // sparse: nothing is written
    }
    struct Row {
        QString path;
        const char* reason;
    };
    const Row rows[] = {
        {folder, "it is not a regular file"},
        {fifo, "it is not a regular file"},
        {huge, "it is larger than 64 MiB"},
        {UserFile("gone.q7k"), "it does not exist"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        boxes.clear();
        FillMemory();
        const Loaded before = Now();
        openAnswer = row.path;
        Choose("mFileLoad");
        EXPECT_EQ(Now(), before);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(row.reason)) << boxes[0].toStdString();
    }
}

TEST_F(SavedMemoryTest, CancellingTheOpenDialogChangesNothingAndSaysNothing) {
    const Loaded before = Now();
    openAnswer.clear();
    Choose("mFileLoad");
    // This shows that the menu entry did ask for a file. Without it, an entry that did nothing at
    // all would pass the checks below.
    EXPECT_EQ(openAsked, 1);
    EXPECT_EQ(Now(), before);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(host.dialogs.empty());
}

struct WrittenCase {
    const char* name;
    MemorySections sections;
    QByteArray text;
};

TEST_F(SavedMemoryTest, TheFileHoldsTheChosenSectionsInOrder) {
    // SetUp has filled the memory, so it is reset to get the empty program and the zero registers
    // expected below.
    ResetEngine();
    // The closing brace is left off so that each expected text can add its sections and then end
    // the object.
    const QByteArray head = R"({"ID":"Q7K","TYPE":"MEMORY","LOGIC":"RPN")";
    // All 21 registers are written even at 0, while empty program lines are left out and an empty
    // program becomes {}.
    const QByteArray zeroRegisters =
        R"("REG":{"R00":0,"R01":0,"R02":0,"R03":0,"R04":0,"R05":0,"R06":0,"R07":0,"R08":0,)"
        R"("R09":0,"R10":0,"R11":0,"R12":0,"R13":0,"R14":0,"R15":0,"R16":0,"R17":0,"R18":0,)"
        R"("R19":0,"R20":0})";
    const WrittenCase empty[] = {
        {"an empty program", {false, false, true, false}, head + R"(,"PRG":{}})"},
        {"registers at 0", {false, true, false, false}, head + "," + zeroRegisters + "}"},
    };
    for (const WrittenCase& row : empty) {
        SCOPED_TRACE(row.name);
        Save(row.sections);
        EXPECT_EQ(UserFileContents("out.q7k"), row.text);
    }

    // JSON has no numbers for infinity and NaN, so the file holds them as the words "inf", "-inf"
    // and "nan". The first value, 0.5, is LX and appears last in the written section.
    Stk = {0.5, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
           std::numeric_limits<double>::quiet_NaN(), -2.5e-300};
    StoReg[10] = 0.1;
    PrgLst.Set(0, "36");
    PrgLst.Set(7, "42|21|11");
    PrgLst.Set(999, "43|32");
    Global_Variables::angMode = "RAD";
    Settings_Vars::fixMode = "ENG";
    Settings_Vars::nDecs = 15;
    Settings_Vars::nDigits = 16;
    Save({true, true, true, true});
    QByteArray registers = zeroRegisters;
    // R10 alone was changed, so the expected text differs from the zero registers in this one
    // member.
    registers.replace(R"("R10":0)", R"("R10":0.1)");
    EXPECT_EQ(UserFileContents("out.q7k"),
              head + R"(,"STK":{"X":"inf","Y":"-inf","Z":"nan","T":-2.5e-300,"LX":0.5},)" +
                  registers + R"(,"PRG":{"000":"36","007":"42|21|11","999":"43|32"},)" +
                  R"("SETT":{"ANGL":"RAD","FIXM":"ENG","DECS":15,"NDIG":16}})");
    EXPECT_EQ(saveProposed.back(), "Memory.q7k");
    EXPECT_EQ(filters.back(), "Memory (*.q7k)");
}

struct RoundTrip {
    const char* name;
    MemorySections sections;
};

TEST_F(SavedMemoryTest, SavedSectionsComeBackExactlyAndNothingElseChanges) {
    const RoundTrip rows[] = {
        {"the stack", {true, false, false, false}},
        {"the registers", {false, true, false, false}},
        {"the program", {false, false, true, false}},
        {"the settings", {false, false, false, true}},
        {"all four", {true, true, true, true}},
    };
    // The values are hard to keep through text: the smallest and the largest magnitude a double
    // can hold, and fractions without an exact decimal or binary form. Too few written digits
    // would change some of them.
    const auto saved = [] {
        Stk = {std::numeric_limits<double>::denorm_min(), 0.1, -1.7976931348623157e308, 1.0 / 3,
               -0.25};
        // The scale grows by 2^40 per register: R00 is 2^-400, R10 is 17/7, and R20 is 27/7 times
        // 2^400. Very small, ordinary and very large numbers are thus covered together.
        for (std::size_t i = 0; i < StoReg.size(); ++i)
            StoReg[i] = std::ldexp(1.0 + static_cast<double>(i) / 7, static_cast<int>(i) * 40 - 400);
        PrgLst = {};
        PrgLst.Set(0, "36");
        PrgLst.Set(1, "42|21|11");
        PrgLst.Set(500, "44|40|25");
        PrgLst.Set(999, "43|32");
        Global_Variables::angMode = "RAD";
        Settings_Vars::fixMode = "ALL";
        Settings_Vars::nDecs = 11;
        Settings_Vars::nDigits = 13;
        prgLine = 500;
        GsbRtn = {7};
    };
    for (const RoundTrip& row : rows) {
        SCOPED_TRACE(row.name);
        saved();
        const Loaded written = Now();
        Save(row.sections);
        ASSERT_EQ(WFileData::Existing(), nullptr) << "the dialog closed after the write";
        // The memory is overwritten between save and load, so values that match afterwards must
        // have come from the file.
        FillMemory();
        Loaded expected = Now();
        // Chosen sections are expected with their saved values and the others with the refilled
        // ones. This catches a section that is lost as well as one that is written without being
        // chosen.
        if (row.sections.stack) expected.stk = written.stk;
        if (row.sections.registers) expected.regs = written.regs;
        if (row.sections.program) {
            expected.program = written.program;
            expected.line = 0;
            expected.returns = 0;
        }
        if (row.sections.settings) {
            expected.angle = written.angle;
            expected.format = written.format;
            expected.decimals = written.decimals;
            expected.digits = written.digits;
        }
        openAnswer = UserFile("out.q7k");
        Choose("mFileLoad");
        EXPECT_EQ(Now(), expected);
        EXPECT_TRUE(host.dialogs.empty());
        EXPECT_TRUE(boxes.isEmpty());
    }
}

}  // namespace
