#pragma once
// The application's style: the one Qt chose, except that the menu bar's extension arrow,
// shown only when the bar is too narrow for its menus, is read when it is first drawn.
// Qt reads it as the bar is made, and reading it asks every image format plugin about
// the file, which loads them all.

#include <QProxyStyle>

class DeferredIconStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Takes base; nullptr: the default style.
    explicit DeferredIconStyle(QStyle* base = nullptr) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
};

// Puts the style over the one the application has now, keeping its look.
void InstallDeferredIconStyle();
