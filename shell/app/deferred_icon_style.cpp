/*
 * Returns an icon that costs nothing until it is used. standardIcon wraps the request in a lambda
 * and gives it to an engine; the engine's drawing and size calls all go through Icon(), which runs
 * the lambda once and keeps the result in a state shared with its clones.
 */
#include "shell/app/deferred_icon_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace {

// An icon made at its first use; until then it only says that it is there.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : state_(std::make_shared<State>(State{std::move(make), {}, false})) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // Answers without making the icon: before the first use it counts as present, and afterwards
    // the real icon decides.
    bool isNull() override { return state_->made && state_->icon.isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    struct State {
        std::function<QIcon()> make;
        QIcon icon;
        bool made;
    };
    const QIcon& Icon() {
        if (!state_->made) {
            // Set before the call, so that a nested request gets the still empty icon instead of
            // calling a function that has been moved out. The exchange also frees what the lambda
            // captured.
            state_->made = true;
            state_->icon = std::exchange(state_->make, {})();
        }
        return state_->icon;
    }
    // Shared by the copies QIcon makes, so that the icon is read once.
    std::shared_ptr<State> state_;
};

}  // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
    const bool extension =
        which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton;
    // An option lives only for the call: an icon asked for with one is made at once.
    if (!extension || option) return QProxyStyle::standardIcon(which, option, widget);
    // The lambda may run long after this call, when the style or the widget is gone. The guarded
    // pointers then read null: without the style the icon is empty, without the widget the style
    // is asked with none.
    QPointer<QStyle> base(baseStyle());
    QPointer<QWidget> asker(const_cast<QWidget*>(widget));
    return QIcon(new DeferredIconEngine([base, asker, which] {
        return base ? base->standardIcon(which, nullptr, asker.data()) : QIcon();
    }));
}

// Needs an existing QApplication. The proxy owns its base, so it gets a fresh instance made from
// the current style's name; if the factory knows no such name, the current style stays.
void InstallDeferredIconStyle() {
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    if (base) QApplication::setStyle(new DeferredIconStyle(base));
}
