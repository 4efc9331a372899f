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
};
