// A second start on the data folder brings the running program's window to the front and
// ends with no window of its own; only when nothing answers within two seconds and the
// lock is still held does it say that the calculator already runs.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/engine.h"
#include "shell/files/memory_file.h"
#include "shell/files/settings_file.h"
#include "shell/instance/instance_call.h"
#include "shell/instance/instance_channel.h"
#include "shell/instance/instance_lock.h"
#include "shell/instance/instance_server.h"
#include "shell/window/main_window.h"
#include "tests/shell/app_fixture.h"
#include "tests/support/hostile_entries.h"
#include "tests/support/qt_settle.h"

namespace {

using InstanceChannel::kAnswer;
using InstanceChannel::kRequest;

// Binds without listening, so each caller decides what the name stands for: LeaveStaleSocket
// closes it at once, OtherProgram and the quitting copy listen on it. Nothing may exist at the
// name yet, since bind fails on a name that is taken. The caller owns the descriptor, and closing
// it leaves the file in place.
int BoundSocket(const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return fd;
}

// The socket file a crashed program leaves: nothing listens there any more.
void LeaveStaleSocket(const QString& name) { ::close(BoundSocket(name)); }

bool Writable(int fd) {
    pollfd wait{fd, POLLOUT, 0};
    // The zero timeout makes this a question and not a wait, so SettleUntil can ask again and
    // again. An error or hang-up counts too, which lets a sender whose peer has gone wake up and
    // meet the error in its next send.
    return ::poll(&wait, 1, 0) == 1;
}

// The bytes sent that the other end has not read yet; 0 also once it has closed.
int Unread(int fd) {
    int bytes = 0;
    // A failed ioctl counts as nothing unread, so a wait for zero ends instead of running to its
    // limit.
    return ::ioctl(fd, SIOCOUTQ, &bytes) == 0 ? bytes : 0;
}

// The other end has closed on it.
bool HungUp(int fd) {
    char byte;
    // The peek leaves a byte that has arrived in the queue. With nothing there yet, recv gives -1
    // and not 0, provided the descriptor is non-blocking, as ConnectTo makes it; on a blocking one
    // this would hang.
    return ::recv(fd, &byte, 1, MSG_PEEK) == 0;
}

// Another program at the name, on a thread of its own, so that a caller on the UI thread
// may block on it. Without an answer it takes connections and never reads them.
class OtherProgram {
public:
    OtherProgram(const QString& name, std::optional<QByteArray> answer) : fd_(BoundSocket(name)) {
        // From here on the kernel completes connections by itself, up to the backlog. That is all
        // the variant without an answer needs: callers connect and send, and nobody reads.
        EXPECT_EQ(::listen(fd_, 8), 0);
        // The answer is copied into the lambda, because the parameter is gone once the constructor
        // returns while the thread still runs.
        if (answer) thread_ = std::thread([this, a = *answer] { Serve(a); });
    }
    // The order matters: the flag ends the loop in Serve, the join waits for it, and the socket is
    // closed when no thread can poll it any more. Without an answer there is no thread to join.
    ~OtherProgram() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    // Holds what the latest connection that said something sent; an earlier one is overwritten.
    // The lock is needed because Serve writes on its own thread.
    QByteArray Heard() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return heard_;
    }

private:
    void Serve(const QByteArray& answer) {
        while (!stop_) {
            pollfd wait{fd_, POLLIN, 0};
            // Polling for 20 ms at a time, and not for good, lets the loop see stop_ soon after
            // the destructor sets it.
            if (::poll(&wait, 1, 20) != 1) continue;
            const int peer = ::accept(fd_, nullptr, nullptr);
            char buffer[64];
            pollfd readable{peer, POLLIN, 0};
            // Waits up to two seconds for the peer to speak. One that stays silent is answered all
            // the same, so a test that cares about the request has to check Heard().
            if (::poll(&readable, 1, 2000) == 1) {
                const auto n = ::read(peer, buffer, sizeof buffer);
                std::lock_guard<std::mutex> lock(mutex_);
                // A peer that closed without a word gives 0 and leaves the earlier text as it was.
                if (n > 0) heard_ = QByteArray(buffer, static_cast<int>(n));
            }
            [[maybe_unused]] const auto sent = ::write(peer, answer.constData(), answer.size());
            ::close(peer);
        }
    }

    int fd_;
    // Atomic, as the destructor sets it on one thread while Serve reads it on another.
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    QByteArray heard_;
    std::thread thread_;
};

TEST(InstanceChannelTest, OneNamePerDataFolderInTheUsersRuntimeFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("a/Zub-Q7K") && QDir(root.path()).mkpath("b/Zub-Q7K"));
    ASSERT_TRUE(QFile::link(root.filePath("a"), root.filePath("link")));
    const QString a = InstanceChannel::ServerName(root.filePath("a/Zub-Q7K"));
    // Both folders end in Zub-Q7K and differ in the parent alone, so a name made from the last
    // part would fail here.
    EXPECT_NE(a, InstanceChannel::ServerName(root.filePath("b/Zub-Q7K")));
    EXPECT_EQ(a, InstanceChannel::ServerName(root.filePath("link/Zub-Q7K"))) << "the folder itself counts";
    EXPECT_EQ(a, InstanceChannel::ServerName(root.filePath("a/../a/Zub-Q7K")));
    EXPECT_EQ(QFileInfo(a).path(), QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")));
}

// Server and test share one thread, so whatever a test does as a peer must not block: it goes
// through non-blocking sockets and SettleUntil, or through a thread of its own. SetUp makes the
// server without listening, which lets a test put something at the name first.
class InstanceServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        name = InstanceChannel::ServerName(folder.path());
        server = std::make_unique<InstanceServer>(name, [this] { ++raised; });
    }

    // What a peer hears back for what it says, once the server has closed on it.
    QByteArray Answer(const QList<QByteArray>& pieces, int waitMs = 500) {
        const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        const auto address = InstanceChannel::AddressOf(name);
        EXPECT_EQ(::connect(peer, reinterpret_cast<const sockaddr*>(&*address), sizeof *address), 0);
        for (const QByteArray& piece : pieces) {
            // A send may take just a part. The flood of 1 << 20 bytes is more than a socket
            // usually buffers, so the loop goes on from the count sent so far and waits for room
            // when there is none.
            for (qsizetype sent = 0; sent < piece.size();) {
                const auto n = ::send(peer, piece.constData() + sent,
                                      static_cast<std::size_t>(piece.size() - sent), MSG_NOSIGNAL);
                // MSG_NOSIGNAL turns a write to a closed peer into an error that lands here;
                // without it SIGPIPE would end the whole test program.
                if (n < 0 && errno != EAGAIN) break;  // the server closed on it
                if (n > 0) sent += n;
                else SettleUntil([peer] { return Writable(peer); });
            }
            // Each piece reaches the server on its own.
            SettleUntil([peer] { return Unread(peer) == 0; });
        }
        QByteArray heard;
        SettleUntil(
            [&] {
                char buffer[256];
                const auto n = ::recv(peer, buffer, sizeof buffer, 0);
                if (n > 0) heard.append(buffer, static_cast<qsizetype>(n));
                // Done at the end of the stream or at a real error, such as a reset when the
                // server closes with bytes still unread. EAGAIN means nothing has come yet. When
                // waitMs runs out, what was heard so far is returned.
                return n == 0 || (n < 0 && errno != EAGAIN);
            },
            waitMs);
        ::close(peer);
        return heard;
    }

    QTemporaryDir folder;
    QString name;
    std::unique_ptr<InstanceServer> server;
    int raised = 0;
};

// One row of the table: each entry of says is sent on its own and read by the server before the
// next follows. An empty hears means that the server closes without a word.
struct Peer {
    const char* name;
    QList<QByteArray> says;
    QByteArray hears;
    int raised;
};

TEST_F(InstanceServerTest, AnswersTheRequestAndNothingElse) {
    ASSERT_TRUE(server->Listen());
    // The request in pieces is cut at 3 and 8, so bytes 0 to 2, 3 to 7 and the rest arrive apart
    // and have to be joined. The request's start followed by x shows that a matching beginning is
    // not enough.
    const Peer peers[] = {
        {"the request", {kRequest}, kAnswer, 1},
        {"the request in pieces", {kRequest.left(3), kRequest.mid(3, 5), kRequest.mid(8)}, kAnswer, 1},
        {"the request and more", {kRequest + "and more\n"}, kAnswer, 1},
        {"another text", {"zub-q7k quit\n"}, "", 0},
        {"the request's start, then more", {kRequest.left(5), "xxxxxxxxxxxxxxx"}, "", 0},
        {"a flood", {QByteArray(1 << 20, 'x')}, "", 0},
    };
    for (const Peer& p : peers) {
        SCOPED_TRACE(p.name);
        // One server serves all rows, so the count of the row before has to go.
        raised = 0;
        EXPECT_EQ(Answer(p.says), p.hears);
        EXPECT_EQ(raised, p.raised);
    }
}

TEST_F(InstanceServerTest, APeerThatSaysNothingIsDropped) {
    ASSERT_TRUE(server->Listen());
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Answer({}, 10000), "");
    // Answer would wait up to ten seconds, so less than five shows that the server did the closing
    // and the wait did not simply run out.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Answer({kRequest}), kAnswer) << "and the next one is still heard";
}

TEST_F(InstanceServerTest, TakesOverTheSocketOfACrashedProgramAndRemovesItsOwnAtTheEnd) {
    LeaveStaleSocket(name);
    ASSERT_TRUE(QFileInfo::exists(name));
    ASSERT_TRUE(server->Listen());
    EXPECT_EQ(Answer({kRequest}), kAnswer);
    EXPECT_EQ(raised, 1);
    // The destructor removes the socket file, so the check can follow directly.
    server.reset();
    EXPECT_FALSE(QFileInfo::exists(name));
}

TEST_F(InstanceServerTest, TheCallerGetsItsAnswerFromAnotherThread) {
    ASSERT_TRUE(server->Listen());
    // -1 stands for no result yet, 0 for no and 1 for yes, so the wait below ends on either
    // outcome.
    std::atomic<int> answered{-1};
    // The call blocks until it has its result, and the server needs this thread to give one; made
    // here, the two would wait for each other.
    std::thread caller([&] { answered = AskRunningCopyToRaise(name) ? 1 : 0; });
    SettleUntil([&answered] { return answered >= 0; });
    caller.join();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(raised, 1);
}

// The result of connect is not looked at: the callers want a descriptor that takes up room, and a
// failed one can be closed like the others. The caller closes it.
int ConnectTo(const QString& name) {
    const auto address = InstanceChannel::AddressOf(name);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    return fd;
}

TEST_F(InstanceServerTest, PeersThatSayNothingDoNotKeepASecondStartOut) {
    ASSERT_TRUE(server->Listen());
    std::vector<int> idle;
    for (int n = 0; n < 8; ++n) idle.push_back(ConnectTo(name));
    // They fill the server's room: it drops the longest waiting.
    EXPECT_TRUE(SettleUntil([&] { return HungUp(idle.front()); }));
    // And more that come back as soon as they are gone.
    std::atomic<bool> stop{false};
    // Holds six connections and replaces each of them about every millisecond, so the server's
    // room stays under pressure while the real caller asks. The -1 entries mean that the first
    // round has nothing to close.
    std::thread reconnecting([&] {
        int fds[6] = {-1, -1, -1, -1, -1, -1};
        while (!stop) {
            for (int& fd : fds) {
                if (fd >= 0) ::close(fd);
                fd = ConnectTo(name);
            }
            ::usleep(1000);
        }
        for (const int fd : fds) ::close(fd);
    });
    std::atomic<int> answered{-1};
    std::thread caller([&] { answered = AskRunningCopyToRaise(name) ? 1 : 0; });
    QElapsedTimer clock;
    clock.start();
    SettleUntil([&answered] { return answered >= 0; }, 10000);
    // Read before the joins, so that it measures the caller's wait and not the end of the threads.
    // The wait allows ten seconds, far above the 1500 ms checked below, so a slow answer shows up
    // as a time.
    const qint64 took = clock.elapsed();
    // Has to come before the join of the reconnecting thread, which loops until it sees this.
    stop = true;
    caller.join();
    reconnecting.join();
    for (const int fd : idle) ::close(fd);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_LT(took, 1500) << "not only once the silent ones were dropped";
}

TEST_F(InstanceServerTest, OnlyASocketIsReplacedAtTheName) {
    const QTemporaryDir elsewhere;
    for (const Hostile kind : {Hostile::Fifo, Hostile::LinkToFifo, Hostile::Folder}) {
        SCOPED_TRACE(HostileName(kind));
        PutHostile(kind, name, elsewhere.path());
        server = std::make_unique<InstanceServer>(name, [this] { ++raised; });
        EXPECT_FALSE(server->Listen());
        EXPECT_TRUE(server->Problem().contains(name)) << server->Problem().toStdString();
        EXPECT_TRUE(IsHostile(kind, name, elsewhere.path())) << "left as it was";
        // The destructor removes the server's own socket, so it is checked as well: after a failed
        // Listen it must leave the foreign entry alone.
        server.reset();
        EXPECT_TRUE(IsHostile(kind, name, elsewhere.path()));
        // The first call clears the folder, the second the fifo or the link; the next kind needs a
        // free name.
        QDir(name).removeRecursively();
        QFile::remove(name);
    }
    SCOPED_TRACE("a plain file");
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    server = std::make_unique<InstanceServer>(name, [this] { ++raised; });
    EXPECT_FALSE(server->Listen());
    server.reset();
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "kept");
    file.remove();
}

class SecondStartTest : public AppTest {
protected:
    QString ServerName() const { return App::InstanceServerName(); }
};

TEST_F(SecondStartTest, TheRunningProgramComesToTheFront) {
    // Kept in a variable because it is looked at again after Quit.
    const QString stale = ServerName();
    LeaveStaleSocket(stale);  // left by a program that crashed before this one
    Start();
    Window().showMinimized();
    ASSERT_TRUE(SettleUntil([this] { return Window().isMinimized(); }));

    std::atomic<int> answered{-1};
    std::thread second([&] { answered = AskRunningCopyToRaise(ServerName()) ? 1 : 0; });
    SettleUntil([&answered] { return answered >= 0; });
    second.join();
    // Waited for apart from the answer: the caller may have its reply before the window system has
    // finished restoring and activating the window.
    SettleUntil([this] {
        return !Window().isMinimized() && Window().isVisible() && Window().isActiveWindow();
    });
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(Window().isMinimized());
    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(Window().isActiveWindow());

    Quit();
    EXPECT_FALSE(QFileInfo::exists(stale)) << "the socket goes with the program";
}

// The test holds the lock and the socket in place of a running copy. Start finds the lock taken
// and asks at the name, the thread hangs up and lets go of everything, and Start must then get the
// lock and open normally, without a message.
TEST_F(SecondStartTest, AStartWhileTheRunningCopyQuitsStartsOnceTheCopyHasGone) {
    Put(Files::kSettingsFileName, R"({"DECS":6})");
    QLockFile other(Path(kInstanceLockName));
    ASSERT_TRUE(other.tryLock(0));
    const int listening = BoundSocket(ServerName());
    ASSERT_EQ(::listen(listening, 8), 0);
    // The running copy takes the call and quits instead of answering.
    std::thread quitting([&] {
        pollfd wait{listening, POLLIN, 0};
        // Accepting and closing at once gives the caller an end of stream in place of an answer.
        if (::poll(&wait, 1, 10000) == 1) ::close(::accept(listening, nullptr, nullptr));
        ::close(listening);
        QFile::remove(ServerName());
        // The lock goes last, after the name is free, so whoever gets it can listen there without
        // meeting the old socket.
        other.unlock();
    });
    app = std::make_unique<App>([this](const QString& text) { messages << text; });
    const bool started = app->Start();
    // Joined before the assertion: ASSERT_TRUE returns from the test on failure, and destroying a
    // thread that was not joined would terminate the program.
    quitting.join();
    ASSERT_TRUE(started);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Settings_Vars::nDecs, 6);
}

TEST_F(SecondStartTest, ACopyThatIsAskedToQuitNoLongerAnswers) {
    Start();
    // Reaches this very process, so it relies on Start having put a handler in place; the default
    // action would end the test program.
    std::raise(SIGTERM);
    ASSERT_TRUE(SettleUntil([this] { return !Window().isVisible(); }));
    std::atomic<int> answered{-1};
    std::thread second([&] { answered = AskRunningCopyToRaise(ServerName(), 300) ? 1 : 0; });
    SettleUntil([&answered] { return answered >= 0; });
    second.join();
    EXPECT_EQ(answered, 0) << "it would hand over to a copy that is going";
    Quit();
}

// One row: put places something at the server's name and returns the program behind it, or null
// when nothing is alive there. handsOver tells whether the second start should end silently or
// with the message.
struct AtTheName {
    const char* name;
    std::function<std::unique_ptr<OtherProgram>(const QString&)> put;
    bool handsOver;
    bool waits = false;  // for the second that the running program has to answer
};

TEST_F(SecondStartTest, ASecondStartEndsWithoutAWindowAndTouchesNoFile) {
    // A wrong answer is not marked as waiting: it settles the matter at once, so that start has to
    // end within one second. Silence, a stale socket and an empty name each take the full two.
    const AtTheName cases[] = {
        {"the running program answers",
         [](const QString& n) { return std::make_unique<OtherProgram>(n, kAnswer); }, true},
        {"nothing", [](const QString&) { return nullptr; }, false, true},
        {"a socket left by a crash",
         [](const QString& n) {
             LeaveStaleSocket(n);
             return nullptr;
         },
         false, true},
        {"a program that never answers",
         [](const QString& n) { return std::make_unique<OtherProgram>(n, std::nullopt); }, false,
         true},
        {"a wrong answer",
         [](const QString& n) { return std::make_unique<OtherProgram>(n, "zub-q7k no\n"); }, false},
    };
    for (const AtTheName& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        messages.clear();
        // The socket file of the row before may still be there, and bind in the next one would
        // fail on it.
        QFile::remove(ServerName());
        Put(Files::kSettingsFileName, R"({"DECS":6})");
        Put(Files::kMemoryFileName, R"({"Stk-X":5})");
        QLockFile other(Path(kInstanceLockName));
        // A second QLockFile on the same path counts as another holder even inside one process, so
        // this stands in for the running copy.
        ASSERT_TRUE(other.tryLock(0));
        const std::unique_ptr<OtherProgram> program = c.put(ServerName());

        QElapsedTimer clock;
        clock.start();
        {
            // Made after the files were put, so the test's own writes do not count, and read after
            // Quit, so that an access while ending would show as well.
            OpenWatch watch({QString::fromStdString(Global_Variables::AppFolder)});
            app = std::make_unique<App>([this](const QString& text) { messages << text; });
            EXPECT_FALSE(app->Start());
            // Taken before Quit, so that it covers the start alone.
            const qint64 took = clock.elapsed();
            EXPECT_EQ(app->HandedOver(), c.handsOver);
            EXPECT_EQ(app->Window(), nullptr);
            Quit();
            const QStringList opened = watch.Opened();
            EXPECT_FALSE(opened.contains(Files::kSettingsFileName) ||
                         opened.contains(Files::kMemoryFileName))
                << opened.join(", ").toStdString();
            if (c.handsOver) {
                EXPECT_EQ(program->Heard(), kRequest);
            }
            if (c.waits) {
                EXPECT_GE(took, 2000) << "the running program had two seconds to answer";
            }
            EXPECT_LT(took, c.waits ? 3000 : 1000);
        }
        EXPECT_EQ(Settings_Vars::nDecs, 2) << "the settings were not read";
        if (c.handsOver) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        } else {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains(QLatin1String("already runs with this data folder")));
        }
    }
}

// The program itself, twice on one data folder: the second start ends at once with 0.
TEST(SecondProgramTest, HandsOverToTheFirstAndExitsWithZero) {
    // Both processes get the same environment and so arrive at the same data folder, away from the
    // user's own. The offscreen platform spares them a display.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    const QString program = QStringLiteral(ZUB_BUILD_DIR "/zub-q7k");
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());

    const QString folder = home.filePath("data/ZubSoftware/Zub-Q7K");
    // The socket file is the sign that the first program is ready; a second start made earlier
    // could win the lock itself.
    ASSERT_TRUE(SettleUntil([&folder] { return QFileInfo::exists(InstanceChannel::ServerName(folder)); }, 20000))
        << "the first one listens";
    // Names alone are compared later, which shows that the second start leaves no file behind and
    // removes none.
    const QStringList before = QDir(folder).entryList(QDir::Files);

    QProcess second;
    second.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    second.start(program, {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), before);
    EXPECT_EQ(first.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    // The first program has to end by itself after SIGTERM with code 0, so the signal leads to an
    // ordinary quit.
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitCode(), 0);
}

}  // namespace
