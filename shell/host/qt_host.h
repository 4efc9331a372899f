#pragma once
// The engine's host in the desktop program: tape rows to the tape pane, sounds through
// QSoundEffect, speech through QTextToSpeech, errors in a modal message box.

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

#include "engine/globals/host.h"
#include "shell/host/speech_queue.h"

class QSoundEffect;
class QTextToSpeech;
class QWidget;

class QtHost final : public QObject, public EngineHost {
    Q_OBJECT
public:
    explicit QtHost(QString resourceFolder, QObject* parent = nullptr);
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
    QSoundEffect* Effect(Sound sound);
    void EnsureSpeech();

    QString folder_;
    TapeSink tape_;
    // Each sound is loaded at its first use and kept; one that failed is not tried again.
    struct Slot {
        bool tried = false;
        QSoundEffect* effect = nullptr;
    };
    std::array<Slot, 8> sounds_;
    bool speechTried_ = false;
    QTextToSpeech* speech_ = nullptr;
    SpeechQueue queue_;
};
