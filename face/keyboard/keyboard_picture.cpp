#include "face/keyboard/keyboard_picture.h"

#include "face/pictures/pictures.h"

QPixmap PictureOf(KeyboardPicture picture) {
    switch (picture) {
        case KeyboardPicture::KxNxN: return Pictures::KxNxN();
        case KeyboardPicture::KxUxN: return Pictures::KxUxN();
        case KeyboardPicture::KxNxF: return Pictures::KxNxF();
        case KeyboardPicture::KxUxF: return Pictures::KxUxF();
        case KeyboardPicture::KxNxG: return Pictures::KxNxG();
        case KeyboardPicture::KxUxG: return Pictures::KxUxG();
    }
    return {};
}

std::string_view NameOf(KeyboardPicture picture) {
    switch (picture) {
        case KeyboardPicture::KxNxN: return "KxNxN";
        case KeyboardPicture::KxUxN: return "KxUxN";
        case KeyboardPicture::KxNxF: return "KxNxF";
        case KeyboardPicture::KxUxF: return "KxUxF";
        case KeyboardPicture::KxNxG: return "KxNxG";
        case KeyboardPicture::KxUxG: return "KxUxG";
    }
    return {};
}

KeyboardPicture PanelPictureFor(const std::string& lastFn, bool user, bool highlight) {
    if (highlight && lastFn == "42") return user ? KeyboardPicture::KxUxF : KeyboardPicture::KxNxF;
    return user ? KeyboardPicture::KxUxN : KeyboardPicture::KxNxN;
}

KeyboardPicture KeyPictureFor(const std::string& lastFn, bool user, bool highlight) {
    if (highlight && lastFn == "43") return user ? KeyboardPicture::KxUxG : KeyboardPicture::KxNxG;
    return PanelPictureFor(lastFn, user, highlight);
}
