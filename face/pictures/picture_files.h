#pragma once
// The pictures the program ships in its data folder: each is one PNG file named after
// its accessor. Plain C++, shared by the picture generator and its tests.

#include <array>
#include <string_view>

#include "face/key_table.h"

struct PictureFile {
    std::string_view name;  // accessor name; the file is name + ".png"
    int width;
    int height;
};

inline constexpr std::array<PictureFile, 31> kPictureFiles = {{
    {"d00", 80, 120},     {"d01", 80, 120},     {"d02", 80, 120},     {"d03", 80, 120},
    {"d04", 80, 120},     {"d05", 80, 120},     {"d06", 80, 120},     {"d07", 80, 120},
    {"d08", 80, 120},     {"d09", 80, 120},     {"dminus", 80, 120},  {"cE", 80, 120},
    {"ciu", 80, 120},     {"cnu", 80, 120},     {"cod", 80, 120},     {"cP", 80, 120},
    {"crd", 80, 120},     {"cru", 80, 120},     {"cuu", 80, 120},     {"cBlank", 80, 120},
    {"dpoint", 20, 36},   {"dcoma", 20, 36},
    {"DspFrm", kDisplayArea.width, kDisplayArea.height},
    {"KxNxN", kKeyboardArea.width, kKeyboardArea.height},
    {"KxUxN", kKeyboardArea.width, kKeyboardArea.height},
    {"KxNxF", kKeyboardArea.width, kKeyboardArea.height},
    {"KxUxF", kKeyboardArea.width, kKeyboardArea.height},
    {"KxNxG", kKeyboardArea.width, kKeyboardArea.height},
    {"KxUxG", kKeyboardArea.width, kKeyboardArea.height},
    {"buBlack", 60, 60},  {"buGreen", 60, 60},
}};
