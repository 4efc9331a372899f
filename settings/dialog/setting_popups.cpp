// The popups: loading them from the settings store, and what each choice does.
#include <QComboBox>

#include <algorithm>
#include <string>

#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "settings/dialog/face_refresh.h"
#include "settings/dialog/settings_window.h"
#include "settings/shortcuts/key_equiv_container.h"

namespace {
constexpr int kClickUpSound = 1;
constexpr int kStaplerSound = 4;
// In the order of the format popup's rows, since UpdItems uses the position found here as the row
// number.
const std::string kFormats[] = {"FIX", "SCI", "ENG", "ALL"};

// A row outside the list (a brightness of 0 from the settings file, decimals or digits
// out of range from a saved memory file) leaves the popup blank.
void Select(QComboBox* popup, std::int64_t row) {
    // Row -1 is how a QComboBox shows no selection. The stored setting is left unchanged.
    popup->setCurrentIndex(row >= 0 && row < popup->count() ? static_cast<int>(row) : -1);
}

// For two-row popups whose first row stands for true. A flag whose true state is the second row is
// passed as std::int64_t to reach the other overload; a plain int would be ambiguous between the
// two.
void Select(QComboBox* popup, bool firstRow) { popup->setCurrentIndex(firstRow ? 0 : 1); }

// A disabled popup is only enabled again; nothing here disables one.
bool Applies(QComboBox& popup) {
    // Handlers return at once on false, so a choice made on a disabled popup stores nothing.
    if (popup.isEnabled()) return true;
    popup.setEnabled(true);
    return false;
}

void Confirm(const std::string& text) {
    if (Settings_Vars::bSpeak) Global_Methods::Speak(text);
}
}  // namespace

// Copies the settings into the popups. Setting a row from code does not emit activated, so no
// change handler runs and nothing is spoken, played or redrawn by them.
void SettingsWindow::UpdItems() {
    using namespace Settings_Vars;
    Select(ppClkSound_, bClickSnd);
    // Volumes are stored as ten times the row. The division drops any remainder: 55 shows as 5,
    // while the stored 55 stays until the user picks a row.
    Select(ppClkVol_, iClickVol / 10);
    Select(ppEffSound_, bEffSnd);
    Select(ppEffVol_, iEffVol / 10);
    Select(ppSpoken_, bSpeak);
    const auto format = std::find(std::begin(kFormats), std::end(kFormats), fixMode);
    // Unlike the other values, an unknown format is replaced in the settings too, so popup and
    // setting agree on FIX.
    if (format == std::end(kFormats)) fixMode = "FIX";  // the display is left alone
    Select(ppNumFormat_, format == std::end(kFormats) ? 0 : format - std::begin(kFormats));
    Select(ppNdecs_, nDecs);
    Select(ppDecSep_, decSep == ".");
    // The rows start at 10 digits: 12 selects row 2, while 17 would be row 7, one past the last,
    // and leaves the popup blank.
    Select(ppNdigits_, nDigits - 10);
    Select(ppDspBrght_, iDspBrth - 1);
    Select(ppHighLight_, bHilight);
    Select(ppInsPrgm_, bPrgIns);
    Select(ppExecPrgm_, std::int64_t{bFast ? 1 : 0});
    Select(ppOnKey_, std::int64_t{bOnKeyQuit ? 1 : 0});
    kbdEquiv_->BuildCurrentEquiv();
}

void SettingsWindow::ppNumFormat_Change(QComboBox& popup) {
    if (!Applies(popup)) return;
    // The row's text itself becomes the setting, so the popup's texts must stay equal to the
    // entries of kFormats.
    Settings_Vars::fixMode = popup.currentText().toStdString();
    Confirm("Display format set to " + Settings_Vars::fixMode);
    RefreshDisplayLine(false);
}

void SettingsWindow::ppNdecs_Change(QComboBox& popup) {
    if (!Applies(popup)) return;
    Settings_Vars::nDecs = popup.currentIndex();
    Confirm("Number of decimals set to " + std::to_string(Settings_Vars::nDecs));
    RefreshDisplayLine(false);
}

void SettingsWindow::ppDecSep_Change(QComboBox& popup) {
    if (!Applies(popup)) return;
    const bool dot = popup.currentIndex() == 0;
    Settings_Vars::decSep = dot ? "." : ",";
    // Both separators change together, so decimals and thousands do not end up with the same
    // character.
    Settings_Vars::thSep = dot ? "," : ".";
    RefreshDisplayLine(false);
}

void SettingsWindow::ppNdigits_Change(QComboBox& popup) {
    if (!Applies(popup)) return;
    // The reverse of the row computed in UpdItems; both must change if the list gets another first
    // number.
    Settings_Vars::nDigits = popup.currentIndex() + 10;
    Confirm("Number of digits set to " + std::to_string(Settings_Vars::nDigits));
    RefreshDisplayLine(true);
}

void SettingsWindow::ppClkSound_Change(QComboBox& popup) {
    if (!Applies(popup)) return;
    Settings_Vars::bClickSnd = popup.currentIndex() == 0;
    // Stored before the sound is requested, so the request is made with the new choice in force.
    Global_Methods::PlaySound(kClickUpSound);
}

void SettingsWindow::ppClkVol_Change(QComboBox& popup) {
    if (!Applies(popup)) return;
    Settings_Vars::iClickVol = popup.currentIndex() * 10;
    Global_Methods::PlaySound(kClickUpSound);
}

void SettingsWindow::ppEffSound_Change(QComboBox& popup) {
    if (!Applies(popup)) return;
    Settings_Vars::bEffSnd = popup.currentIndex() == 0;
    Global_Methods::PlaySound(kStaplerSound);
}

void SettingsWindow::ppEffVol_Change(QComboBox& popup) {
    if (!Applies(popup)) return;
    Settings_Vars::iEffVol = popup.currentIndex() * 10;
    Global_Methods::PlaySound(kStaplerSound);
}

void SettingsWindow::ppInsPrgm_Change(QComboBox& popup) {
    if (!Applies(popup)) return;
    Settings_Vars::bPrgIns = popup.currentIndex() == 0;
    Confirm("Program Insert line mode");
}

void SettingsWindow::ppExecPrgm_Change(QComboBox& popup) {
    if (!Applies(popup)) return;
    Settings_Vars::bFast = popup.currentIndex() == 1;
    Confirm(Settings_Vars::bFast ? "Program execution speed set to fast"
                                 : "Program execution speed set to normal");
}

void SettingsWindow::ppOnKey_Change(QComboBox& popup) {
    if (!Applies(popup)) return;
    Settings_Vars::bOnKeyQuit = popup.currentIndex() == 1;
}

void SettingsWindow::ppSpoken_Change(QComboBox& popup) {
    if (!Applies(popup)) return;
    Settings_Vars::bSpeak = popup.currentIndex() == 0;
    // Speech has just been switched on, so this speaks directly; Confirm would only repeat the
    // test.
    if (Settings_Vars::bSpeak)
        Global_Methods::Speak("Spoken Feedback Enabled");
    else
        Global_Methods::Host().StopSpeech();  // what was still to be said is not wanted
}

void SettingsWindow::ppDspBrght_Change(QComboBox& popup) {
    if (!Applies(popup)) return;
    // Row 0 is brightness 1. It is stored first because RepaintBrightness derives the display
    // colour from it.
    Settings_Vars::iDspBrth = popup.currentIndex() + 1;
    RepaintBrightness();
}

void SettingsWindow::ppHighLight_Change(QComboBox& popup) {
    if (!Applies(popup)) return;
    Settings_Vars::bHilight = popup.currentIndex() == 0;
}

void SettingsWindow::buDefault_Action() {
    // Must be read before InitSettings overwrites it; afterwards there is no telling whether
    // speech may still be running.
    const bool wasSpeaking = Settings_Vars::bSpeak;
    Settings_Vars::InitSettings();
    // Popups, tooltips and face are refreshed only after the reset, because they show the stored
    // settings.
    UpdItems();
    if (wasSpeaking) Global_Methods::Host().StopSpeech();  // spoken feedback is off now
    kbdEquiv_->UpdToolTips();
    ShowFactorySettings();
}
