#include "shell/app/instance_server.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "shell/app/instance_channel.h"

namespace {
// A peer that has not sent the request by then is dropped, and only a few at a time are
// heard: nothing a peer does keeps the program busy.
constexpr int kPeerTimeMs = 2000;
constexpr int kMostPeers = 4;
}  // namespace

// One accepted connection: it reads no more than the request, answers it once and closes.
class InstanceServer::Peer : public QObject {
public:
    Peer(int socket, InstanceServer& server)
        : QObject(&server), server_(server), socket_(socket),
          notifier_(socket, QSocketNotifier::Read, this) {
        ++server_.peers_;
        connect(&notifier_, &QSocketNotifier::activated, this, [this] {
            if (Read()) server_.Answered();
        });
        QTimer::singleShot(kPeerTimeMs, this, [this] { Close(); });
    }
    ~Peer() override {
        ::close(socket_);
        --server_.peers_;
    }

private:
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

    void Close() {
        notifier_.setEnabled(false);
        deleteLater();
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
    const auto address = InstanceChannel::AddressOf(name_);
    if (!address) return false;
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0) return false;
    const auto* at = reinterpret_cast<const sockaddr*>(&*address);
    bool bound = ::bind(socket_, at, sizeof *address) == 0;
    // A socket left by a crashed program: the lock it held is ours now.
    if (!bound && errno == EADDRINUSE && QFile::remove(name_))
        bound = ::bind(socket_, at, sizeof *address) == 0;
    if (!bound || ::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket_, 8) != 0) {
        if (bound) QFile::remove(name_);
        ::close(socket_);
        socket_ = -1;
        return false;
    }
    notifier_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &InstanceServer::Accept);
    return true;
}

void InstanceServer::Accept() {
    for (;;) {
        const int peer = ::accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0) return;
        if (peers_ >= kMostPeers || !InstanceChannel::PeerIsThisUser(peer)) {
            ::close(peer);
            continue;
        }
        new Peer(peer, *this);
    }
}

void InstanceServer::Answered() {
    if (raise_) raise_();
}
