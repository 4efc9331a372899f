// The ON key's four functions: help page, settings, quit, and switching off and on.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/key_table.h"
#include "face/keys/face_hooks.h"

namespace {
// The page or dialog takes over: the ON key is drawn up before it opens.
void LiftOnKey(CalcContainer& pane) {
    if (KbdKeyMaster* on = pane.Key(KeyIndexOfCode(41))) {
        on->down = false;
        on->update();
    }
}
}  // namespace

void CalcContainer::OnHelp() {
    Calculator::EndOfEditing();
    LiftOnKey(*this);
    UpdateDisplay();
    QDesktopServices::openUrl(QUrl(QString::fromStdString(Global_Variables::appWebPage)));
}

void CalcContainer::OnSettings() {
    Calculator::EndOfEditing();
    LiftOnKey(*this);
    UpdateDisplay();
    if (FaceHooks::showSettings) FaceHooks::showSettings();
}

void CalcContainer::OnQuit() {
    if (FaceHooks::quit)
        FaceHooks::quit();
    else
        QCoreApplication::quit();
}

void CalcContainer::OnSwitch() {
    Global_Variables::bOFF = !Global_Variables::bOFF;
    if (Settings_Vars::bSpeak) Global_Methods::Speak(Global_Variables::bOFF ? "OFF" : "ON");
    if (FaceHooks::setMenusVisible) FaceHooks::setMenusVisible(!Global_Variables::bOFF);
}
