#include "engine/program/operation_families.h"

namespace Calculator {

std::span<const Operation> DisplayFormatOperations() { return {}; }

}  // namespace Calculator
