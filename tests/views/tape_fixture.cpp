/*
 * Gives each test one tape pane over a temporary data folder and sends it rows as the engine does.
 * SetUp points the globals at the folder, puts a host in front of the recorder that hands printed
 * rows to the pane, and leaves a pane that is not yet open. Open embeds the pane, which makes it
 * read its file, so PutFile has to come before it. The file helpers go straight to the disk and so
 * check the pane from outside.
 */
#include "tests/views/tape_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>

#include "engine/engine.h"
#include "face/cursor.h"
#include "face/display/display_colour.h"
#include "face/panes.h"

namespace {
// The program's host as far as the tape goes: rows to the tape pane, the rest recorded.
class PrintingHost final : public EngineHost {
public:
    explicit PrintingHost(Recorder& recorder) : recorder_(recorder) {}
    void PrintKey(const std::string& keys, const std::string& display) override {
        // Without a pane the row is dropped.
        if (TapePane* pane = Global_Variables::objTape) pane->PrintKey(keys, display);
    }
    void PlaySound(Sound sound, int volume) override { recorder_.PlaySound(sound, volume); }
    void Speak(const std::string& text) override { recorder_.Speak(text); }
    void ShowError(const std::string& text) override { recorder_.ShowError(text); }
    void StopSpeech() override { recorder_.StopSpeech(); }

private:
    Recorder& recorder_;
};
}  // namespace

void TapeTest::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    Global_Variables::AppFolder = folder.path().toStdString();
    Global_Variables::colorDsp = DisplayColour(9);
    Global_Variables::colorFrm = {150, 150, 150};
    printer_ = std::make_unique<PrintingHost>(host);
    Global_Methods::InstallHost(printer_.get());
    PaneHooks::checkTapeItem = [this](bool checked) { checkMarks.push_back(checked); };
    window = std::make_unique<QWidget>();
    window->resize(250, 500);
    NewPane();
}

void TapeTest::TearDown() {
    // Once opened, the pane is a child of the window. Deleted first, it leaves its parent; the
    // other way round the window would delete it and this would be a second delete.
    delete tape;
    window.reset();
    // The hook holds a pointer to this test and must not outlive it.
    PaneHooks::checkTapeItem = {};
    Global_Variables::AppFolder.clear();
    Global_Variables::colorDsp = Global_Variables::colorFrm = {};
    ShowArrowCursor();
    EngineTest::TearDown();
}

void TapeTest::NewPane() {
    // On the first call, from SetUp, the pointer is null and nothing is deleted.
    delete tape;
    tape = TapeContainer::getInstance();
    Global_Variables::objTape = tape;
}

void TapeTest::Open() {
    tape->setParent(window.get());
    tape->setGeometry(0, 0, 250, 500);
    // Changing the parent hides a widget, so it needs its own show.
    tape->show();
    window->show();
    Settle();
}

QString TapeTest::FilePath() const { return folder.filePath(QStringLiteral("PaperData.txt")); }

void TapeTest::PutFile(const QByteArray& bytes) const {
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray TapeTest::FileContents() const {
    QFile file(FilePath());
    if (!file.open(QIODevice::ReadOnly)) return "<absent>";
    return file.readAll();
}

std::vector<TapeEntry> TapeTest::Rows() const {
    const std::deque<TapeEntry>& rows = tape->Rows().Rows();
    return {rows.begin(), rows.end()};
}

void TapeTest::Click(buToolMaster& button) {
    const QPointF at(button.width() / 2, button.height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &press);
    // The buttons still held after a release exclude the one let go, hence none here.
    QMouseEvent release(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &release);
}
