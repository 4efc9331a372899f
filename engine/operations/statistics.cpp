/*
 * Keeps running sums of data points in registers 0 to 5 and derives means, deviations, the
 * regression line and estimates from them; the points themselves are not kept. Accumulate adds or
 * removes a point, and the other keys work from the sums alone, testing them before dividing.
 * LastFn carries the marker "49" to the next accumulation, where it leaves the y sums untouched.
 */
#include "engine/operations/statistics.h"

#include <cmath>
#include <string>

#include "engine/display/format.h"
#include "engine/globals/globals.h"
#include "engine/program/operation_families.h"
#include "engine/state/calculator.h"

namespace Calculator {

namespace {

// The sums live in ordinary registers, so anything may have changed them in between.
double& n() { return StoReg[0]; }
// The accessors return references, so the same call reads a sum and updates it.
double& sumX() { return StoReg[1]; }
double& sumX2() { return StoReg[2]; }
double& sumY() { return StoReg[3]; }
double& sumY2() { return StoReg[4]; }
double& sumXY() { return StoReg[5]; }

constexpr const char* kNoData = "Insufficient number of data samples. 'R₀' = 0";

// Room for two results: a lift for each when lift is on, else one over the old X.
void TwoValueLift() {
    if (bLift) LiftStack();
    LiftStack();
}

// A failing check keeps the title set beforehand and overwrites the message.
void Fail(const char* message) {
    Global_Variables::bError = true;
    Global_Variables::errMsg = message;
}

void PrintY(const std::string& label) { PrintRow(label, Global_Methods::Display(Y())); }

// One data point in or out; sign is +1 or -1. The y sums stay alone right after Σ+ or
// RCL Σ+, whose marker survives the keying of the next x.
void Accumulate(double sign) {
    const double x = X(), y = Y();
    // A first point x = 2, y = 3 makes the sums 1, 2, 4, 3, 9 and 6; sign -1 takes the same
    // amounts out again.
    n() += sign;
    sumX() += sign * x;
    sumX2() += sign * (x * x);
    if (LastFn != "49") {
        sumY() += sign * y;
        sumY2() += sign * (y * y);
        sumXY() += sign * (x * y);
    }
    SaveLastX();
    X() = n();
    EndOfEditing();
    // Comes after EndOfEditing so that it has the last word: the next x replaces the count instead
    // of pushing it up.
    bLift = false;
}

}  // namespace

void Key49() {
    PrintPendingEntry();
    Accumulate(1);
    // Set only after Accumulate has tested the previous value; set earlier, it would keep this
    // point's y out of the sums.
    LastFn = "49";
    PrintResult("[ ∑+ ]");
}

void Key4349() {
    PrintPendingEntry();
    Accumulate(-1);
    PrintResult("[ ∑- ] =");
}

void Key4232() {
    // Only the six sum registers and the four stack levels are zeroed; other registers keep their
    // contents.
    for (int r = 0; r <= 5; ++r) StoReg[r] = 0.0;
    Stk[kX] = Stk[kY] = Stk[kZ] = Stk[kT] = 0.0;
    EndOfEditing();
    PrintResult("Clear [ ∑ ]");
}

void Key4300() {
    PrintPendingEntry();
    // Leaves before the lift, so the stack is not pushed when there is nothing to average.
    if (n() == 0) {
        SetError("ERROR: Mean calculation", kNoData);
        return;
    }
    TwoValueLift();
    Y() = sumY() / n();
    X() = sumX() / n();
    EndOfEditing();
    if (!Global_Variables::bPrint) return;
    PrintY("[ Ẋ ]→");
    PrintY("Y-mean =");
    PrintResult("X-mean =");
}

void Key4348() {
    PrintPendingEntry();
    Global_Variables::errTitle = "ERROR: 's' calculation";
    // This is n times the sum of squared deviations. For x = 1, 2, 3 it is 14·3 - 36 = 6, and
    // dividing by (3 - 1)·3 = 6 gives s = 1.
    const double cx = sumX2() * n() - sumX() * sumX();
    const double cy = sumY2() * n() - sumY() * sumY();
    if (n() < 2) Fail("Insufficient number of data samples. 'R₀' < 2");
    // Edited registers can make this negative, and the root would then be NaN.
    if (cx < 0) Fail("n•∑x^2 - (∑x)^2 < 0");
    if (cy < 0) Fail("n•∑y^2 - (∑y)^2 < 0");
    if (!Global_Variables::bError) {
        TwoValueLift();
        const double v = (n() - 1) * n();
        Y() = std::sqrt(cy / v);
        X() = std::sqrt(cx / v);
    }
    EndOfEditing();
    if (!Global_Variables::bPrint) return;
    PrintY("[ s ]→");
    PrintY("Sy =");
    PrintResult("Sx =");
}

void Key4249() {
    PrintPendingEntry();
    Global_Variables::errTitle = "ERROR: 'L.R.' calculation";
    const double d = sumX2() * n() - sumX() * sumX();
    // Zero without data, and also when the x values are alike: two points at x = 3 give 18·2 - 36
    // = 0.
    if (d == 0) {
        Fail(kNoData);
        return;
    }
    const double o = sumXY() * n() - sumY() * sumX();
    const double slope = o / d;
    // Points (1, 3) and (2, 5) give d = 1 and o = 2, so slope 2 and intercept (8·1 - 3·2) / (2·1)
    // = 1.
    const double intercept = (sumY() * d - sumX() * o) / (n() * d);
    TwoValueLift();
    X() = intercept;
    Y() = slope;
    EndOfEditing();
    if (!Global_Variables::bPrint) return;
    PrintLabel("[ L.R. ] →");
    PrintY("Slope =");
    PrintResult("Y-intercept =");
}

void Key4248() {
    PrintPendingEntry();
    Global_Variables::errTitle = "ERROR: 'Ŷ,r' calculation";
    const double f = sumXY() * n() - sumY() * sumX();
    const double e = sumX2() * n() - sumX() * sumX();
    const double g = e * (sumY2() * n() - sumY() * sumY());
    if (n() == 0) Fail(kNoData);
    if (f == 0) Fail("R₀•∑x•y - ∑x•∑y = 0");
    // Zero is refused as well as negative, since the root of g is a divisor.
    if (g <= 0) Fail("[R₀•∑x^2-(∑x)^2]•[R₀•∑y^2-(∑y)^2] ≤ 0");
    if (!Global_Variables::bError) {
        // Kept in a local because X receives the estimate. A single lift is enough: the estimate
        // replaces x and r takes Y.
        const double x = X();
        SaveLastX();
        LiftStack();
        Y() = f / std::sqrt(g);
        // With the points (1, 3) and (2, 5), x = 4 gives ((8 - 3)·2 + 8·1) / (2·1) = 9, which lies
        // on y = 2x + 1.
        X() = ((x * n() - sumX()) * f + sumY() * e) / (n() * e);
    }
    EndOfEditing();
    if (!Global_Variables::bPrint) return;
    PrintLabel("[ Ŷ,r ]→");
    PrintY("r =");
    PrintResult("Ŷ =");
}

void Key4549() {
    PrintPendingEntry();
    TwoValueLift();
    Y() = sumY();
    X() = sumX();
    EndOfEditing();
    LastFn = "49";
    // Lift goes off last, so the next x keyed overwrites the recalled sum in X.
    bLift = false;
    if (!Global_Variables::bPrint) return;
    PrintLabel("[ RCL ] [ ∑ ]→");
    PrintY("∑y =");
    PrintResult("∑x =");
}

namespace {
constexpr Operation kRows[] = {
    {"49", Key49},       {"43|49", Key4349}, {"42|32", Key4232}, {"43|0", Key4300},
    {"43|48", Key4348},  {"42|49", Key4249}, {"42|48", Key4248}, {"45|49", Key4549},
};
}  // namespace

std::span<const Operation> StatisticsOperations() { return kRows; }

}  // namespace Calculator
