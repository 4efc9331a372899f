#include "engine/program/operation_families.h"

namespace Calculator {

std::span<const Operation> RandomOperations() { return {}; }

}  // namespace Calculator
