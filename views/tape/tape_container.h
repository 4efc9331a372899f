#pragma once
// The paper tape beside the face: a two-column log of keystroke and display texts that
// every operation writes to while tape printing is on, with the Print, Trace, Copy and
// Clear buttons below it. One pane per run; its rows are read from the tape file when it
// opens and written back when it closes.

#include <QStringList>
#include <QWidget>

#include "face/controls/canvas.h"
#include "face/panes.h"
#include "views/tape/tape_list.h"
#include "views/tape/tape_model.h"
#include "views/tape/tool_button.h"

class QLabel;

class TapeContainer : public QWidget, public TapePane {
    Q_OBJECT

public:
    // Creates the pane on the first call; every later call returns the same pane.
    static TapeContainer* getInstance();
    inline static TapeContainer* TapeObj = nullptr;

    ~TapeContainer() override;

    // Controls, created once and never replaced.
    Canvas* bckRect() const { return bckRect_; }
    // The list is made when the pane first shows, or when it is asked for first: a pane
    // that stays hidden needs none. Its rows are kept all along.
    TapeList* lbList() const;
    buToolMaster* buClear() const { return buClear_; }
    buToolMaster* buCopy() const { return buCopy_; }
    buToolMaster* buPrintDsp() const { return buPrintDsp_; }
    buToolMaster* buTrace() const { return buTrace_; }
    QLabel* lblKeystroke() const { return lblKeystroke_; }
    QLabel* lblDisplay() const { return lblDisplay_; }
    TapeModel& Rows() { return rows_; }

    // Handlers of the buttons; each press handler claims the press.
    bool buClear_MouseDown(buToolMaster& button, int x, int y);
    bool buCopy_MouseDown(buToolMaster& button, int x, int y);
    bool buPrintDsp_MouseDown(buToolMaster& button, int x, int y);
    bool buTrace_MouseDown(buToolMaster& button, int x, int y);
    // The opening of each of the four buttons.
    void ToolButton_Open(buToolMaster& button);

    // Runs once, when the main window embeds the pane: reads the tape file, sets tape
    // printing and the Trace button from the trace setting, ticks View > Paper Tape.
    void Event_Open();
    // What the opening could not read, to be shown once the window is up; each text
    // is given once.
    QStringList TakeOpenProblems();
    // Runs once, at quit: writes the tape file, then switches tape printing off and
    // unticks View > Paper Tape. Returns the message of a failed write (which leaves the
    // old file whole and the rest undone).
    QStringList Event_Close();

    void PrintKey(const std::string& keys, const std::string& display) override;
    void ClearRows() override;
    void Repaint() override;

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TapeContainer();
    void CreateControls();
    void LayOut();
    void MakeList();
    void ReadButtonPictures();
    buToolMaster* NewButton(const char* title, int left,
                            bool (TapeContainer::*press)(buToolMaster&, int, int));
    // The first two steps of every press: its sound, and the button drawn pressed.
    void PressButton(buToolMaster& button, int sound);

    TapeModel rows_;
    QColor backColour_ = Qt::white;
    bool opened_ = false;
    bool closed_ = false;
    bool fileReplaceable_ = true;  // false while an unreadable file could not be moved
    QStringList openProblems_;
    // Rows were printed since the rows were last set or cleared: a list made now starts
    // at the newest row, as one made earlier would have scrolled there.
    bool newestPending_ = false;

    Canvas* bckRect_ = nullptr;
    TapeList* lbList_ = nullptr;
    buToolMaster* buClear_ = nullptr;
    buToolMaster* buCopy_ = nullptr;
    buToolMaster* buPrintDsp_ = nullptr;
    buToolMaster* buTrace_ = nullptr;
    QLabel* lblKeystroke_ = nullptr;
    QLabel* lblDisplay_ = nullptr;
};
