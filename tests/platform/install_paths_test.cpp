// The program's own files found from its executable's folder: beside it in the build tree,
// through the install rules' layout in a prefix, wherever that prefix is moved.
#include "platform/files/install_paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// What the install rules put where, relative to the prefix.
struct Expected {
    QString data, module, iconTheme;
    QStringList lookedIn;
};

Expected InPrefix(const QString& prefix) {
    const QDir root(prefix);
    return {root.filePath(ZUB_INSTALL_DATA_DIR),
            root.filePath(ZUB_INSTALL_MODULE_DIR "/" ZUB_FEEDBACK_MODULE),
            root.filePath(ZUB_INSTALL_ICON_DIR),
            {root.filePath(ZUB_INSTALL_DATA_DIR)}};
}

void ExpectPaths(const Install::Paths& paths, const Expected& expected) {
    EXPECT_EQ(paths.data, expected.data);
    EXPECT_EQ(paths.module, expected.module);
    EXPECT_EQ(paths.iconTheme, expected.iconTheme);
    EXPECT_EQ(paths.dataLookedIn, expected.lookedIn);
    EXPECT_EQ(paths.IconFile(48), expected.iconTheme + "/48x48/apps/" ZUB_APP_ID ".png");
}

TEST(InstallPathsTest, TheBuildTreeKeepsEverythingBesideTheExecutable) {
    QTemporaryDir parent;
    const QString build = parent.filePath(ZUB_INSTALL_BINDIR);
    ASSERT_TRUE(QDir().mkpath(build));
    // The installed layout is looked for first: a message about a missing file names both.
    ExpectPaths(Install::PathsFrom(build),
                {build, build + "/" ZUB_FEEDBACK_MODULE, build + "/icons/hicolor",
                 {parent.filePath(ZUB_INSTALL_DATA_DIR), build}});
}

TEST(InstallPathsTest, AnInstalledPrefixIsFoundFromItsBinFolderAlsoWhenMoved) {
    QTemporaryDir parent;
    const QString prefix = parent.filePath("usr");
    ASSERT_TRUE(QDir().mkpath(prefix + "/" ZUB_INSTALL_BINDIR));
    ASSERT_TRUE(QDir().mkpath(prefix + "/" ZUB_INSTALL_DATA_DIR));
    ExpectPaths(Install::PathsFrom(prefix + "/" ZUB_INSTALL_BINDIR), InPrefix(prefix));

    const QString moved = parent.filePath("opt/calculator");
    ASSERT_TRUE(QDir().mkpath(parent.filePath("opt")));
    ASSERT_TRUE(QDir().rename(prefix, moved));
    ExpectPaths(Install::PathsFrom(moved + "/" ZUB_INSTALL_BINDIR), InPrefix(moved));
}

TEST(InstallPathsTest, TheTestsThemselvesRunInTheBuildTree) {
    // The generated pictures lie beside the test programs, as beside the program.
    EXPECT_EQ(Install::Current().data, QDir(ZUB_BUILD_DIR).path());
    EXPECT_TRUE(QFileInfo::exists(Install::Current().data + "/d00.png"));
    EXPECT_TRUE(QFileInfo::exists(Install::Current().IconFile(16)));
}

}  // namespace
