#include "engine/program/operation_families.h"

namespace Calculator {

std::span<const Operation> ConversionOperations() { return {}; }

}  // namespace Calculator
