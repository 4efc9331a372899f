#pragma once
// The platform's file dialogs and the plain message box of the saved memory files, behind
// replaceable functions so that nothing waits on a dialog where no user can answer.

#include <QString>
#include <functional>
#include <memory>

#include "shell/files/file_types.h"

class QMessageBox;
class QWidget;

namespace FileDialogs {

struct Choosers {
    // The file to open, filtered by type; empty when the user cancels.
    std::function<QString(const Ftypes::FileType& type)> openFile;
    // The file to save to, proposing proposedName; empty when the user cancels. The name
    // carries the type's extension, and replacing an existing file has been confirmed.
    std::function<QString(const Ftypes::FileType& type, const QString& proposedName)> saveFile;
    // A plain message box; returns once it is closed.
    std::function<void(const QString& text)> message;
};

// Qt's file dialogs and the program's plain message box unless replaced.
Choosers& choosers();

// The question before the save dialog replaces a file whose name Qt's own question did not
// ask about; No is its default and its escape, as in Qt's own.
std::unique_ptr<QMessageBox> ReplaceQuestion(QWidget* parent, const QString& fileName);

}  // namespace FileDialogs
