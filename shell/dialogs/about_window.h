#pragma once
// The About window: the program's name and version and two links, the home page and the
// support mail address. One at a time; closing it deletes it. Its Close button, the
// default, holds the keyboard, Tab walks on to the links; Escape closes it too.

#include <QPointer>
#include <QWidget>

class LinkLabel;
class QLabel;
class QPushButton;

class WAbout : public QWidget {
    Q_OBJECT

public:
    // The window while one is open, otherwise a new one, hidden: the caller shows it.
    static WAbout* getInstance();
    // The open window, or null.
    static WAbout* Existing() { return instance_; }

    QPushButton* buClose() const { return buClose_; }
    LinkLabel* urlHome2() const { return urlHome2_; }
    LinkLabel* MailSupport() const { return MailSupport_; }
    QLabel* lbTitle() const { return lbTitle_; }

    void buClose_Action();
    void urlHome2_MouseExit();
    void urlHome2_MouseEnter();
    void urlHome2_MouseUp();
    bool urlHome2_MouseDown();
    void MailSupport_MouseExit();
    void MailSupport_MouseEnter();
    void MailSupport_MouseUp();
    bool MailSupport_MouseDown();
    // Sets the title from the program's name and version.
    void Event_Open();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit WAbout(QWidget* parent);

    inline static QPointer<WAbout> instance_;

    QLabel* lbTitle_ = nullptr;
    LinkLabel* urlHome2_ = nullptr;
    LinkLabel* MailSupport_ = nullptr;
    QPushButton* buClose_ = nullptr;
};
