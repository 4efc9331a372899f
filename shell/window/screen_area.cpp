/*
 * Hands out by reference one static, replaceable function; its default asks Qt anew for the first
 * screen's available geometry each call.
 */
#include "shell/window/screen_area.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
std::optional<QRect> FirstScreenArea() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) return std::nullopt;
    return screens.front()->availableGeometry();
}
}  // namespace

std::function<std::optional<QRect>()>& AvailableArea() {
    static std::function<std::optional<QRect>()> current = FirstScreenArea;
    return current;
}
