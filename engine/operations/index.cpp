#include "engine/program/operation_families.h"

namespace Calculator {

std::span<const Operation> IndexOperations() { return {}; }

}  // namespace Calculator
