// Storage registers: STO, RCL, the register arithmetic and CLEAR REG.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"

using namespace Calculator;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();


// Gives every register a value that names it, 100 for R0 up to 120 for I, so a store or recall
// that hits the wrong register shows which one it hit.
class RegistersTest : public EngineTest {
protected:
    // Table-driven tests call this again for each case, so it has to rebuild the whole starting
    // state. The base runs first so that its reset cannot wipe the values set here.
    void SetUp() override {
        EngineTest::SetUp();
        for (int r = 0; r <= kRegI; ++r) StoReg[r] = 100 + r;
        SetStack(2.5, 2, 3, 4);
        Stk[kLastX] = 9;
    }
    // Holds only while the registers still have the values from SetUp; a test that changes one
    // beforehand cannot use it.
    void ExpectRegistersUntouched(const std::string& what) {
        for (int r = 0; r <= kRegI; ++r) EXPECT_EQ(StoReg[r], 100 + r) << what << ", R" << r;
    }
};

TEST_F(RegistersTest, StoreAndRecallADigitRegister) {
    Global_Variables::bPrint = true;
    Key("STO:3");
    EXPECT_EQ(StoReg[3], 2.5);
    EXPECT_EQ(Stack(), (std::array<double, 4>{2.5, 2, 3, 4}));
    EXPECT_EQ(Stk[kLastX], 9);

    StoReg[7] = 70;
    Key("RCL:7");  // lift is on after STO: the old T is lost
    EXPECT_EQ(Stack(), (std::array<double, 4>{70, 2.5, 2, 3}));
    EXPECT_EQ(Stk[kLastX], 9);

    // With lift off the recall overwrites the 70 in X and leaves Y, Z and T where they are.
    bLift = false;  // as after ENTER
    Key("RCL:3");
    EXPECT_EQ(Stack(), (std::array<double, 4>{2.5, 2.5, 2, 3}));

    ASSERT_EQ(host.rows.size(), 3u);
    EXPECT_EQ(host.rows[0], (TapeRow{"[ STO ] 3", ""}));
    EXPECT_EQ(host.rows[1], (TapeRow{"[ RCL ] 7→", "+70.00"}));
    EXPECT_EQ(host.rows[2], (TapeRow{"[ RCL ] 3→", "+2.50"}));
}

TEST_F(RegistersTest, StoreAndRecallADotRegister) {
    Global_Variables::bPrint = true;
    // The dot registers follow the digit ones: .0 to .9 are indexes 10 to 19, and the tape prints
    // that index rather than the dot form.
    Key("STO:.9");
    EXPECT_EQ(StoReg[19], 2.5);
    Key("RCL:.0");
    EXPECT_EQ(Stk[kX], 110);
    EXPECT_EQ(Stk[kY], 2.5);
    ASSERT_EQ(host.rows.size(), 2u);
    EXPECT_EQ(host.rows[0], (TapeRow{"[ STO ] 19", ""}));
    // Unlike the row of a digit register, this one has no arrow after the index.
    EXPECT_EQ(host.rows[1], (TapeRow{"[ RCL ] 10", "+110.00"}));
}

// Operands that only a program line read from a file can carry, or that the face never
// gives: each group applies its own rule and range.
TEST_F(RegistersTest, DigitRegisterRange) {
    const struct {
        const char* operand;
        int index;  // -1: refused
        const char* message;
        const char* tapeOperand;
    } cases[] = {
        {"0", 0, "", "0"},
        {"20", kRegI, "", "20"},
        {"21", -1, "Register '21' Invalid  index.", "21"},
        // The mask of the tape has no sign; the message has.
        {"-1", -1, "Register '-1' Invalid  index.", "1"},
        {"1E30", -1, "Register '1000000000000000019884624838656' Invalid  index.",
         "1000000000000000019884624838656"},
    };
    for (const auto& c : cases) {
        for (bool store : {true, false}) {
            SetUp();
            Global_Variables::bPrint = true;
            // The operand is planted and the handler called directly, because the operation lookup
            // knows STO n and RCL n only with a single digit and would not get these operands to
            // the handler.
            parVal = c.operand;
            store ? Key44() : Key45();
            const std::string what = std::string(store ? "STO " : "RCL ") + c.operand;
            // A refusal has to leave the stack and all registers as they were, besides setting the
            // error title and message.
            if (c.index < 0) {
                EXPECT_TRUE(Global_Variables::bError) << what;
                EXPECT_EQ(Global_Variables::errTitle,
                          store ? "ERROR: 'STO' operation" : "ERROR: 'RCL' operation")
                    << what;
                EXPECT_EQ(Global_Variables::errMsg, c.message) << what;
                EXPECT_EQ(Stack(), (std::array<double, 4>{2.5, 2, 3, 4})) << what;
                ExpectRegistersUntouched(what);
            } else if (store) {
                EXPECT_EQ(StoReg[c.index], 2.5) << what;
            } else {
                // The value identifies the register: operand 20 must recall 120, the content of I.
                EXPECT_EQ(Stk[kX], 100 + c.index) << what;
            }
            // The row is written whether or not the operand was accepted.
            ASSERT_EQ(host.rows.size(), 1u) << what;
            EXPECT_EQ(host.rows[0].keys, std::string(store ? "[ STO ] " : "[ RCL ] ") +
                                             c.tapeOperand + (store ? "" : "→"))
                << what;
            // The operand is used up on success and on refusal alike, so it cannot leak into the
            // next operation.
            EXPECT_TRUE(parVal.empty()) << what;
        }
    }
}

// The index is the operand plus ten, cut to an integer, and 0 to 19 are accepted. So -3 reaches
// R7, and -10.5 becomes -0.5, which cuts to 0 and passes, while -11 gives -1 and is refused. 1e400
// is too large for a double and counts as infinite.
TEST_F(RegistersTest, DotRegisterRange) {
    const struct {
        const char* code;  // the STO form; the RCL form is the same with 45
        int index;
        const char* shown;
    } cases[] = {
        {"44|48|0", 10, "10"},
        {"44|48|9", 19, "19"},
        {"44|48|9.7", 19, "19"},  // ten added before truncating
        {"44|48|-3", 7, "07"},
        {"44|48|-10.5", 0, "00"},
        {"44|48|x", 10, "10"},  // a text without a number counts as 0
        {"44|48|24", -1, "34"},
        {"44|48|-11", -1, "-1"},
        {"44|48|1e400", -1, "∞"},
        {"44|48|-1e400", -1, "-∞"},
    };
    for (const auto& c : cases) {
        for (bool store : {true, false}) {
            SetUp();
            Global_Variables::bPrint = true;
            std::string code = c.code;
            // Only the leading key code changes; the dot and the operand after it are shared by
            // both forms.
            if (!store) code.replace(0, 2, "45");
            Key(code);
            if (c.index < 0) {
                EXPECT_TRUE(Global_Variables::bError) << code;
                EXPECT_EQ(Global_Variables::errTitle,
                          store ? "ERROR: 'STO.' operation" : "ERROR: 'RCL.' operation")
                    << code;
                // The wording differs between STO and RCL, down to the capital and the double
                // blank, and is compared as a whole.
                EXPECT_EQ(Global_Variables::errMsg,
                          std::string(store ? "Invalid register index " : "Invalid Register  ") +
                              c.shown)
                    << code;
                EXPECT_EQ(Stack(), (std::array<double, 4>{2.5, 2, 3, 4})) << code;
                ExpectRegistersUntouched(code);
            } else if (store) {
                EXPECT_EQ(StoReg[c.index], 2.5) << code;
                EXPECT_FALSE(Global_Variables::bError) << code;
            } else {
                EXPECT_EQ(Stack(), (std::array<double, 4>{100.0 + c.index, 2.5, 2, 3})) << code;
                EXPECT_FALSE(Global_Variables::bError) << code;
            }
            ASSERT_EQ(host.rows.size(), 1u) << code;
            // For a refused operand only the number of rows is checked, not the text.
            if (c.index >= 0) {
                EXPECT_EQ(host.rows[0].keys, std::string(store ? "[ STO ] " : "[ RCL ] ") + c.shown)
                    << code;
            }
        }
    }
}

// STO keeps the register as the left operand and puts the result there; RCL has X on the left and
// the result in X. With 10 and 4, STO- gives 10 - 4 = 6 and RCL- gives 4 - 10 = -6; STOyˣ gives
// 10^4 and RCLyˣ gives 4^10 = 1048576.
TEST_F(RegistersTest, ArithmeticMembers) {
    // From R2 = 10 and X = 4 each time.
    const struct {
        const char* token;
        double r2, x;
    } cases[] = {
        {"STO÷:2", 2.5, 4},  {"STOyˣ:2", 10000, 4}, {"STO×:2", 40, 4}, {"STO-:2", 6, 4},
        {"STO+:2", 14, 4},   {"RCL÷:2", 10, 0.4},   {"RCLyˣ:2", 10, 1048576},
        {"RCL×:2", 10, 40}, {"RCL-:2", 10, -6},    {"RCL+:2", 10, 14},
    };
    for (const auto& c : cases) {
        SetUp();
        StoReg[2] = 10;
        SetStack(4, 2, 3, 4);
        bLift = true;
        Key(c.token);
        EXPECT_FALSE(Global_Variables::bError) << c.token;
        EXPECT_DOUBLE_EQ(StoReg[2], c.r2) << c.token;
        // RCL arithmetic replaces X in place, unlike a plain RCL, so Y, Z and T must stand still
        // even though lift is on.
        EXPECT_EQ(Stack(), (std::array<double, 4>{c.x, 2, 3, 4})) << c.token << " lifts nothing";
        EXPECT_EQ(Stk[kLastX], 9) << c.token;
        EXPECT_TRUE(bLift) << c.token;
    }
}

TEST_F(RegistersTest, ArithmeticOperandResolution) {
    const struct {
        const char* name;
        const char* code;  // STO + r; the RCL form is "45|40|..."
        double i;
        int index;  // -1: refused
        const char* shown;
    } cases[] = {
        {"digit", "44|40|5", 0, 5, ""},
        {"(i) takes the integer part", "44|40|24", 3.7, 3, ""},
        {"(i) ignores the sign", "44|40|24", -3.7, 3, ""},
        {"(i) rounds at 11 digits", "44|40|24", 8.999999999999, 9, ""},
        {"(i) never reaches R.0 to R.9", "44|40|24", 15, -1, "15"},
        {"(i) of 20 is I itself", "44|40|24", 20.4, kRegI, ""},
        {"(i) beyond 20", "44|40|24", 21, -1, "21"},
        {"(i) beyond a 64-bit integer", "44|40|24", 1E30, -1,
         "1000000000000000019884624838656"},
        {"(i) infinite", "44|40|24", -kInf, -1, "∞"},
        {"(i) not a number", "44|40|24", kNaN, -1, "NaN"},
        {"I", "44|40|25", 0, kRegI, ""},
        {"register 20 by number is I", "44|40|20", 0, kRegI, ""},
        {"R.0 is out of reach", "44|40|10", 0, -1, "10"},
        {"negative", "44|40|-1", 0, -1, "-1"},
        {"huge operand text", "44|40|1e400", 0, -1, "∞"},
    };
    for (const auto& c : cases) {
        for (bool store : {true, false}) {
            SetUp();
            // Replaces the 120 from SetUp in every case, including those that never look at I.
            StoReg[kRegI] = c.i;
            std::string code = c.code;
            if (!store) code.replace(0, 2, "45");
            const std::string what = std::string(c.name) + " (" + code + ")";
            Key(code);
            if (c.index < 0) {
                EXPECT_TRUE(Global_Variables::bError) << what;
                EXPECT_EQ(Global_Variables::errTitle,
                          store ? "ERROR: 'STO +' operation" : "ERROR: 'RCL+' operation")
                    << what;
                EXPECT_EQ(Global_Variables::errMsg,
                          std::string(store ? "Invalid register index " : "Invalid register  ") +
                              c.shown)
                    << what;
                EXPECT_EQ(Stack(), (std::array<double, 4>{2.5, 2, 3, 4})) << what;
                // Stops short of I, which holds the value of the case instead of 120.
                for (int r = 0; r < kRegI; ++r) EXPECT_EQ(StoReg[r], 100 + r) << what;
            } else {
                EXPECT_FALSE(Global_Variables::bError) << what;
                // When the target is I, the same register supplies the index and takes part in the
                // sum: 20.4 selects index 20, and STO + then leaves 20.4 + 2.5 in it.
                const double before = c.index == kRegI ? c.i : 100 + c.index;
                if (store) {
                    EXPECT_EQ(StoReg[c.index], before + 2.5) << what;
                    EXPECT_EQ(Stk[kX], 2.5) << what;
                } else {
                    EXPECT_EQ(StoReg[c.index], before) << what;
                    EXPECT_EQ(Stk[kX], 2.5 + before) << what;
                }
            }
        }
    }
}

// Each case keys a number into X and then runs an operation that has no result. The register and X
// must keep their values, so nothing may be written before the operands have been checked.
TEST_F(RegistersTest, ArithmeticFailuresChangeNothing) {
    const struct {
        const char* name;
        const char* keys;  // the number keyed, then the operation
        double reg, x;
        const char* title;
        const char* message;
    } cases[] = {
        {"STO÷ by zero", "0 STO÷:1", 5, 0, "ERROR: 'STO÷' operation", "'STO÷' with stack-X = 0.0"},
        {"RCL÷ by a zero register", "5 RCL÷:1", 0, 5, "ERROR: 'RCL÷' operation",
         "'RCL÷'. Register  1 = 0.0"},
        {"RCL÷ by minus zero in I", "5 RCL÷:I", -0.0, 5, "ERROR: 'RCL÷' operation",
         "'RCL÷'. Register  20 = 0.0"},
        {"STOyˣ zero to zero", "0 STOyˣ:1", 0, 0, "ERROR: 'STO^' operation", "0.0 Raised to 0.0"},
        {"RCLyˣ negative to a fraction", "8 CHS RCLyˣ:1", 0.5, -8, "ERROR: 'RCL^' operation",
         "Negative Number Raised to a Non-integer Exponent"},
        {"RCLyˣ zero to a negative", "0 RCLyˣ:1", -1, 0, "ERROR: 'RCL^' operation",
         "0.0 Raised to a Negative Exponent"},
    };
    for (const auto& c : cases) {
        SetUp();
        Global_Variables::bPrint = true;
        const int reg = std::string(c.keys).ends_with(":I") ? kRegI : 1;
        StoReg[reg] = c.reg;
        Keys(c.keys);
        EXPECT_TRUE(Global_Variables::bError) << c.name;
        EXPECT_EQ(Global_Variables::errTitle, c.title) << c.name;
        EXPECT_EQ(Global_Variables::errMsg, c.message) << c.name;
        EXPECT_EQ(std::signbit(StoReg[reg]), std::signbit(c.reg)) << c.name;
        EXPECT_EQ(StoReg[reg], c.reg) << c.name;
        EXPECT_EQ(Stk[kX], c.x) << c.name;
        EXPECT_FALSE(bEdit) << c.name << ": entry ends after a failure too";
        EXPECT_EQ(host.rows.size(), 2u) << c.name << ": keyed number and the operation's entry";
    }
}

TEST_F(RegistersTest, MinusZeroIsZeroForDivision) {
    StoReg[1] = 5;
    // Set directly on the stack to be sure that X really carries the minus sign.
    SetStack(-0.0, 0, 0, 0);
    Key("STO÷:1");
    EXPECT_TRUE(Global_Variables::bError);
    // The message names plain 0.0; the sign of the zero is not reported.
    EXPECT_EQ(Global_Variables::errMsg, "'STO÷' with stack-X = 0.0");
    EXPECT_EQ(StoReg[1], 5);
}

// 2^3 is a valid power, yet the register must stay at 2 instead of becoming 8: a pending error
// alone is enough to keep the result from being stored. The title is still replaced by that of the
// operation.
TEST_F(RegistersTest, ArithmeticPowerRespectsAnEarlierPendingError) {
    Global_Variables::bError = true;
    StoReg[1] = 2;
    SetStack(3, 0, 0, 0);
    Key("STOyˣ:1");
    EXPECT_EQ(StoReg[1], 2);
    EXPECT_EQ(Global_Variables::errTitle, "ERROR: 'STO^' operation");
}

// The title is written even when nothing fails, so only bError tells whether there is an error to
// show.
TEST_F(RegistersTest, ArithmeticTitleStandsAfterSuccess) {
    Key("RCL×:4");
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_EQ(Global_Variables::errTitle, "ERROR: 'RCLx' operation");
    Key("STO×:4");
    EXPECT_EQ(Global_Variables::errTitle, "ERROR: 'STO x' operation");
}

// The product 1E600 exceeds the largest double, about 1.8E308, and becomes infinity. Unlike a
// division by zero, this raises no error.
TEST_F(RegistersTest, OverflowIsStoredAsComputed) {
    StoReg[1] = 1E300;
    SetStack(1E300, 0, 0, 0);
    Key("STO×:1");
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_EQ(StoReg[1], kInf);
}

// STO rows leave the value column empty because X does not change, while RCL rows print the new X.
// The blank at the end of the key text belongs to the expected row.
TEST_F(RegistersTest, ArithmeticTapeEntries) {
    const struct {
        const char* token;
        TapeRow row;
    } cases[] = {
        {"STO÷:5", {"[ STO ][ ÷ ] 5 ", ""}},
        {"STOyˣ:5", {"[ STO ][ ^ ] 5 ", ""}},
        {"STO×:(i)", {"[ STO ][ x ] ( i ) ", ""}},
        {"STO-:I", {"[ STO ][ - ] [ I ] ", ""}},
        {"STO+:5", {"[ STO ][ + ] 5 ", ""}},
        {"RCL÷:5", {"[ RCL ][ ÷ ] 5 ", "+42.50"}},
        {"RCLyˣ:(i)", {"[ RCL ][ ^ ] ( i ) ", "+25.00"}},
        {"RCL×:I", {"[ RCL ][ x ] [ I ] ", "+15.00"}},
        {"RCL-:5", {"[ RCL ][ - ] 5 ", "-2.00"}},
        {"RCL+:5", {"[ RCL ][ + ] 5 ", "+5.00"}},
        // Printed after a failure too, with the operand as stored and the unchanged X.
        {"44|40|7x", {"[ STO ][ + ] 7x ", ""}},
        {"45|40|12", {"[ RCL ][ + ] 12 ", "+1.50"}},
    };
    for (const auto& c : cases) {
        SetUp();
        Global_Variables::bPrint = true;
        // With X = 1.5 and R5 = 3.5, RCL- prints 1.5 - 3.5 = -2 and RCL+ prints 5.
        StoReg[5] = 3.5;
        StoReg[kRegI] = 2;
        StoReg[2] = 2;
        SetStack(1.5, 0, 0, 0);
        // These three cases get operands of their own after the common ones are set. The divisor
        // is chosen so that 1.5 / R5 comes out at 42.5.
        if (std::string(c.token).starts_with("RCL÷")) StoReg[5] = 1.5 / 42.5;
        if (std::string(c.token).starts_with("RCLyˣ")) Stk[kX] = 5;
        if (std::string(c.token).starts_with("RCL×")) StoReg[kRegI] = 10;
        Key(c.token);
        ASSERT_EQ(host.rows.size(), 1u) << c.token;
        EXPECT_EQ(host.rows[0], c.row) << c.token;
    }
}

TEST_F(RegistersTest, KeyedNumberIsPrintedBeforeTheOperation) {
    for (const char* keys : {"2 STO+:5", "2 STO:5", "2 RCL:.5", "2 CLREG", "2 STO+:(i)"}) {
        SetUp();
        Global_Variables::bPrint = true;
        Keys(keys);
        ASSERT_EQ(host.rows.size(), 2u) << keys;
        EXPECT_EQ(host.rows[0], (TapeRow{"", "+2.00"})) << keys;
        EXPECT_FALSE(bEdit) << keys;
        EXPECT_TRUE(bLift) << keys;
    }
}

TEST_F(RegistersTest, ClearRegistersClearsRegistersAndFlagsOnly) {
    Global_Variables::bPrint = true;
    // Flags, a program line and a return address are all filled in first, so that what is cleared
    // and what is kept can both be seen.
    bFlag.fill(true);
    PrgLst.Set(1, "36");
    GsbRtn = {1};
    Key("CLREG");
    EXPECT_EQ(StoReg, (std::array<double, 21>{}));
    EXPECT_EQ(bFlag, (std::array<bool, 10>{}));
    EXPECT_EQ(Stack(), (std::array<double, 4>{2.5, 2, 3, 4}));
    EXPECT_EQ(Stk[kLastX], 9);
    EXPECT_EQ(PrgLst[1], "36");
    EXPECT_EQ(GsbRtn.size(), 1u);
    ASSERT_EQ(host.rows.size(), 1u);
    // The value printed is X, which the clearing leaves alone.
    EXPECT_EQ(host.rows[0], (TapeRow{"Clear [ REG ]", "+2.50"}));
}

TEST_F(RegistersTest, ProgramLinesReachTheOperations) {
    // Only single digits make STO n and RCL n; other second fields are no operation here.
    EXPECT_NE(FindOperation("44|7"), nullptr);
    EXPECT_EQ(FindOperation("44|07"), nullptr);
    EXPECT_EQ(FindOperation("45|12"), nullptr);
    RunCode("44|40|25");
    EXPECT_EQ(StoReg[kRegI], 120 + 2.5);
}

}  // namespace
