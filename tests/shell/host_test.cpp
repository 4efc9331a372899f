// The desktop host of the engine: sounds, speech queue, the sound and speech module and the
// error dialog.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

#include "shell/host/feedback_module.h"
#include "shell/host/qt_host.h"
#include "shell/host/speech_queue.h"
#include "tests/support/qt_console_lines.h"
#include "tests/support/qt_settle.h"

namespace {

TEST(SpeechQueueTest, NeverInterruptsAndKeepsOrder) {
    std::vector<QString> spoken;
    // This callback records the text and does not report its end, so the test plays the engine by
    // calling Finished. After three pushes one text is spoken and two wait.
    SpeechQueue queue([&](const QString& text) { spoken.push_back(text); });
    queue.Push("one");
    queue.Push("two");
    queue.Push("three");
    EXPECT_EQ(spoken, (std::vector<QString>{"one"}));
    EXPECT_EQ(queue.Waiting(), 2u);
    queue.Finished();
    EXPECT_EQ(spoken, (std::vector<QString>{"one", "two"}));
    queue.Finished();
    // The third Finished finds nothing waiting and leaves the queue idle, which is why "four" is
    // spoken within its own Push.
    queue.Finished();
    EXPECT_EQ(spoken, (std::vector<QString>{"one", "two", "three"}));
    EXPECT_FALSE(queue.Busy());
    queue.Push("four");
    EXPECT_EQ(spoken.back(), "four");
}

TEST(SpeechQueueTest, AnEngineThatFailsAtOnceDrainsTheQueue) {
    std::vector<QString> spoken;
    // The callback needs the queue that is still being built around it, so it goes through this
    // pointer, which must be set before the first Push.
    SpeechQueue* self = nullptr;
    SpeechQueue queue([&](const QString& text) {
        spoken.push_back(text);
        // This runs inside the Push that is speaking. A queue that marked itself busy only after
        // calling out would note the end before the start, stay busy, and leave "b" waiting for
        // good.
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
    // The end of "one" is still reported after this. That report must not bring up "two" or
    // "three", and the next Push must speak at once.
    queue.Clear();
    EXPECT_EQ(queue.Waiting(), 0u);
    queue.Finished();  // the engine reports the stopped text
    EXPECT_EQ(spoken, (std::vector<QString>{"one"}));
    EXPECT_FALSE(queue.Busy());
    queue.Push("four");
    EXPECT_EQ(spoken, (std::vector<QString>{"one", "four"}));
}

// Stands in for the sound and speech module and records what the host asks of it.
struct FakeFeedback final : feedback::Backend {
    // Looks its name up in the owner's failing list at each call, so a test can break or mend a
    // sound after the host has loaded it.
    struct FakeSound final : feedback::Sound {
        FakeFeedback* owner;
        QString name;
        FakeSound(FakeFeedback* o, QString n) : owner(o), name(std::move(n)) {}
        bool Failed() const override { return owner->failing.contains(name); }
        bool Ready() const override { return !Failed(); }
        void Play(int volume) override { owner->played.push_back(name + " " + QString::number(volume)); }
    };
    struct FakeVoice final : feedback::Voice {
        FakeFeedback* owner;
        explicit FakeVoice(FakeFeedback* o) : owner(o) {}
        void Say(const QString& text) override { owner->said.push_back(text); }
        void Stop() override { ++owner->stops; }
    };

    std::unique_ptr<feedback::Sound> LoadSound(const QString& file) override {
        // Noted without the folder and whether or not the sound fails, so the tests can count
        // attempts wherever the files lie.
        loaded.push_back(QFileInfo(file).fileName());
        return std::make_unique<FakeSound>(this, loaded.back());
    }
    std::unique_ptr<feedback::Voice> OpenVoice(const QString& engine, std::function<void()> ready) override {
        engines.push_back(engine);
        // Null is how the module says it has no such engine; the request has been noted by then.
        if (!hasVoice) return nullptr;
        // Kept so that a test can report a text as over by calling done. Until a voice has been
        // opened done is empty, and calling it would throw.
        done = std::move(ready);
        return std::make_unique<FakeVoice>(this);
    }

    QStringList failing;
    bool hasVoice = true;
    QStringList loaded, played, engines;
    std::vector<QString> said;
    int stops = 0;
    std::function<void()> done;
};

// A host on the fake module that counts how often it asks for the module.
struct FakeHost {
    explicit FakeHost(QString folder = QStringLiteral(ZUB_BUILD_DIR))
        : host(std::move(folder), [this]() -> feedback::Backend* {
              // Counts the requests that are answered with null as well.
              ++loads;
              return moduleMissing ? nullptr : &fake;
          }) {}
    // Declared before host because members are destroyed in reverse order: the sounds and the
    // voice held by the host point to the fake and must go first.
    FakeFeedback fake;
    int loads = 0;
    bool moduleMissing = false;
    QtHost host;
};

TEST(QtHostTest, TheModuleIsLoadedAtTheFirstSoundOrSpeechAndOnlyOnce) {
    struct Case {
        const char* name;
        std::function<void(QtHost&)> first;
    };
    // Whichever of these comes first, the calls after it must not lead to a second request.
    const Case cases[] = {
        {"sound", [](QtHost& h) { h.PlaySound(Sound::Click, 50); }},
        {"speech", [](QtHost& h) { h.Speak("one"); }},
        {"silence", [](QtHost& h) { h.StopSpeech(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool missing : {false, true}) {
            FakeHost f;
            f.moduleMissing = missing;
            // A tape row needs no sound or speech, so it must not bring the module in.
            f.host.PrintKey("[ ENTER ]", "");
            EXPECT_EQ(f.loads, 0);  // nothing at start-up
            c.first(f.host);
            f.host.PlaySound(Sound::Error, 50);
            f.host.PlaySound(Sound::Glass, 50);
            f.host.Speak("two");
            // Sounds and speech share one request, and a null answer is remembered too: with the
            // module missing the count is still 1, not one for each call.
            EXPECT_EQ(f.loads, 1);
            if (missing) {
                EXPECT_TRUE(f.fake.loaded.isEmpty());
                EXPECT_TRUE(f.fake.engines.isEmpty());
            }
        }
    }
}

TEST(QtHostTest, EachSoundIsLoadedAtItsFirstUseAndKept) {
    FakeHost f;
    f.host.PlaySound(Sound::Click, 40);
    f.host.PlaySound(Sound::Error, 100);
    f.host.PlaySound(Sound::Click, 0);
    f.host.PlaySound(Sound::TypeReturn, 7);
    f.host.PlaySound(Sound::Error, 55);
    // Five plays give three loads, because the second Click and the second Error use the sound
    // kept from the first. The volumes come through unchanged, 0 included.
    EXPECT_EQ(f.fake.loaded, (QStringList{"Click.wav", "Error.wav", "TypeReturn.wav"}));
    EXPECT_EQ(f.fake.played, (QStringList{"Click.wav 40", "Error.wav 100", "Click.wav 0",
                                          "TypeReturn.wav 7", "Error.wav 55"}));
}

TEST(QtHostTest, ASoundThatFailsOrIsMissingIsNotTriedAgain) {
    QTemporaryDir folder;
    // Two of the eight sounds get a file. Empty ones are enough, since the fake does not open
    // them.
    for (const char* name : {"Click.wav", "Error.wav"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    FakeHost f(folder.path());
    f.fake.failing = {"Error.wav"};
    // Click plays in all three rounds. Error is loaded once, reports its failure and is not
    // played, and the six sounds without a file do not get as far as being loaded.
    for (int round = 0; round < 3; ++round)
        for (int s = 0; s < 8; ++s) f.host.PlaySound(static_cast<Sound>(s), 50);
    EXPECT_EQ(f.fake.loaded, (QStringList{"Click.wav", "Error.wav"}));
    EXPECT_EQ(f.fake.played, (QStringList{"Click.wav 50", "Click.wav 50", "Click.wav 50"}));
}

TEST(QtHostTest, ASoundThatFailsWhileLoadingIsDroppedAtItsNextUse) {
    FakeHost f;
    f.host.PlaySound(Sound::Glass, 30);  // still loading: it starts once read
    f.fake.failing = {"Glass.wav"};      // then the module finds it broken
    f.host.PlaySound(Sound::Glass, 30);
    // Mending the sound shows that the drop is lasting: the third call neither loads it again nor
    // plays it, so both lists keep a single entry.
    f.fake.failing.clear();
    f.host.PlaySound(Sound::Glass, 30);
    EXPECT_EQ(f.fake.loaded, QStringList{"Glass.wav"});
    EXPECT_EQ(f.fake.played, QStringList{"Glass.wav 30"});
}

TEST(QtHostTest, SpeechAsksForFliteOnlyAndSpeaksOneTextAfterAnother) {
    FakeHost f;
    f.host.Speak("one");
    f.host.Speak("two");
    f.host.Speak("three");
    EXPECT_EQ(f.fake.engines, QStringList{"flite"});
    EXPECT_EQ(f.fake.said, (std::vector<QString>{"one"}));
    // Stands for the engine ending a text, which the host must answer with the next one. The last
    // of the three calls finds nothing waiting, so "four" goes out as soon as it is asked for.
    f.fake.done();
    EXPECT_EQ(f.fake.said, (std::vector<QString>{"one", "two"}));
    f.fake.done();
    f.fake.done();
    f.host.Speak("four");
    EXPECT_EQ(f.fake.said, (std::vector<QString>{"one", "two", "three", "four"}));
    EXPECT_EQ(f.fake.engines, QStringList{"flite"});
}

TEST(QtHostTest, StopSpeechDropsTheWaitingTextsAndStopsTheEngine) {
    FakeHost f;
    f.host.StopSpeech();  // before any speech: nothing to stop
    EXPECT_EQ(f.fake.stops, 0);
    f.host.Speak("one");
    f.host.Speak("two");
    f.host.Speak("three");
    f.host.StopSpeech();
    EXPECT_EQ(f.fake.stops, 1);
    f.fake.done();  // the engine reports the stopped text
    EXPECT_EQ(f.fake.said, (std::vector<QString>{"one"}));
    f.host.Speak("four");
    EXPECT_EQ(f.fake.said, (std::vector<QString>{"one", "four"}));
}

TEST(QtHostTest, WithoutTheEngineSpeechStaysSilentAndIsNotAskedAgain) {
    FakeHost f;
    f.fake.hasVoice = false;
    f.host.Speak("one");
    f.host.StopSpeech();
    f.host.Speak("two");
    // One request for two texts and a stop: the missing voice is remembered, and stopping without
    // a voice does nothing.
    EXPECT_EQ(f.fake.engines, QStringList{"flite"});
    EXPECT_TRUE(f.fake.said.empty());
    f.host.PlaySound(Sound::Click, 50);  // sounds still play
    EXPECT_EQ(f.fake.played, QStringList{"Click.wav 50"});
}

// The dynamic loader's own words about a file that is not the module.
QString LoaderReason(const QString& file) {
    void* handle = dlopen(QFile::encodeName(file).constData(), RTLD_LAZY);
    // The loader keeps one error text and hands it out once, so it is read straight after the
    // failure.
    if (!handle) return QString::fromLocal8Bit(dlerror());
    // Clears any older error, so that the text read after dlsym belongs to dlsym.
    dlerror();
    dlsym(handle, kFeedbackEntry);
    const char* error = dlerror();
    // Copied before dlclose, which may replace the loader's text.
    const QString reason = error ? QString::fromLocal8Bit(error) : QString();
    dlclose(handle);
    return reason;
}

QString QtCoreFile() {
    // dladdr leads from the address of a Qt function back to the file it was loaded from. That
    // gives a library that opens well but lacks the module's entry, wherever Qt is installed. Here
    // 0 means failure.
    Dl_info info{};
    EXPECT_NE(dladdr(reinterpret_cast<void*>(&qVersion), &info), 0);
    return QString::fromLocal8Bit(info.dli_fname);
}

TEST(FeedbackModuleTest, IsFoundBesideTheTestsAndRefusesOtherFilesInOneLineWithTheReason) {
    {
        // Lives in this block alone, so its lines stay apart from those of the cases below.
        const ConsoleLines console;
        EXPECT_NE(LoadFeedbackModule(FeedbackModuleFile()), nullptr);
        EXPECT_TRUE(console.Lines().isEmpty()) << console.Lines().join("|").toStdString();
    }
    QTemporaryDir folder;
    struct Case {
        const char* name;
        QString file;
    };
    // The first two are refused by dlopen. The third opens and is refused for its missing entry,
    // so both ways to fail are covered.
    const Case cases[] = {
        {"missing", folder.filePath("missing.so")},
        {"no library", QStringLiteral(ZUB_BUILD_DIR "/Click.wav")},
        {"another library", QtCoreFile()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Asked of the loader itself and before the console is watched, so the test holds whatever
        // words or language the loader uses.
        const QString reason = LoaderReason(c.file);
        ASSERT_FALSE(reason.isEmpty());
        const ConsoleLines console;
        EXPECT_EQ(LoadFeedbackModule(c.file), nullptr);
        const QStringList lines = console.Lines();
        ASSERT_EQ(lines.size(), 1) << lines.join("|").toStdString();
        const std::string line = lines[0].toStdString();
        EXPECT_TRUE(lines[0].startsWith("zub-q7k: no sounds or speech: ")) << line;
        EXPECT_TRUE(lines[0].contains(c.file)) << line;
        EXPECT_TRUE(lines[0].contains(reason)) << line << "\n" << reason.toStdString();
        EXPECT_FALSE(lines[0].contains('\n')) << line;
    }
}

// Lets a sound's background loading end, within a bound.
bool SettlesRead(const feedback::Sound& sound) {
    // Reading ends in one of two ways. Waiting for Ready alone would use up the whole bound on a
    // broken file.
    return SettleUntil([&sound] { return sound.Ready() || sound.Failed(); });
}

TEST(FeedbackModuleTest, ReadsTheGeneratedSoundsAndFailsOnABrokenOne) {
    feedback::Backend* module = LoadFeedbackModule(FeedbackModuleFile());
    ASSERT_NE(module, nullptr);
    QTemporaryDir folder;
    const QString broken = folder.filePath("Broken.wav");
    {
        // The block closes the file, and so writes it out, before the module reads it. The text
        // begins with RIFF as a WAV file does, so those letters must not be enough to pass.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF not a sound at all");
    }
    std::unique_ptr<feedback::Sound> bad = module->LoadSound(broken);
    std::unique_ptr<feedback::Sound> good = module->LoadSound(QStringLiteral(ZUB_BUILD_DIR "/Click.wav"));
    // Loading goes on after LoadSound has returned, so the states are looked at only once they
    // have settled.
    EXPECT_TRUE(SettlesRead(*bad));
    EXPECT_TRUE(bad->Failed());
    EXPECT_FALSE(bad->Ready());
    EXPECT_TRUE(SettlesRead(*good));
    EXPECT_TRUE(good->Ready());
    EXPECT_FALSE(good->Failed());
}

TEST(FeedbackModuleTest, OpensTheNamedEngineOnly) {
    feedback::Backend* module = LoadFeedbackModule(FeedbackModuleFile());
    ASSERT_NE(module, nullptr);
    // An unknown name must give null and not some other engine in its place.
    EXPECT_EQ(module->OpenVoice(QStringLiteral("no-such-engine"), [] {}), nullptr);
    // The flite engine is installed with the program's packages.
    EXPECT_NE(module->OpenVoice(QStringLiteral("flite"), [] {}), nullptr);
}

TEST(QtHostTest, MissingSoundFilesAreSkippedSilently) {
    QTemporaryDir empty;
    int asked = 0;
    const ConsoleLines console;
    // The real loader stands behind the count, so a needless request would be counted and could
    // also write to the console being watched.
    QtHost host(empty.path(), [&asked] {
        ++asked;
        return LoadFeedbackModule(FeedbackModuleFile());
    });
    for (int round = 0; round < 2; ++round)
        for (int s = 0; s < 8; ++s) host.PlaySound(static_cast<Sound>(s), 50);
    EXPECT_EQ(asked, 0) << "no file to play, so no module to play it";
    EXPECT_TRUE(console.Lines().isEmpty()) << console.Lines().join("|").toStdString();
}

// The program's module, watched: what the host gets from it and plays.
struct WatchedModule final : feedback::Backend {
    // Counts the plays the host asks for and passes them on; the states come straight from the
    // real sound.
    struct WatchedSound final : feedback::Sound {
        std::unique_ptr<feedback::Sound> real;
        int plays = 0;
        bool Failed() const override { return real->Failed(); }
        bool Ready() const override { return real->Ready(); }
        void Play(int volume) override {
            ++plays;
            real->Play(volume);
        }
    };

    explicit WatchedModule(feedback::Backend& m) : module(m) {}
    std::unique_ptr<feedback::Sound> LoadSound(const QString& file) override {
        auto sound = std::make_unique<WatchedSound>();
        sound->real = module.LoadSound(file);
        // Noted before the ownership passes to the host. The pointer holds only as long as the
        // host keeps the sound, so the list must not be used once the host is gone.
        sounds.push_back(sound.get());
        return sound;
    }
    std::unique_ptr<feedback::Voice> OpenVoice(const QString& engine, std::function<void()> done) override {
        // The callback keeps this, so the watcher must outlive the voice; the tests declare it
        // before the host, which is therefore destroyed first. The count goes up before the host
        // is told, so whatever done sets off already sees the new value.
        return module.OpenVoice(engine, [this, done = std::move(done)] {
            ++finished;
            done();
        });
    }
    // This is true for an empty list as well, so the sounds must be asked for before anyone waits
    // on it.
    bool AllRead() const {
        return std::all_of(sounds.begin(), sounds.end(),
                           [](const WatchedSound* s) { return s->Ready() || s->Failed(); });
    }

    feedback::Backend& module;
    std::vector<WatchedSound*> sounds;  // owned by the host
    int finished = 0;                   // texts the engine is done with: spoken, stopped or failed
};

TEST(QtHostTest, EveryGeneratedSoundIsReadAndPlaysWithoutAnAudioDevice) {
    feedback::Backend* module = LoadFeedbackModule(FeedbackModuleFile());
    ASSERT_NE(module, nullptr);
    WatchedModule watched(*module);
    QtHost host(QStringLiteral(ZUB_BUILD_DIR), [&watched] { return &watched; });
    for (int s = 0; s < 8; ++s) host.PlaySound(static_cast<Sound>(s), 100);
    // A play at volume 0 counts like any other and must not load a ninth sound. Click ends at 3
    // plays, one in each round and this one, the others at 2.
    host.PlaySound(Sound::Click, 0);
    ASSERT_EQ(watched.sounds.size(), 8u);
    EXPECT_TRUE(SettleUntil([&watched] { return watched.AllRead(); }));
    // Once read, the host keeps every one and plays it again.
    for (int s = 0; s < 8; ++s) host.PlaySound(static_cast<Sound>(s), 100);
    for (int s = 0; s < 8; ++s) {
        SCOPED_TRACE(kSoundFiles[s]);
        // The first round asks for the sounds in the order of their numbers, so place s in this
        // list is sound s.
        const WatchedModule::WatchedSound& sound = *watched.sounds[static_cast<std::size_t>(s)];
        EXPECT_TRUE(sound.Ready());
        EXPECT_FALSE(sound.Failed());
        EXPECT_EQ(sound.plays, static_cast<Sound>(s) == Sound::Click ? 3 : 2);
    }
}

// Qt Multimedia warns at every sound where no audio device exists; the program says so
// once, and a warning of any other kind still reaches the console.
TEST(FeedbackModuleDeathTest, AMissingAudioDeviceIsToldInOneLineOnce) {
    // This style starts the test program afresh for the child, where a plain fork would carry over
    // a process whose other threads are gone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern spans the whole of stderr: at most one line of the program's own, then the
    // ordinary warning. The first part is optional because a machine with an audio device has
    // nothing to tell. Three rounds of eight sounds make 24 plays, so a notice given for each of
    // them would not match.
    EXPECT_EXIT(
        {
            feedback::Backend* module = LoadFeedbackModule(FeedbackModuleFile());
            if (!module) std::exit(1);
            {
                WatchedModule watched(*module);
                QtHost host(QStringLiteral(ZUB_BUILD_DIR), [&watched] { return &watched; });
                for (int round = 0; round < 3; ++round)
                    for (int s = 0; s < 8; ++s) host.PlaySound(static_cast<Sound>(s), 100);
                host.Speak("one");
                // Read sounds start playing and the text is over: all they had to say is said.
                SettleUntil([&watched] { return watched.AllRead() && watched.finished > 0; });
            }  // the speech engine's thread ends with the host, not inside the exit
            qWarning("a real problem");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^(zub-q7k: [^\n]*\n)?a real problem\n$");
}

TEST(QtHostTest, WithoutTheModuleTheHostIsSilentAndRunsOn) {
    QTemporaryDir folder;
    const ConsoleLines console;
    // The file is never made, so each request would write a line. One line after eight sounds and
    // three speech calls means the host asked once.
    QtHost host(QStringLiteral(ZUB_BUILD_DIR), [&] { return LoadFeedbackModule(folder.filePath("missing.so")); });
    for (int s = 0; s < 8; ++s) host.PlaySound(static_cast<Sound>(s), 100);
    host.Speak("one");
    host.StopSpeech();
    host.Speak("two");
    EXPECT_EQ(console.Lines().size(), 1) << "the missing module is told once";
}

TEST(QtHostTest, TapeRowsGoToTheAttachedTape) {
    QtHost host(QString{});
    // No tape is attached yet, and the row is not kept for later: the list begins with the ENTER
    // row.
    host.PrintKey("dropped", "");
    std::vector<std::string> rows;
    host.SetTape([&](const std::string& keys, const std::string& display) { rows.push_back(keys + "|" + display); });
    host.PrintKey("[ ENTER ]", "");
    host.PrintKey("", "+2.00");
    EXPECT_EQ(rows, (std::vector<std::string>{"[ ENTER ]|", "|+2.00"}));
}

TEST(QtHostTest, ErrorDialogHasStopIconNoTitleAndOneOkButton) {
    QtHost host(QString{});
    // These start with values the dialog must not have, so a match shows that they were read from
    // it.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title = "unset", text;
    QStringList buttons;
    // ShowError does not return while the dialog is open. The look at it is therefore queued
    // beforehand and runs from the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        // Closes the dialog, which lets ShowError return and the checks below run.
        box->buttons().first()->click();
    });
    host.ShowError("ERROR: Illegal value\n<b>not rich</b>");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(title.isEmpty());
    EXPECT_EQ(text, "ERROR: Illegal value\n<b>not rich</b>");
    EXPECT_EQ(buttons, QStringList{"Ok"});
}

}  // namespace
