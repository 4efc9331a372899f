/*
 * Points XDG_DATA_HOME at a temporary folder for the length of a test and puts the old value back
 * afterwards. AppFolder is global, so it is cleared both before the program's folder is made and
 * when the test ends.
 */
#include "tests/shell/files_fixture.h"

#include <QDir>
#include <QFile>

#include "engine/engine.h"
#include "shell/files/data_folder.h"

void FilesTest::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(home.isValid());
    savedDataHome_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    Global_Variables::scrScale = 0.3;
    Global_Variables::AppFolder.clear();
    ASSERT_TRUE(Files::MakeDataFolder().Made());
}

void FilesTest::TearDown() {
    Global_Variables::AppFolder.clear();
    qputenv("XDG_DATA_HOME", savedDataHome_);
    EngineTest::TearDown();
}

QString FilesTest::Path(const QString& name) const { return Files::DataFilePath(name); }

void FilesTest::Put(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    // The file closes as it leaves scope, so the bytes are written out when Put returns.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray FilesTest::Contents(const QString& name) const {
    QFile file(Path(name));
    if (!file.open(QIODevice::ReadOnly)) return "<absent>";
    return file.readAll();
}
