#pragma once
// The keyboard-shortcut editor: the calculator's keyboard as a picture with one field over
// each of the 39 keys naming the computer key that presses it, a red frame around the
// selected field and a Clear Key button. A key typed into the selected field becomes that
// calculator key's shortcut at once.

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "face/key_table.h"

class Canvas;
class QKeyEvent;
class QPainter;
class QPushButton;
class ShortcutField;

class KeyEquivContainer : public QWidget {
    Q_OBJECT

public:
    explicit KeyEquivContainer(QWidget* parent);

    // Controls, created once and never replaced.
    Canvas* keyboard() const { return keyboard_; }
    QWidget* keySelect() const { return keySelect_; }
    // nullptr for an index outside 0..38.
    ShortcutField* efT(std::int64_t index) const;
    QPushButton* ClrClear() const { return ClrClear_; }

    // Handlers of the controls' events.
    void keyboard_Paint(Canvas& canvas, QPainter& g);
    bool efT_KeyDown(ShortcutField& field, QKeyEvent& key);
    bool efT_MouseDown(ShortcutField& field, int x, int y);
    void efT_MouseEnter(ShortcutField& field);
    void efT_MouseExit(ShortcutField& field);
    void ClrClear_Action();

    // Builds the label table and lays the fields over the keys of the picture. Runs once,
    // before the dialog that holds the editor loads its settings.
    void Event_Open();
    // The shortcut table, the fields and the face keys' tooltips from keyAscii.
    void UpdKeyEquiv();
    // Each face key's tooltip becomes the text of its field.
    void UpdToolTips();
    // keyAscii and the fields from the shortcut table.
    void BuildCurrentEquiv();

    // Character code -> label, empty until the editor opens.
    std::map<std::int64_t, std::string> dicAsciiLbl;
    // The code of each key index, -1 for none.
    std::vector<std::int64_t> keyAscii;
    // The selected field, -1 while none was pressed.
    std::int64_t keyIdx = -1;

    // Shows a refusal; a plain message box unless replaced.
    using Notice = std::function<void(const QString& text)>;
    static Notice& notice();

private:
    void CreateControls();
    ShortcutField* NewField(QWidget* parent, int index);
    QString LabelOf(std::int64_t code) const;

    Canvas* keyboard_ = nullptr;
    QWidget* keySelect_ = nullptr;
    QPushButton* ClrClear_ = nullptr;
    std::array<ShortcutField*, kKeyCount> fields_{};
};
