#pragma once
// The running program's side of the instance channel (instance_channel.h): it answers the
// raise request of a second program on its data folder and brings its window to the
// front. It listens only while the program holds the data folder's lock, which also lets
// it take over a socket that a crashed program left behind.

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QSocketNotifier;

class InstanceServer : public QObject {
    Q_OBJECT

public:
    InstanceServer(QString name, std::function<void()> raise, QObject* parent = nullptr);
    // Closes every connection and removes the socket.
    ~InstanceServer() override;

    // Only a socket is replaced at the name; false, with the reason in Problem(), when
    // the name cannot be listened on.
    bool Listen();
    const QString& Problem() const { return problem_; }

private:
    class Peer;

    void Accept();
    void Answered();
    bool Fail(const QString& reason);

    QString name_;
    std::function<void()> raise_;
    int socket_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    // The peers whose request has not come yet, the longest waiting first.
    std::vector<Peer*> waiting_;
    QString problem_;
};
