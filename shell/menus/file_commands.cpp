// The File menu: the settings dialog, the About window and the saved memory files.
#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/keys/face_hooks.h"
#include "face/panes.h"
#include "shell/app/app.h"
#include "shell/dialogs/about_window.h"
#include "shell/dialogs/save_dialog.h"
#include "shell/files/file_actions.h"
#include "shell/menus/command_steps.h"

bool App::_mFileSettings_Action() {
    EndEntryAndRefresh(StoppedFace());
    if (FaceHooks::showSettings) FaceHooks::showSettings();
    return true;
}

bool App::_mFileAbout_Action() {
    WAbout* about = WAbout::getInstance();
    about->show();
    about->raise();
    about->activateWindow();
    return true;
}

bool App::_mFileSave_Action() {
    WFileData::Open({true, true, true, true});
    return true;
}

bool App::_mFileLoad_Action() {
    CalcContainer* face = StoppedFace();
    File_Actions::MemoryLoad();
    // Whatever the load did, also after a cancel or a refused file.
    EndEntryAndRefresh(face);
    return true;
}
