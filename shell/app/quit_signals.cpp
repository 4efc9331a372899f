#include "shell/app/quit_signals.h"

#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <utility>

namespace {
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

constexpr long long kNotQuitting = -1;

// What the handler may touch: lock-free atomics only.
std::atomic<int> writeEnd{-1};
// When the quit began, in ms of the monotonic clock.
std::atomic<long long> quitSince{kNotQuitting};
std::atomic<int> patienceMs{QuitSignals::kPatienceMs};
static_assert(std::atomic<int>::is_always_lock_free &&
              std::atomic<long long>::is_always_lock_free);

// clock_gettime may be called from a signal handler.
long long NowMs() {
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Returns false when the quit had begun already, and when.
bool BeginQuit(long long now, long long& began) {
    began = kNotQuitting;
    return quitSince.compare_exchange_strong(began, now);
}

struct sigaction previous[std::size(kSignals)];

void EndNow(int signal) {
    // Back to the default action, which ends the process as soon as the handler returns
    // and the signal is no longer blocked.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

void OnSignal(int signal) {
    const int saved = errno;
    const long long now = NowMs();
    long long began = 0;
    if (!BeginQuit(now, began)) {
        // A closed terminal sends two at once, a logout may repeat its own: only a quit
        // that has hung for a while is cut short.
        if (now - began >= patienceMs.load()) EndNow(signal);
        errno = saved;
        return;
    }
    const int fd = writeEnd.load();
    const char byte = static_cast<char>(signal);
    if (fd < 0 || ::write(fd, &byte, 1) != 1) EndNow(signal);
    errno = saved;
}
}  // namespace

QuitSignals::QuitSignals(std::function<void()> requestQuit, int patience, QObject* parent)
    : QObject(parent), requestQuit_(std::move(requestQuit)) {
    quitSince = kNotQuitting;
    patienceMs = patience;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0) {
        // Without the socket the signals keep their default action.
        sockets_[0] = sockets_[1] = -1;
        return;
    }
    writeEnd = sockets_[0];
    notifier_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Received(); });

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // While one of them is handled the others wait, so two at once cannot race.
    for (const int signal : kSignals) sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (std::size_t n = 0; n < std::size(kSignals); ++n)
        ::sigaction(kSignals[n], &action, &previous[n]);
}

QuitSignals::~QuitSignals() {
    if (sockets_[0] < 0) return;
    for (std::size_t n = 0; n < std::size(kSignals); ++n)
        ::sigaction(kSignals[n], &previous[n], nullptr);
    writeEnd = -1;
    delete notifier_;
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

void QuitSignals::MarkQuitting() {
    long long began = 0;
    BeginQuit(NowMs(), began);
}

void QuitSignals::Received() {
    char bytes[16];
    while (::read(sockets_[1], bytes, sizeof bytes) > 0) {
    }
    if (requestQuit_) requestQuit_();
}
