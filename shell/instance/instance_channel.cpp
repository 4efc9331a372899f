/*
 * Gives both ends of the instance channel the same socket path for a data folder, turns that path
 * into a socket address and checks who is at the other end.
 */
#include "shell/instance/instance_channel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace InstanceChannel {

QString ServerName(const QString& dataFolder) {
    const QFileInfo folder(dataFolder);
    // Resolves links, so that two routes to one folder give one name. It is empty for a folder
    // that does not exist, and the absolute path then takes its place.
    const QString canonical = folder.canonicalFilePath();
    const QByteArray path = (canonical.isEmpty() ? folder.absoluteFilePath() : canonical).toUtf8();
    const QString id = QString::fromLatin1(
        QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(32));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder the socket lies in the temporary folder, where the user's
    // id keeps it apart from other users' sockets.
    if (runtime.isEmpty())
        return QDir(QDir::tempPath()).filePath(QStringLiteral("zub-q7k-%1-%2").arg(getuid()).arg(id));
    return QDir(runtime).filePath(QStringLiteral("zub-q7k-") + id);
}

std::optional<sockaddr_un> AddressOf(const QString& serverName) {
    const QByteArray path = QFile::encodeName(serverName);
    sockaddr_un address{};
    // An equal length is refused too, which leaves room for the closing zero: where sun_path has
    // 108 bytes, a path of 107 fits and one of 108 does not. The zero itself comes from the
    // cleared address.
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

bool PeerIsThisUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    // The kernel supplies these credentials, not the peer's own messages; a failed query counts as
    // another user.
    if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
    return size == sizeof peer && peer.uid == geteuid();
}

}  // namespace InstanceChannel
