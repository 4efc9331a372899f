// Program codes to the key sequences shown on the tape and in the program listing.
#include <gtest/gtest.h>

#include "engine/program/mnemonics.h"

namespace {

struct MnemonicCase {
    const char* code;
    const char* text;
};

// An unknown part becomes Error while a known prefix before it is kept, as in 42|8. An unknown
// first field leaves only Error. Spacing is compared exactly and differs between rows, for example
// after [ g ]. Operands 11 to 15 are the labels A to E, so 22|12 shows B. A 10 is printed as a
// number after GTO but is an Error after LBL. Fields past the third are ignored. The twenty-digit
// label fits no 64-bit integer and must still end as Error rather than throw.
const MnemonicCase kCases[] = {
    // one key
    {"", ""},
    {"36", "[ ENTER ]"},
    {"26", "[ EXX ]"},
    {"48", "[ • ]"},
    {"49", "[ ∑+ ]"},
    {"10", "[ ÷ ]"},
    {"20", "[ x ]"},
    {"7", "[ 7 ]"},
    {"07", "[ 07 ]"},
    {"21", "Error"},
    {"-3", "Error"},
    // GTO, GSB
    {"22|5", "[ GTO ] [ 5 ]"},
    {"22|10", "[ GTO ] [ 10 ]"},
    {"22|12", "[ GTO ] [ B ]"},
    {"32|25", "[ GSB ] [ I ]"},
    {"32|3", "[ GSB ] [ 3 ]"},
    {"22|20", "Error"},
    // f and g
    {"42|0", "[ f ] [ X! ]"},
    {"42|5", "[ f ] [ DSE ]"},
    {"42|8", "[ f ] Error"},
    {"42|48", "[ f ] [ Ý,r ]"},
    {"42|32", "[ f ] Clear [ ∑ ]"},
    {"43|0", "[ g ][ ẍ ]"},
    {"43|9", "[ g ][ GRAD ]"},
    {"43|11", "[ g ][ x² ]"},
    {"43|23", "[ g ][ SIN⁻¹ ]"},
    {"43|32", "[ g ][ RTN ]"},
    {"43|99", "[ g ]Error"},
    // STO, RCL
    {"44|5", "[ STO ] 5"},
    {"44|25", "[ STO ] [ I ]"},
    {"44|36", "[ STO ] [ RAN# ]"},
    {"44|49", "[ STO ] Error"},
    {"45|24", "[ RCL ] [ ( i ) ]"},
    {"45|49", "[ RCL ] [ ∑+ ]"},
    {"99|1", "Error"},
    // three fields
    {"42|7|4", "[ f ] [ FIX ] 4"},
    {"42|9|6", "[ f ] [ ENG ] 6"},
    {"42|21|11", "[ f ] [ LBL ] [ A ]"},
    {"42|21|15", "[ f ] [ LBL ] [ E ]"},
    {"42|21|3", "[ f ] [ LBL ] [ 3 ]"},
    {"42|22|23", "[ f ] [ HYP ] [SIN ]"},
    {"42|22|26", "[ f ] [ HYP ] [Error ]"},
    {"42|99|1", "[ f ] Error"},
    {"43|4|5", "[ g ] [ SF ] 5"},
    {"43|6|0", "[ g ] [ FS? ] 0"},
    {"43|22|25", "[ g ] [ HYP⁻¹ ] [TAN ]"},
    {"43|7|1", "[ g ] Error"},
    {"44|40|5", "[ STO ] [ + ] 5"},
    {"44|48|3", "[ STO ] [ • ] 3"},
    {"45|14|2", "[ RCL ] [ ^ ] 2"},
    {"45|20|25", "[ RCL ] [ x ] 25"},
    {"44|11|3", "[ STO ] Error"},
    {"12|1|2", "Error"},
    {"42|7|4|9", "[ f ] [ FIX ] 4"},
    // labels only a file can hold
    {"42|21|10", "[ f ] [ LBL ] [ Error ]"},
    {"42|21|16", "[ f ] [ LBL ] [ Error ]"},
    {"42|21|-1", "[ f ] [ LBL ] [ Error ]"},
    {"42|21|99999999999999999999", "[ f ] [ LBL ] [ Error ]"},
};

// Each code is translated on its own, without a program or an engine fixture, so a row can be
// added without any setup.
TEST(MnemonicsTest, Codes) {
    for (const MnemonicCase& c : kCases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Calculator::CodeToKeySeq(c.code), c.text);
    }
}

}  // namespace
