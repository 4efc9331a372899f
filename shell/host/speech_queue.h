#pragma once
// Speech one text after another: the speech engine interrupts when asked to speak while
// speaking, so texts wait here until it is ready again.

#include <QString>

#include <deque>
#include <functional>

class SpeechQueue {
public:
    explicit SpeechQueue(std::function<void(const QString&)> speak) : speak_(std::move(speak)) {}

    // Speaks at once when idle, otherwise after the texts already waiting.
    void Push(const QString& text);
    // The engine has finished (or failed) the text in progress.
    void Finished();
    // Drops every text still waiting; the one in progress is the engine's to stop.
    void Clear() { waiting_.clear(); }
    bool Busy() const { return busy_; }
    std::size_t Waiting() const { return waiting_.size(); }

private:
    void SpeakNext();

    std::function<void(const QString&)> speak_;
    std::deque<QString> waiting_;
    bool busy_ = false;
};
