#pragma once
// The main window: the face at its top left, the paper tape to its right and the memory
// view below it, sized from scrScale and the two pane flags; typed computer keys reach
// the calculator through the shortcut table.

#include <QMainWindow>
#include <QSize>
#include <cstdint>
#include <map>

class CalcContainer;
class ClientArea;
class KeyField;
class QKeyEvent;
class QTimer;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The window starts hidden; Event_Open embeds the panes when it is first shown.
    MainWindow(CalcContainer* face, QWidget* tape, QWidget* memory);
    ~MainWindow() override;

    // The one main window; null while none exists.
    static MainWindow* getInstance() { return instance_; }

    KeyField* efKeyInput() const { return efKeyInput_; }
    QWidget* clientArea() const;

    // Sizes the window and places and shows the panes from the scale and the pane flags.
    // A scale at which the whole window would pass its largest size comes down to the
    // largest at which it holds the face and the shown panes.
    void UpdateLayout();

    // Handlers of the key field.
    bool efKeyInput_KeyDown(QKeyEvent& key);
    void efKeyInput_KeyUp(QKeyEvent& key);

    void Event_Open();
    // The user has changed the client area to size.
    void Event_Resizing(QSize size);
    void Event_Resized();
    void Event_Close();
    void Event_Activate();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ClientResized(QSize size);
    // Moves the window onto the available area as far as it has left it.
    void KeepOnArea();
    int ChromeHeight() const;

    // What a key press did, so that its release finishes the same calculator key.
    struct HeldKey {
        enum class Kind { Space, Key, Unmapped } kind = Kind::Unmapped;
        std::int64_t index = -1;
    };
    static std::int64_t Identity(const QKeyEvent& key);

    inline static MainWindow* instance_ = nullptr;

    CalcContainer* face_;
    QWidget* tape_;
    QWidget* memory_;
    ClientArea* client_ = nullptr;
    KeyField* efKeyInput_ = nullptr;
    QTimer* resizedTimer_ = nullptr;
    std::map<std::int64_t, HeldKey> held_;
    bool opened_ = false;
    bool inLayout_ = false;
    bool dragPending_ = false;
    QSize laidOut_;  // the client size the last layout asked for
};
