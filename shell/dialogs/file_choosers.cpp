#include "shell/dialogs/file_choosers.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "platform/dialogs/message_box.h"

namespace FileDialogs {

namespace {
// The dialogs open where the user last went, at first in the documents folder.
QString& LastFolder() {
    static QString folder;
    return folder;
}

QString StartFolder() {
    if (!LastFolder().isEmpty()) return LastFolder();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Remember(const QString& path) {
    if (!path.isEmpty()) LastFolder() = QFileInfo(path).absolutePath();
    return path;
}

QString OpenFile(const Ftypes::FileType& type) {
    return Remember(QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
                                                 StartFolder(), type.Filter()));
}

QString SaveFile(const Ftypes::FileType& type, const QString& proposedName) {
    QFileDialog dialog(QApplication::activeWindow(), QString(), StartFolder(), type.Filter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt adds the extension to a name typed without any before it asks about replacing.
    dialog.setDefaultSuffix(type.identifier);
    dialog.selectFile(proposedName);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        const QString chosen = dialog.selectedFiles().front();
        // A name with another extension gets ours as well, or the open dialog would not
        // show the file; Qt has not asked about replacing that name.
        const QString path = type.WithExtension(chosen);
        if (path == chosen || !QFileInfo::exists(path)) return Remember(path);
        if (ReplaceQuestion(&dialog, QFileInfo(path).fileName())->exec() == QMessageBox::Yes)
            return Remember(path);
        dialog.selectFile(QFileInfo(path).fileName());
    }
}

void Message(const QString& text) { ShowPlainMessage(QApplication::activeWindow(), text); }
}  // namespace

std::unique_ptr<QMessageBox> ReplaceQuestion(QWidget* parent, const QString& fileName) {
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Question, QString(),
        QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(fileName),
        QMessageBox::Yes | QMessageBox::No, parent);
    // A file name is no markup.
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    return box;
}

Choosers& choosers() {
    static Choosers current{OpenFile, SaveFile, Message};
    return current;
}

}  // namespace FileDialogs
