#include "shell/files/json_values.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

namespace Files {

QJsonValue NumberToJson(double value) {
    if (std::isnan(value)) return QStringLiteral("nan");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return value;
}

std::optional<double> NumberFromJson(const QJsonValue& value) {
    if (value.isDouble()) return value.toDouble();
    if (!value.isString()) return std::nullopt;
    const QString text = value.toString();
    if (text == QLatin1String("inf")) return std::numeric_limits<double>::infinity();
    if (text == QLatin1String("-inf")) return -std::numeric_limits<double>::infinity();
    if (text == QLatin1String("nan")) return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

namespace {
// 10^15 is below 2^53: every whole number of up to 15 digits, and each step of summing
// it, is exact in a double.
constexpr qsizetype kExactDigits = 15;
}  // namespace

double LeadingNumber(QStringView text) {
    const auto isDigit = [&](qsizetype i) {
        return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
    };
    qsizetype end = 0;
    if (end < text.size() && (text[end] == u'+' || text[end] == u'-')) ++end;
    qsizetype digits = 0;
    while (isDigit(end)) ++end, ++digits;
    if (end < text.size() && text[end] == u'.') {
        ++end;
        while (isDigit(end)) ++end, ++digits;
    }
    if (digits == 0) return 0.0;
    // An exponent counts only when at least one digit follows its letter and sign.
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype exp = end + 1;
        if (exp < text.size() && (text[exp] == u'+' || text[exp] == u'-')) ++exp;
        if (isDigit(exp)) {
            while (isDigit(exp)) ++exp;
            end = exp;
        }
    }
    // Whole numbers, all this program writes, are summed here: the locale's reader cost
    // more than the rest of reading a large shortcut table. "-0" stays -0, as there.
    const qsizetype first = text[0] == u'+' || text[0] == u'-' ? 1 : 0;
    if (digits <= kExactDigits && end == first + digits) {
        double whole = 0;
        for (qsizetype i = first; i < end; ++i) whole = whole * 10 + (text[i].unicode() - u'0');
        return text[0] == u'-' ? -whole : whole;
    }
    // The prefix is well formed, so the only failure left is the range: the C locale
    // then gives an infinity or zero, which is what the text means.
    bool ok = false;
    return QLocale::c().toDouble(text.first(end), &ok);
}

std::int64_t ClampTrunc(double value, std::int64_t low, std::int64_t high) {
    if (std::isnan(value)) return low;
    const double lo = static_cast<double>(low), hi = static_cast<double>(high);
    return static_cast<std::int64_t>(std::trunc(std::clamp(value, lo, hi)));
}

std::optional<std::int64_t> WholeInRange(double value, std::int64_t low, std::int64_t high) {
    const double whole = std::trunc(value);
    if (!(whole >= static_cast<double>(low) && whole <= static_cast<double>(high)))
        return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

}  // namespace Files
