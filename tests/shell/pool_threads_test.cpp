// The program's thread pool: painting and picture work start one pool thread at most.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QThread>
#include <QThreadPool>

#include "shell/app/pool_threads.h"

namespace {

int ThreadsOfTheProcess() {
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST(PoolThreadsTest, FillsAndResamplingStartOnePoolThreadAtMost) {
    const int before = ThreadsOfTheProcess();
    KeepPoolToOneThread();
    // A scroll bar's groove, a list, a face at a large scale.
    for (const QSize size : {QSize(16, 400), QSize(250, 500), QSize(2400, 1400)}) {
        SCOPED_TRACE(size.width());
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        QPainter g(&image);
        QLinearGradient gradient(0, 0, size.width(), 0);
        gradient.setColorAt(0, Qt::red);
        gradient.setColorAt(1, Qt::blue);
        g.fillRect(image.rect(), gradient);
        g.fillRect(image.rect(), QColor(10, 20, 30, 100));
        g.end();
        EXPECT_FALSE(image.scaled(size / 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).isNull());
        EXPECT_LE(ThreadsOfTheProcess(), before + 1);
    }
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}

}  // namespace
