/*
 * Builds the calculator face as a tree of child widgets and joins their events to the pane's
 * handlers. The constructor creates the controls at scale 1 and stores their design rectangles in
 * them for later scaling. Paint, mouse and timer events come back through callbacks that capture
 * the pane, which holds because the controls are its children and are destroyed with it. Gaining a
 * parent, not construction, triggers the render of the display line.
 */
#include "face/calc_container.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

#include "engine/state/calculator.h"
#include "face/controls/key_accessible.h"
#include "face/display/display_accessible.h"

namespace {
constexpr float kAnnunciatorFontSize = 46;

template <class Control>
void PlaceAtDesign(Control* c, const DesignRect& r) {
    // The o fields keep the unscaled rectangle; the widget's geometry starts out equal to it but
    // may change with the scale.
    c->oX = r.left;
    c->oY = r.top;
    c->oW = r.width;
    c->oH = r.height;
    c->setGeometry(r.left, r.top, r.width, r.height);
}
}  // namespace

CalcContainer* CalcContainer::getInstance() {
    // CalcObj is set after the constructor returns, so code that runs during construction must not
    // call getInstance: it would still find null and start a second pane.
    if (!CalcObj) CalcObj = new CalcContainer();
    return CalcObj;
}

CalcContainer::CalcContainer() {
    // Asked for only while a screen reader listens.
    [[maybe_unused]] static const bool accessible = [] {
        // The static initializer runs once per process, even if the pane is deleted and created
        // again.
        QAccessible::installFactory(KeyAccessibleFactory);
        QAccessible::installFactory(DisplayAccessibleFactory);
        return true;
    }();
    setGeometry(0, 0, static_cast<int>(oW), static_cast<int>(oH));
    setFocusPolicy(Qt::NoFocus);
    CreateControls();
}

CalcContainer::~CalcContainer() {
    // Without this, getInstance would return a dangling pointer once a parent widget had deleted
    // the pane.
    if (CalcObj == this) CalcObj = nullptr;
}

custLBL* CalcContainer::NewLabel(QWidget* parent, const DesignRect& rect, const char* text) {
    auto* label = new custLBL(parent);
    PlaceAtDesign(label, rect);
    // FontSize holds the design size, while SetTextSize sets the size drawn now.
    label->FontSize = kAnnunciatorFontSize;
    label->SetTextSize(kAnnunciatorFontSize);
    label->setText(QString::fromUtf8(text));
    return label;
}

// In the order of creation: later controls lie above earlier ones.
void CalcContainer::CreateControls() {
    backFrame_ = new Canvas(this);
    backFrame_->setGeometry(kDisplayArea.left, kDisplayArea.top, kDisplayArea.width,
                            kDisplayArea.height);
    backFrame_->onPaint = [this](Canvas& c, QPainter& g) { backFrame_Paint(c, g); };
    // The frame and the keyboard panel paint every pixel they cover: nothing beneath them
    // is filled first, which at the largest sizes costs more than all the rest.
    backFrame_->setAttribute(Qt::WA_OpaquePaintEvent);

    // The labels and the display lie inside the frame canvas, which stands at 0, 0, so
    // their design rectangles hold in the pane's coordinates and in the frame's alike.
    lblSequence_ = NewLabel(backFrame_, {850, 295, 180, 50}, "STO+_");
    lblPrgm_ = NewLabel(backFrame_, {1090, 295, 160, 50}, "PRGM");
    lblG_ = NewLabel(backFrame_, {380, 295, 70, 50}, "G");
    lblF_ = NewLabel(backFrame_, {280, 295, 70, 50}, "F");
    lblAngle_ = NewLabel(backFrame_, {580, 295, 180, 50}, "DEG");

    Display_ = new imgCanvas(backFrame_);
    PlaceAtDesign(Display_, {90, 120, 1160, 160});
    // The handlers take an imgCanvas but the callback supplies a plain Canvas, so the member is
    // passed instead.
    Display_->onPaint = [this](Canvas&, QPainter& g) { Display_Paint(*Display_, g); };
    Display_->onMouseEnter = [this](Canvas&) { Display_MouseEnter(*Display_); };
    Display_->onMouseExit = [this](Canvas&) { Display_MouseExit(*Display_); };
    Display_->onMouseDown = [this](Canvas&, int x, int y) {
        return Display_MouseDown(*Display_, x, y);
    };

    // Created before the keys, which are its siblings, so that they lie above it and receive the
    // mouse first.
    kbdNormal_ = new imgCanvas(this);
    PlaceAtDesign(kbdNormal_, kKeyboardArea);
    kbdNormal_->onPaint = [this](Canvas&, QPainter& g) { kbdNormal_Paint(*kbdNormal_, g); };
    kbdNormal_->setAttribute(Qt::WA_OpaquePaintEvent);

    for (int i = 0; i < kKeyCount; ++i) {
        auto* key = new KbdKeyMaster(this, i);
        // The index i ties together the table row, the control and its slot in keys_, so
        // reordering the table changes what Key(i) returns.
        PlaceAtDesign(key, KeyTable()[i].rect);
        key->Code = KeyTable()[i].code;
        key->onMouseDown = [this](KbdKeyMaster& k, int x, int y) { return Key_MouseDown(k, x, y); };
        key->onMouseUp = [this](KbdKeyMaster& k, int x, int y) { Key_MouseUp(k, x, y); };
        keys_[i] = key;
    }

    // Both timers are repeating and are only set up here, not started: one ticks every 2 seconds,
    // the other ten times a second.
    PSETimer_ = new QTimer(this);
    PSETimer_->setInterval(2000);
    RSTimer_ = new QTimer(this);
    RSTimer_->setInterval(100);
    connect(PSETimer_, &QTimer::timeout, this, [this] { PSETimer_Action(*PSETimer_); });
    connect(RSTimer_, &QTimer::timeout, this, [this] { RSTimer_Action(*RSTimer_); });

    // Unlike the other annunciators, this one is a child of the pane; the same coordinates hold
    // because the frame stands at 0, 0.
    lblUser_ = NewLabel(this, {90, 295, 160, 50}, "USER");
}

KbdKeyMaster* CalcContainer::Key(std::int64_t index) const {
    // The index is signed, so a negative one is turned away before the cast could make it huge.
    return index >= 0 && index < kKeyCount ? keys_[static_cast<std::size_t>(index)] : nullptr;
}

bool CalcContainer::event(QEvent* e) {
    const bool handled = QWidget::event(e);
    // Losing the parent sends the same event, hence the check that there is one now.
    if (e->type() == QEvent::ParentChange && parentWidget()) Event_Open();
    return handled;
}

void CalcContainer::Event_Open() {
    backFrame_->update();
    DspNumber(Calculator::dspLine);
    RepaintPanel();
}
