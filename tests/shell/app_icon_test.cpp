// The application icon: read from the theme's files only when a size is asked for, the
// nearest size not below the asked one, the largest window icon size beyond it.
#include "shell/app/app_icon.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "platform/files/install_layout.h"
#include "tests/support/qt_console_lines.h"

namespace {

// Each size in a colour of its own, to tell which file a pixmap came from.
QColor ColourOf(int side) { return QColor::fromHsv(side % 360, 200, 200); }

void WriteTheme(const Install::Paths& paths) {
    for (const int side : Install::kIconSizes) {
        const QString file = paths.IconFile(side);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(ColourOf(side));
        ASSERT_TRUE(image.save(file, "png"));
    }
}

TEST(AppIconTest, EachSizeIsReadFromItsFileWhenFirstAskedFor) {
    QTemporaryDir theme;
    const Install::Paths paths{{}, {}, theme.path(), {}};
    const QIcon icon = ApplicationIcon(paths);
    WriteTheme(paths);  // after the icon is made: nothing was read yet

    EXPECT_EQ(icon.availableSizes().first(), QSize(16, 16));
    EXPECT_EQ(icon.availableSizes().last(), QSize(64, 64))
        << "the launchers' sizes are not decoded";
    struct Case {
        int asked, file;
    };
    for (const Case c : {Case{16, 16}, {20, 24}, {48, 48}, {64, 64}, {100, 64}}) {
        SCOPED_TRACE(c.asked);
        const QImage got = icon.pixmap(QSize(c.asked, c.asked)).toImage();
        ASSERT_EQ(got.size(), QSize(c.asked, c.asked));
        EXPECT_EQ(got.pixel(c.asked / 2, c.asked / 2), ColourOf(c.file).rgb());
    }
}

TEST(AppIconTest, MissingFilesGiveNoPictureAndNoConsoleLine) {
    QTemporaryDir empty;
    const ConsoleLines console;
    const QIcon icon = ApplicationIcon({{}, {}, empty.path(), {}});
    EXPECT_TRUE(icon.pixmap(QSize(32, 32)).isNull());
    EXPECT_TRUE(icon.pixmap(QSize(16, 16)).isNull());
    EXPECT_TRUE(console.Lines().isEmpty()) << console.Lines().join("\n").toStdString();
}

}  // namespace
