#pragma once
// The two files kept between runs, tied to the program's life: read once at start-up,
// written once at quit, and only when start-up got as far as showing the window.

#include <QStringList>

namespace Files {

class SessionFiles {
public:
    // Start-up, after Settings_Vars::InitSettings and Calculator::InitMemory: reads
    // "Settings.txt", then "Memory.txt". Returns one text for each file that could not be
    // used (already set aside), to be shown once; start-up goes on either way.
    QStringList Load();

    // Start-up has finished; SaveAtQuit writes nothing before this.
    void MarkStarted() { started_ = true; }
    bool Started() const { return started_; }

    // Quit: writes "Settings.txt", then "Memory.txt", unless there is no data folder.
    // Returns the message of each failed write, in that order; a failed write leaves the
    // old file whole and the next still runs.
    QStringList SaveAtQuit();

private:
    bool started_ = false;
    // False while a bad file that could not be moved aside sits in its place.
    bool settingsReplaceable_ = true;
    bool memoryReplaceable_ = true;
};

}  // namespace Files
