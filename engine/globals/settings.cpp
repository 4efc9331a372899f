/*
 * Puts the factory settings into the shared variables, rebuilds the shortcut table from a constant
 * list, and folds most low control codes into Return.
 */
#include "engine/globals/settings.h"

#include "engine/globals/globals.h"

namespace Settings_Vars {

namespace {
// Character code -> key index, in ascending order of the code.
constexpr std::int64_t kDefaultShortcuts[][2] = {
    {8, 29},   {9, 28},   {13, 30},  {42, 17},  {43, 31},  {45, 24},  {46, 37},  {47, 10},
    {48, 0},   {49, 1},   {50, 2},   {51, 3},   {52, 4},   {53, 5},   {54, 6},   {55, 7},
    {56, 8},   {57, 9},   {66, 26},  {67, 21},  {68, 27},  {69, 23},  {71, 19},  {82, 25},
    {83, 20},  {84, 22},  {95, 16},  {97, 11},  {98, 12},  {99, 13},  {100, 14}, {102, 33},
    {103, 34}, {113, 32}, {114, 36}, {115, 35}, {116, 18}, {118, 15}, {122, 38}};
}  // namespace

void InitSettings() {
    Global_Variables::angMode = "DEG";
    bClickSnd = true;
    bEffSnd = true;
    bFast = false;
    bHilight = true;
    bOnKeyQuit = false;
    bPrgIns = true;
    bSpeak = false;
    decSep = ".";
    fixMode = "FIX";
    iClickVol = 100;
    iDspBrth = 9;
    iEffVol = 50;
    // Differs from the header's initial 4, as iEffVol's 50 does from 9, so both depend on whether
    // InitSettings has run.
    nDecs = 2;
    nDigits = 10;
    thSep = ",";
    Global_Variables::bWinTape = false;
    Global_Variables::bWinMem = false;
    // Starting from an empty table drops shortcuts added since; Set alone would keep them.
    keyAsciiEquiv = ShortcutTable();
    for (const auto& pair : kDefaultShortcuts) keyAsciiEquiv.Set(pair[0], pair[1]);
}

std::int64_t NormalizeKeyCode(std::int64_t code) {
    // Codes 8 and 9 pass through and find their own keys in the default table; 3 becomes 13 and
    // finds key 30.
    if (code < 8 || code == 10 || code == 11 || code == 12) return 13;
    return code;
}

}  // namespace Settings_Vars
