// The sound and speech module: QSoundEffect and QTextToSpeech behind the host's interface.
#include <QSoundEffect>
#include <QTextToSpeech>
#include <QUrl>

#include "shell/host/feedback/device_messages.h"
#include "shell/host/feedback/feedback.h"

namespace {

class EffectSound final : public feedback::Sound {
public:
    // Setting the source starts the loading, so a bad file shows up later through Failed() and not
    // as an error here.
    explicit EffectSound(const QString& file) { effect_.setSource(QUrl::fromLocalFile(file)); }
    bool Failed() const override { return effect_.status() == QSoundEffect::Error; }
    bool Ready() const override { return effect_.status() == QSoundEffect::Ready; }
    void Play(int volume) override {
        // QSoundEffect takes a linear volume from 0.0 to 1.0, so 40 becomes 0.4. Dividing by 100.0
        // keeps the fraction that an integer division would lose.
        effect_.setVolume(volume / 100.0);
        effect_.play();
    }

private:
    QSoundEffect effect_;
};

class EngineVoice final : public feedback::Voice {
public:
    EngineVoice(const QString& engine, std::function<void()> done) : speech_(engine) {
        // Error counts as finished just like Ready; otherwise a failed text would leave the host's
        // queue busy and hold back the texts behind it. With speech_ as the context object, the
        // connection ends together with the engine.
        QObject::connect(&speech_, &QTextToSpeech::stateChanged, &speech_,
                         [done = std::move(done)](QTextToSpeech::State state) {
                             if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error) done();
                         });
    }
    void Say(const QString& text) override { speech_.say(text); }
    void Stop() override { speech_.stop(); }

private:
    QTextToSpeech speech_;
};

class QtBackend final : public feedback::Backend {
public:
    std::unique_ptr<feedback::Sound> LoadSound(const QString& file) override {
        return std::make_unique<EffectSound>(file);
    }
    std::unique_ptr<feedback::Voice> OpenVoice(const QString& engine,
                                               std::function<void()> done) override {
        // Asked by name: the default engine can hang for many seconds without an audio device.
        if (!QTextToSpeech::availableEngines().contains(engine)) return nullptr;
        return std::make_unique<EngineVoice>(engine, std::move(done));
    }
};

}  // namespace

// C linkage keeps the name unmangled, so that dlsym finds it under kFeedbackEntry. The message
// filter goes in before a sound or voice can be made. The backend is a static object, made at the
// first call, so the caller must not delete it.
extern "C" Q_DECL_EXPORT feedback::Backend* ZubFeedbackBackend() {
    QuietMissingAudioDevice();
    static QtBackend backend;
    return &backend;
}
