#include "shell/host/feedback_module.h"

#include <dlfcn.h>

#include <QDebug>
#include <QFile>

#include "platform/files/install_paths.h"

QString FeedbackModuleFile() { return Install::Current().module; }

feedback::Backend* LoadFeedbackModule(const QString& file) {
    // dlopen itself rather than QLibrary: that one also tries other names and then reports
    // the last of them, or nothing at all for a missing entry point.
    const auto refuse = [] {
        qWarning().noquote().nospace() << "zub-q7k: no sounds or speech: "
                                       << QString::fromLocal8Bit(dlerror());
        return nullptr;
    };
    void* library = dlopen(QFile::encodeName(file).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!library) return refuse();
    auto* entry = reinterpret_cast<FeedbackEntry*>(dlsym(library, kFeedbackEntry));
    if (!entry) {
        refuse();
        dlclose(library);
        return nullptr;
    }
    return entry();
}
