/*
 * Checks AngleBrain, which takes a number with its unit and gives circular functions, inverse
 * functions, polar angles and conversions. Tables of cases drive the tests, and SCOPED_TRACE names
 * the row that failed. The forward functions use the held angle; the inverse ones answer in the
 * unit of the global angMode, so a test sets that before calling them. Refused arguments show in
 * the error globals. Exact comparison is the norm, and a relative tolerance serves only the table
 * of reference values.
 */
#include <cmath>
#include <string>

#include "tests/support/engine_fixture.h"

namespace {

namespace G = Global_Variables;
// The finite number that stands for an infinite tangent; its sign is checked along with it.
constexpr double kPole = 9.999999999E99;

// Adds nothing to EngineTest; it gives these tests their suite name.
class Angle : public EngineTest {};

// Comparison is exact, so the residue of about 6E-17 that a plain cosine of π/2 leaves would fail
// here. Zeros of either sign compare equal, so the sign of a zero is not checked.
TEST_F(Angle, CircularFunctionsAreExactAtRightAngles) {
    struct Case {
        const char* unit;
        double angle, sine, cosine, tangent;
    };
    // The large angles show whole turns coming off before the quadrant is chosen: 810 is two turns
    // and 90, and 4000100 grads is 10000 turns of 400 and 100. For 10 - 1E15, 1E15 leaves 280
    // after whole turns of 360, and 10 - 280 is -270.
    const Case cases[] = {
        {"DEG", 0, 0, 1, 0},
        {"DEG", 90, 1, 0, kPole},
        {"DEG", 180, 0, -1, 0},
        {"DEG", 270, -1, 0, kPole},  // the computed tangent there is positive
        {"DEG", 360, 0, 1, 0},
        {"DEG", -90, -1, 0, -kPole},
        {"DEG", -180, 0, -1, 0},
        {"DEG", -270, 1, 0, -kPole},  // the tangent's pole takes the sign of the angle
        {"DEG", 810, 1, 0, kPole},
        {"DEG", 10 - 1E15, 1, 0, -kPole},  // whole turns off: -270
        {"DEG", 1E300, 0, 1, 0},  // a whole number of turns
        {"GRAD", 100, 1, 0, kPole},
        {"GRAD", 300, -1, 0, kPole},
        {"GRAD", -200, 0, -1, 0},
        {"GRAD", 4000100, 1, 0, kPole},
        {"GRAD", -1E15, 0, 1, 0},
        {"RAD", 3.141592653589793, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.angle));
        const AngleBrain a(c.angle, c.unit);
        EXPECT_EQ(a.angleSIN(), c.sine);
        EXPECT_EQ(a.angleCOS(), c.cosine);
        EXPECT_EQ(a.angleTAN(), c.tangent);
    }
}

TEST_F(Angle, OtherAnglesRoundToSixteenDigits) {
    // In double arithmetic the sine of π/6 is 0.49999999999999994; at sixteen significant digits
    // that becomes 0.4999999999999999, not 0.5.
    EXPECT_EQ(AngleBrain(30, "DEG").angleSIN(), 0.4999999999999999);
    // 60° lies nearer the right angle: its cosine is computed as the sine of 30°.
    EXPECT_EQ(AngleBrain(60, "DEG").angleCOS(), 0.4999999999999999);
    EXPECT_EQ(AngleBrain(45, "DEG").angleTAN(), 0.9999999999999999);
    // π/2 itself is a right angle; a keyed 1.570796327 is not.
    EXPECT_EQ(AngleBrain(3.141592653589793 / 2, "RAD").angleCOS(), 0);
    // The keyed number lies about 2.05E-10 above π/2, so the cosine is that distance with a minus
    // sign.
    EXPECT_EQ(AngleBrain(1.570796327, "RAD").angleCOS(), -2.051034285153312E-10);
}

// Reference values to 60 digits at the exact double: next to the zeros, for large and
// for negative angles every digit counts.
TEST_F(Angle, DegreesAndGradsKeepTheirDigits) {
    struct Case {
        const char* unit;
        double angle, sine, cosine, tangent;
    };
    // 179.9999999 is about 1E-7 degrees short of 180, so its sine is near 1E-7 · π / 180 =
    // 1.7453E-9. The later digits follow the double actually stored, not the decimal written. 1E15
    // and 1E22 degrees both leave 280 after whole turns and so share their results.
    const Case cases[] = {
        {"DEG", 179.9999999, 1.7453291483773151E-9, -1.0, -1.7453291483773151E-9},
        {"DEG", 180.0000001, -1.7453291483773151E-9, -1.0, 1.7453291483773151E-9},
        {"DEG", 89.9999999, 1.0, 1.7453291483773151E-9, 572957829.14628454},
        {"DEG", 90.0000001, 1.0, -1.7453291483773151E-9, -572957829.14628454},
        {"DEG", 270.00000001, -1.0, 1.7453306365345409E-10, -5729573406.1344401},
        {"DEG", -359.9999999, 1.7453296444297237E-9, 1.0, 1.7453296444297237E-9},
        {"DEG", 360.0000001, 1.7453296444297237E-9, 1.0, 1.7453296444297237E-9},
        {"DEG", 1000000000000000.0, -0.98480775301220806, 0.17364817766693035, -5.6712818196177095},
        {"DEG", -1000000000000000.0, 0.98480775301220806, 0.17364817766693035, 5.6712818196177095},
        {"DEG", 123456789012.0, 0.20791169081775934, 0.97814760073380564, 0.21255656167002213},
        {"DEG", 1E22, -0.98480775301220806, 0.17364817766693035, -5.6712818196177095},
        {"DEG", 89.999999999999, 1.0, 1.7361834301198523E-14, 57597600728799.027},
        {"DEG", -179.9999999, -1.7453291483773151E-9, -1.0, 1.7453291483773151E-9},
        {"DEG", -90.0000001, -1.0, -1.7453291483773151E-9, 572957829.14628454},
        {"DEG", 1E-300, 1.7453292519943296E-302, 1.0, 1.7453292519943296E-302},
        {"DEG", 134.99999999, 0.70710678130996104, -0.70710678106313401, -1.0000000003490661},
        {"GRAD", 199.9999999, 1.5707962335395836E-9, -1.0, -1.5707962335395836E-9},
        {"GRAD", 100.0000001, 1.0, -1.5707962335395836E-9, -636619810.16253837},
        {"GRAD", -300.0000001, 1.0, 1.5707966799867513E-9, 636619629.22434644},
        {"GRAD", 399.99999999, -1.5707975728810868E-10, 1.0, -1.5707975728810868E-10},
        {"GRAD", 1000000000000050.0, 0.70710678118654752, 0.70710678118654752, 1.0},
        {"GRAD", 123456789.123, -0.17002547111010857, 0.98543966795222204, -0.17253767697765549},
        {"GRAD", -1000000000000099.5, -0.99996915764478971, 0.0078539008887113339, -127.32133646887215},
        {"GRAD", -1E-07, -1.5707963267948965E-9, 1.0, -1.5707963267948965E-9},
    };
    for (const Case& c : cases) {
        // to_string prints six decimals, so 179.9999999 and 180.0000001 both appear as 180.000000
        // in the trace.
        SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.angle));
        const AngleBrain a(c.angle, c.unit);
        // The tolerance scales with the expected value. A fixed 1E-15 would accept 0 for the sine
        // of 1E-300 degrees and would be too strict for a tangent of 5.7E13.
        EXPECT_NEAR(a.angleSIN(), c.sine, std::fabs(c.sine) * 1E-15);
        EXPECT_NEAR(a.angleCOS(), c.cosine, std::fabs(c.cosine) * 1E-15);
        EXPECT_NEAR(a.angleTAN(), c.tangent, std::fabs(c.tangent) * 1E-15);
    }
}

// The angle the class holds is still the converted one; a new angle set by an inverse
// function is the one the functions take.
TEST_F(Angle, FunctionsFollowANewAngle) {
    AngleBrain a(1E15, "DEG");
    // The held value is in radians and keeps its whole turns; 1E15 degrees is not reduced here.
    EXPECT_EQ(a.value, 1E15 * 3.141592653589793 / 180);
    G::angMode = "DEG";
    // The call returns 45 and also replaces the held angle, so the tangent below is that of 45
    // degrees and not the -5.67 of 1E15 degrees.
    EXPECT_EQ(a.angleATAN(1), 45);
    EXPECT_EQ(a.angleTAN(), 0.9999999999999999);
}

TEST_F(Angle, ConvertsThroughRadians) {
    struct Case {
        const char* name;
        double number;
        const char* in;
        const char* out;
        double result;
    };
    // DMS packs minutes and seconds as two digits each after the point: 12.5125 degrees is 12° 30'
    // 45", written 12.3045. 0.999999999 is 59' 59.9999964", which is taken as 60 seconds, then 60
    // minutes, and gives 1. Reading DMS lands 0.0001 seconds, or 2.78E-8 degrees, further from
    // zero, so 1.3 gives 1.5000000277777779. DMd packs minutes with their decimals, so 30.3 is 30°
    // 30'.
    const Case cases[] = {
        {"degrees in", 90, "DEG", "RAD", 1.5707963267948966},
        {"degrees out", 3.141592653589793, "RAD", "DEG", 180},
        {"grads out", 3.141592653589793 / 2, "RAD", "GRAD", 100},
        {"slope in percent", 100, "%", "DEG", 45},
        {"slope out", 45, "DEG", "%", 99.99999999999999},
        {"one radian", 1, "RAD", "DEG", 57.29577951308232},
        {"unknown unit is radians", 1.25, "", "rad", 1.25},
        {"DMS out", 1.5, "DEG", "DMS", 1.3},
        {"DMS out, seconds", 2.758333333333333, "DEG", "DMS", 2.4530000000000003},
        {"DMS out, 12.5125", 12.5125, "DEG", "DMS", 12.3045},
        {"DMS out, negative", -1.5, "DEG", "DMS", -1.3},
        {"DMS out, below one degree", 0.1, "DEG", "DMS", 0.06},
        {"DMS out, seconds carry twice", 0.999999999, "DEG", "DMS", 1},
        {"DMS out, six decimals of seconds", 0.99999, "DEG", "DMS", 0.5959964},
        {"DMS out, 359.9999", 359.9999, "DEG", "DMS", 359.595964},
        {"DMS in", 1.3, "DMS", "DEG", 1.5000000277777779},
        {"DMS in, 12.3045", 12.3045, "DMS", "DEG", 12.512500027777783},
        {"DMS in, 60 minutes", 1.60, "DMS", "DEG", 2.000000027777778},
        {"DMS in, negative", -1.3, "DMS", "DEG", -1.5000000277777779},
        {"DMd in", 30.3, "DMd", "DEG", 30.5},
        {"DMd out", 1.5, "DEG", "DMd", 1.300000000001},
        {"DMd out, minutes carry", 1.9999, "DEG", "DMd", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AngleBrain(c.number, c.in).ValueInUnit(c.out), c.result);
    }
}

TEST_F(Angle, InverseFunctionsAnswerInTheAngleMode) {
    struct Case {
        const char* mode;
        // A pointer to member lets one table drive all three inverse functions.
        double (AngleBrain::*function)(double);
        double x, result;
    };
    const Case cases[] = {
        {"DEG", &AngleBrain::angleASIN, 1, 90},
        {"DEG", &AngleBrain::angleACOS, -1, 180},
        {"DEG", &AngleBrain::angleATAN, 1, 45},
        {"DEG", &AngleBrain::angleASIN, 0.5, 30.000000000000004},  // not rounded
        {"GRAD", &AngleBrain::angleATAN, 1, 50},
        {"RAD", &AngleBrain::angleASIN, 1, 1.5707963267948966},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.x));
        // The mode has to be in place before the call, since the result is converted to it there.
        G::angMode = c.mode;
        AngleBrain a;
        EXPECT_EQ((a.*c.function)(c.x), c.result);
        // Arguments of exactly 1 and -1 are still legal and must not raise the error flag.
        EXPECT_FALSE(G::bError);
    }
}

// A refused argument comes back unchanged, the error globals are filled in, and the held angle
// stays at 0.25.
TEST_F(Angle, ArcSineAndArcCosineRefuseMagnitudesAboveOne) {
    AngleBrain a(0.25, "RAD");
    EXPECT_EQ(a.angleASIN(1.0000001), 1.0000001);
    EXPECT_TRUE(G::bError);
    EXPECT_EQ(G::errTitle, "ERROR: Illegal value");
    EXPECT_EQ(G::errMsg, "Arc-Sine of |X| > 1.0");
    EXPECT_EQ(a.value, 0.25);

    // Cleared so that the next check proves the arc cosine raises the flag itself.
    G::bError = false;
    EXPECT_EQ(a.angleACOS(-2), -2);
    EXPECT_TRUE(G::bError);
    EXPECT_EQ(G::errMsg, "Arc-Cosine of |X| > 1.0");
    EXPECT_EQ(a.value, 0.25);
}

TEST_F(Angle, PolarAngleTakesTheAxesExactly) {
    struct Case {
        double x, y, degrees;
    };
    // The arguments are x, then y, and the answer covers the full circle: (-1, -1) gives -135,
    // where the bare quotient y / x would give 45. Points with x = 0 have no quotient, and the
    // origin counts as 0.
    const Case cases[] = {
        {0, 0, 0},   {0, -2, -90}, {0, 3, 90},     {-1, 0, 180},
        {1, 0, 0},   {1, 1, 45},   {-1, -1, -135}, {3, 4, 53.13010235415598},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(AngleBrain().PolarAngle(c.x, c.y), c.degrees);
    }
}

}  // namespace
