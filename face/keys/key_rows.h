#pragma once
// The rows of the key press. Each key code has an ordered list of rows; the first whose
// test holds acts. A row only says which code runs and which is recorded: the engine's
// operation table decides what a code does. In codes and spoken texts "{P}" stands for
// the pending prefix and "{d}" for the key text (the key code in decimal).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum class RowTest : std::uint8_t {
    None,         // the key's last row
    Exact,        // the pending prefix is `prefix`
    Family,       // the pending prefix starts with `prefix` (two characters)
    RunLabel,     // f pending with USER mode off, or f not pending with USER mode on
    ProgramMode,  // program mode is on
    OnKeyQuits,   // the ON key is set to quit
};

enum class RowAction : std::uint8_t {
    Enter,        // sets the pending prefix and the sequence label, in both modes
    Complete,     // runs `run` in run mode, records `program` in program mode
    Immediate,    // runs `run` in both modes and records nothing
    ProgramMode,  // P/R, then speaks the new mode after `speech`
    UserMode,     // USER, then speaks the new mode after `speech`
    Sst,          // held until the release, which makes the step
    Held,         // BST, MEM: shows the line `run` leaves while held
    Prefix,       // run mode: held, shows the mantissa; program mode: clears f
    RunStop,      // R/S in run mode starts the program
    GtoDigit,     // one of the three digits of GTO .
    OnHelp,
    OnSettings,
    OnQuit,
    OnSwitch,     // speaks "OFF" or "ON" after switching
};

// Whether the keyboard panel is repainted at the press, so that a new prefix shows
// while the key is held; the release always repaints it.
enum class PanelRepaint : std::uint8_t { No, Yes, RunModeOnly };

struct KeyRow {
    RowTest test = RowTest::None;
    std::string_view prefix;
    std::string_view speech;  // spoken before the action (after it for the toggles)
    RowAction action = RowAction::Complete;
    std::string_view run;      // code run in run mode, or in both modes
    std::string_view program;  // code recorded in program mode
    std::string_view next;     // state entered
    std::string_view label;    // its sequence label
    bool runStart = false;     // a run starts after `run` unless it set the error flag
    PanelRepaint panel = PanelRepaint::No;
};

// The rows of a key code, in the order they are tried; empty for a code no key has.
std::span<const KeyRow> RowsOf(std::int64_t code);

// What the key says when it completes with that prefix alone ("" for the key itself,
// "42" for f, "43" for g), as spoken feedback says it; empty if the key has no such row.
std::string_view SpokenNameOf(std::int64_t code, std::string_view prefix);

// Replaces "{P}" by the pending prefix and "{d}" by the key text.
std::string ExpandRowText(std::string_view text, std::string_view prefix,
                          std::string_view keyText);
