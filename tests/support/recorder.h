#pragma once
// A host for tests: records every tape row, sound, spoken text and error dialog in the
// order they happen, and never blocks.

#include <ostream>
#include <string>
#include <vector>

#include "engine/globals/host.h"

struct TapeRow {
    std::string keys;
    std::string display;
    bool operator==(const TapeRow&) const = default;
};

// Readable tape rows in test failures.
inline void PrintTo(const TapeRow& row, std::ostream* os) {
    *os << "{\"" << row.keys << "\", \"" << row.display << "\"}";
}

struct PlayedSound {
    Sound sound;
    int volume;
    bool operator==(const PlayedSound&) const = default;
};

class Recorder final : public EngineHost {
public:
    void PrintKey(const std::string& keys, const std::string& display) override;
    void PlaySound(Sound sound, int volume) override;
    void Speak(const std::string& text) override;
    void StopSpeech() override;
    void ShowError(const std::string& text) override;

    void Clear();

    std::vector<TapeRow> rows;
    std::vector<PlayedSound> sounds;
    std::vector<std::string> spoken;
    std::vector<std::string> dialogs;
    int speechStops = 0;
    // One entry per call, "tape:", "sound:", "speak:" or "dialog:" and its text, or
    // "stop speech".
    std::vector<std::string> events;
    // Runs inside ShowError, while the dialog would be open.
    void (*duringDialog)() = nullptr;
};
