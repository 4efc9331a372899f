// The start's check that every picture and sound of the face is there to be read.
#include "shell/app/face_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <iterator>

#include "engine/globals/host.h"
#include "face/pictures/picture_files.h"

namespace {

// An installed prefix whose data folder holds every file the face needs, as empty files:
// the check looks at the entries only.
struct Prefix {
    // Both folders are made through Data and Bin, the same paths the checks use later. root is
    // declared last, yet it is ready here because members are made before the constructor's body
    // runs.
    Prefix() {
        EXPECT_TRUE(QDir().mkpath(Data()) && QDir().mkpath(Bin()));
        // The picture names come without their .png ending, the sound names with theirs.
        for (const PictureFile& picture : kPictureFiles)
            Touch(QString::fromLatin1(picture.name.data(), picture.name.size()) + ".png");
        for (const char* sound : kSoundFiles) Touch(QString::fromLatin1(sound));
    }
    QString Data() const { return root.filePath(ZUB_INSTALL_DATA_DIR); }
    QString Bin() const { return root.filePath(ZUB_INSTALL_BINDIR); }
    QString File(const QString& name) const { return Data() + "/" + name; }
    void Touch(const QString& name) const {
        QFile file(File(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    void Remove(const QString& name) const { EXPECT_TRUE(QFile::remove(File(name))); }
    // Only the program's folder is passed on; the data folder has to be found from it.
    std::optional<QString> Check() const { return MissingFaceFile(Install::PathsFrom(Bin())); }

    QTemporaryDir root;
};

// Builds the whole message, so the tests fix its wording. Both values go into one arg call, so a
// percent sign in a folder's name is not taken for a place to fill.
QString Expected(const QString& named, const QStringList& folders) {
    QStringList quoted;
    for (const QString& folder : folders)
        quoted << QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(folder));
    return QStringLiteral("The calculator cannot start: %1 missing or cannot be read "
                          "(looked for in %2).")
        .arg(named, quoted.join(" and "));
}

TEST(FaceFilesTest, AllThereSaysNothing) { EXPECT_EQ(Prefix().Check(), std::nullopt); }

TEST(FaceFilesTest, TheFirstFileThatCannotBeReadIsNamedWithTheFolderLookedIn) {
    struct Case {
        const char* name;
        std::function<void(const Prefix&)> spoil;
        QString named;
    };
    const Case cases[] = {
        {"a digit", [](const Prefix& p) { p.Remove("d00.png"); }, "its file \"d00.png\" is"},
        {"the keyboard", [](const Prefix& p) { p.Remove("KxNxN.png"); },
         "its file \"KxNxN.png\" is"},
        {"a sound", [](const Prefix& p) { p.Remove("Click.wav"); }, "its file \"Click.wav\" is"},
        {"a folder in a picture's place",
         [](const Prefix& p) {
             // An entry of the right name is there again afterwards, so looking for the name alone
             // would not find this case.
             p.Remove("DspFrm.png");
             EXPECT_TRUE(QDir().mkdir(p.File("DspFrm.png")));
         },
         "its file \"DspFrm.png\" is"},
        {"a dangling link",
         [](const Prefix& p) {
             // The link exists but gone.png was never made, so the check has to follow the link to
             // its target.
             p.Remove("buGreen.png");
             EXPECT_TRUE(QFile::link(p.File("gone.png"), p.File("buGreen.png")));
         },
         "its file \"buGreen.png\" is"},
        {"two",
         [](const Prefix& p) {
             // The sound is removed first, yet the picture is the one named: the order of the
             // check counts, with pictures before sounds, and the other file goes into the "1
             // more".
             p.Remove("TypeReturn.wav");
             p.Remove("cE.png");
         },
         "its file \"cE.png\" and 1 more are"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Prefix prefix;
        c.spoil(prefix);
        EXPECT_EQ(prefix.Check().value_or("nothing"), Expected(c.named, {prefix.Data()}));
    }
}

// Without its data folder an installed program looks beside itself too, as a build does.
TEST(FaceFilesTest, AWholeMissingDataFolderNamesBothFoldersLookedIn) {
    const Prefix prefix;
    ASSERT_TRUE(QDir(prefix.Data()).removeRecursively());
    // All files are gone and one is named, so the rest is the sum less one: 20 pictures and 8
    // sounds would give 27 more.
    const auto others = kPictureFiles.size() + std::size(kSoundFiles) - 1;
    EXPECT_EQ(prefix.Check().value_or("nothing"),
              Expected(QStringLiteral("its file \"d00.png\" and %1 more are").arg(others),
                       {prefix.Data(), prefix.Bin()}));
}

}  // namespace
