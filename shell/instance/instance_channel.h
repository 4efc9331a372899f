#pragma once
// The running program and a second one started on the same data folder talk over a Unix
// socket: the second asks the first to bring its window to the front. The socket lies in
// the user's runtime folder and is named after the data folder, so each user and each
// data folder has one; both ends also check that the other runs as the same user.
// Plain sockets rather than QLocalServer: Qt's network library would load nine more
// libraries at every start.

#include <QByteArray>
#include <QString>

#include <optional>

struct sockaddr_un;

namespace InstanceChannel {

// One short fixed request and its answer; nothing else passes.
inline const QByteArray kRequest = QByteArrayLiteral("zub-q7k raise\n");
inline const QByteArray kAnswer = QByteArrayLiteral("zub-q7k raised\n");

// The socket's path for a data folder.
QString ServerName(const QString& dataFolder);

// nullopt when the path does not fit a socket address.
std::optional<sockaddr_un> AddressOf(const QString& serverName);

// Whether the process at the other end of a connected Unix socket runs as this user.
bool PeerIsThisUser(int socket);

}  // namespace InstanceChannel
