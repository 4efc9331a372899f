// The desktop host of the engine: sounds, speech queue and the error dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "shell/host/qt_host.h"
#include "shell/host/speech_queue.h"

namespace {

TEST(SpeechQueueTest, NeverInterruptsAndKeepsOrder) {
    std::vector<QString> spoken;
    SpeechQueue queue([&](const QString& text) { spoken.push_back(text); });
    queue.Push("one");
    queue.Push("two");
    queue.Push("three");
    EXPECT_EQ(spoken, (std::vector<QString>{"one"}));
    EXPECT_EQ(queue.Waiting(), 2u);
    queue.Finished();
    EXPECT_EQ(spoken, (std::vector<QString>{"one", "two"}));
    queue.Finished();
    queue.Finished();
    EXPECT_EQ(spoken, (std::vector<QString>{"one", "two", "three"}));
    EXPECT_FALSE(queue.Busy());
    queue.Push("four");
    EXPECT_EQ(spoken.back(), "four");
}

TEST(SpeechQueueTest, AnEngineThatFailsAtOnceDrainsTheQueue) {
    std::vector<QString> spoken;
    SpeechQueue* self = nullptr;
    SpeechQueue queue([&](const QString& text) {
        spoken.push_back(text);
        self->Finished();  // no audio device: the engine reports an error straight away
    });
    self = &queue;
    queue.Push("a");
    queue.Push("b");
    EXPECT_EQ(spoken, (std::vector<QString>{"a", "b"}));
    EXPECT_FALSE(queue.Busy());
}

TEST(SpeechQueueTest, ClearDropsTheWaitingTextsAndLaterTextsStillFollow) {
    std::vector<QString> spoken;
    SpeechQueue queue([&](const QString& text) { spoken.push_back(text); });
    queue.Push("one");
    queue.Push("two");
    queue.Push("three");
    queue.Clear();
    EXPECT_EQ(queue.Waiting(), 0u);
    queue.Finished();  // the engine reports the stopped text
    EXPECT_EQ(spoken, (std::vector<QString>{"one"}));
    EXPECT_FALSE(queue.Busy());
    queue.Push("four");
    EXPECT_EQ(spoken, (std::vector<QString>{"one", "four"}));
}

TEST(QtHostTest, MissingSoundFilesAreSkippedSilently) {
    QTemporaryDir empty;
    QtHost host(empty.path());
    for (int round = 0; round < 2; ++round)
        for (int s = 0; s < 8; ++s) host.PlaySound(static_cast<Sound>(s), 50);
    SUCCEED();
}

TEST(QtHostTest, GeneratedSoundsPlayWithoutAnAudioDevice) {
    QtHost host(QStringLiteral(ZUB_BUILD_DIR));
    for (int s = 0; s < 8; ++s) host.PlaySound(static_cast<Sound>(s), 100);
    host.PlaySound(Sound::Click, 0);
    // Let the sample loader finish before the effects go away with the host.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    SUCCEED();
}

TEST(QtHostTest, TapeRowsGoToTheAttachedTape) {
    QtHost host(QString{});
    host.PrintKey("dropped", "");
    std::vector<std::string> rows;
    host.SetTape([&](const std::string& keys, const std::string& display) { rows.push_back(keys + "|" + display); });
    host.PrintKey("[ ENTER ]", "");
    host.PrintKey("", "+2.00");
    EXPECT_EQ(rows, (std::vector<std::string>{"[ ENTER ]|", "|+2.00"}));
}

TEST(QtHostTest, ErrorDialogHasStopIconNoTitleAndOneOkButton) {
    QtHost host(QString{});
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title = "unset", text;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        box->buttons().first()->click();
    });
    host.ShowError("ERROR: Illegal value\n<b>not rich</b>");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(title.isEmpty());
    EXPECT_EQ(text, "ERROR: Illegal value\n<b>not rich</b>");
    EXPECT_EQ(buttons, QStringList{"Ok"});
}

}  // namespace
