// The application's style: the menu bar's extension arrow read when first drawn, every
// other icon as the style it wraps gives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>

#include "shell/app/deferred_icon_style.h"

namespace {

// The wrapped style, counting what it is asked for.
class CountingStyle final : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++asked;
        return QProxyStyle::standardIcon(which, option, widget);
    }
    // Mutable because standardIcon is const and still has to count.
    mutable int asked = 0;
};

TEST(DeferredIconStyleTest, OnlyTheExtensionArrowsWaitForTheirFirstDrawingAndAllLookTheSame) {
    const QStyleOption option;
    struct Case {
        const char* name;
        QStyle::StandardPixmap which;
        const QStyleOption* option;
        bool deferred;
    };
    // Deferring takes both an extension arrow and a null option: the same arrow asked for with an
    // option is read at once.
    const Case cases[] = {
        {"menu bar arrow", QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, true},
        {"tool bar arrow", QStyle::SP_ToolBarVerticalExtensionButton, nullptr, true},
        {"arrow asked with an option", QStyle::SP_ToolBarHorizontalExtensionButton, &option, false},
        {"message box icon", QStyle::SP_MessageBoxCritical, nullptr, false},
    };
    // Kept as a plain pointer so that the count can still be read once the style under test has
    // been given it.
    auto* base = new CountingStyle;
    DeferredIconStyle style(base);
    // A second Fusion style supplies the pictures to compare with and leaves the count alone.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base->asked = 0;
        const QIcon icon = style.standardIcon(c.which, c.option, nullptr);
        EXPECT_EQ(base->asked, c.deferred ? 0 : 1);
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(base->asked, c.deferred ? 0 : 1) << "being there needs no reading";
        // The copy is drawn first and the original afterwards at another size. For a deferred
        // arrow the count goes from 0 to 1 at the first drawing and stays there, so copy and
        // original share one reading; for the others it is 1 from the start.
        const QIcon copy = icon;
        const QImage drawn = copy.pixmap(16).toImage();
        EXPECT_EQ(base->asked, 1);
        EXPECT_FALSE(drawn.isNull());
        EXPECT_EQ(drawn, plain->standardIcon(c.which, c.option, nullptr).pixmap(16).toImage());
        EXPECT_EQ(icon.pixmap(32).toImage(),
                  plain->standardIcon(c.which, c.option, nullptr).pixmap(32).toImage());
        EXPECT_EQ(base->asked, 1) << "read once, for every copy";
    }
}

TEST(DeferredIconStyleTest, InstallingKeepsTheStyleTheApplicationHad) {
    // Read before the install, since style() gives the wrapper afterwards.
    const QString before = QApplication::style()->name();
    InstallDeferredIconStyle();
    const auto* style = qobject_cast<DeferredIconStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), before);
    // The application outlives this test, so its earlier style is put back. The replaced style
    // must not be used after this line.
    QApplication::setStyle(QStyleFactory::create(before));
}

}  // namespace
