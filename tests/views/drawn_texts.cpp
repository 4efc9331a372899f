/*
 * Finds out which texts a widget paints by rendering it on a device that has no pixels. DrawnTexts
 * gives a TextDevice the widget's size, QWidget::render paints on it, and the device's TextEngine
 * appends each text item it receives to the list that DrawnTexts returns, in painting order.
 */
#include "tests/views/drawn_texts.h"

#include <QFontInfo>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextItem>

#include <limits>

namespace {
// Takes the texts and lets every other drawing fall through.
class TextEngine final : public QPaintEngine {
public:
    explicit TextEngine(std::vector<DrawnText>& texts) : texts_(texts) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        // QFontInfo gives a size in pixels also for a font set in points, where QFont::pixelSize
        // would be -1.
        texts_.push_back({item.text(), QFontInfo(item.font()).pixelSize()});
    }
    Type type() const override { return User; }

private:
    std::vector<DrawnText>& texts_;
};

class TextDevice final : public QPaintDevice {
public:
    TextDevice(QSize size, std::vector<DrawnText>& texts) : size_(size), engine_(texts) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth: return size_.width();
            case PdmHeight: return size_.height();
            // At 96 dots per inch of 25.4 mm, 254 / 960 is 25.4 / 96 in whole numbers: 960 pixels
            // give 254 mm.
            case PdmWidthMM: return size_.width() * 254 / 960;
            case PdmHeightMM: return size_.height() * 254 / 960;
            case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
            case PdmDepth: return 32;
            case PdmNumColors: return std::numeric_limits<int>::max();
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            default: return 0;
        }
    }

private:
    QSize size_;
    // Mutable because paintEngine is const but hands out a pointer to a non-const engine.
    mutable TextEngine engine_;
};
}  // namespace

std::vector<DrawnText> DrawnTexts(QWidget& widget) {
    std::vector<DrawnText> texts;
    TextDevice device(widget.size(), texts);
    widget.render(&device);
    return texts;
}
