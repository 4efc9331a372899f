#include "shell/app/app_icon.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/files/install_layout.h"

namespace {

// Window managers draw window icons at 16 to 64 pixels; the larger files are for
// launchers, which find them through the desktop entry. Decoding the 256-pixel file
// alone, as the window is made, would add a millisecond to start-up.
constexpr int kLargestWindowIcon = 64;

class PngSizesEngine final : public QIconEngine {
public:
    explicit PngSizesEngine(const Install::Paths& paths)
        : sizes_(std::make_shared<std::vector<Size>>()) {
        for (const int side : Install::kIconSizes)
            if (side <= kLargestWindowIcon)
                sizes_->push_back({side, paths.IconFile(side), {}, false});
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        Size* best = Nearest(size);
        if (!best) return {};
        const QPixmap& read = Read(*best);
        if (read.isNull() || read.size() == size || !size.isValid()) return read;
        return read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Size* best = Nearest(size);
        if (!best) return {};
        return QSize(best->side, best->side).boundedTo(size);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> all;
        for (const Size& s : *sizes_) all << QSize(s.side, s.side);
        return all;
    }
    QString key() const override { return QStringLiteral("PngSizesEngine"); }
    QIconEngine* clone() const override { return new PngSizesEngine(*this); }

private:
    struct Size {
        int side;
        QString file;
        QPixmap read;
        bool tried;
    };

    // The smallest file at least as large as asked for, else the largest.
    Size* Nearest(const QSize& size) {
        const int wanted = std::max(size.width(), size.height());
        Size* best = nullptr;
        for (Size& s : *sizes_) {
            const bool better =
                !best || (best->side >= wanted ? s.side >= wanted && s.side < best->side
                                               : s.side > best->side);
            if (better) best = &s;
        }
        return best;
    }

    static const QPixmap& Read(Size& s) {
        if (!s.tried) {
            s.tried = true;
            // Opened here: a reader given a missing file warns on the console, and a
            // missing icon is simply no icon.
            QFile file(s.file);
            if (!file.open(QIODevice::ReadOnly)) return s.read;
            QImageReader reader(&file, "png");
            reader.setAutoDetectImageFormat(false);
            s.read = QPixmap::fromImage(reader.read());
        }
        return s.read;
    }

    // Shared by the copies QIcon makes, so that each file is read once.
    std::shared_ptr<std::vector<Size>> sizes_;
};

}  // namespace

QIcon ApplicationIcon(const Install::Paths& paths) { return QIcon(new PngSizesEngine(paths)); }
