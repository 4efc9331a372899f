#pragma once
// The running program's side of the instance channel (instance_channel.h): it answers the
// raise request of a second program on its data folder and brings its window to the
// front. It listens only while the program holds the data folder's lock, which also lets
// it take over a socket that a crashed program left behind.

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

class InstanceServer : public QObject {
    Q_OBJECT

public:
    InstanceServer(QString name, std::function<void()> raise, QObject* parent = nullptr);
    // Closes every connection and removes the socket.
    ~InstanceServer() override;

    bool Listen();

private:
    class Peer;

    void Accept();
    void Answered();

    QString name_;
    std::function<void()> raise_;
    int socket_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    int peers_ = 0;
};
