#pragma once
// The settings store. Initial values are those before InitSettings runs; InitSettings
// puts the factory values in place (all but bTrace).

#include <cstdint>
#include <string>

#include "engine/globals/shortcut_table.h"

namespace Settings_Vars {
inline bool bClickSnd = true;
inline bool bEffSnd = true;
inline bool bFast = false;
inline bool bHilight = true;
inline bool bOnKeyQuit = false;
inline bool bPrgIns = true;
inline bool bSpeak = false;
inline bool bTrace = false;
inline std::string decSep = ".";
inline std::string thSep = ",";
inline std::string fixMode = "FIX";
inline std::int64_t nDecs = 4;
inline std::int64_t nDigits = 10;
inline std::int64_t iClickVol = 100;
inline std::int64_t iEffVol = 9;
inline std::int64_t iDspBrth = 9;
inline ShortcutTable keyAsciiEquiv;

void InitSettings();

// Typed codes below 8 and the codes 10, 11 and 12 count as Return (13).
std::int64_t NormalizeKeyCode(std::int64_t code);
}  // namespace Settings_Vars
