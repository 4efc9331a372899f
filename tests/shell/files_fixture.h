#pragma once
// Each test gets a user data folder of its own, and the program's folder made in it the
// way start-up makes it.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "tests/support/engine_fixture.h"

class FilesTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file in the program's data folder.
    QString Path(const QString& name) const;
    void Put(const QString& name, const QByteArray& bytes) const;
    // The bytes of a file, or "<absent>" when there is none.
    QByteArray Contents(const QString& name) const;

    QTemporaryDir home;  // stands for the user data folder

private:
    QByteArray savedDataHome_;
};
