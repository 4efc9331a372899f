// The dialog's window, its controls and their places, its opening and its closing.
#include "settings/dialog/settings_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <utility>

#include "face/calc_container.h"
#include "face/panes.h"
#include "settings/shortcuts/key_equiv_container.h"

namespace {
constexpr int kWidth = 640, kHeight = 690;
constexpr int kRowHeight = 20;
constexpr QColor kEditorBackground(70, 70, 70);

// The one open dialog, or null. A QPointer clears itself when its object is destroyed, so it does
// not dangle when the owner window deletes the dialog.
QPointer<SettingsWindow> dialog;

// Both ends are included: Numbers(10, 16) gives seven rows with 10 at row 0. The handlers turn
// rows back into values by that offset.
QStringList Numbers(int first, int last) {
    QStringList texts;
    for (int n = first; n <= last; ++n) texts << QString::number(n);
    return texts;
}

// Every place below is given in the window's coordinates, also inside a group box.
void Place(QWidget* control, const QWidget* window, int left, int top, int width, int height) {
    // Qt wants positions relative to the parent. In a group at 20, 5 a control meant for 190, 30
    // is set to 170, 25. The parent must be the window or lie inside it, and must have its own
    // place first, or the offset comes out wrong.
    const QWidget* parent = control->parentWidget();
    const QPoint origin = parent == window ? QPoint() : parent->mapTo(window, QPoint());
    control->setGeometry(left - origin.x(), top - origin.y(), width, height);
}

QGroupBox* NewGroup(QWidget* window, int left, int top, int width, int height, const char* title) {
    auto* group = new QGroupBox(QString::fromUtf8(title), window);
    Place(group, window, left, top, width, height);
    return group;
}

QLabel* NewLabel(QGroupBox* group, int left, int top, int width, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), group);
    // Keeps Qt from guessing whether the text is rich text.
    label->setTextFormat(Qt::PlainText);
    // Fixed to black, so the label does not follow the text colour of the desktop theme.
    QPalette black = label->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(black);
    Place(label, group->window(), left, top, width, kRowHeight);
    return label;
}

// The handler is bound after the initial row is set, and only to the user's choice:
// neither creating nor loading the dialog runs it.
template <class Handler>
QComboBox* NewPopup(SettingsWindow* window, QGroupBox* group, int left, int top, int width,
                    const QStringList& rows, const char* initial, const char* tooltip,
                    Handler handler) {
    auto* popup = new QComboBox(group);
    Place(popup, window, left, top, width, kRowHeight);
    popup->addItems(rows);
    // A text missing from the rows gives -1 and a blank popup. The initial row is only a starting
    // state, because Event_Open loads the stored settings over it.
    popup->setCurrentIndex(rows.indexOf(QString::fromUtf8(initial)));
    popup->setToolTip(QString::fromUtf8(tooltip));
    // activated is also sent when the user picks the row already shown, so handlers must cope with
    // an unchanged value. The row number is dropped because they read it from the popup. With the
    // window as context, the connection ends when the window does.
    QObject::connect(popup, &QComboBox::activated, window,
                     [window, popup, handler](int) { (window->*handler)(*popup); });
    return popup;
}

QPushButton* NewButton(QWidget* window, int left, int top, const char* text, const char* tooltip) {
    auto* button = new QPushButton(QString::fromUtf8(text), window);
    Place(button, window, left, top, 80, kRowHeight);
    button->setToolTip(QString::fromUtf8(tooltip));
    return button;
}

// ON has to stay first: loading and the handlers both take row 0 as true.
const QStringList kOnOff{"ON", "OFF"};
}  // namespace

// Returns the open dialog or builds and loads a new one, without showing it. Callers should not
// keep the pointer, since closing deletes the dialog.
SettingsWindow* SettingsWindow::getInstance() {
    if (!dialog) {
        // Over the main window once the face is in it; the main window then takes the
        // dialog with it at quit.
        QWidget* owner = Global_Variables::objCalc ? Global_Variables::objCalc->window() : nullptr;
        // window() returns the widget itself while it has no parent window. The face is then not
        // taken as owner and the dialog stands alone.
        if (owner == Global_Variables::objCalc) owner = nullptr;
        dialog = new SettingsWindow(owner);
        // The editor opens first: loading the dialog fills its fields through its labels.
        dialog->kbdEquiv()->Event_Open();
        // Fills the popups from the settings, which also makes the shortcut editor build its
        // current entries, so the editor has to be open by now.
        dialog->Event_Open();
    }
    return dialog;
}

void SettingsWindow::Show() {
    SettingsWindow* window = getInstance();
    // Asked for again while it is open: it comes to the front.
    if (window->isVisible()) {
        // show() does nothing for a window that is already visible, so raising and activating are
        // needed to bring it forward.
        window->raise();
        window->activateWindow();
    }
    window->show();
}

// CustomizeWindowHint drops the default title bar buttons, leaving the title and the close button.
// The controls must exist before the tab order and the focus are set, as both use their pointers.
SettingsWindow::SettingsWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    // Each closing destroys the dialog, so the next opening builds a new one and reads the
    // settings afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Calculator Settings"));
    setFixedSize(kWidth, kHeight);
    setModal(false);
    // Closed, it is on its way out: a request in the meantime gets a new dialog.
    connect(this, &QDialog::finished, this, [this] {
        // Cleared only if it still points here, so an old dialog that finishes late does not make
        // a newer one forgotten.
        if (dialog == this) dialog = nullptr;
    });
    CreateControls();
    SetTabOrder();
    buOk_->setFocus();
}

SettingsWindow::~SettingsWindow() = default;

// Builds every control once, as a child of the window or of a group, so Qt deletes them with the
// dialog. Each group is created before its contents because Place needs the group's position.
void SettingsWindow::CreateControls() {
    gKeyboard_ = NewGroup(this, 10, 310, 620, 330, "Keyboard Shortcuts");
    kbdEquiv_ = new KeyEquivContainer(gKeyboard_);
    Place(kbdEquiv_, this, 20, 340, 600, 280);
    // A plain child widget lets its parent's background show through; the grey set below appears
    // only with this on.
    kbdEquiv_->setAutoFillBackground(true);
    QPalette grey = kbdEquiv_->palette();
    grey.setColor(QPalette::Window, kEditorBackground);
    kbdEquiv_->setPalette(grey);

    using W = SettingsWindow;
    gNumbers_ = NewGroup(this, 20, 5, 290, 130, "Numbers");
    // The rows must match kFormats in text and order: loading selects by position and the handler
    // stores the text.
    ppNumFormat_ = NewPopup(this, gNumbers_, 190, 30, 80, {"FIX", "SCI", "ENG", "ALL"}, "FIX",
                            "Select the display number format", &W::ppNumFormat_Change);
    lblNumFormat_ = NewLabel(gNumbers_, 30, 30, 150, "Number Format");
    // Row and value are the same number here, so neither loading nor the handler needs an offset.
    ppNdecs_ = NewPopup(this, gNumbers_, 190, 55, 80, Numbers(0, 15), "4",
                        "Select the number of decimals to show", &W::ppNdecs_Change);
    lblNdecs_ = NewLabel(gNumbers_, 30, 55, 150, "Number of Decimals");
    lblDecSep_ = NewLabel(gNumbers_, 30, 80, 150, "Decimal Separator");
    ppDecSep_ = NewPopup(this, gNumbers_, 190, 80, 80, {"Dot", "Comma"}, "Dot",
                         "Select comma or period for decimal separation", &W::ppDecSep_Change);
    lblNdigits_ = NewLabel(gNumbers_, 30, 105, 150, "Number of Digits");
    ppNdigits_ = NewPopup(this, gNumbers_, 190, 105, 80, Numbers(10, 16), "10",
                          "Select the number of digits to show in the display",
                          &W::ppNdigits_Change);

    gSounds_ = NewGroup(this, 330, 5, 290, 130, "Sounds");
    ppClkSound_ = NewPopup(this, gSounds_, 500, 30, 80, kOnOff, "ON",
                           "Enable Key click feedback sound", &W::ppClkSound_Change);
    lblClkSound_ = NewLabel(gSounds_, 340, 30, 150, "Click Sound");
    lblClkSound_->setToolTip(QStringLiteral("Key click feedback sound ON or OFF"));
    // Eleven rows for volumes 0 to 100 in steps of ten; row 7 is stored as 70.
    ppClkVol_ = NewPopup(this, gSounds_, 500, 55, 80, Numbers(0, 10), "10",
                         "Set the Key click volume", &W::ppClkVol_Change);
    lblClkVol_ = NewLabel(gSounds_, 340, 55, 150, "Click Volume");
    lblEffSound_ = NewLabel(gSounds_, 340, 80, 150, "Sound Effects");
    ppEffSound_ = NewPopup(this, gSounds_, 500, 80, 80, kOnOff, "ON",
                           "Enable other feedback sound", &W::ppEffSound_Change);
    lblEffVol_ = NewLabel(gSounds_, 340, 105, 150, "Effects Volume");
    ppEffVol_ = NewPopup(this, gSounds_, 500, 105, 80, Numbers(0, 10), "10",
                         "Set other sound effects volume", &W::ppEffVol_Change);

    gBehavior_ = NewGroup(this, 20, 210, 600, 80, "Behavior");
    lblInsPrgm_ = NewLabel(gBehavior_, 30, 235, 130, "Insert Program Line");
    ppInsPrgm_ = NewPopup(this, gBehavior_, 160, 235, 110, {"Insert", "Replace"}, "Insert",
                          "Behavior for entering new key codes In PRGM mode.",
                          &W::ppInsPrgm_Change);
    lblPrgmExec_ = NewLabel(gBehavior_, 30, 260, 130, "Program Execution");
    // The true state is the second row here, as with the ON key popup below, the reverse of the ON
    // and OFF popups.
    ppExecPrgm_ = NewPopup(this, gBehavior_, 160, 260, 110, {"Normal", "Fast"}, "Normal",
                           "Select Program execution speed.", &W::ppExecPrgm_Change);
    lblOPT_ = NewLabel(gBehavior_, 310, 260, 130, "ON Key Function ");
    ppOnKey_ = NewPopup(this, gBehavior_, 440, 260, 140, {"Calculator OFF", "Quit Application"},
                        "Calculator OFF", "Select ON key behavior", &W::ppOnKey_Change);
    ppSpoken_ = NewPopup(this, gBehavior_, 500, 235, 80, kOnOff, "ON",
                         "Enable key function spoken feedback", &W::ppSpoken_Change);
    lblSpoken_ = NewLabel(gBehavior_, 310, 235, 150, "Spoken Feedback");

    buOk_ = NewButton(this, 470, 650, "Close", "Close the settings window");
    buOk_->setDefault(true);
    connect(buOk_, &QPushButton::clicked, this, [this] { buOk_Action(); });
    buDefault_ = NewButton(this, 90, 650, "Defaults", "Set default factory settings");
    // Return presses Close wherever the keyboard is, Defaults only by its own click or
    // the space bar.
    buDefault_->setAutoDefault(false);
    connect(buDefault_, &QPushButton::clicked, this, [this] { buDefault_Action(); });

    gInterface_ = NewGroup(this, 20, 145, 600, 55, "Interface");
    // The list starts at 1, so the row is the brightness less one.
    ppDspBrght_ = NewPopup(this, gInterface_, 190, 170, 80, Numbers(1, 9), "9",
                           "Set the display brightness", &W::ppDspBrght_Change);
    lblDspBrght_ = NewLabel(gInterface_, 30, 170, 150, "Display Brightness");
    ppHighLight_ = NewPopup(this, gInterface_, 500, 170, 80, kOnOff, "ON",
                            "Enable \"f\" and \"g\" functions highlight", &W::ppHighLight_Change);
    lblHighLight_ = NewLabel(gInterface_, 340, 170, 150, "Highlight 'f' and 'g'");

    // A screen reader names each popup by its label instead of by the row it shows.
    const std::pair<QLabel*, QComboBox*> labelled[] = {
        {lblNumFormat_, ppNumFormat_}, {lblNdecs_, ppNdecs_},       {lblDecSep_, ppDecSep_},
        {lblNdigits_, ppNdigits_},     {lblClkSound_, ppClkSound_}, {lblClkVol_, ppClkVol_},
        {lblEffSound_, ppEffSound_},   {lblEffVol_, ppEffVol_},     {lblDspBrght_, ppDspBrght_},
        {lblHighLight_, ppHighLight_}, {lblInsPrgm_, ppInsPrgm_},   {lblSpoken_, ppSpoken_},
        {lblPrgmExec_, ppExecPrgm_},   {lblOPT_, ppOnKey_}};
    for (const auto& [label, popup] : labelled) label->setBuddy(popup);
}

void SettingsWindow::SetTabOrder() {
    // The shortcut fields are left out: they take the keyboard only when clicked.
    QWidget* const chain[] = {ppNumFormat_, ppNdecs_,    ppDecSep_,    ppNdigits_,  ppClkSound_,
                              ppClkVol_,    ppEffSound_, ppEffVol_,    ppInsPrgm_,  ppExecPrgm_,
                              ppOnKey_,     ppSpoken_,   buOk_,        buDefault_,  kbdEquiv_->ClrClear(),
                              ppDspBrght_,  ppHighLight_};
    // Each call puts the second widget right after the first, so the pairs must be linked from
    // front to back. The 17 entries take 16 calls.
    for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);
}

// Runs after the controls exist and the shortcut editor has been opened, as getInstance arranges.
void SettingsWindow::Event_Open() { UpdItems(); }

// There is nothing to save here, since each popup handler has already stored its choice. Closing
// emits finished, which clears the shared pointer, and then the dialog is deleted.
void SettingsWindow::buOk_Action() { close(); }
