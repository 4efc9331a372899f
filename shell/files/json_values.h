#pragma once
// Conversions between the values in the program's JSON files and engine values.

#include <QJsonValue>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace Files {

// A double as a JSON value. JSON has no infinities or NaN, so those are written as the
// strings "inf", "-inf" and "nan".
QJsonValue NumberToJson(double value);
// A JSON number or one of those three strings; any other value counts as absent.
std::optional<double> NumberFromJson(const QJsonValue& value);

// The leading decimal number of a text, with "." as the point; 0 when the text does
// not begin with one. Words such as "inf" are no number; an overflow gives an infinity.
double LeadingNumber(QStringView text);

// Truncates value after bringing it into low..high; NaN gives low.
std::int64_t ClampTrunc(double value, std::int64_t low, std::int64_t high);
// The truncated value when it lies in low..high. The test is done on the double, so a
// value that fits no integer is refused instead of converted.
std::optional<std::int64_t> WholeInRange(double value, std::int64_t low, std::int64_t high);

}  // namespace Files
