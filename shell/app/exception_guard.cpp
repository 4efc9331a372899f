/*
 * Turns a caught exception into a reason and a message and hands both to the App, falling back to
 * the log when there is no App or its report throws.
 */
#include "shell/app/exception_guard.h"

#include <cxxabi.h>

#include <QDebug>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "shell/app/app.h"

namespace {
QString TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free. If it fails, the raw type name is
    // used.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : type.name());
}
}  // namespace

// error must hold an exception, as rethrowing a null pointer is undefined. A thrown int gets the
// reason "int" and the fixed message.
ExceptionText DescribeException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return {TypeName(typeid(e)), QString::fromUtf8(e.what())};
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        return {type ? TypeName(*type) : QStringLiteral("Unknown exception"),
                QStringLiteral("An error that the program did not expect.")};
    }
}

void ReportUnhandledException(const std::exception_ptr& error) {
    const ExceptionText text = DescribeException(error);
    if (App* app = App::Instance()) {
        try {
            app->Event_UnhandledException(text.reason, text.message);
            return;
        } catch (...) {
            // The report itself failed; stderr is all that is left.
        }
    }
    qCritical().noquote() << text.reason << "\n\n" << text.message;
}
