/*
 * Resolves a program code such as "44|5" to the procedure that carries it out. The rows of the
 * operation families are gathered on the first lookup into a table indexed by code text.
 * FindOperation picks a row by exact code or by placeholder; RunCode then stores the code's
 * operand in parVal, where a procedure can read it, and calls the procedure.
 */
#include "engine/program/operations.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/program/operation_families.h"
#include "engine/state/calculator.h"

namespace Calculator {

namespace {

struct Table {
    std::vector<Operation> rows;
    std::unordered_map<std::string_view, const Operation*> byCode;

    Table() {
        for (auto family : {EntryOperations, StackOperations, TestOperations, ControlOperations,
                            DisplayFormatOperations, IndexOperations, ArithmeticOperations,
                            TrigonometryOperations, ConversionOperations, CombinatoricsOperations,
                            StatisticsOperations, RandomOperations, RegisterOperations}) {
            for (const Operation& row : family()) rows.push_back(row);
        }
        // Indexed once rows is complete: byCode points into the vector, and a later push_back
        // could move the rows. For a code listed twice, emplace keeps the first row.
        for (const Operation& row : rows) byCode.emplace(row.code, &row);
    }

    const Operation* Find(std::string_view code) const {
        auto it = byCode.find(code);
        return it == byCode.end() ? nullptr : it->second;
    }
};

const Table& TheTable() {
    static const Table table;
    return table;
}

}  // namespace

Operand OperandOf(std::string_view code) {
    const auto first = code.find('|');
    if (first == std::string_view::npos) return {};
    const auto second = code.find('|', first + 1);
    if (second == std::string_view::npos) return {code.substr(first + 1), true};
    const auto third = code.find('|', second + 1);
    // "42|7|4" has no third bar, so the count is npos and the view runs to the end: "4". The view
    // borrows its text from code.
    return {code.substr(second + 1, third == std::string_view::npos ? third : third - second - 1),
            true};
}

const Operation* FindOperation(std::string_view code) {
    const Table& table = TheTable();
    const auto first = code.find('|');
    if (first == std::string_view::npos) return table.Find(code);
    const auto second = code.find('|', first + 1);
    std::string pattern;
    if (second == std::string_view::npos) {
        // "44|5" is tried as itself, then as "44|d", then as "44|*"; a two-character operand such
        // as "40" passes over "44|d".
        if (const Operation* exact = table.Find(code)) return exact;
        const std::string_view operand = code.substr(first + 1);
        pattern.assign(code.substr(0, first + 1));
        if (operand.size() == 1 && operand[0] >= '0' && operand[0] <= '9') {
            if (const Operation* digit = table.Find(pattern + "d")) return digit;
        }
        return table.Find(pattern + "*");
    }
    pattern.assign(code.substr(0, second + 1));
    return table.Find(pattern + "*");
}

bool RunCode(std::string_view code) {
    const Operation* op = FindOperation(code);
    if (!op) return false;
    // A code without an operand leaves parVal as it was.
    if (const Operand operand = OperandOf(code); operand.hasOperand) parVal.assign(operand.text);
    op->run();
    return true;
}

}  // namespace Calculator
