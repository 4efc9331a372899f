// The editor's controls and its opening: the label table and the fields over the keys.
#include "settings/shortcuts/key_equiv_container.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>

#include <cmath>

#include "face/calc_container.h"
#include "face/controls/canvas.h"
#include "face/panes.h"
#include "face/pictures/pictures.h"
#include "platform/dialogs/message_box.h"
#include "settings/shortcuts/key_labels.h"
#include "settings/shortcuts/shortcut_field.h"

namespace {
constexpr int kPaneWidth = 600, kPaneHeight = 280;
constexpr int kCanvasHeight = 240;
// The face's keyboard picture covers kKeyboardArea: a quarter of it fills the canvas.
constexpr std::int64_t kKeyboardTop = kKeyboardArea.top, kKeyboardHeight = kKeyboardArea.height;
constexpr double kQuarter = 0.25;
// A field's top lies this far above its key's lower edge.
constexpr double kFieldRise = 15;
constexpr QColor kSelectColour(255, 0, 0);

// Where a field waits before the editor opens: the keyboard's grid of 4 x 10 keys, ENTER
// in its lower row.
QPoint GridPlace(int index) {
    const KeyPlace& key = KeyTable()[index];
    const int row = index == kEnterIndex ? 4 : key.row;
    return {10 + 60 * (key.column - 1), 50 + 55 * (row - 1)};
}

struct KeyRect {
    std::int64_t left, top, width, height;
};

KeyRect DesignRectOf(int index) {
    if (Global_Variables::objCalc)
        if (const KbdKeyMaster* key = Global_Variables::objCalc->Key(index))
            return {key->oX, key->oY, key->oW, key->oH};
    const DesignRect& r = KeyTable()[index].rect;
    return {r.left, r.top, r.width, r.height};
}
}  // namespace

KeyEquivContainer::Notice& KeyEquivContainer::notice() {
    static Notice show = [](const QString& text) {
        ShowPlainMessage(QApplication::activeWindow(), text);
    };
    return show;
}

KeyEquivContainer::KeyEquivContainer(QWidget* parent) : QWidget(parent) {
    setGeometry(0, 0, kPaneWidth, kPaneHeight);
    setFocusPolicy(Qt::NoFocus);
    CreateControls();
}

ShortcutField* KeyEquivContainer::NewField(QWidget* parent, int index) {
    auto* field = new ShortcutField(parent, index);
    field->move(GridPlace(index));
    field->onKeyDown = [this](ShortcutField& f, QKeyEvent& key) { efT_KeyDown(f, key); };
    field->onMouseDown = [this](ShortcutField& f, int x, int y) { efT_MouseDown(f, x, y); };
    field->onMouseEnter = [this](ShortcutField& f) { efT_MouseEnter(f); };
    field->onMouseExit = [this](ShortcutField& f) { efT_MouseExit(f); };
    fields_[index] = field;
    return field;
}

// In the order of creation: later controls lie above earlier ones, so the selection
// frame lies under every field and shows only as a band around the selected one.
void KeyEquivContainer::CreateControls() {
    keyboard_ = new Canvas(this);
    keyboard_->setGeometry(0, 0, kPaneWidth, kCanvasHeight);
    keyboard_->onPaint = [this](Canvas& c, QPainter& g) { keyboard_Paint(c, g); };

    keySelect_ = new QWidget(keyboard_);
    keySelect_->setGeometry(8, 8, 49, 22);
    keySelect_->setAutoFillBackground(true);
    QPalette red = keySelect_->palette();
    red.setColor(QPalette::Window, kSelectColour);
    keySelect_->setPalette(red);
    keySelect_->hide();

    NewField(keyboard_, kEnterIndex);

    ClrClear_ = new QPushButton(QStringLiteral("Clear Key"), this);
    ClrClear_->setGeometry(250, 250, 100, 20);
    ClrClear_->setToolTip(QStringLiteral("Clears the selected key equivalence"));
    ClrClear_->setFont(QFont(QStringLiteral("Verdana"), 12));
    ClrClear_->setAutoDefault(false);
    connect(ClrClear_, &QPushButton::clicked, this, [this] { ClrClear_Action(); });

    for (int i = 0; i < kKeyCount; ++i)
        if (i != kEnterIndex) NewField(this, i);
}

ShortcutField* KeyEquivContainer::efT(std::int64_t index) const {
    if (index < 0 || index >= kKeyCount) return nullptr;
    return fields_[static_cast<std::size_t>(index)];
}

QString KeyEquivContainer::LabelOf(std::int64_t code) const {
    return QString::fromStdString(dicAsciiLbl.at(code));
}

void KeyEquivContainer::keyboard_Paint(Canvas& canvas, QPainter& g) {
    const QPixmap picture = Pictures::KxNxN();
    if (picture.isNull()) return;  // the panel's grey shows through
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawPixmap(QRect(0, 0, canvas.width(), canvas.height()), picture, picture.rect());
}

void KeyEquivContainer::Event_Open() {
    dicAsciiLbl = ShortcutLabelTable();
    // The keyboard stays where the dialog puts it (on Close): a field that held it would
    // take the first key the user types as a shortcut.
    for (int i = 0; i < kKeyCount; ++i) {
        const KeyRect key = DesignRectOf(i);
        ShortcutField* field = fields_[i];
        const std::int64_t lowerEdge = (key.top - kKeyboardTop + key.height) * kCanvasHeight;
        const double top = static_cast<double>(lowerEdge) / kKeyboardHeight - kFieldRise;
        field->setGeometry(static_cast<int>(std::trunc(key.left * kQuarter)),
                           static_cast<int>(std::trunc(top)),
                           static_cast<int>(std::trunc(key.width * kQuarter)), field->height());
        field->setText(QString());
    }
    BuildCurrentEquiv();
}
