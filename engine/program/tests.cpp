#include "engine/program/operation_families.h"

namespace Calculator {

std::span<const Operation> TestOperations() { return {}; }

}  // namespace Calculator
