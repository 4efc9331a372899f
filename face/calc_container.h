#pragma once
// The calculator face: the display area (frame, seven-segment display, annunciators) over
// the keyboard (panel and 39 key controls), and the two timers that drive program runs.
// One pane per run, laid out in design units (kFaceRect) and shown at scrScale.

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

#include "face/controls/canvas.h"
#include "face/controls/cust_lbl.h"
#include "face/controls/kbd_key_master.h"
#include "face/key_table.h"
#include "face/keyboard/keyboard_picture.h"

class QPainter;
class QTimer;

class CalcContainer : public QWidget {
    Q_OBJECT

public:
    // Creates the pane on the first call; every later call returns the same pane.
    static CalcContainer* getInstance();
    inline static CalcContainer* CalcObj = nullptr;

    ~CalcContainer() override;

    std::int64_t oW = kFaceRect.width;
    std::int64_t oH = kFaceRect.height;

    // Controls, created once and never replaced.
    Canvas* backFrame() const { return backFrame_; }
    custLBL* lblSequence() const { return lblSequence_; }
    custLBL* lblPrgm() const { return lblPrgm_; }
    custLBL* lblG() const { return lblG_; }
    custLBL* lblF() const { return lblF_; }
    custLBL* lblAngle() const { return lblAngle_; }
    imgCanvas* Display() const { return Display_; }
    imgCanvas* kbdNormal() const { return kbdNormal_; }
    // nullptr for an index outside 0..38.
    KbdKeyMaster* Key(std::int64_t index) const;
    QTimer* PSETimer() const { return PSETimer_; }
    QTimer* RSTimer() const { return RSTimer_; }
    custLBL* lblUser() const { return lblUser_; }

    // Handlers of the controls' events.
    void backFrame_Paint(Canvas& canvas, QPainter& g);
    void Display_Paint(imgCanvas& canvas, QPainter& g);
    void Display_MouseEnter(imgCanvas& canvas);
    void Display_MouseExit(imgCanvas& canvas);
    void kbdNormal_Paint(imgCanvas& canvas, QPainter& g);
    bool Display_MouseDown(imgCanvas& canvas, std::int64_t x, std::int64_t y);
    bool Key_MouseDown(KbdKeyMaster& key, int x, int y);
    void Key_MouseUp(KbdKeyMaster& key, int x, int y);
    void PSETimer_Action(QTimer& timer);
    void RSTimer_Action(QTimer& timer);
    // Runs when the pane is embedded in a window.
    void Event_Open();

    // Places every control at its design rectangle times scrScale.
    void UpdateLayout();
    // Renders a display text into the digit strip and repaints the display.
    void DspNumber(const std::string& text);
    // Brings colour, annunciators, digits and the memory view in line with the state.
    void UpdateDisplay();
    // A calculator key goes down or comes up; an index outside 0..38 is ignored.
    void kbdDown(int index);
    void kbdUp(int index);
    // Each key's tooltip names the computer key the shortcut table assigns to it.
    void UpdHelpTagKeyEq();
    // Starts a run from the program pointer that a label operation has placed.
    void PrgStart();
    // Ends a running or pausing program at once, with the stop's tape row, sound and
    // refresh, before a command from outside the keyboard changes the state under it.
    // Returns whether a program was running.
    bool InterruptRun();

    // The digit strip the display shows; null before the first render.
    QImage DigitStrip() const;
    // The text of the last render; empty before the first.
    const std::string& DisplayText() const { return dspText_; }

protected:
    bool event(QEvent* event) override;

private:
    CalcContainer();
    void CreateControls();
    void RepaintPanel();
    // The display's menu took the mouse, so no leave or enter reached the face meanwhile:
    // the cursor follows where the pointer is once the menu has closed.
    void CursorAfterMenu();
    // The display canvas spans the digit strip's window of the frame for the digit count.
    void FitDisplayToDigits();
    // Key rows, run driver and ON key (face/keys, face/run).
    void DispatchKey(std::int64_t code, const std::string& keyText);
    void StartRunFromRS();
    void StopRun();
    void StartPause();
    void RunFast();
    void OnHelp();
    void OnSettings();
    void OnQuit();
    void OnSwitch();
    custLBL* NewLabel(QWidget* parent, const DesignRect& rect, const char* text);

    // The last render: only its text is kept, and the strip at the display's size, which
    // is all that is drawn of it.
    std::string dspText_;
    std::int64_t dspDigits_ = 0;
    bool dspRendered_ = false;
    QImage dspScaled_;
    bool inTick_ = false;  // the fast loop handles events: a tick never nests
    // The keys' picture at the last refresh: a prefix ended outside the keys (by a menu)
    // repaints the keyboard at the next one.
    KeyboardPicture keysShown_ = KeyboardPicture::KxNxN;

    Canvas* backFrame_ = nullptr;
    custLBL* lblSequence_ = nullptr;
    custLBL* lblPrgm_ = nullptr;
    custLBL* lblG_ = nullptr;
    custLBL* lblF_ = nullptr;
    custLBL* lblAngle_ = nullptr;
    imgCanvas* Display_ = nullptr;
    imgCanvas* kbdNormal_ = nullptr;
    std::array<KbdKeyMaster*, kKeyCount> keys_{};
    QTimer* PSETimer_ = nullptr;
    QTimer* RSTimer_ = nullptr;
    custLBL* lblUser_ = nullptr;
};
