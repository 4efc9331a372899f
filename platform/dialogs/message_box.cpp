#include "platform/dialogs/message_box.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

void ShowPlainMessage(QWidget* parent, const QString& text) {
    // Over the main window while it is shown; on its own at quit, when it is gone.
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok,
                    parent && parent->isVisible() ? parent : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
