/*
 * Checks that a bare widget, once sized and shown, reports itself visible.
 */
#include <QWidget>
#include <gtest/gtest.h>

TEST(GuiSmoke, WidgetCanBeCreatedHeadless) {
    QWidget w;
    w.resize(100, 50);
    w.show();
    EXPECT_TRUE(w.isVisible());
}
