/*
 * Builds the window's controls by hand at pixel positions and routes their events to the named
 * handlers below. The constructor wires each link's four callbacks and ends with Event_Open, which
 * needs lbTitle_ to exist by then. A press handler answers true, and the matching release handler
 * then opens the address through the desktop. The button and Escape meet in close(), whose
 * closeEvent clears the shared instance_, so the next getInstance builds a new window.
 */
#include "shell/dialogs/about_window.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "engine/globals/globals.h"
#include "face/cursor.h"
#include "shell/app/version.h"
#include "shell/dialogs/dialog_style.h"
#include "shell/dialogs/link_label.h"
#include "shell/window/main_window.h"

namespace {
constexpr int kWidth = 450;
constexpr int kHeight = 310;
// Arguments for PlaySound: one call at the press and one at the release, so a whole click makes
// two.
constexpr int kPressClick = 0;
constexpr int kReleaseClick = 1;

// The text is only a caption; what opens is decided in the MouseUp handlers. A link spans 30 to
// 420 of the 450 pixels, leaving equal margins for the centred text.
LinkLabel* NewLink(QWidget* parent, int top, const std::string& text) {
    auto* link = new LinkLabel(parent);
    link->setGeometry(30, top, 390, 25);
    link->setText(QString::fromStdString(text));
    QFont font = SystemFont(18, true);
    font.setUnderline(true);
    link->setFont(font);
    link->setAlignment(Qt::AlignCenter);
    SetTextColour(link, QColor(0, 127, 255));
    return link;
}
}  // namespace

WAbout::WAbout(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // Closing deletes the window and its child controls later, from the event loop, so pointers
    // from the accessors must not be kept past a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(kWidth, kHeight);

    lbTitle_ = new QLabel(this);
    lbTitle_->setGeometry(20, 10, 410, 43);
    lbTitle_->setFont(SystemFont(24, true));
    lbTitle_->setAlignment(Qt::AlignCenter);
    SetTextColour(lbTitle_, Qt::black);

    urlHome2_ = NewLink(this, 176, Global_Variables::appHomeSite);
    urlHome2_->onEnter = [this] { urlHome2_MouseEnter(); };
    urlHome2_->onExit = [this] { urlHome2_MouseExit(); };
    urlHome2_->onPress = [this] { return urlHome2_MouseDown(); };
    urlHome2_->onRelease = [this] { urlHome2_MouseUp(); };

    MailSupport_ = NewLink(this, 210, Global_Variables::appSupportMail);
    MailSupport_->onEnter = [this] { MailSupport_MouseEnter(); };
    MailSupport_->onExit = [this] { MailSupport_MouseExit(); };
    MailSupport_->onPress = [this] { return MailSupport_MouseDown(); };
    MailSupport_->onRelease = [this] { MailSupport_MouseUp(); };

    buClose_ = new QPushButton(QStringLiteral("Close"), this);
    buClose_->setGeometry(350, 275, 80, 25);
    buClose_->setFont(SystemFont(14));
    // The window has no close box: the keyboard closes it through this button or Escape.
    buClose_->setDefault(true);
    buClose_->setFocus();
    SetTextColour(buClose_, Qt::black);
    connect(buClose_, &QPushButton::clicked, this, [this] { buClose_Action(); });

    Event_Open();
}

// The centre of a 450 by 310 rect is (224, 154), so over a main window centred at (600, 400) this
// one moves to (376, 246). Without a main window it has no parent and is not moved.
WAbout* WAbout::getInstance() {
    if (!instance_) {
        QWidget* window = MainWindow::getInstance();
        instance_ = new WAbout(window);
        // Over the calculator, where the user is looking.
        if (window) instance_->move(window->geometry().center() - instance_->rect().center());
    }
    return instance_;
}

void WAbout::Event_Open() {
    const QString name = QString::fromStdString(Global_Variables::appName);
    lbTitle_->setText(name + QStringLiteral(" v") + QString::fromUtf8(kVersion.shortVersion));
    // The title bar stays empty; a screen reader still names the window.
    setAccessibleName(QStringLiteral("About ") + name);
}

void WAbout::buClose_Action() { close(); }

void WAbout::closeEvent(QCloseEvent* e) {
    // Gone for the next File > About at once, though the widget is deleted later.
    if (instance_ == this) instance_ = nullptr;
    // The pointer may still be over a link, which then gets no exit.
    ShowArrowCursor();
    // The base class accepts the event, so the close goes ahead and instance_ is not cleared for a
    // window that stays open.
    QWidget::closeEvent(e);
}

void WAbout::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Cancel)) {
        buClose_Action();
        return;
    }
    QWidget::keyPressEvent(e);
}

void WAbout::urlHome2_MouseEnter() { ShowPointingCursor(); }
void WAbout::urlHome2_MouseExit() { ShowArrowCursor(); }
void WAbout::MailSupport_MouseEnter() { ShowPointingCursor(); }
void WAbout::MailSupport_MouseExit() { ShowArrowCursor(); }

// True is what makes LinkLabel keep the press and call the release handler; with false the link
// would click but open nothing.
bool WAbout::urlHome2_MouseDown() {
    Global_Methods::PlaySound(kPressClick);
    return true;
}

bool WAbout::MailSupport_MouseDown() {
    Global_Methods::PlaySound(kPressClick);
    return true;
}

// Runs even when the pointer has left the link since the press, as LinkLabel does not check the
// position. The page opened is appWebPage, while the caption shows appHomeSite.
void WAbout::urlHome2_MouseUp() {
    Global_Methods::PlaySound(kReleaseClick);
    QDesktopServices::openUrl(QUrl(QString::fromStdString(Global_Variables::appWebPage)));
}

void WAbout::MailSupport_MouseUp() {
    Global_Methods::PlaySound(kReleaseClick);
    // The mailto scheme makes the desktop hand the address to its mail program.
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("mailto:") + QString::fromStdString(Global_Variables::appSupportMail)));
}
