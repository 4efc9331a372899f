/*
 * Collects four ticks and passes them to File_Actions::FileSave as a MemorySections value. Open
 * gets or makes the one dialog and sets its boxes through Tick; Ok reads them back through Ticked.
 * Accepting and rejecting both pass through done, which clears instance_ before the widget is
 * deleted.
 */
#include "shell/dialogs/save_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "shell/dialogs/dialog_style.h"
#include "shell/dialogs/file_choosers.h"
#include "shell/files/file_actions.h"
#include "shell/files/saved_memory.h"
#include "shell/window/main_window.h"

namespace {
constexpr int kWidth = 200;
constexpr int kHeight = 240;

// The line is a one-pixel-high widget filled with its black Window colour; without the automatic
// fill a plain child would leave its background unpainted.
QFrame* NewLine(QWidget* parent, int top) {
    auto* line = new QFrame(parent);
    line->setGeometry(0, top, kWidth, 1);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::black);
    line->setPalette(palette);
    line->setFocusPolicy(Qt::NoFocus);
    return line;
}

// Boxes start ticked, which lasts when the dialog comes from getInstance alone; Open replaces the
// ticks with its own.
QCheckBox* NewBox(QWidget* parent, int top, const char* caption) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setGeometry(30, top, 150, 20);
    box->setFont(SystemFont(14));
    box->setChecked(true);
    return box;
}
}  // namespace

WFileData::WFileData(QWidget* parent) : QDialog(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(kWidth, kHeight);

    lblTitle_ = new QLabel(QStringLiteral("Select the data to Save"), this);
    lblTitle_->setGeometry(0, 0, kWidth, 30);
    lblTitle_->setAlignment(Qt::AlignCenter);
    lblTitle_->setFont(SystemFont(16));
    SetTextColour(lblTitle_, Qt::black);

    // The indexes do not run from top to bottom: lines_[3] is the highest at 30, followed by 0, 1
    // and 2 at 100, 140 and 180.
    lines_[3] = NewLine(this, 30);
    cbStk_ = NewBox(this, 40, "Stack Registers");
    cbRegs_ = NewBox(this, 70, "Storage Registers");
    lines_[0] = NewLine(this, 100);
    cbPrgm_ = NewBox(this, 110, "Program Memory");
    lines_[1] = NewLine(this, 140);
    cbPref_ = NewBox(this, 150, "Settings Data");
    lines_[2] = NewLine(this, 180);

    buCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    buCancel_->setGeometry(10, 200, 80, 20);
    // As an auto-default button, Cancel would take over Return from Ok while it has the focus.
    buCancel_->setAutoDefault(false);
    buOk_ = new QPushButton(QStringLiteral("Ok"), this);
    buOk_->setGeometry(110, 200, 80, 20);
    buOk_->setDefault(true);
    connect(buOk_, &QPushButton::clicked, this, [this] { buOk_Action(); });
    connect(buCancel_, &QPushButton::clicked, this, [this] { buCancel_Action(); });

    // Tab visits registers and program before stack, unlike the layout. Each call places its
    // second widget right after its first, so the calls have to follow the chain in order.
    setTabOrder(cbRegs_, cbPrgm_);
    setTabOrder(cbPrgm_, cbStk_);
    setTabOrder(cbStk_, cbPref_);
    setTabOrder(cbPref_, buOk_);
    setTabOrder(buOk_, buCancel_);
    cbRegs_->setFocus();
}

WFileData* WFileData::getInstance() {
    if (!instance_) {
        instance_ = new WFileData(MainWindow::getInstance());
        instance_->show();
    }
    return instance_;
}

// With a dialog already open, this overwrites whatever the user has ticked there so far.
WFileData* WFileData::Open(const MemorySections& ticked) {
    WFileData* dialog = getInstance();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->Tick(ticked);
    return dialog;
}

void WFileData::Tick(const MemorySections& ticked) {
    cbStk_->setChecked(ticked.stack);
    cbRegs_->setChecked(ticked.registers);
    cbPrgm_->setChecked(ticked.program);
    cbPref_->setChecked(ticked.settings);
}

MemorySections WFileData::Ticked() const {
    // The values go in by position, so they must follow the field order of MemorySections; since
    // all are bools, a swap would still compile.
    return {cbStk_->isChecked(), cbRegs_->isChecked(), cbPrgm_->isChecked(), cbPref_->isChecked()};
}

void WFileData::buOk_Action() {
    const MemorySections ticked = Ticked();
    // A default MemorySections stands for no box ticked.
    if (ticked == MemorySections{}) {
        FileDialogs::choosers().message(QStringLiteral("At least One data type should be selected"));
        return;
    }
    const auto outcome = File_Actions::FileSave(Ftypes::MemType(), Files::kSavedMemoryName,
                                                Files::SavedMemoryObject(ticked));
    // Every outcome other than Failed closes the dialog, and so would a value newly added to
    // SaveOutcome.
    if (outcome != File_Actions::SaveOutcome::Failed) accept();
}

void WFileData::buCancel_Action() { reject(); }

void WFileData::done(int result) {
    // Gone for every opener at once, though the widget itself is deleted later.
    if (instance_ == this) instance_ = nullptr;
    // The base class emits the finished signals, so a slot that reopens the dialog from there gets
    // a new one.
    QDialog::done(result);
}
