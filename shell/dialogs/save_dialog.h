#pragma once
// The save dialog of saved memory files: which sections go into the file. One dialog at
// a time; closing it deletes it, and the next opener gets a fresh one.

#include <QDialog>
#include <QPointer>

#include "face/panes.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

class WFileData : public QDialog {
    Q_OBJECT

public:
    // The dialog while one is open, otherwise a new one, shown from its creation on.
    static WFileData* getInstance();
    // The open dialog, or null.
    static WFileData* Existing() { return instance_; }
    // What every opener does: shows the dialog, brings it to the front and then ticks the
    // four boxes in the order stack, registers, program, settings.
    static WFileData* Open(const MemorySections& ticked);

    QLabel* lblTitle() const { return lblTitle_; }
    QFrame* Line1() const { return lines_[0]; }
    QFrame* Line2() const { return lines_[1]; }
    QFrame* Line3() const { return lines_[2]; }
    QFrame* Line4() const { return lines_[3]; }
    QCheckBox* cbStk() const { return cbStk_; }
    QCheckBox* cbRegs() const { return cbRegs_; }
    QCheckBox* cbPrgm() const { return cbPrgm_; }
    QCheckBox* cbPref() const { return cbPref_; }
    QPushButton* buOk() const { return buOk_; }
    QPushButton* buCancel() const { return buCancel_; }

    MemorySections Ticked() const;

    // Saves the ticked sections through the save-file dialog, then closes; with no box
    // ticked it only says so. A failed write leaves the dialog open for another try.
    void buOk_Action();
    // Closes; nothing is saved.
    void buCancel_Action();

    void done(int result) override;

private:
    explicit WFileData(QWidget* parent);
    void Tick(const MemorySections& ticked);

    inline static QPointer<WFileData> instance_;

    QLabel* lblTitle_ = nullptr;
    QFrame* lines_[4] = {};
    QCheckBox* cbStk_ = nullptr;
    QCheckBox* cbRegs_ = nullptr;
    QCheckBox* cbPrgm_ = nullptr;
    QCheckBox* cbPref_ = nullptr;
    QPushButton* buOk_ = nullptr;
    QPushButton* buCancel_ = nullptr;
};
