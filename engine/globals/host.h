#pragma once
// What the engine needs of the world around it: the paper tape, sound, speech and the
// error dialog. The application installs the real host at start-up; tests install a
// recorder. With none installed everything is dropped silently.

#include <string>

enum class Sound { Click, ClickUp, Error, Glass, RunStop, StaplerDown, Swift, TypeReturn };

inline constexpr const char* kSoundFiles[] = {
    "Click.wav", "ClickUp.wav",       "Error.wav", "Glass.wav",
    "RunStop.wav", "StaplerDown.wav", "Swift.wav", "TypeReturn.wav"};

class EngineHost {
public:
    virtual ~EngineHost() = default;
    // One tape row: keystroke text and display text (the tape's PrintKey).
    virtual void PrintKey(const std::string& keys, const std::string& display) = 0;
    // Start a sound at a volume of 0..100; returns at once.
    virtual void PlaySound(Sound sound, int volume) = 0;
    // Speak a text after whatever is being spoken already.
    virtual void Speak(const std::string& text) = 0;
    // Silence at once: the text being spoken and every text still waiting.
    virtual void StopSpeech() = 0;
    // The modal error dialog (stop icon, no title, one "Ok" button); returns once closed.
    virtual void ShowError(const std::string& text) = 0;
};

namespace Global_Methods {
// nullptr puts the silent host back.
void InstallHost(EngineHost* host);
EngineHost& Host();
}  // namespace Global_Methods
