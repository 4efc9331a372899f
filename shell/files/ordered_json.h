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
    // An object as a member, its own members kept in their order too.
    void Add(const QString& name, const OrderedJsonObject& object);
    // The object as "{...}", without white space or a line end.
    QByteArray Text() const;

private:
    void AddText(const QString& name, const QByteArray& valueText);

    QByteArray members_;
};

}  // namespace Files
