#pragma once
// What the sound and speech module gives the host. The module carries Qt's multimedia and
// speech libraries, so the program itself does not load them: the host loads the module at
// the first sound or speech request, and without it the program is silent.

#include <QString>

#include <functional>
#include <memory>

namespace feedback {

// One sound file; it is read in the background after it was made.
class Sound {
public:
    virtual ~Sound() = default;
    // The file could not be read or decoded.
    virtual bool Failed() const = 0;
    // The file has been read and decoded.
    virtual bool Ready() const = 0;
    // Starts the sound (0..100); a sound still loading starts once it is read.
    virtual void Play(int volume) = 0;
};

// One speech engine. It interrupts when asked to speak while speaking.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void Say(const QString& text) = 0;
    virtual void Stop() = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual std::unique_ptr<Sound> LoadSound(const QString& file) = 0;
    // The engine of that name only, never another one; nullptr when it is not installed.
    // `done` runs each time the engine is ready again: a text spoken, stopped or failed.
    virtual std::unique_ptr<Voice> OpenVoice(const QString& engine, std::function<void()> done) = 0;
};

}  // namespace feedback

// The module's one exported function: its backend, which lives as long as the process.
using FeedbackEntry = feedback::Backend*();
inline constexpr const char* kFeedbackEntry = "ZubFeedbackBackend";
