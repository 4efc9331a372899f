// What the memory view shows: the refill from the engine state, the painting of the
// rows and the flag boxes' way back into the engine.
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "engine/display/format.h"
#include "engine/globals/globals.h"
#include "engine/program/memory.h"
#include "engine/program/mnemonics.h"
#include "engine/state/calculator.h"
#include "face/display/display_colour.h"
#include "views/memory/code_font.h"
#include "views/memory/memory_container.h"
#include "views/memory/memory_list_model.h"
#include "views/memory/memory_texts.h"

namespace {
const QColor kHighlight(0, 0, 200);
constexpr int kStackRows = 5;
constexpr int kXRow = 3;

QString Shown(double value) { return QString::fromStdString(Global_Methods::Display(value)); }

bool ProgramRowHighlighted(int row) { return row == Calculator::prgLine; }
}  // namespace

void MemoryContainer::UpdValues() {
    MakeRows();
    FillStack();
    FillRegisters();
    FillFlags();
    FillProgram();
    for (ListIndex which : {kStack, kRegisters, kProgram}) lists_[which].rows.Flush();
    FollowCurrentLine();
}

void MemoryContainer::FillStack() {
    using namespace Calculator;
    MemoryListModel& rows = lists_[kStack].rows;
    // Top down: T, Z, Y, X, LAST X are elements 4 to 0.
    for (int row = 0; row < kStackRows; ++row)
        rows.SetCell(row, 1, Shown(Stk[static_cast<std::size_t>(kStackRows - 1 - row)]));
    rows.SetCell(kXRow, 0, bLift ? QStringLiteral("X↑") : QStringLiteral("X"));
}

void MemoryContainer::FillRegisters() {
    using namespace Calculator;
    MemoryListModel& rows = lists_[kRegisters].rows;
    for (int r = 0; r < kRegI; ++r) rows.SetCell(r, 1, Shown(StoReg[static_cast<std::size_t>(r)]));
    rows.SetCell(kRegI, 0, QStringLiteral("[ I ]"));
    rows.SetCell(kRegI, 1, MemoryTexts::IndexForm(StoReg[kRegI], QLocale::system()));
}

void MemoryContainer::FillFlags() {
    for (std::size_t i = 0; i < cbFlag_.size(); ++i) {
        flagTicked_[i] = Calculator::bFlag[i];
        if (cbFlag_[i]) cbFlag_[i]->setChecked(flagTicked_[i]);
    }
}

void MemoryContainer::FillProgram() {
    using namespace Calculator;
    MemoryListModel& rows = lists_[kProgram].rows;
    // Before the pane opens the list has no rows; untouched memory needs no look at all.
    if (rows.Rows() == 0) return;
    if (!programStale_ && PrgLst.Generation() == shownGeneration_) return;
    const ProgramMemory& program = PrgLst;
    const int last = std::min(rows.Rows() - 1, kLastLine);
    for (int line = 0; line <= last; ++line) {
        const std::string& code = program.Line(static_cast<std::size_t>(line));
        std::string& shown = shownCodes_[static_cast<std::size_t>(line)];
        if (!programStale_ && code == shown) continue;
        shown = code;
        // Line 0 is never keyed, but a file may fill it: then it shows like any line.
        if (line == 0 && code.empty()) {
            rows.SetCell(0, 0, QStringLiteral(" "));
            rows.SetCell(0, 1, QStringLiteral("000 ->"));
            continue;
        }
        rows.SetCell(line, 0,
                     code.empty() ? QString() : QString::fromStdString(CodeToKeySeq(code)));
        rows.SetCell(line, 1, QString::fromStdString(LineNumberText(line) + "-" +
                                                     MemoryTexts::CodeColumns(code)));
    }
    programStale_ = false;
    shownGeneration_ = PrgLst.Generation();
}

void MemoryContainer::FollowCurrentLine() {
    const std::int64_t line = Calculator::prgLine;
    if (line == shownLine_) return;
    const std::int64_t before = std::exchange(shownLine_, line);
    // The highlight is read at each paint: the two rows it leaves and reaches repaint.
    const auto row = [](std::int64_t l) {
        return l >= 0 && l <= Calculator::kLastLine ? static_cast<int>(l) : -1;
    };
    ListSlot& program = lists_[kProgram];
    if (MemoryList* list = program.view) {
        list->UpdateRow(row(before));
        list->UpdateRow(row(line));
        // A current line that moved out of sight is brought back into it.
        list->BringIntoView(row(line));
    } else if (row(line) >= 0 && row(line) < program.rows.Rows()) {
        program.pendingRow = row(line);  // the list is made later
    }
}

std::string MemoryContainer::PrgmDisplay(std::int64_t k) const {
    if (k < 0 || k > Calculator::kLastLine) k = 0;
    return MemoryTexts::CodeColumns(Calculator::PrgLst.Line(static_cast<std::size_t>(k)));
}

void MemoryContainer::lbStk_Open(MemoryList& list) {
    list.SetBoldRow(kXRow);
    list.SetAlignment(0, Qt::AlignHCenter);
    list.SetAlignment(1, Qt::AlignRight);
}

void MemoryContainer::lbReg_Open(MemoryList& list) {
    list.SetAlignment(0, Qt::AlignHCenter);
    list.SetAlignment(1, Qt::AlignHCenter);
}

void MemoryContainer::lbPrg_Open(MemoryList& list) {
    list.SetAlignment(0, Qt::AlignHCenter);
    list.SetAlignment(1, Qt::AlignLeft);
}

// Also the stack list's: its highlighted row is its selected row too.
bool MemoryContainer::lbReg_CellBackgroundPaint(MemoryList& list, QPainter& g, int row, int,
                                                const QRect& cell) {
    g.fillRect(cell, row == list.SelectedRow() ? kHighlight : ToQColor(Global_Variables::colorDsp));
    return true;
}

bool MemoryContainer::lbReg_CellTextPaint(MemoryList& list, QPainter& g, int row, int) {
    g.setPen(row == list.SelectedRow() ? Qt::white : Qt::black);
    return false;
}

bool MemoryContainer::lbPrg_CellBackgroundPaint(MemoryList&, QPainter& g, int row, int,
                                                const QRect& cell) {
    g.fillRect(cell,
               ProgramRowHighlighted(row) ? kHighlight : ToQColor(Global_Variables::colorDsp));
    return true;
}

bool MemoryContainer::lbPrg_CellTextPaint(MemoryList& list, QPainter& g, int row, int column) {
    g.setPen(ProgramRowHighlighted(row) ? Qt::white : Qt::black);
    if (column == 0) {
        g.setFont(list.font());
    } else {
        // The key codes line up in a monospace column, at the list's own size.
        g.setFont(CodeFont::ForCodes(list.font()));
    }
    return false;
}

void MemoryContainer::cbFlag_Action(cbFlag& box) {
    Calculator::bFlag[static_cast<std::size_t>(box.Index())] = box.isChecked();
}
