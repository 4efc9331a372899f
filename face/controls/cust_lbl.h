#pragma once
// An annunciator label: a design rectangle and a design font size in pixels, drawn at
// whatever fractional size the face scaling gives it.

#include <QLabel>

#include <cstdint>

class custLBL : public QLabel {
    Q_OBJECT

public:
    explicit custLBL(QWidget* parent);

    std::int64_t oX = 0, oY = 0, oH = 0, oW = 0;
    float FontSize = 0;

    // The size the text is drawn at, in pixels; fractions are kept.
    void SetTextSize(double pixels);
    double TextSize() const;

protected:
    // A text wider than the label is drawn narrower rather than cut off.
    void paintEvent(QPaintEvent* event) override;
};
