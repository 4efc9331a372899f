#include "shell/host/feedback_module.h"

#include <QLibrary>

#include "platform/files/install_paths.h"

QString FeedbackModuleFile() { return Install::Current().module; }

feedback::Backend* LoadFeedbackModule(const QString& file) {
    QLibrary library(file);
    auto* entry = reinterpret_cast<FeedbackEntry*>(library.resolve(kFeedbackEntry));
    return entry ? entry() : nullptr;
}
