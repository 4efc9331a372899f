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

Multiple MultipleOf(double v) {
    if (std::fabs(Global_Methods::fracPart(v / pi)) == 0) return Multiple::HalfTurn;
    if (Global_Methods::fracPart(v / (pi / 2)) == 0) return Multiple::OddRightAngle;
    return Multiple::None;
}

double FromDMS(double x) {
    // The 1E-8 keeps 12.3045 from splitting into 12° 30′ 44.99…″; it stays in the seconds.
    const double y = std::fabs(x) + 0.00000001;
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
    double d = std::floor(deg + 1E-11);
    const double r = deg - d;
    double m = std::floor(r * 60 + 1E-9);
    double s = std::floor((r - m / 60) * 3600 * 1000000 + 0.1) / 1000000;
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
}

double AngleBrain::ValueInUnit(std::string_view unit) const {
    if (unit == "DEG") return 180 * value / pi;
    if (unit == "GRAD") return 200 * value / pi;
    if (unit == "%") return std::tan(value) * 100;
    if (unit == "DMS") return ToDMS(value);
    if (unit == "DMd") return ToDMd(value);
    return value;
}

double AngleBrain::angleSIN() const {
    double raw;
    switch (MultipleOf(value)) {
        case Multiple::HalfTurn: raw = 0; break;
        case Multiple::OddRightAngle: raw = Sign(std::sin(value)); break;
        default: raw = std::sin(value); break;
    }
    return Round16(raw);
}

double AngleBrain::angleCOS() const {
    double raw;
    switch (MultipleOf(value)) {
        case Multiple::HalfTurn: raw = Sign(std::cos(value)); break;
        case Multiple::OddRightAngle: raw = 0; break;
        default: raw = std::cos(value); break;
    }
    return Round16(raw);
}

double AngleBrain::angleTAN() const {
    double raw;
    switch (MultipleOf(value)) {
        case Multiple::HalfTurn: raw = 0; break;
        case Multiple::OddRightAngle: raw = kTanPole * Sign(std::tan(value)); break;
        default: raw = std::tan(value); break;
    }
    return Round16(raw);
}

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
