#include "shell/instance/instance_server.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "shell/instance/instance_channel.h"

namespace {
// A peer that has not sent the request by then is dropped, and only a few at a time wait
// for theirs, the longest waiting making room for a new one: nothing a peer does keeps
// the program busy, and peers that say nothing cannot keep a second start out.
constexpr int kPeerTimeMs = 2000;
constexpr std::size_t kMostWaiting = 4;
}  // namespace

// One accepted connection: it reads no more than the request, answers it once and closes.
class InstanceServer::Peer : public QObject {
public:
    Peer(int socket, InstanceServer& server)
        : QObject(&server), server_(server), socket_(socket),
          notifier_(socket, QSocketNotifier::Read, this) {
        server_.waiting_.push_back(this);
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { Hear(); });
        QTimer::singleShot(kPeerTimeMs, this, [this] { Close(); });
    }
    ~Peer() override {
        ::close(socket_);
        Forget();
    }

    // Whatever has come in: a second start sends its request right after it connects.
    void Hear() {
        if (Read()) server_.Answered();
    }

    void Close() {
        notifier_.setEnabled(false);
        Forget();
        deleteLater();
    }

private:
    void Forget() {
        auto& waiting = server_.waiting_;
        waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
    }

    // Returns true once the whole request is in and answered.
    bool Read() {
        using InstanceChannel::kRequest;
        char buffer[64];
        const auto wanted = static_cast<std::size_t>(kRequest.size() - got_.size());
        const auto n = ::recv(socket_, buffer, std::min(sizeof buffer, wanted), 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return false;
        if (n > 0) got_.append(buffer, static_cast<qsizetype>(n));
        if (n <= 0 || !kRequest.startsWith(got_)) {
            Close();
            return false;
        }
        if (got_.size() < kRequest.size()) return false;
        const QByteArray& answer = InstanceChannel::kAnswer;
        [[maybe_unused]] const auto sent =
            ::send(socket_, answer.constData(), static_cast<std::size_t>(answer.size()), MSG_NOSIGNAL);
        Close();
        return true;
    }

    InstanceServer& server_;
    int socket_;
    QSocketNotifier notifier_;
    QByteArray got_;
};

InstanceServer::InstanceServer(QString name, std::function<void()> raise, QObject* parent)
    : QObject(parent), name_(std::move(name)), raise_(std::move(raise)) {}

InstanceServer::~InstanceServer() {
    // The peers first, while the count they keep is still there.
    const QObjectList children = this->children();
    for (QObject* child : children) delete dynamic_cast<Peer*>(child);
    if (socket_ < 0) return;
    delete notifier_;
    ::close(socket_);
    QFile::remove(name_);
}

bool InstanceServer::Listen() {
    if (socket_ >= 0) return true;
    problem_.clear();
    const auto address = InstanceChannel::AddressOf(name_);
    if (!address) return Fail(QStringLiteral("the name is too long for a socket"));
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0) return Fail(QString::fromLocal8Bit(std::strerror(errno)));
    const auto* at = reinterpret_cast<const sockaddr*>(&*address);
    bool bound = ::bind(socket_, at, sizeof *address) == 0;
    int error = errno;
    if (!bound && error == EADDRINUSE) {
        // A socket left by a crashed program: the lock it held is ours now. Anything else
        // there is not ours to remove.
        struct stat entry {};
        if (::lstat(address->sun_path, &entry) == 0 && !S_ISSOCK(entry.st_mode))
            return Fail(QStringLiteral("something that is not a socket has its name"));
        if (QFile::remove(name_)) bound = ::bind(socket_, at, sizeof *address) == 0;
        error = errno;
    }
    if (!bound) return Fail(QString::fromLocal8Bit(std::strerror(error)));
    if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket_, SOMAXCONN) != 0) {
        error = errno;
        QFile::remove(name_);
        return Fail(QString::fromLocal8Bit(std::strerror(error)));
    }
    notifier_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &InstanceServer::Accept);
    return true;
}

bool InstanceServer::Fail(const QString& reason) {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
    problem_ = QStringLiteral("A second start on this data folder cannot bring this window to "
                              "the front: the socket \"%1\" cannot be made: %2.")
                   .arg(name_, reason);
    return false;
}

void InstanceServer::Accept() {
    for (;;) {
        const int peer = ::accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0) return;
        if (!InstanceChannel::PeerIsThisUser(peer)) {
            ::close(peer);
            continue;
        }
        if (waiting_.size() >= kMostWaiting) waiting_.front()->Close();
        (new Peer(peer, *this))->Hear();
    }
}

void InstanceServer::Answered() {
    if (raise_) raise_();
}
