#pragma once
// Program-wide state shared by every subsystem, and the feedback helpers.

#include <numbers>
#include <string>

#include "engine/globals/host.h"

struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

namespace Global_Variables {
inline std::string angMode = "DEG";

// The error triple: set by the failing code, reported by ShowErrorMessage.
inline bool bError = false;
inline std::string errTitle;
inline std::string errMsg;

inline bool bPrint = false;     // tape printing
inline bool bOFF = false;       // calculator switched off by ON
inline bool buUpEvent = false;  // the held key finishes at its release
inline bool bWinTape = false;
inline bool bWinMem = false;

inline Rgb colorBkgnd;
inline Rgb colorDsp;
inline Rgb colorFrm;

inline double scrScale = 0.3;
inline std::string AppFolder;
inline const std::string appName = "Zub-Q7K";
inline std::string appWebPage = "https://zubsoftware.example/zub-q7k/help";
// The About window's two links: the home site as it shows it, and the support address.
inline std::string appHomeSite = "zubsoftware.example";
inline std::string appSupportMail = "support@zubsoftware.example";
inline constexpr double pi = std::numbers::pi;
}  // namespace Global_Variables

namespace Global_Methods {
// Plays one of the eight feedback sounds by its code; -1 (or any code outside 0..6)
// is the error sound, which plays even with effect sounds off.
void PlaySound(int code);
// Reports the error triple: tape row, speech, modal dialog, then clears the flag.
void ShowErrorMessage();
// One tape row, whether or not printing is on (callers test bPrint).
void PrintKey(const std::string& keys, const std::string& display);
// Speaks through the host (callers test the speech setting).
void Speak(const std::string& text);
}  // namespace Global_Methods
