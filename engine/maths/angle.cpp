/*
 * Turns numbers in the supported units into radians and back, and takes sines, cosines and
 * tangents with fixed results at right angles. The constructor keeps a DEG or GRAD number beside
 * its radians; Raw works from that number while value is unchanged and from value otherwise. The
 * arc functions and PolarAngle overwrite value, then return it in the shared angle mode. An arc
 * function that refuses its argument sets the error triple and leaves value alone.
 */
#include "engine/maths/angle.h"

#include <cmath>

#include "engine/display/mask.h"
#include "engine/display/read_number.h"
#include "engine/globals/globals.h"
#include "engine/maths/helpers.h"

namespace {

constexpr double pi = Global_Variables::pi;
// Stands in for the infinite tangent at odd multiples of a right angle.
constexpr double kTanPole = 9.999999999E99;

// Drops the noise of the last bits: the sine of 30° comes out 0.4999999999999999.
double Round16(double raw) {
    return Global_Methods::ReadNumber(Global_Methods::FormatMask(
        raw, "+0.000000000000000E+00;-0.000000000000000E+00;+0.0"));
}

double Sign(double t) { return t < 0 ? -1.0 : t == 0 ? 0.0 : 1.0; }
double SignOf(double x) { return x < 0 ? -1.0 : 1.0; }

enum class Multiple { HalfTurn, OddRightAngle, None };

double TurnOf(std::string_view unit) {
    if (unit == "DEG") return 360;
    if (unit == "GRAD") return 400;
    return 0;
}

Multiple MultipleOf(double v) {
    // Whole multiples of π would also pass the next test, since π is two right angles, so they are
    // sorted out first. Only a quotient that is exactly whole passes; an infinite or NaN angle
    // gives None.
    if (std::fabs(Global_Methods::fracPart(v / pi)) == 0) return Multiple::HalfTurn;
    if (Global_Methods::fracPart(v / (pi / 2)) == 0) return Multiple::OddRightAngle;
    return Multiple::None;
}

double FromDMS(double x) {
    // The 1E-8 keeps 12.3045 from splitting into 12° 30′ 44.99…″; it stays in the seconds.
    const double y = std::fabs(x) + 0.00000001;
    // 12.3045 gives d = 12, m = 30 and s = 45.0001, about 12.5125°.
    const double d = Global_Methods::intPart(y);
    const double m = Global_Methods::intPart(Global_Methods::fracPart(y) * 100);
    const double s = Global_Methods::fracPart(y * 100) * 100;
    return SignOf(x) * (d + m / 60 + s / 3600) * pi / 180;
}

double FromDMd(double x) {
    const double a = std::fabs(x);
    const double d = Global_Methods::intPart(a);
    const double m = Global_Methods::fracPart(a) * 100;
    return SignOf(x) * (d + m / 60) * pi / 180;
}

double ToDMS(double v) {
    const double deg = std::fabs(v) * 180 / pi;
    // The added 1E-11 keeps a value just short of a whole degree from dropping to the degree
    // below. It can leave r slightly negative; the 1E-9 and 0.1 below are large enough to bring
    // minutes and seconds back to 0.
    double d = std::floor(deg + 1E-11);
    const double r = deg - d;
    double m = std::floor(r * 60 + 1E-9);
    double s = std::floor((r - m / 60) * 3600 * 1000000 + 0.1) / 1000000;
    // 12°59′59.995″ carries twice, to 60 minutes and then to 13°, so the seconds must be settled
    // before the minutes.
    if (s > 59.99) {
        m = m + 1;
        s = 0;
    }
    if (m > 59) {
        d = d + 1;
        m = 0;
    }
    return (m / 100 + d + s / 10000) * (v < 0 ? -1 : 1);
}

// 12.5125° gives 12 degrees and 30.75 minutes, written 12.3075; minutes above 59.99 become the
// next degree.
double ToDMd(double v) {
    const double deg = std::fabs(v) * 180 / pi;
    double d = std::floor(deg + 1E-11);
    double m = (deg - d) * 60 + 1E-10;
    if (m > 59.99) {
        d = d + 1;
        m = 0;
    }
    return (m / 100 + d) * (v < 0 ? -1 : 1);
}

}  // namespace

AngleBrain::AngleBrain(double number, std::string_view unit) {
    if (unit == "DEG")
        value = number * pi / 180;
    else if (unit == "GRAD")
        value = number * pi / 200;
    else if (unit == "%")
        value = std::atan(number / 100);
    else if (unit == "DMS")
        value = FromDMS(number);
    else if (unit == "DMd")
        value = FromDMd(number);
    else
        value = number;
    // Infinity and NaN leave turn_ at 0 and so go through InRadians; in InUnit their fmod would be
    // NaN, which can't be converted to an int.
    if (std::isfinite(number)) turn_ = TurnOf(unit);
    number_ = number;
    converted_ = value;
}

double AngleBrain::ValueInUnit(std::string_view unit) const {
    if (unit == "DEG") return 180 * value / pi;
    if (unit == "GRAD") return 200 * value / pi;
    if (unit == "%") return std::tan(value) * 100;
    if (unit == "DMS") return ToDMS(value);
    if (unit == "DMd") return ToDMd(value);
    return value;
}

double AngleBrain::Raw(Function function) const {
    return turn_ != 0 && value == converted_ ? InUnit(function) : InRadians(function);
}

double AngleBrain::InRadians(Function function) const {
    // std::sin(π) is about 1.2E-16 in doubles, so exact multiples take their 0, 1 or pole value
    // from the case, and the library function supplies only the sign.
    switch (MultipleOf(value)) {
        case Multiple::HalfTurn:
            return function == Function::Cos ? Sign(std::cos(value)) : 0;
        case Multiple::OddRightAngle:
            return function == Function::Sin   ? Sign(std::sin(value))
                   : function == Function::Cos ? 0
                                               : kTanPole * Sign(std::tan(value));
        case Multiple::None: break;
    }
    return function == Function::Sin   ? std::sin(value)
           : function == Function::Cos ? std::cos(value)
                                       : std::tan(value);
}

double AngleBrain::InUnit(Function function) const {
    // |number| = quadrant right angles + rest, with |rest| at most half a right angle.
    // fmod is exact, and so are the subtractions: each takes two numbers within a
    // factor of two of each other.
    const double right = turn_ / 4;
    // 150° gives quadrant 1 and rest 60, which is above 45 and so becomes quadrant 2 and rest -30;
    // the sine is then -sin(-30°) = 0.5.
    const double turned = std::fmod(std::fabs(number_), turn_);
    double quadrant = std::floor(turned / right);
    double rest = turned - quadrant * right;
    if (rest > right / 2) {
        quadrant += 1;
        rest -= right;
    }
    // Moving up a quadrant can reach 4: 350° becomes quadrant 4 and rest -10, the same as quadrant
    // 0.
    const int q = static_cast<int>(quadrant) % 4;
    // Sine and tangent are odd; a tangent pole takes the sign of the angle.
    const double odd = number_ < 0 ? -1.0 : 1.0;
    if (rest == 0) {
        switch (function) {
            case Function::Sin: return q == 1 ? odd : q == 3 ? -odd : 0;
            case Function::Cos: return q == 0 ? 1 : q == 2 ? -1 : 0;
            case Function::Tan: return q % 2 == 1 ? odd * kTanPole : 0;
        }
    }
    const double t = rest * pi / (turn_ / 2);
    switch (function) {
        case Function::Sin: {
            // Entry q is the sine of q right angles plus t.
            const double r[] = {std::sin(t), std::cos(t), -std::sin(t), -std::cos(t)};
            return odd * r[q];
        }
        case Function::Cos: {
            const double r[] = {std::cos(t), -std::sin(t), -std::cos(t), std::sin(t)};
            return r[q];
        }
        // One right angle further on, the tangent is -1 / tan(t); t isn't zero here, since rest ==
        // 0 has already returned.
        case Function::Tan: return odd * (q % 2 == 0 ? std::tan(t) : -1 / std::tan(t));
    }
    return 0;
}

double AngleBrain::angleSIN() const { return Round16(Raw(Function::Sin)); }
double AngleBrain::angleCOS() const { return Round16(Raw(Function::Cos)); }
double AngleBrain::angleTAN() const { return Round16(Raw(Function::Tan)); }

double AngleBrain::angleASIN(double x) {
    if (std::fabs(x) > 1) {
        Global_Variables::bError = true;
        Global_Variables::errTitle = "ERROR: Illegal value";
        Global_Variables::errMsg = "Arc-Sine of |X| > 1.0";
        return x;
    }
    value = std::asin(x);
    return ValueInUnit(Global_Variables::angMode);
}

double AngleBrain::angleACOS(double x) {
    if (std::fabs(x) > 1) {
        Global_Variables::bError = true;
        Global_Variables::errTitle = "ERROR: Illegal value";
        Global_Variables::errMsg = "Arc-Cosine of |X| > 1.0";
        return x;
    }
    value = std::acos(x);
    return ValueInUnit(Global_Variables::angMode);
}

double AngleBrain::angleATAN(double x) {
    value = std::atan(x);
    return ValueInUnit(Global_Variables::angMode);
}

double AngleBrain::PolarAngle(double x, double y) {
    // The axes are settled before atan2 because it heeds the sign of a zero: for (-1, -0.0) it
    // gives -π, while this gives π.
    if (x == 0 && y == 0)
        value = 0;
    else if (x == 0 && y < 0)
        value = -pi / 2;
    else if (x == 0 && y > 0)
        value = pi / 2;
    else if (x < 0 && y == 0)
        value = pi;
    else if (x > 0 && y == 0)
        value = 0;
    else
        value = std::atan2(y, x);
    return ValueInUnit(Global_Variables::angMode);
}
