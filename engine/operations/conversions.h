#pragma once
// Polar and rectangular coordinates, hours-minutes-seconds, degrees and radians.

namespace Calculator {
void Key4326();  // →P
void Key4226();  // →R
void Key4202();  // →H.MS
void Key4302();  // →H
void Key4203();  // →RAD
void Key4303();  // →DEG
}  // namespace Calculator
