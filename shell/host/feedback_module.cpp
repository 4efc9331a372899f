#include "shell/host/feedback_module.h"

#include <QCoreApplication>
#include <QLibrary>

QString FeedbackModuleBesideExecutable() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" ZUB_FEEDBACK_MODULE);
}

feedback::Backend* LoadFeedbackModule(const QString& file) {
    QLibrary library(file);
    auto* entry = reinterpret_cast<FeedbackEntry*>(library.resolve(kFeedbackEntry));
    return entry ? entry() : nullptr;
}
