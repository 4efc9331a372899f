/*
 * Runs the open and save dialogs for the files the user picks and turns each outcome into a
 * returned value or a message. Both kinds of load go through ChooseAndRead, which reports a
 * failure itself, so its callers only pass nullopt on. Load problems are shown through the
 * dialogs' message function, while save problems go through the calculator's error state.
 * MemoryLoad hands the parsed object to ApplySavedMemoryObject and reports only a text that comes
 * back.
 */
#include "shell/files/file_actions.h"

#include <QFileInfo>
#include <string>

#include "engine/globals/globals.h"
#include "engine/state/calculator.h"
#include "platform/files/stored_bytes.h"
#include "shell/dialogs/file_choosers.h"
#include "shell/files/saved_memory.h"
#include "shell/files/stored_file.h"

namespace File_Actions {

namespace {
struct ChosenFile {
    QString path;  // empty when the user cancelled
    // Stays empty after a cancel, which is how FileLoad comes to return an empty object then.
    QJsonObject object;
};

void ReportUnusable(const QString& path, const QString& reason) {
    FileDialogs::choosers().message(
        QStringLiteral("\"%1\" could not be loaded: %2.\nThe calculator's memory is as it was.")
            .arg(QFileInfo(path).fileName(), reason));
}

// Has three results: nullopt after a failure that was already reported, an empty path after a
// silent cancel, or a path with its parsed object.
std::optional<ChosenFile> ChooseAndRead(const Ftypes::FileType& type) {
    ChosenFile chosen;
    chosen.path = FileDialogs::choosers().openFile(type);
    if (chosen.path.isEmpty()) return chosen;
    const Files::BytesRead bytes = Files::ReadRegularFile(chosen.path);
    if (bytes.status == Files::BytesRead::Status::Absent) {
        ReportUnusable(chosen.path, QStringLiteral("it does not exist"));
        return std::nullopt;
    }
    if (bytes.status == Files::BytesRead::Status::Unusable) {
        ReportUnusable(chosen.path, bytes.reason);
        return std::nullopt;
    }
    // Unlike the program's own files, a chosen file must hold something.
    if (bytes.bytes.trimmed().isEmpty()) {
        // White space alone ends here too, because the bytes are trimmed before the test.
        ReportUnusable(chosen.path, QStringLiteral("it is empty"));
        return std::nullopt;
    }
    const Files::ObjectRead read = Files::ParseObjectText(bytes.bytes);
    if (read.status != Files::ObjectRead::Status::Read) {
        ReportUnusable(chosen.path, read.reason);
        return std::nullopt;
    }
    chosen.object = read.object;
    return chosen;
}

QString NotSavedText(const QString& fileName) {
    return QStringLiteral("Can't save the '%1' file").arg(fileName);
}

void ReportNotSaved(const QString& text) {
    // ShowErrorMessage is given no text, so the error has to be set before the call.
    Calculator::SetError("File Error", text.toStdString());
    Global_Methods::ShowErrorMessage();
}
}  // namespace

std::optional<QJsonObject> FileLoad(const Ftypes::FileType& type) {
    const std::optional<ChosenFile> chosen = ChooseAndRead(type);
    if (!chosen) return std::nullopt;
    return chosen->object;
}

SaveOutcome FileSave(const Ftypes::FileType& type, const QString& defaultName,
                     const Files::OrderedJsonObject& object) {
    const QString chosen = FileDialogs::choosers().saveFile(type, defaultName);
    if (chosen.isEmpty()) {
        // A cancelled dialog gives no path, so the message can only name the proposed file.
        ReportNotSaved(NotSavedText(defaultName));
        return SaveOutcome::Cancelled;
    }
    // With the memory type "notes" becomes "notes.q7k"; the write and the messages below use this
    // completed path.
    const QString path = type.WithExtension(chosen);
    if (const Files::Written written = Files::WriteWholeFile(path, object.Text()); !written) {
        ReportNotSaved(Files::NotWrittenText(NotSavedText(QFileInfo(path).fileName()), path, written));
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Written;
}

void MemoryLoad() {
    const std::optional<ChosenFile> chosen = ChooseAndRead(Ftypes::MemType());
    // A nullopt was reported already and an empty path is a cancel, so neither needs a message
    // here.
    if (!chosen || chosen->path.isEmpty()) return;
    if (const auto problem = Files::ApplySavedMemoryObject(chosen->object))
        ReportUnusable(chosen->path, *problem);
}

}  // namespace File_Actions
