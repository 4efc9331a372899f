#include "shell/host/qt_host.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>
#include <QTextToSpeech>
#include <QUrl>

QtHost::QtHost(QString resourceFolder, QObject* parent)
    : QObject(parent), folder_(std::move(resourceFolder)), queue_([this](const QString& text) {
          if (speech_) speech_->say(text);
          else queue_.Finished();
      }) {}

QtHost::~QtHost() = default;

void QtHost::PrintKey(const std::string& keys, const std::string& display) {
    if (tape_) tape_(keys, display);
}

QSoundEffect* QtHost::Effect(Sound sound) {
    Slot& slot = sounds_[static_cast<std::size_t>(sound)];
    if (!slot.tried) {
        slot.tried = true;
        const QString path = folder_ + "/" + kSoundFiles[static_cast<int>(sound)];
        if (QFileInfo::exists(path)) {
            slot.effect = new QSoundEffect(this);
            slot.effect->setSource(QUrl::fromLocalFile(path));
        }
    }
    if (slot.effect && slot.effect->status() == QSoundEffect::Error) {
        slot.effect->deleteLater();
        slot.effect = nullptr;
    }
    return slot.effect;
}

void QtHost::PlaySound(Sound sound, int volume) {
    QSoundEffect* effect = Effect(sound);
    if (!effect) return;
    effect->setVolume(volume / 100.0);
    effect->play();
}

void QtHost::EnsureSpeech() {
    if (speechTried_) return;
    speechTried_ = true;
    // Only flite: other engines can hang for many seconds where no audio device exists.
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite"))) return;
    speech_ = new QTextToSpeech(QStringLiteral("flite"), this);
    connect(speech_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error) queue_.Finished();
    });
}

void QtHost::Speak(const std::string& text) {
    EnsureSpeech();
    if (!speech_) return;
    queue_.Push(QString::fromStdString(text));
}

void QtHost::StopSpeech() {
    queue_.Clear();
    // Stopping reports Ready, which lets the next text through once there is one.
    if (speech_) speech_->stop();
}

void QtHost::ShowError(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QString(), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
    box.exec();
}
