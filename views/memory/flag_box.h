#pragma once
// One of the ten flag boxes of the memory view: a check box that knows which flag it
// stands for. A tick by the user reaches the pane's action handler; a refill that sets
// the box does not. It takes no keyboard focus, so typed keys keep reaching the
// calculator.

#include <QCheckBox>

#include <functional>

class cbFlag : public QCheckBox {
    Q_OBJECT

public:
    static constexpr int kWidth = 60;
    static constexpr int kHeight = 25;

    cbFlag(QWidget* parent, int index);

    int Index() const { return index_; }
    std::function<void(cbFlag&)> onAction;

private:
    int index_;
};
