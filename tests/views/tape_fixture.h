#pragma once
// The one tape pane in a window of its own, over a data folder of the test's own, with
// the engine's rows printed to it as the program's host prints them. The pane opens when
// the test embeds it, so a test can put a tape file in place first.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <ostream>
#include <vector>

#include "tests/support/engine_fixture.h"
#include "tests/support/qt_settle.h"
#include "views/tape/tape_container.h"

// Readable rows in test failures.
inline void PrintTo(const TapeEntry& row, std::ostream* os) {
    *os << "{\"" << row.keys << "\", \"" << row.display << "\"}";
}

class TapeTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Embeds the pane in its window, which opens it, and shows both.
    void Open();
    // Takes the pane out of the window and puts a new, unopened one in its place.
    void NewPane();

    QString FilePath() const;
    void PutFile(const QByteArray& bytes) const;
    // The bytes of the tape file, or "<absent>" when there is none.
    QByteArray FileContents() const;

    std::vector<TapeEntry> Rows() const;
    // A press and release of the left button in the middle of a tool button.
    static void Click(buToolMaster& button);

    QTemporaryDir folder;  // stands for the data folder
    std::unique_ptr<QWidget> window;
    TapeContainer* tape = nullptr;
    std::vector<bool> checkMarks;  // what the pane set on View > Paper Tape, in order

private:
    std::unique_ptr<EngineHost> printer_;
};
