#include "views/tape/tape_container.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>

#include <tuple>
#include <utility>

#include "engine/display/format.h"
#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/display/display_colour.h"
#include "face/pictures/pictures.h"
#include "views/tape/tape_file.h"

namespace {
constexpr int kDesignWidth = 250;
constexpr int kDesignHeight = 500;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 30;
const QColor kTitleColour(250, 250, 250);
const QColor kCaptionColour(1, 1, 1);
constexpr int kCaptionPointSize = 12;
}  // namespace

TapeContainer* TapeContainer::getInstance() {
    if (!TapeObj) TapeObj = new TapeContainer();
    return TapeObj;
}

TapeContainer::TapeContainer() {
    setGeometry(0, 0, kDesignWidth, kDesignHeight);
    setFocusPolicy(Qt::NoFocus);
    hide();
    CreateControls();
}

TapeContainer::~TapeContainer() {
    if (TapeObj == this) TapeObj = nullptr;
    if (Global_Variables::objTape == this) Global_Variables::objTape = nullptr;
}

// In the order of creation: later controls lie above earlier ones; the list, made when
// first needed, is put where it stands in this order.
void TapeContainer::CreateControls() {
    bckRect_ = new Canvas(this);
    bckRect_->onPaint = [this](Canvas& c, QPainter& g) {
        g.fillRect(c.rect(), backColour_);
        g.setPen(Qt::black);
        g.drawRect(c.rect().adjusted(0, 0, -1, -1));
    };

    // A reset takes a list that is not made yet back to the top, as it does a made one.
    connect(&rows_, &QAbstractItemModel::modelReset, this, [this] { newestPending_ = false; });

    buClear_ = NewButton("Clear", 190, &TapeContainer::buClear_MouseDown);
    buCopy_ = NewButton("Copy", 130, &TapeContainer::buCopy_MouseDown);
    buPrintDsp_ = NewButton("Print", 10, &TapeContainer::buPrintDsp_MouseDown);
    buTrace_ = NewButton("Trace", 70, &TapeContainer::buTrace_MouseDown);

    QFont captionFont = font();
    captionFont.setPointSize(kCaptionPointSize);
    for (auto [label, left, text] : {std::tuple{&lblKeystroke_, 5, "Keystroke"},
                                     std::tuple{&lblDisplay_, 125, "Display"}}) {
        *label = new QLabel(QString::fromUtf8(text), this);
        (*label)->setGeometry(left, 0, 120, 20);
        (*label)->setAlignment(Qt::AlignCenter);
        (*label)->setFont(captionFont);
        QPalette palette = (*label)->palette();
        palette.setColor(QPalette::WindowText, kCaptionColour);
        (*label)->setPalette(palette);
    }
    LayOut();
}

buToolMaster* TapeContainer::NewButton(const char* title, int left,
                                      bool (TapeContainer::*press)(buToolMaster&, int, int)) {
    auto* button = new buToolMaster(this);
    button->setGeometry(left, kDesignHeight - 40, kButtonWidth, kButtonHeight);
    button->TitleNormal = button->TitleSelected = QString::fromUtf8(title);
    button->TitleColorNormal = button->TitleColorSelected = kTitleColour;
    button->onMouseDown = [this, press](buToolMaster& b, int x, int y) {
        return (this->*press)(b, x, y);
    };
    return button;
}

TapeList* TapeContainer::lbList() const {
    // Making the list changes what the pane holds, not what it shows.
    if (!lbList_) const_cast<TapeContainer*>(this)->MakeList();
    return lbList_;
}

void TapeContainer::MakeList() {
    lbList_ = new TapeList(this);
    lbList_->setModel(&rows_);
    lbList_->columnTitles = {lblKeystroke_->text(), lblDisplay_->text()};
    lbList_->stackUnder(buClear_);
    LayOut();
    if (std::exchange(newestPending_, false)) lbList_->ScrollToNewest();
    lbList_->show();
}

void TapeContainer::setVisible(bool visible) {
    // Made before the pane shows, so that it shows with it, laid out.
    if (visible) {
        lbList();
        ReadButtonPictures();
    }
    QWidget::setVisible(visible);
}

// Read when the pane first shows: a hidden tape reads no pictures at start-up.
void TapeContainer::ReadButtonPictures() {
    if (!buTrace_->pNormal.isNull()) return;
    for (buToolMaster* button : {buClear_, buCopy_, buPrintDsp_, buTrace_})
        button->pNormal = button->pSelected = Pictures::buBlack();
    buTrace_->pSelected = Pictures::buGreen();
}

void TapeContainer::resizeEvent(QResizeEvent*) { LayOut(); }

// The list stretches with the pane; the buttons keep to its bottom corners.
void TapeContainer::LayOut() {
    const int w = width();
    const int h = height();
    bckRect_->setGeometry(0, -1, w, h + 1);
    if (lbList_) lbList_->setGeometry(5, 20, w - 10, h - 70);
    const int top = h - 40;
    buPrintDsp_->move(10, top);
    buTrace_->move(70, top);
    buCopy_->move(w - 120, top);
    buClear_->move(w - 60, top);
}

bool TapeContainer::event(QEvent* e) {
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::ParentChange && parentWidget()) Event_Open();
    return handled;
}

void TapeContainer::PressButton(buToolMaster& button, int sound) {
    Global_Methods::PlaySound(sound);
    button.down = true;
    button.buCanvas()->repaint();
}

bool TapeContainer::buPrintDsp_MouseDown(buToolMaster& button, int, int) {
    // As at a key press, a running program stops first: printing ends number entry,
    // which would cut a number the program is keying in.
    CalcContainer* face = Global_Variables::objCalc;
    if (face) face->InterruptRun();
    PressButton(button, 6);
    if (Calculator::bPrgMode) {
        PrintKey(Calculator::dspLine, "L");
    } else {
        Calculator::EndOfEditing();
        PrintKey("X = " + Global_Methods::Display(Calculator::Stk[Calculator::kX]), "L");
        // The ended entry shows at once, formatted.
        if (face) face->UpdateDisplay();
    }
    return true;
}

bool TapeContainer::buTrace_MouseDown(buToolMaster& button, int, int) {
    PressButton(button, 0);
    Settings_Vars::bTrace = !Settings_Vars::bTrace;
    buTrace_->bSelect = Settings_Vars::bTrace;
    Global_Variables::bPrint = Settings_Vars::bTrace;
    return true;
}

bool TapeContainer::buCopy_MouseDown(buToolMaster& button, int, int) {
    PressButton(button, 0);
    // Rows end in "\n": a lone carriage return pastes as one line in most programs.
    QByteArray text;
    for (const TapeEntry& row : rows_.Rows()) {
        if (!text.isEmpty()) text.append('\n');  // every row holds at least its tab
        text.append(row.keys.data(), static_cast<qsizetype>(row.keys.size()));
        text.append('\t');
        text.append(row.display.data(), static_cast<qsizetype>(row.display.size()));
    }
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    return true;
}

bool TapeContainer::buClear_MouseDown(buToolMaster& button, int, int) {
    PressButton(button, 0);
    ClearRows();
    return true;
}

void TapeContainer::ToolButton_Open(buToolMaster& button) {
    button.frameColor = ToQColor(Global_Variables::colorFrm);
    button.buCanvas()->update();
}

void TapeContainer::Event_Open() {
    if (opened_) return;
    opened_ = true;
    for (buToolMaster* button : {buClear_, buCopy_, buPrintDsp_, buTrace_})
        ToolButton_Open(*button);
    backColour_ = ToQColor(Global_Variables::colorFrm);
    bckRect_->update();

    // The list draws both columns left-aligned.
    TapeFile::Loaded loaded = TapeFile::Load(TapeFile::Path());
    rows_.SetRows(std::move(loaded.rows));
    fileReplaceable_ = loaded.mayReplace;
    if (!loaded.problem.isEmpty()) openProblems_ << loaded.problem;

    Global_Variables::bPrint = Settings_Vars::bTrace;
    buTrace_->bSelect = Settings_Vars::bTrace;
    buTrace_->buCanvas()->update();
    if (PaneHooks::checkTapeItem) PaneHooks::checkTapeItem(true);
}

QStringList TapeContainer::TakeOpenProblems() { return std::exchange(openProblems_, {}); }

QStringList TapeContainer::Event_Close() {
    if (!opened_ || closed_) return {};
    closed_ = true;
    // A file that could not be moved aside is kept as it is, unread rows and all; without
    // a data folder there is no file, and the user was told so at start.
    const QString path = TapeFile::Path();
    if (fileReplaceable_ && !path.isEmpty()) {
        if (const Files::Written saved = TapeFile::Save(path, rows_.Rows()); !saved)
            return {Files::NotWrittenText(TapeFile::kSaveError, path, saved)};
    }
    Global_Variables::bPrint = false;
    if (PaneHooks::checkTapeItem) PaneHooks::checkTapeItem(false);
    return {};
}

void TapeContainer::PrintKey(const std::string& keys, const std::string& display) {
    Global_Methods::PlaySound(6);
    rows_.Append(keys, display);
    if (lbList_)
        lbList_->ScrollToNewest();
    else
        newestPending_ = true;
}

void TapeContainer::ClearRows() { rows_.Clear(); }

void TapeContainer::Repaint() {
    update();
    if (lbList_) lbList_->viewport()->update();
}
