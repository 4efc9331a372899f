/*
 * Carries out the engine's requests for tape rows, sounds, speech and error boxes. Sound and
 * speech share one backend, loaded at the first request that needs it and remembered even when it
 * is null. Spoken texts pass through queue_, which hands the voice one at a time and moves on when
 * the voice reports that it is ready again.
 */
#include "shell/host/qt_host.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "shell/host/feedback_module.h"

QtHost::QtHost(QString resourceFolder, QObject* parent)
    : QtHost(std::move(resourceFolder), [] { return LoadFeedbackModule(FeedbackModuleFile()); },
             parent) {}

QtHost::QtHost(QString resourceFolder, FeedbackLoader loader, QObject* parent)
    : QObject(parent), folder_(std::move(resourceFolder)), loader_(std::move(loader)),
      queue_([this](const QString& text) {
          if (speech_) speech_->Say(text);
          else queue_.Finished();
      }) {}

QtHost::~QtHost() = default;

void QtHost::PrintKey(const std::string& keys, const std::string& display) {
    if (tape_) tape_(keys, display);
}

feedback::Backend* QtHost::Backend() {
    if (!loaderTried_) {
        // Set before the loader runs, so a loader that gave nullptr is not asked again.
        loaderTried_ = true;
        if (loader_) backend_ = loader_();
    }
    return backend_;
}

feedback::Sound* QtHost::Effect(Sound sound) {
    Slot& slot = sounds_[static_cast<std::size_t>(sound)];
    if (!slot.tried) {
        slot.tried = true;
        const QString path = folder_ + "/" + kSoundFiles[static_cast<int>(sound)];
        if (QFileInfo::exists(path))
            if (feedback::Backend* backend = Backend()) slot.effect = backend->LoadSound(path);
    }
    // Loading goes on in the background, so a failure may only show at a later use and is checked
    // for at each one. tried stays true, which keeps a dropped effect from being loaded again.
    if (slot.effect && slot.effect->Failed()) slot.effect.reset();
    return slot.effect.get();
}

void QtHost::PlaySound(Sound sound, int volume) {
    if (feedback::Sound* effect = Effect(sound)) effect->Play(volume);
}

void QtHost::EnsureSpeech() {
    if (speechTried_) return;
    speechTried_ = true;
    feedback::Backend* backend = Backend();
    if (!backend) return;
    // Only flite: other engines can hang for many seconds where no audio device exists.
    speech_ = backend->OpenVoice(QStringLiteral("flite"), [this] { queue_.Finished(); });
}

void QtHost::Speak(const std::string& text) {
    EnsureSpeech();
    // Without a voice nothing is queued, so texts do not pile up unspoken.
    if (!speech_) return;
    queue_.Push(QString::fromStdString(text));
}

void QtHost::StopSpeech() {
    // Has to come before Stop(): the Ready that stopping reports calls Finished(), which would
    // speak the next text still waiting.
    queue_.Clear();
    // Stopping reports Ready, which lets the next text through once there is one.
    if (speech_) speech_->Stop();
}

void QtHost::ShowError(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QString(), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    // By default the box guesses the format, and a text with something like a tag in it could be
    // shown as rich text.
    box.setTextFormat(Qt::PlainText);
    box.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
    box.exec();
}
