#pragma once
// What the ON key reaches outside the face. The shell sets these once it has the menus,
// the quit path and the settings dialog; an empty hook does nothing, except quit, which
// then asks the application to quit.

#include <functional>

namespace FaceHooks {
// g ON.
inline std::function<void()> showSettings;
// ON while it is set to quit.
inline std::function<void()> quit;
// ON's switching: the File, Edit and View menus are hidden while the calculator is off.
inline std::function<void(bool visible)> setMenusVisible;
}  // namespace FaceHooks
