#pragma once
// A compact JSON object text whose members stay in the order they were added, which
// QJsonObject (sorted by name) does not keep.

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace Files {

class OrderedJsonObject {
public:
    void Add(const QString& name, const QJsonValue& value);
    // The object as "{...}", without white space or a line end.
    QByteArray Text() const;

private:
    QByteArray members_;
};

}  // namespace Files
