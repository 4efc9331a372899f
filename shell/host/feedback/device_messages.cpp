#include "shell/host/feedback/device_messages.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstring>

namespace {

QtMessageHandler previous = nullptr;
std::atomic_flag told = ATOMIC_FLAG_INIT;

// They come in the default category, so no logging rule can pick them out without
// silencing every other warning there: they are known by their text.
bool SaysNoDevice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtWarningMsg) return false;
    if (context.category && std::strcmp(context.category, "default") != 0) return false;
    return text == QLatin1String("No audio device detected") ||
           text == QLatin1String("PulseAudioService: pa_context_connect() failed");
}

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!SaysNoDevice(type, context, text)) return previous(type, context, text);
    if (told.test_and_set()) return;
    previous(QtWarningMsg, context, QStringLiteral("zub-q7k: no audio device, the sounds are silent"));
}

}  // namespace

void QuietMissingAudioDevice() {
    [[maybe_unused]] static const bool installed = [] {
        previous = qInstallMessageHandler(Filter);
        return true;
    }();
}
