#pragma once
// The settings dialog "Calculator Settings": fourteen popups in four groups that apply
// their setting the moment the user picks a row, the shortcut editor, Defaults and Close.
// At most one exists; it ends when it is closed, and each new one loads the settings as
// they are then.

#include <QDialog>

class KeyEquivContainer;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class SettingsWindow : public QDialog {
    Q_OBJECT

public:
    // The open dialog, or a new one, created and loaded but not shown.
    static SettingsWindow* getInstance();
    // The one opener of g ON and File > Settings: the dialog shown and brought forward.
    static void Show();
    ~SettingsWindow() override;

    QGroupBox* gNumbers() const { return gNumbers_; }
    QGroupBox* gSounds() const { return gSounds_; }
    QGroupBox* gInterface() const { return gInterface_; }
    QGroupBox* gBehavior() const { return gBehavior_; }
    QGroupBox* gKeyboard() const { return gKeyboard_; }
    KeyEquivContainer* kbdEquiv() const { return kbdEquiv_; }
    QPushButton* buDefault() const { return buDefault_; }
    QPushButton* buOk() const { return buOk_; }

    QComboBox* ppNumFormat() const { return ppNumFormat_; }
    QComboBox* ppNdecs() const { return ppNdecs_; }
    QComboBox* ppDecSep() const { return ppDecSep_; }
    QComboBox* ppNdigits() const { return ppNdigits_; }
    QComboBox* ppClkSound() const { return ppClkSound_; }
    QComboBox* ppClkVol() const { return ppClkVol_; }
    QComboBox* ppEffSound() const { return ppEffSound_; }
    QComboBox* ppEffVol() const { return ppEffVol_; }
    QComboBox* ppDspBrght() const { return ppDspBrght_; }
    QComboBox* ppHighLight() const { return ppHighLight_; }
    QComboBox* ppInsPrgm() const { return ppInsPrgm_; }
    QComboBox* ppSpoken() const { return ppSpoken_; }
    QComboBox* ppExecPrgm() const { return ppExecPrgm_; }
    QComboBox* ppOnKey() const { return ppOnKey_; }

    QLabel* lblNumFormat() const { return lblNumFormat_; }
    QLabel* lblNdecs() const { return lblNdecs_; }
    QLabel* lblDecSep() const { return lblDecSep_; }
    QLabel* lblNdigits() const { return lblNdigits_; }
    QLabel* lblClkSound() const { return lblClkSound_; }
    QLabel* lblClkVol() const { return lblClkVol_; }
    QLabel* lblEffSound() const { return lblEffSound_; }
    QLabel* lblEffVol() const { return lblEffVol_; }
    QLabel* lblDspBrght() const { return lblDspBrght_; }
    QLabel* lblHighLight() const { return lblHighLight_; }
    QLabel* lblInsPrgm() const { return lblInsPrgm_; }
    QLabel* lblSpoken() const { return lblSpoken_; }
    QLabel* lblPrgmExec() const { return lblPrgmExec_; }
    QLabel* lblOPT() const { return lblOPT_; }

    // Loads every popup and the shortcut editor from the settings store.
    void UpdItems();

    // Change handlers: each writes its setting at once and gives its feedback.
    void ppNumFormat_Change(QComboBox& popup);
    void ppNdecs_Change(QComboBox& popup);
    void ppDecSep_Change(QComboBox& popup);
    void ppNdigits_Change(QComboBox& popup);
    void ppClkSound_Change(QComboBox& popup);
    void ppClkVol_Change(QComboBox& popup);
    void ppEffSound_Change(QComboBox& popup);
    void ppEffVol_Change(QComboBox& popup);
    void ppInsPrgm_Change(QComboBox& popup);
    void ppExecPrgm_Change(QComboBox& popup);
    void ppOnKey_Change(QComboBox& popup);
    void ppSpoken_Change(QComboBox& popup);
    void ppDspBrght_Change(QComboBox& popup);
    void ppHighLight_Change(QComboBox& popup);
    // Factory settings and the factory shortcut table, shown everywhere at once.
    void buDefault_Action();
    void buOk_Action();
    void Event_Open();

private:
    explicit SettingsWindow(QWidget* parent);
    void CreateControls();
    void SetTabOrder();

    QGroupBox* gNumbers_ = nullptr;
    QGroupBox* gSounds_ = nullptr;
    QGroupBox* gInterface_ = nullptr;
    QGroupBox* gBehavior_ = nullptr;
    QGroupBox* gKeyboard_ = nullptr;
    KeyEquivContainer* kbdEquiv_ = nullptr;
    QPushButton* buDefault_ = nullptr;
    QPushButton* buOk_ = nullptr;

    QComboBox* ppNumFormat_ = nullptr;
    QComboBox* ppNdecs_ = nullptr;
    QComboBox* ppDecSep_ = nullptr;
    QComboBox* ppNdigits_ = nullptr;
    QComboBox* ppClkSound_ = nullptr;
    QComboBox* ppClkVol_ = nullptr;
    QComboBox* ppEffSound_ = nullptr;
    QComboBox* ppEffVol_ = nullptr;
    QComboBox* ppDspBrght_ = nullptr;
    QComboBox* ppHighLight_ = nullptr;
    QComboBox* ppInsPrgm_ = nullptr;
    QComboBox* ppSpoken_ = nullptr;
    QComboBox* ppExecPrgm_ = nullptr;
    QComboBox* ppOnKey_ = nullptr;

    QLabel* lblNumFormat_ = nullptr;
    QLabel* lblNdecs_ = nullptr;
    QLabel* lblDecSep_ = nullptr;
    QLabel* lblNdigits_ = nullptr;
    QLabel* lblClkSound_ = nullptr;
    QLabel* lblClkVol_ = nullptr;
    QLabel* lblEffSound_ = nullptr;
    QLabel* lblEffVol_ = nullptr;
    QLabel* lblDspBrght_ = nullptr;
    QLabel* lblHighLight_ = nullptr;
    QLabel* lblInsPrgm_ = nullptr;
    QLabel* lblSpoken_ = nullptr;
    QLabel* lblPrgmExec_ = nullptr;
    QLabel* lblOPT_ = nullptr;
};
