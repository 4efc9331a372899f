#pragma once
// The six pictures of the keyboard area: normal or USER mode, with no prefix, f or g
// highlighted.

#include <QPixmap>

#include <string>
#include <string_view>

enum class KeyboardPicture { KxNxN, KxUxN, KxNxF, KxUxF, KxNxG, KxUxG };

QPixmap PictureOf(KeyboardPicture picture);
// The picture's file name without ".png", as the pictures are borrowed by name.
std::string_view NameOf(KeyboardPicture picture);

// The panel never shows the g picture: while g is pending only the keys switch.
KeyboardPicture PanelPictureFor(const std::string& lastFn, bool user, bool highlight);

// A key shows the g picture while g is pending, unlike the panel beneath it.
KeyboardPicture KeyPictureFor(const std::string& lastFn, bool user, bool highlight);
