/*
 * Connects to the running program's socket, sends the raise request and waits for the exact
 * answer. A single deadline covers all attempts, including their waits and the pauses between
 * them. A refused or broken connection leads to a fresh socket and another try, while a peer that
 * is another user or answers wrongly ends the call at once.
 */
#include "shell/instance/instance_call.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cerrno>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "shell/instance/instance_channel.h"

namespace {

// Pause between attempts in milliseconds; with only 20 left until the deadline, the pause is 20.
constexpr int kRetryMs = 50;

// Milliseconds left, as poll() wants them. The lower bound matters because poll() takes a negative
// timeout as waiting for ever; the upper one keeps the value within an int.
int Remaining(const QDeadlineTimer& deadline) {
    return static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 0, 60000));
}

// Waits for the socket to be ready for `events` until the deadline.
bool Ready(int socket, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd wait{socket, events, 0};
        const int n = ::poll(&wait, 1, Remaining(deadline));
        // poll() also wakes for a hang-up or an error that was not asked for; without the wanted
        // event that counts as not ready.
        if (n > 0) return (wait.revents & events) != 0;
        // A signal only interrupts the wait: the loop polls again with the time that is left then.
        if (n == 0 || errno != EINTR) return false;
    }
}

enum class Connected { Yes, NotYet, Never };

Connected Connect(int socket, const sockaddr_un& address) {
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return Connected::Yes;
    // Not listening yet, or no longer (a crash): the running program may still be starting.
    if (errno == ENOENT || errno == ECONNREFUSED || errno == EAGAIN || errno == EINTR)
        return Connected::NotYet;
    return Connected::Never;
}

enum class Answer { Raised, Cut, Stranger };

// Cut when the connection ended before the answer: the running program may have had its
// hands full, and a new connection may still get through.
Answer Exchange(int socket, const QDeadlineTimer& deadline) {
    using InstanceChannel::kAnswer;
    using InstanceChannel::kRequest;
    // Checked before a byte is sent, so another user's process gets no request.
    if (!InstanceChannel::PeerIsThisUser(socket)) return Answer::Stranger;
    qsizetype sent = 0;
    while (sent < kRequest.size()) {
        if (!Ready(socket, POLLOUT, deadline)) return Answer::Cut;
        // MSG_NOSIGNAL turns a peer that has closed into an EPIPE error here; otherwise SIGPIPE
        // could end this program. A short send is continued from the first unsent byte.
        const auto n = ::send(socket, kRequest.constData() + sent,
                              static_cast<std::size_t>(kRequest.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR) return Answer::Cut;
        if (n > 0) sent += n;
    }
    QByteArray got(kAnswer.size(), '\0');
    qsizetype have = 0;
    while (have < kAnswer.size()) {
        if (!Ready(socket, POLLIN, deadline)) return Answer::Cut;
        const auto n = ::recv(socket, got.data() + have, static_cast<std::size_t>(kAnswer.size() - have), 0);
        // Zero bytes mean that the other side closed the connection before the answer was
        // complete.
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return Answer::Cut;
        if (n > 0) have += n;
        // Each partial read is compared with the start of the answer: "zub-" keeps the loop
        // reading, while "abc" ends it without waiting for more bytes.
        if (!kAnswer.startsWith(got.left(have))) return Answer::Stranger;
    }
    return Answer::Raised;
}

}  // namespace

bool AskRunningCopyToRaise(const QString& serverName, int waitMs) {
    const auto address = InstanceChannel::AddressOf(serverName);
    if (!address) return false;
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        // Non-blocking, so that waiting happens in poll(), under the deadline. Each attempt gets
        // its own socket and closes it before the next.
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket < 0) return false;
        const Connected connected = Connect(socket, *address);
        // A failed connect also counts as Cut, so the test below tells from connected whether
        // another try makes sense.
        const Answer answer =
            connected == Connected::Yes ? Exchange(socket, deadline) : Answer::Cut;
        ::close(socket);
        if (answer == Answer::Raised) return true;
        if (connected == Connected::Never || answer == Answer::Stranger || deadline.hasExpired())
            return false;
        ::usleep(static_cast<useconds_t>(std::min(kRetryMs, Remaining(deadline))) * 1000);
    }
}
