#pragma once
// The rows each family of operations contributes to the operation table.

#include <span>

#include "engine/program/operations.h"

namespace Calculator {
std::span<const Operation> EntryOperations();          // digits, point, EEX, CHS, ←
std::span<const Operation> StackOperations();          // ENTER, R↓, x⇄y, R↑, CLx, LSTx, f, g
std::span<const Operation> TestOperations();           // tests, flags, DSE, ISG
std::span<const Operation> ControlOperations();        // GTO, GSB, RTN, R/S, PSE, LBL, SST, BST, P/R...
std::span<const Operation> DisplayFormatOperations();  // FIX, SCI, ENG, USER, PREFIX, MEM
std::span<const Operation> IndexOperations();          // I and (i)
std::span<const Operation> ArithmeticOperations();
std::span<const Operation> TrigonometryOperations();
std::span<const Operation> ConversionOperations();
std::span<const Operation> CombinatoricsOperations();  // x!, Py,x, Cy,x
std::span<const Operation> StatisticsOperations();
std::span<const Operation> RandomOperations();
std::span<const Operation> RegisterOperations();
}  // namespace Calculator
