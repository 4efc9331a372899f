/*
 * Each call goes into the record of its own kind and also into events, which keeps the order
 * across kinds.
 */
#include "tests/support/recorder.h"

void Recorder::PrintKey(const std::string& keys, const std::string& display) {
    rows.push_back({keys, display});
    events.push_back("tape:" + keys);
}

void Recorder::PlaySound(Sound sound, int volume) {
    sounds.push_back({sound, volume});
    events.push_back("sound:" + std::string(kSoundFiles[static_cast<int>(sound)]));
}

void Recorder::Speak(const std::string& text) {
    spoken.push_back(text);
    events.push_back("speak:" + text);
}

void Recorder::StopSpeech() {
    ++speechStops;
    events.push_back("stop speech");
}

void Recorder::ShowError(const std::string& text) {
    dialogs.push_back(text);
    events.push_back("dialog:" + text);
    // The hook runs last, so it finds the dialog already recorded.
    if (duringDialog) duringDialog();
}

// duringDialog stays set; only the records are emptied.
void Recorder::Clear() {
    rows.clear();
    sounds.clear();
    spoken.clear();
    dialogs.clear();
    speechStops = 0;
    events.clear();
}
