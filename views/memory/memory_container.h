#pragma once
// The memory view below the face: the program listing, the stack with LAST X and the ten
// flags, and the storage registers, each on a dark panel under its caption. One pane per
// run, in plain pixels (it does not scale with the face): 300 high, its panels laid out
// in proportion to the width the main window gives it. It follows the engine at every
// refill, and its lists' menus and the flag boxes edit the engine state.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "face/controls/canvas.h"
#include "face/panes.h"
#include "views/memory/flag_box.h"
#include "views/memory/memory_list.h"
#include "views/memory/memory_list_model.h"

class QLabel;

class MemoryContainer : public QWidget, public MemoryPane {
    Q_OBJECT

public:
    static constexpr int kDesignWidth = 850;
    static constexpr int kDesignHeight = 300;
    static constexpr int kFlags = 10;

    // Creates the pane on the first call; every later call returns the same pane.
    static MemoryContainer* getInstance();
    inline static MemoryContainer* MemObj = nullptr;

    ~MemoryContainer() override;

    // Controls, created once and never replaced.
    Canvas* bckReg() const { return bckReg_; }
    Canvas* bckStkFin() const { return bckStkFin_; }
    // nullptr for an index outside 0..9. Made with the lists, when first needed.
    cbFlag* Flag(int index) const;
    Canvas* bckPrg() const { return bckPrg_; }
    // The lists are made when the pane first shows, or when one is asked for first: a
    // pane that stays hidden needs none. Their rows are filled all along.
    MemoryList* lbReg() const { return List(kRegisters); }
    MemoryList* lbPrg() const { return List(kProgram); }
    MemoryList* lbStk() const { return List(kStack); }
    QLabel* stxPrgMem() const { return stxPrgMem_; }
    QLabel* stxStack() const { return stxStack_; }
    QLabel* stxStoRegs() const { return stxStoRegs_; }

    // Event handlers of the controls.
    void cbFlag_Action(cbFlag& box);
    bool lbReg_CellClick(MemoryList& list, int row, int column, QPoint at);
    void lbReg_Open(MemoryList& list);
    bool lbReg_CellBackgroundPaint(MemoryList& list, QPainter& g, int row, int column,
                                   const QRect& cell);
    bool lbReg_CellTextPaint(MemoryList& list, QPainter& g, int row, int column);
    bool lbPrg_CellClick(MemoryList& list, int row, int column, QPoint at);
    void lbPrg_Open(MemoryList& list);
    bool lbPrg_CellBackgroundPaint(MemoryList& list, QPainter& g, int row, int column,
                                   const QRect& cell);
    bool lbPrg_CellTextPaint(MemoryList& list, QPainter& g, int row, int column);
    bool lbStk_CellClick(MemoryList& list, int row, int column, QPoint at);
    bool lbStk_MouseWheel(MemoryList& list);
    void lbStk_Open(MemoryList& list);

    // Runs once, when the main window embeds the pane: panel colours, the program and
    // register rows, the tick on View > Memory Content, and the first refill.
    void Event_Open();
    // Runs once, at quit: takes the tick off View > Memory Content.
    void Event_Close();

    // Refills every cell and flag box from the engine state; rows, selections and the
    // scroll position stay, but a current program line that moved is brought into view.
    // Safe before the pane has opened: it fills the rows that exist.
    void UpdValues() override;
    void Repaint() override;
    // Places every control from the pane's width; the height is always 300.
    void UpdLayout();
    // Showing the pane refills it.
    void setVisible(bool visible) override;
    // The key codes of program line k in the listing's columns; line 0's for a k outside
    // 0..999.
    std::string PrgmDisplay(std::int64_t k) const;

private:
    enum ListIndex { kProgram, kStack, kRegisters, kLists };
    // What a list is before its view exists: its rows, its place in the pane, and the row
    // it is to bring into view once it shows.
    struct ListSlot {
        MemoryListModel rows;
        QRect place;
        MemoryList* view = nullptr;
        int pendingRow = -1;
    };

    MemoryContainer();
    void CreateControls();
    struct ListKind;
    static const ListKind& KindOf(ListIndex which);
    MemoryList* List(ListIndex which) const;
    // Makes the view, opened as the pane's opening would have opened it.
    void MakeList(ListIndex which);
    void PlaceList(ListIndex which, const QRect& place);
    void MakeFlags();
    void PlaceFlag(int index, QPoint at);
    Canvas* NewPanel();
    QLabel* NewCaption(const char* text, bool transparent);
    void FillStack();
    void FillRegisters();
    void FillFlags();
    void FillProgram();
    void FollowCurrentLine();
    // The line numbers and register names: made once, at the first refill after the
    // opening.
    void MakeRows();
    // After a list menu's action: number entry ends and the face and the view show the
    // new state, also while the calculator is off.
    void ShowEdit();

    QColor panelColour_{70, 70, 70};
    bool opened_ = false;
    bool rowsMade_ = false;
    bool closed_ = false;
    // What the program list shows of each line, so that a refill formats a line only
    // when its code changed, and only when program memory changed at all.
    std::vector<std::string> shownCodes_;
    std::uint64_t shownGeneration_ = 0;
    bool programStale_ = true;  // every row is rewritten at the next refill
    // The current line at the last refill; none yet until the opening's refill.
    static constexpr std::int64_t kNoLine = std::numeric_limits<std::int64_t>::min();
    std::int64_t shownLine_ = kNoLine;

    Canvas* bckReg_ = nullptr;
    Canvas* bckStkFin_ = nullptr;
    std::array<cbFlag*, kFlags> cbFlag_{};
    // Each box's place on its panel and its tick as of the last refill, also before the
    // boxes are made.
    std::array<QPoint, kFlags> flagPlace_{};
    std::array<bool, kFlags> flagTicked_{};
    Canvas* bckPrg_ = nullptr;
    QLabel* stxStoRegs_ = nullptr;
    QLabel* stxPrgMem_ = nullptr;
    QLabel* stxStack_ = nullptr;
    std::array<ListSlot, kLists> lists_;
};
