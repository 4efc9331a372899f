/*
 * Checks how pictures are read from the folder and how long they are kept. There are two routes:
 * the accessors give a shared pixmap that stays once read, while a lent image serves only while
 * drawing goes on and is then released. Tests copy, remove or replace files in temporary folders
 * to see whether a result came from memory or from disk. The folder is global state, so the
 * fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <string>

#include "face/pictures/picture_files.h"
#include "face/pictures/pictures.h"
#include "tests/face/lent_picture.h"
#include "tests/support/qt_settle.h"

namespace {

struct Accessor {
    const char* name;
    QPixmap (*get)();
};

// Each name must equal the file name without its extension, as the test builds the path from it.
const Accessor kAccessors[] = {
    {"d00", Pictures::d00},       {"d01", Pictures::d01},       {"d02", Pictures::d02},
    {"d03", Pictures::d03},       {"d04", Pictures::d04},       {"d05", Pictures::d05},
    {"d06", Pictures::d06},       {"d07", Pictures::d07},       {"d08", Pictures::d08},
    {"d09", Pictures::d09},       {"dminus", Pictures::dminus}, {"cE", Pictures::cE},
    {"ciu", Pictures::ciu},       {"cnu", Pictures::cnu},       {"cod", Pictures::cod},
    {"cP", Pictures::cP},         {"crd", Pictures::crd},       {"cru", Pictures::cru},
    {"cuu", Pictures::cuu},       {"cBlank", Pictures::cBlank}, {"dpoint", Pictures::dpoint},
    {"dcoma", Pictures::dcoma},   {"DspFrm", Pictures::DspFrm}, {"KxNxN", Pictures::KxNxN},
    {"KxUxN", Pictures::KxUxN},   {"KxNxF", Pictures::KxNxF},   {"KxUxF", Pictures::KxUxF},
    {"KxNxG", Pictures::KxNxG},   {"KxUxG", Pictures::KxUxG},   {"buBlack", Pictures::buBlack},
    {"buGreen", Pictures::buGreen},
};

class PicturesTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so the next test does not look in a temporary folder that is
    // already gone.
    void TearDown() override { Pictures::SetFolder(ZUB_BUILD_DIR); }
    QString FileOf(const char* name) const {
        return QString(ZUB_BUILD_DIR) + '/' + name + ".png";
    }
};

TEST_F(PicturesTest, EachAccessorReadsItsOwnFile) {
    // A picture added to the file list without an accessor here fails at this line.
    ASSERT_EQ(std::size(kAccessors), kPictureFiles.size());
    for (const Accessor& a : kAccessors) {
        SCOPED_TRACE(a.name);
        const QImage fromFile(FileOf(a.name));
        ASSERT_FALSE(fromFile.isNull());
        // Converted to the file's format, so that pixels are compared and not the way a pixmap
        // stores them.
        EXPECT_EQ(a.get().toImage().convertToFormat(fromFile.format()), fromFile);
    }
}

TEST_F(PicturesTest, APictureIsReadOnceAndShared) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(FileOf("d05"), dir.filePath("d05.png")));
    Pictures::SetFolder(dir.path());
    const QPixmap first = Pictures::d05();
    ASSERT_FALSE(first.isNull());
    // With the file gone, the second request can only be answered from memory.
    ASSERT_TRUE(QFile::remove(dir.filePath("d05.png")));
    const QPixmap second = Pictures::d05();
    // Equal cache keys mean the same shared data, not just equal pixels.
    EXPECT_EQ(second.cacheKey(), first.cacheKey());
}

TEST_F(PicturesTest, AMissingFileIsTriedAgainAtTheNextRequest) {
    QTemporaryDir dir;
    Pictures::SetFolder(dir.path());
    EXPECT_TRUE(Pictures::KxNxF().isNull());
    // Asked twice so that a remembered failure would have its chance; the file copied in next must
    // still be found.
    EXPECT_TRUE(Pictures::KxNxF().isNull());
    ASSERT_TRUE(QFile::copy(FileOf("KxNxF"), dir.filePath("KxNxF.png")));
    EXPECT_EQ(Pictures::KxNxF().size(), QSize(2400, 960));
}

TEST_F(PicturesTest, AFileThatIsNoPictureGivesNone) {
    QTemporaryDir dir;
    QFile junk(dir.filePath("cE.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    // Closing flushes the bytes, so the reader meets the junk and not an empty file.
    junk.close();
    Pictures::SetFolder(dir.path());
    EXPECT_TRUE(Pictures::cE().isNull());
}

// A picture taken for the face's picture work is the file's picture, lent while drawing goes on (a burst of sizes
// decodes it once) and then not kept in any form: it is read again when it is needed again.
TEST_F(PicturesTest, ALentPictureServesWhileDrawingGoesOnAndThenIsReleased) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(FileOf("KxNxF"), dir.filePath("KxNxF.png")));
    Pictures::SetFolder(dir.path());
    const QImage fromFile(FileOf("KxNxF"));
    const QImage lent = LentPicture("KxNxF");
    EXPECT_EQ(lent.convertToFormat(fromFile.format()), fromFile);
    // The amount lent is exactly one picture, so no second copy is being held.
    EXPECT_EQ(Pictures::LentBytes(), static_cast<std::size_t>(lent.sizeInBytes()));
    EXPECT_EQ(LentPicture("KxNxF").cacheKey(), lent.cacheKey()) << "one read per round";
    // One turn of the event loop must not release the picture; the release comes later, which
    // SettleUntil waits for below.
    QCoreApplication::processEvents();
    EXPECT_EQ(LentPicture("KxNxF").cacheKey(), lent.cacheKey()) << "nor one per turn";
    EXPECT_TRUE(SettleUntil([] { return Pictures::LentBytes() == 0; }));
    ASSERT_TRUE(QFile::remove(dir.filePath("KxNxF.png")));
    // A null result shows that no copy was kept under another form. Once the file is back, the
    // same call reads it again.
    EXPECT_TRUE(LentPicture("KxNxF").isNull());
    ASSERT_TRUE(QFile::copy(FileOf("KxNxF"), dir.filePath("KxNxF.png")));
    EXPECT_EQ(LentPicture("KxNxF").size(), QSize(2400, 960));
    // A name without a source gives an empty image instead of a call through an empty function.
    EXPECT_TRUE(LentPicture("nothing").isNull());
}

// Only regular files are read: a FIFO in the picture's place would block the read forever.
TEST_F(PicturesTest, APictureThatIsNoRegularFileIsNotRead) {
    QTemporaryDir dir;
    // The FIFO exists and has the right name, so only its file type can rule it out. Both routes
    // are tried, the accessor and the lent picture, as each must refuse it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("KxUxG.png")).constData(), 0600), 0);
    Pictures::SetFolder(dir.path());
    EXPECT_TRUE(Pictures::KxUxG().isNull());
    EXPECT_TRUE(LentPicture("KxUxG").isNull());
}

}  // namespace
