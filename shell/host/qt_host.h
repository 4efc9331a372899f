#pragma once
// The engine's host in the desktop program: tape rows to the tape pane, sounds and speech
// through the feedback module, errors in a modal message box.

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

#include "engine/globals/host.h"
#include "shell/host/feedback/feedback.h"
#include "shell/host/speech_queue.h"

class QWidget;

class QtHost final : public QObject, public EngineHost {
    Q_OBJECT
public:
    // Where sounds and speech come from: asked once, at the first sound or speech request;
    // nullptr leaves the program silent.
    using FeedbackLoader = std::function<feedback::Backend*()>;

    // Sounds from that folder, sound and speech from the program's module.
    explicit QtHost(QString resourceFolder, QObject* parent = nullptr);
    QtHost(QString resourceFolder, FeedbackLoader loader, QObject* parent = nullptr);
    ~QtHost() override;

    // Where tape rows go; until a tape is attached they are dropped.
    using TapeSink = std::function<void(const std::string& keys, const std::string& display)>;
    void SetTape(TapeSink sink) { tape_ = std::move(sink); }

    void PrintKey(const std::string& keys, const std::string& display) override;
    void PlaySound(Sound sound, int volume) override;
    void Speak(const std::string& text) override;
    void StopSpeech() override;
    void ShowError(const std::string& text) override;

private:
    feedback::Backend* Backend();
    feedback::Sound* Effect(Sound sound);
    void EnsureSpeech();

    QString folder_;
    FeedbackLoader loader_;
    bool loaderTried_ = false;
    feedback::Backend* backend_ = nullptr;
    TapeSink tape_;
    // Each sound is loaded at its first use and kept; one that failed is not tried again.
    struct Slot {
        bool tried = false;
        std::unique_ptr<feedback::Sound> effect;
    };
    std::array<Slot, 8> sounds_;
    bool speechTried_ = false;
    SpeechQueue queue_;
    // After the queue: the engine may still report while it goes.
    std::unique_ptr<feedback::Voice> speech_;
};
