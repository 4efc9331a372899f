#pragma once
// While a fast run loops inside one tick, the application's own event loop never gets
// control back: a quit request or the last window closing must end the run, or the
// process would live on without a window.

#include <QObject>

class QuitWatch : public QObject {
public:
    QuitWatch();
    ~QuitWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
