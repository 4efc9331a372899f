// The automatic memory file: its text, a full round trip and the reader's member rules.
#include "shell/files/memory_file.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/engine.h"
#include "tests/shell/files_fixture.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Bit for bit, and any NaN equal to any NaN.
bool Same(double a, double b) {
    // Comparing bits tells 0 from -0 and shows a loss in the last digit. NaN needs its own test,
    // because its bit patterns can differ and it never equals itself.
    return (std::isnan(a) && std::isnan(b)) ||
           std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

class MemoryFileTest : public FilesTest {};

TEST_F(MemoryFileTest, MemoryIsWrittenCompactWithOnlyTheUsedProgramLines) {
    using namespace Calculator;
    // The values are chosen for their spelling: 1e-7 comes out as 1e-07, a whole number has no
    // decimal point, and infinity becomes quoted text because JSON has no number for it.
    Stk[kLastX] = 1e-7;
    Stk[kX] = 2.5;
    StoReg[7] = kInf;
    StoReg[kRegI] = -3;
    bFlag[3] = true;
    PrgLst.Set(1, "42|21|11");
    // A line far from the first shows that the gap is left out, not filled with empty members, and
    // that numbers are padded to three digits.
    PrgLst.Set(120, "43|32");
    randNum.SetSeed(0.5);
    // The save returns a value only when it has something to report, so an empty result means
    // success.
    ASSERT_FALSE(Files::SaveMemoryFile().has_value());
    // The comparison covers the order of the members too: stack from LAST X to T, 21 registers,
    // ten flags, the used lines and last the seed.
    EXPECT_EQ(Contents(Files::kMemoryFileName).toStdString(),
              R"({"TYPE":"MEMORY","Stk-LX":1e-07,"Stk-X":2.5,"Stk-Y":0,"Stk-Z":0,"Stk-T":0,)"
              R"("REG-00":0,"REG-01":0,"REG-02":0,"REG-03":0,"REG-04":0,"REG-05":0,"REG-06":0,)"
              R"("REG-07":"inf","REG-08":0,"REG-09":0,"REG-10":0,"REG-11":0,"REG-12":0,)"
              R"("REG-13":0,"REG-14":0,"REG-15":0,"REG-16":0,"REG-17":0,"REG-18":0,"REG-19":0,)"
              R"("REG-20":-3,"FLG-00":false,"FLG-01":false,"FLG-02":false,"FLG-03":true,)"
              R"("FLG-04":false,"FLG-05":false,"FLG-06":false,"FLG-07":false,"FLG-08":false,)"
              R"("FLG-09":false,"PRG-001":"42|21|11","PRG-120":"43|32","RAN#":0.5})");
}

TEST_F(MemoryFileTest, EveryValueSurvivesAWriteAndARead) {
    using namespace Calculator;
    // These values are hard to carry through text: 0.1 + 0.2 needs 17 digits, 5e-324 is the
    // smallest positive double and DBL_MAX the largest finite one.
    const std::array<double, 5> stack = {0.1 + 0.2, -kInf, 5e-324, DBL_MAX, kNaN};
    Stk = stack;
    std::array<double, 21> registers{};
    // Thirds have no exact binary or decimal form, so most registers need full precision. They run
    // from -7/3 upwards, with register 7 at exactly 0.
    for (std::size_t i = 0; i < registers.size(); ++i)
        registers[i] = (static_cast<double>(i) - 7.0) / 3.0;
    registers[4] = kInf, registers[9] = kNaN, registers[kRegI] = -1e-300;
    StoReg = registers;
    const std::array<bool, 10> flags = {true,  false, false, true, true,
                                        false, false, false, true, true};
    bFlag = flags;
    PrgLst.Set(0, "36");
    PrgLst.Set(1, "42|21|11"), PrgLst.Set(2, "44|40|25"), PrgLst.Set(3, "43|32");
    PrgLst.Set(500, "22|48|1"), PrgLst.Set(999, "31");
    // The copy has to be taken before InitMemory clears the program below.
    const auto program = PrgLst;
    randNum.SetSeed(0.8765432109876543);
    ASSERT_FALSE(Files::SaveMemoryFile().has_value());

    // Without this step a reader that did nothing would pass, as the values would still be in
    // memory.
    InitMemory();
    ASSERT_TRUE(Files::LoadMemoryFile().problem.isEmpty());
    for (std::size_t i = 0; i < stack.size(); ++i)
        EXPECT_TRUE(Same(Stk[i], stack[i])) << "stack " << i;
    for (std::size_t i = 0; i < registers.size(); ++i)
        EXPECT_TRUE(Same(StoReg[i], registers[i])) << "register " << i;
    EXPECT_EQ(bFlag, flags);
    EXPECT_EQ(PrgLst, program);
    // The seed is compared exactly, since a rounded one would start a different series of random
    // numbers.
    EXPECT_EQ(randNum.Seed(), 0.8765432109876543);
    // The file holds no current line, so after a load the program stands at its top.
    EXPECT_EQ(prgLine, 0);
}

struct MemberCase {
    const char* name;
    const char* members;           // the object's members, without braces
    std::function<void()> change;  // what they must do to a cleared memory, nothing else
};

// A member is used only if its name, its number and its value type all fit; otherwise it is passed
// over. Numbers are read loosely: REG-20.5 is cut to 20 and REG-x counts as 0, while REG-21 and
// REG-1e999 fall outside the registers and change nothing.
TEST_F(MemoryFileTest, MembersAreTakenByNameNumberAndType) {
    using namespace Calculator;
    const MemberCase cases[] = {
        {"register by two digits", R"("REG-05":7)", [] { StoReg[5] = 7; }},
        {"register by one digit", R"("REG-5":7)", [] { StoReg[5] = 7; }},
        {"the index register", R"("REG-20":-2.5)", [] { StoReg[kRegI] = -2.5; }},
        {"a fraction is truncated", R"("REG-20.5":1)", [] { StoReg[kRegI] = 1; }},
        {"no number is register 0", R"("REG-x":4)", [] { StoReg[0] = 4; }},
        {"beyond the index register", R"("REG-21":1)", [] {}},
        {"a number beyond every integer", R"("REG-1e999":1)", [] {}},
        {"register as text", R"("REG-05":"5")", [] {}},
        {"register as a switch", R"("REG-05":true)", [] {}},
        {"an infinite register", R"("REG-05":"-inf")", [] { StoReg[5] = -kInf; }},
        {"a flag", R"("FLG-03":true)", [] { bFlag[3] = true; }},
        {"beyond the last flag", R"("FLG-10":true)", [] {}},
        {"flag as a number", R"("FLG-03":1)", [] {}},
        {"a program line", R"("PRG-010":"43|32")", [] { PrgLst.Set(10, "43|32"); }},
        {"the top line", R"("PRG-000":"36")", [] { PrgLst.Set(0, "36"); }},
        {"a line taken without a test", R"("PRG-7":"no code")", [] { PrgLst.Set(7, "no code"); }},
        {"beyond the last line", R"("PRG-1000":"36")", [] {}},
        {"line as a number", R"("PRG-005":36)", [] {}},
        {"LAST X", R"("Stk-LX":4)", [] { Stk[kLastX] = 4; }},
        {"T", R"("Stk-T":-4)", [] { Stk[kT] = -4; }},
        {"no such level", R"("Stk-W":4)", [] {}},
        {"X not a number", R"("Stk-X":"nan")", [] { Stk[kX] = kNaN; }},
        {"X as other text", R"("Stk-X":"5")", [] {}},
        {"the seed", R"("RAN#":0.25)", [] { randNum.SetSeed(0.25); }},
        {"the seed as null", R"("RAN#":null)", [] {}},
        {"another type is read all the same", R"("TYPE":"SETTINGS","REG-01":1)",
         [] { StoReg[1] = 1; }},
        {"unknown members", R"("XYZ":1,"reg-01":2)", [] {}},
    };
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected state is built by applying the change to a cleared memory and is kept as
        // file text. Memory is then cleared again, so the second text can owe its values only to
        // the file.
        InitMemory();
        c.change();
        const QByteArray expected = Files::MemoryFileText();
        InitMemory();
        Put(Files::kMemoryFileName, QByteArray("{") + c.members + "}");
        const Files::LoadOutcome outcome = Files::LoadMemoryFile();
        // A member that is passed over is no failure: the load reports no problem in any of the
        // cases.
        EXPECT_TRUE(outcome.problem.isEmpty()) << outcome.problem.toStdString();
        // Comparing the whole text also catches a member that changes some other place. It lets
        // NaN match as well, which a comparison of doubles would not.
        EXPECT_EQ(Files::MemoryFileText().toStdString(), expected.toStdString());
    }
}

}  // namespace
