#include "shell/host/speech_queue.h"

void SpeechQueue::Push(const QString& text) {
    waiting_.push_back(text);
    if (!busy_) SpeakNext();
}

void SpeechQueue::Finished() {
    busy_ = false;
    SpeakNext();
}

void SpeechQueue::SpeakNext() {
    if (waiting_.empty()) return;
    busy_ = true;
    const QString text = waiting_.front();
    waiting_.pop_front();
    speak_(text);  // may call Finished() at once when the engine fails
}
