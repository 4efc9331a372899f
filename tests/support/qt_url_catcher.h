#pragma once
// Takes the addresses the program opens instead of a browser or a mail program.

#include <QDesktopServices>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <initializer_list>
#include <vector>

class UrlCatcher : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> opened;
    std::function<void()> whenOpened;

    // Catches the addresses of these schemes until Release.
    void Catch(std::initializer_list<const char*> schemes) {
        for (const char* scheme : schemes) {
            QDesktopServices::setUrlHandler(scheme, this, "Open");
            schemes_.push_back(scheme);
        }
    }
    void Release() {
        for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
        schemes_.clear();
    }
    ~UrlCatcher() override { Release(); }

public slots:
    void Open(const QUrl& url) {
        opened.push_back(url);
        if (whenOpened) whenOpened();
    }

private:
    std::vector<QString> schemes_;
};
