#pragma once
// One angle, held in radians, read from and written to the units the calculator knows:
// "DEG", "GRAD", "%" (slope), "DMS" (D.MMSSss), "DMd" (D.MMmm); any other name is radians.
// Results that leave the class as angles come out in the current angle mode.

#include <string_view>

class AngleBrain {
public:
    AngleBrain() = default;
    AngleBrain(double number, std::string_view unit);

    double ValueInUnit(std::string_view unit) const;

    // Exact at the multiples of a right angle, otherwise rounded to 16 significant digits.
    double angleSIN() const;
    double angleCOS() const;
    double angleTAN() const;

    // Set the angle and return it in the angle mode; ASIN and ACOS refuse |x| > 1.
    double angleASIN(double x);
    double angleACOS(double x);
    double angleATAN(double x);

    // The angle of the point (x, y), x horizontal.
    double PolarAngle(double x, double y);

    double value = 0.0;

private:
    // Degrees and grads are reduced in their own unit, where the remainder of a turn is
    // exact, and only the small rest goes to radians: x × π ÷ 180 of a large or
    // nearly right angle would lose the digits next to the zeros.
    enum class Function { Sin, Cos, Tan };
    double Raw(Function function) const;
    double InRadians(Function function) const;
    double InUnit(Function function) const;

    double turn_ = 0;       // 360 or 400 for an angle given in DEG or GRAD, else 0
    double number_ = 0;     // that angle as given
    double converted_ = 0;  // value as the constructor set it: once value changes, it rules
};
