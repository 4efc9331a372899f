// Draws the face's pictures as PNG files: the seven-segment glyphs, the display frame,
// the six keyboard pictures and the two tool-button faces; or the application icon at
// the given sizes, as an icon theme lays it out (<folder>/NxN/apps/<name>.png).
// Usage: make_pictures <output folder>
//        make_pictures --icon <name> <theme folder> <size>...

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "face/pictures/picture_files.h"
#include "resources/pictures/display_frame_art.h"
#include "resources/pictures/icon_art.h"
#include "resources/pictures/keyboard_art.h"
#include "resources/pictures/palette.h"
#include "resources/pictures/seven_segment.h"
#include "resources/pictures/tool_button_art.h"

namespace {

using Pictures = std::vector<std::pair<QString, QImage>>;

Pictures FacePictures() {
    const std::vector<std::pair<const char*, const char*>> glyphs = {
        {"d00", "abcdef"}, {"d01", "bc"},     {"d02", "abdeg"},  {"d03", "abcdg"},
        {"d04", "bcfg"},   {"d05", "acdfg"},  {"d06", "acdefg"}, {"d07", "abc"},
        {"d08", "abcdefg"}, {"d09", "abcdfg"}, {"dminus", "g"},  {"cE", "adefg"},
        {"ciu", "ef"},     {"cnu", "abcef"},  {"cod", "cdeg"},   {"cP", "abefg"},
        {"crd", "eg"},     {"cru", "aef"},    {"cuu", "bcdef"},  {"cBlank", ""},
    };
    Pictures pictures;
    for (const auto& [name, segments] : glyphs) pictures.emplace_back(name, SegmentGlyph(segments));
    pictures.emplace_back("dpoint", PointGlyph(false));
    pictures.emplace_back("dcoma", PointGlyph(true));
    pictures.emplace_back("DspFrm", DisplayFrameArt());
    for (const bool user : {false, true}) {
        const std::string mode = user ? "U" : "N";
        for (const auto& [letter, highlight] :
             {std::pair{"N", Highlight::None}, {"F", Highlight::F}, {"G", Highlight::G}})
            pictures.emplace_back(QString::fromStdString("Kx" + mode + "x" + letter),
                                  KeyboardArt(user, highlight));
    }
    pictures.emplace_back("buBlack", ToolButtonArt(QColor(70, 70, 70), QColor(14, 14, 14)));
    pictures.emplace_back("buGreen", ToolButtonArt(QColor(90, 200, 100), QColor(24, 110, 40)));
    return pictures;
}

// The files are the program's own list, each drawn by its recipe above; a listed
// picture with no recipe is an error.
bool ListedPictures(Pictures& listed) {
    const Pictures drawn = FacePictures();
    for (const PictureFile& file : kPictureFiles) {
        const QString name = QString::fromLatin1(file.name);
        const auto recipe = std::find_if(drawn.begin(), drawn.end(),
                                         [&](const auto& picture) { return picture.first == name; });
        if (recipe == drawn.end()) {
            std::fprintf(stderr, "make_pictures: nothing draws %s\n", qPrintable(name));
            return false;
        }
        listed.push_back(*recipe);
    }
    return true;
}

Pictures Icons(const QString& name, const std::vector<int>& sizes) {
    Pictures icons;
    for (const int size : sizes)
        icons.emplace_back(QStringLiteral("%1x%1/apps/%2").arg(size).arg(name), IconArt(size));
    return icons;
}

int Write(const QDir& out, const Pictures& pictures) {
    int failures = 0;
    for (const auto& [name, image] : pictures) {
        const QString path = out.filePath(name + ".png");
        if (!QDir().mkpath(QFileInfo(path).path())) {
            std::fprintf(stderr, "make_pictures: cannot make the folder of %s\n",
                         qPrintable(path));
            ++failures;
            continue;
        }
        // zlib's fastest level: a keyboard picture, read at start-up and at a new scale,
        // decodes in two thirds of the time for some 15 % more bytes.
        QImageWriter writer(path, "png");
        writer.setQuality(80);
        if (!writer.write(image)) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    const bool icon = argc >= 5 && std::string(argv[1]) == "--icon";
    if (argc != 2 && !icon) {
        std::fprintf(stderr, "usage: make_pictures <output folder>\n"
                             "       make_pictures --icon <name> <theme folder> <size>...\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!icon) {
        Pictures listed;
        if (!ListedPictures(listed)) return 1;
        return Write(QDir(QString::fromLocal8Bit(argv[1])), listed) == 0 ? 0 : 1;
    }
    std::vector<int> sizes;
    for (int i = 4; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    const Pictures icons = Icons(QString::fromLocal8Bit(argv[2]), sizes);
    return Write(QDir(QString::fromLocal8Bit(argv[3])), icons) == 0 ? 0 : 1;
}
