#pragma once
// The state of the RPN machine, and the primitives every key operation builds on.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/program/program_memory.h"
#include "engine/state/random_generator.h"

namespace Calculator {

// Stack levels in Stk.
inline constexpr int kLastX = 0, kX = 1, kY = 2, kZ = 3, kT = 4;
// StoReg: 0..9 R0..R9, 10..19 R.0..R.9, 20 the index register I.
inline constexpr int kRegI = 20;
inline constexpr int kLastLine = 999;

inline std::array<double, 5> Stk{};
inline std::array<double, 21> StoReg{};
inline ProgramMemory PrgLst;  // lines 0..999; read the rule in its header
inline std::int64_t prgLine = -1;
// The return stack. A GSB beyond kMaxReturns pending returns is refused: no real program
// nests that deep, and a runaway one would take all memory.
inline std::vector<std::int64_t> GsbRtn;
inline constexpr std::size_t kMaxReturns = 100000;
inline std::array<bool, 10> bFlag{};

inline bool bEdit = false;
inline std::string editNum;
inline bool bLift = false;
inline std::string LastFn;
inline std::string lblSeq;
inline std::string parVal;
// The display line. While a program runs in run mode (bPrgRun on, bPrgMode off),
// EndOfEditing and EndOfEditNeutral do not rebuild it after every step, since nobody
// sees it until the run pauses or stops: they mark it stale (bDspStale) instead.
// The rule for readers: whoever shows dspLine while bPrgRun may be on, or after
// switching bPrgRun off itself (the face's key press that stops a run, before its stop
// tick), calls RefreshDspLine() first. Every other moment needs nothing: EndOfEditing
// once the run flag is off rebuilds the line at once, and PSE and the engine's own ends
// of a run (R/S, RTN, the end of the program, GTO I past the last line) leave it fresh.
// Code that writes dspLine itself needs no care either: a later rebuild gives the text
// EndOfEditing would have, and a line that number entry wrote (bEdit on) is kept.
inline std::string dspLine = "0.00";
inline bool bDspStale = false;
inline bool bPrgMode = false;
inline bool bPrgRun = false;
inline bool bPause = false;
inline bool bUser = false;
inline bool bUndo = false;
inline RandomGenerator randNum;

inline double& X() { return Stk[kX]; }
inline double& Y() { return Stk[kY]; }

void LiftStack();
void DropStack();
void EndOfEditing();
void EndOfEditNeutral();
void InitMemory();
// An empty return stack that a deep nesting left large gives its memory back.
void ReleaseReturnStack();
// Rebuilds a stale display line as EndOfEditing would have.
void RefreshDspLine();

// Empties the pending prefix and its annunciator text unless it holds the Σ+ marker "49".
void ClearLastFn();

// --- Conventions shared by the key operations ---------------------------------------
// 1. The number being keyed goes to the tape before the operation changes anything.
void PrintPendingEntry();
// 2. LAST X takes X before a result replaces it.
inline void SaveLastX() { Stk[kLastX] = Stk[kX]; }
// 3. Sets the error triple; the caller leaves the state alone.
void SetError(std::string title, std::string message);
// 4. A tape row with the display text of X, or (PrintLabel) with an empty display text.
//    Both print only while tape printing is on.
// Labels are views so that a key operation builds no text while printing is off.
void PrintResult(std::string_view label);
void PrintLabel(std::string_view label);
void PrintRow(std::string_view keys, std::string_view display);

}  // namespace Calculator
