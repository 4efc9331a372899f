#include "engine/program/operation_families.h"

namespace Calculator {

std::span<const Operation> EntryOperations() { return {}; }

}  // namespace Calculator
