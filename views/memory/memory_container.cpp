#include "views/memory/memory_container.h"

#include <QLabel>
#include <QStringList>
#include <QPainter>

#include <cmath>
#include <utility>

#include "engine/globals/globals.h"
#include "engine/program/memory.h"
#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/display/display_colour.h"

namespace {
constexpr int kPanelHeight = 300;
constexpr int kCaptionHeight = 20;
constexpr int kListTop = 20;
constexpr int kLongListHeight = 270;
constexpr int kStackListHeight = 125;
constexpr int kMargin = 10;
constexpr int kFlagsTop = 160;
const QColor kCaptionColour(250, 250, 250);

int Truncated(double value) { return static_cast<int>(std::trunc(value)); }

// Text in the caption colour, for the dark panels.
void LightText(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, kCaptionColour);
    palette.setColor(QPalette::ButtonText, kCaptionColour);
    widget.setPalette(palette);
}
}  // namespace

MemoryContainer* MemoryContainer::getInstance() {
    if (!MemObj) MemObj = new MemoryContainer();
    return MemObj;
}

MemoryContainer::MemoryContainer() {
    setGeometry(0, 0, kDesignWidth, kDesignHeight);
    setFocusPolicy(Qt::NoFocus);
    hide();
    CreateControls();
}

MemoryContainer::~MemoryContainer() {
    // The views go before the rows they show.
    for (ListSlot& slot : lists_) delete slot.view;
    if (MemObj == this) MemObj = nullptr;
    if (Global_Variables::objMem == this) Global_Variables::objMem = nullptr;
}

cbFlag* MemoryContainer::Flag(int index) const {
    if (index < 0 || index >= kFlags) return nullptr;
    // Making the boxes changes what the pane holds, not what it shows.
    if (!cbFlag_[0]) const_cast<MemoryContainer*>(this)->MakeFlags();
    return cbFlag_[static_cast<std::size_t>(index)];
}

void MemoryContainer::MakeFlags() {
    for (int index = 0; index < kFlags; ++index) {
        const auto i = static_cast<std::size_t>(index);
        auto* box = new cbFlag(bckStkFin_, index);
        LightText(*box);
        box->move(flagPlace_[i]);
        box->setChecked(flagTicked_[i]);
        box->onAction = [this](cbFlag& b) { cbFlag_Action(b); };
        box->show();
        cbFlag_[i] = box;
    }
}

void MemoryContainer::PlaceFlag(int index, QPoint at) {
    const auto i = static_cast<std::size_t>(index);
    flagPlace_[i] = at;
    if (cbFlag_[i]) cbFlag_[i]->move(at);
}

Canvas* MemoryContainer::NewPanel() {
    auto* panel = new Canvas(this);
    panel->onPaint = [this](Canvas& c, QPainter& g) {
        g.fillRect(c.rect(), panelColour_);
        g.setPen(Qt::black);
        g.drawRect(c.rect().adjusted(0, 0, -1, -1));
    };
    return panel;
}

QLabel* MemoryContainer::NewCaption(const char* text, bool transparent) {
    auto* caption = new QLabel(QString::fromUtf8(text), this);
    caption->setAlignment(Qt::AlignCenter);
    caption->setTextInteractionFlags(Qt::NoTextInteraction);
    caption->setWordWrap(false);
    LightText(*caption);
    // The opaque one fills with the panel's colour: the platform's own would show a
    // light bar on the dark panel.
    caption->setAutoFillBackground(!transparent);
    return caption;
}

// In the order of creation: later controls lie above earlier ones. The lists, made when
// first needed, are put where they stand in this order.
void MemoryContainer::CreateControls() {
    bckReg_ = NewPanel();
    bckReg_->setGeometry(560, 0, 290, kPanelHeight);
    bckStkFin_ = NewPanel();
    bckStkFin_->setGeometry(290, 0, 270, kPanelHeight);
    for (int index = 0; index < kFlags; ++index) {
        // Design places, in the pane's coordinates, on the panel that holds them.
        const int left = index < 5 ? 320 : 440;
        PlaceFlag(index, QPoint(left - bckStkFin_->x(), kFlagsTop + cbFlag::kHeight * (index % 5)));
    }
    bckPrg_ = NewPanel();
    bckPrg_->setGeometry(0, 0, 290, kPanelHeight);

    PlaceList(kRegisters, QRect(570, kListTop, 270, kLongListHeight));
    stxStoRegs_ = NewCaption("Storage Registers", true);
    stxStoRegs_->setGeometry(570, 0, 270, kCaptionHeight);
    PlaceList(kProgram, QRect(10, kListTop, 270, kLongListHeight));
    stxPrgMem_ = NewCaption("Program Memory", true);
    stxPrgMem_->setGeometry(10, 0, 270, kCaptionHeight);
    stxStack_ = NewCaption("Stack Registers", false);
    stxStack_->setGeometry(300, 0, 250, kCaptionHeight);
    PlaceList(kStack, QRect(300, kListTop, 250, kStackListHeight));

    MemoryListModel& stack = lists_[kStack].rows;
    stack.SetRows({"T", "Z", "Y", "X", "Lst"});
    for (int row = 0; row < 5; ++row) stack.SetCell(row, 1, QStringLiteral("+8,888,888,888,888.000"));
    stack.Flush();
}

MemoryList* MemoryContainer::List(ListIndex which) const {
    // Making a view changes what the pane holds, not what it shows.
    if (!lists_[which].view) const_cast<MemoryContainer*>(this)->MakeList(which);
    return lists_[which].view;
}

// What sets each list apart: its first column, its handlers and the caption it lies under
// (none: above everything, as the stack list was made last).
struct MemoryContainer::ListKind {
    int firstColumnWidth;
    bool (MemoryContainer::*click)(MemoryList&, int, int, QPoint);
    bool (MemoryContainer::*background)(MemoryList&, QPainter&, int, int, const QRect&);
    bool (MemoryContainer::*text)(MemoryList&, QPainter&, int, int);
    void (MemoryContainer::*open)(MemoryList&);
    QLabel* MemoryContainer::*under;
};

const MemoryContainer::ListKind& MemoryContainer::KindOf(ListIndex which) {
    using M = MemoryContainer;
    static constexpr ListKind kKinds[kLists] = {
        {100, &M::lbPrg_CellClick, &M::lbPrg_CellBackgroundPaint, &M::lbPrg_CellTextPaint,
         &M::lbPrg_Open, &M::stxPrgMem_},
        // The stack's rows are painted as the registers' are.
        {45, &M::lbStk_CellClick, &M::lbReg_CellBackgroundPaint, &M::lbReg_CellTextPaint,
         &M::lbStk_Open, nullptr},
        {30, &M::lbReg_CellClick, &M::lbReg_CellBackgroundPaint, &M::lbReg_CellTextPaint,
         &M::lbReg_Open, &M::stxStoRegs_},
    };
    return kKinds[which];
}

void MemoryContainer::MakeList(ListIndex which) {
    const ListKind& kind = KindOf(which);
    ListSlot& slot = lists_[which];
    auto* list = new MemoryList(this, kind.firstColumnWidth, slot.rows);
    slot.view = list;
    list->setGeometry(slot.place);
    if (kind.under) list->stackUnder(this->*kind.under);
    list->onCellClick = [this, click = kind.click](MemoryList& l, int row, int column, QPoint at) {
        return (this->*click)(l, row, column, at);
    };
    list->onCellBackgroundPaint = [this, paint = kind.background](MemoryList& l, QPainter& g,
                                                                  int row, int column,
                                                                  const QRect& cell) {
        return (this->*paint)(l, g, row, column, cell);
    };
    list->onCellTextPaint = [this, paint = kind.text](MemoryList& l, QPainter& g, int row,
                                                      int column) {
        return (this->*paint)(l, g, row, column);
    };
    if (which == kStack)
        list->onMouseWheel = [this](MemoryList& l) { return lbStk_MouseWheel(l); };
    if (opened_) (this->*kind.open)(*list);
    if (slot.pendingRow >= 0) list->BringIntoView(std::exchange(slot.pendingRow, -1));
    list->show();
}

void MemoryContainer::PlaceList(ListIndex which, const QRect& place) {
    lists_[which].place = place;
    if (MemoryList* list = lists_[which].view) list->setGeometry(place);
}

void MemoryContainer::setVisible(bool visible) {
    // Made before the pane shows, so that they show with it, laid out.
    if (visible) {
        for (int which = 0; which < kLists; ++which) List(static_cast<ListIndex>(which));
        Flag(0);
    }
    // Hidden, the view missed the refills of the keys meanwhile: it shows the state as
    // it is now, not as it was when it was hidden.
    if (visible && isHidden() && opened_) UpdValues();
    QWidget::setVisible(visible);
}

void MemoryContainer::UpdLayout() {
    const int w = width();
    const int side = Truncated(w * 290.0 / 850.0);
    const int middle = w - side - side;
    bckPrg_->setGeometry(0, 0, side, kPanelHeight);
    bckReg_->setGeometry(w - side, 0, side, kPanelHeight);
    bckStkFin_->setGeometry(side, 0, middle, kPanelHeight);
    stxPrgMem_->setGeometry(kMargin, 0, side - 2 * kMargin, kCaptionHeight);
    PlaceList(kProgram, QRect(kMargin, kListTop, side - 2 * kMargin, kLongListHeight));
    stxStack_->setGeometry(side + kMargin, 0, middle - 2 * kMargin, kCaptionHeight);
    PlaceList(kStack, QRect(side + kMargin, kListTop, middle - 2 * kMargin, kStackListHeight));

    // The two columns of flags stand either side of the middle panel's centre line; the
    // boxes are the panel's children, so their places are taken from its left edge.
    const int centre = Truncated(side + middle / 2.0);
    int top = kFlagsTop;
    for (int index = 0; index < 5; ++index) {
        PlaceFlag(index, QPoint(centre - 20 - cbFlag::kWidth - side, top));
        top += cbFlag::kHeight;
    }
    top = kFlagsTop;
    for (int index = 5; index < kFlags; ++index) {
        PlaceFlag(index, QPoint(centre + 25 - side, top));
        top += cbFlag::kHeight;
    }

    stxStoRegs_->setGeometry(w - side + kMargin, 0, side - 2 * kMargin, kCaptionHeight);
    PlaceList(kRegisters, QRect(w - side + kMargin, kListTop, side - 2 * kMargin, kLongListHeight));
}

void MemoryContainer::Event_Open() {
    if (opened_) return;
    opened_ = true;
    // Lists made later open as they are made.
    for (ListIndex which : {kStack, kRegisters, kProgram})
        if (MemoryList* list = lists_[which].view) (this->*KindOf(which).open)(*list);

    panelColour_ = ToQColor(Global_Variables::colorBkgnd);
    for (Canvas* panel : {bckPrg_, bckStkFin_, bckReg_}) panel->update();
    QPalette palette = stxStack_->palette();
    palette.setColor(QPalette::Window, panelColour_);
    stxStack_->setPalette(palette);

    if (PaneHooks::checkMemoryItem) PaneHooks::checkMemoryItem(true);

    // A hidden view makes its rows at its first refill, when it shows.
    if (!isHidden()) UpdValues();
}

void MemoryContainer::MakeRows() {
    if (rowsMade_ || !opened_) return;
    rowsMade_ = true;
    QStringList lines;
    for (int line = 0; line <= Calculator::kLastLine; ++line)
        lines << QString::fromStdString(Calculator::LineNumberText(line));
    lists_[kProgram].rows.SetRows(lines);
    shownCodes_.assign(static_cast<std::size_t>(lines.size()), {});
    programStale_ = true;
    shownLine_ = kNoLine;  // the current line is brought into view with the first rows
    QStringList registers;
    for (int r = 0; r <= Calculator::kRegI; ++r) registers << QString::number(r);
    lists_[kRegisters].rows.SetRows(registers);
}

void MemoryContainer::Event_Close() {
    if (!opened_ || closed_) return;
    closed_ = true;
    if (PaneHooks::checkMemoryItem) PaneHooks::checkMemoryItem(false);
}

void MemoryContainer::Repaint() {
    // A repaint of the pane takes its lists with it; each row reads the colour anew.
    update();
    for (const ListSlot& slot : lists_)
        if (slot.view) slot.view->viewport()->update();
}

void MemoryContainer::ShowEdit() {
    Calculator::EndOfEditing();
    CalcContainer* face = Global_Variables::objCalc;
    if (face) face->UpdateDisplay();
    // Switched off, the face's refresh leaves the view alone; an edit must still show,
    // or it would look undone and be made twice.
    if (!face || Global_Variables::bOFF || !Global_Variables::bWinMem) UpdValues();
}
