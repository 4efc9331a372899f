#include "shell/files/ordered_json.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Files {

namespace {
// Qt writes single values only inside a document: wrap in an array and unwrap, so that
// escaping and number forms are Qt's own.
QByteArray CompactValue(const QJsonValue& value) {
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}
}  // namespace

void OrderedJsonObject::Add(const QString& name, const QJsonValue& value) {
    AddText(name, CompactValue(value));
}

void OrderedJsonObject::Add(const QString& name, const OrderedJsonObject& object) {
    AddText(name, object.Text());
}

void OrderedJsonObject::AddText(const QString& name, const QByteArray& valueText) {
    if (!members_.isEmpty()) members_ += ',';
    members_ += CompactValue(name);
    members_ += ':';
    members_ += valueText;
}

QByteArray OrderedJsonObject::Text() const { return '{' + members_ + '}'; }

}  // namespace Files
