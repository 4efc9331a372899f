#pragma once
// Where the program's own files are: beside the executable in the build tree, or in the
// installed layout relative to the executable, so that a prefix moved as a whole still
// works. Told apart by whether the installed data folder exists.

#include <QString>
#include <QStringList>

namespace Install {

struct Paths {
    QString data;       // the pictures and the sounds
    QString module;     // the sound and speech module
    QString iconTheme;  // the hicolor theme folder that holds the application icon
    // Where the data folder was looked for, in order: the installed layout's folder, and
    // the executable's own when that one is missing.
    QStringList dataLookedIn;

    // The application icon's file at that size, as the theme lays it out.
    QString IconFile(int size) const;
};

Paths PathsFrom(const QString& executableFolder);

// From the running executable's folder, found once at the first call.
const Paths& Current();

}  // namespace Install
