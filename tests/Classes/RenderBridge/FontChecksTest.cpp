// Checks of a label's text as a list row reuses it: a shortened text is forgotten by the next
// text, and the character metrics follow the text shown.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "ui/CCZqFont.h"

namespace {

TEST(FontChecks, TheNextTextForgetsAShortenedOneAndItsMetrics) {
    CCZqFont* f = CCZqFont::fontWithFile(uitest::kDejaVu, 20);
    ASSERT_NE(f, nullptr);
    f->setTextCanonical("A long name of a player", 30.0f, "...");
    ASSERT_NE(f->getOriginalText(), "");
    ASSERT_NE(f->getText(), "A long name of a player");
    f->setText("Bo");
    EXPECT_EQ(f->getText(), "Bo");
    EXPECT_EQ(f->getOriginalText(), "");
    EXPECT_EQ(f->getUnicodeCount(), 2);
    ASSERT_NE(f->getSimpleMetric(), nullptr);
    f->setText("\xc3\xa9t\xc3\xa9!");  // four characters in six bytes
    EXPECT_EQ(f->getUnicodeCount(), 4);
    const CCZqFont::FontMetric* metric = f->getSimpleMetric();
    ASSERT_NE(metric, nullptr);
    EXPECT_GT(metric[3].width, 0.0f);
    // A text that fits keeps no original either, even after a shortened one.
    f->setTextCanonical("A long name of a player", 30.0f, "...");
    f->setTextCanonical("Bo", 1000.0f, "...");
    EXPECT_EQ(f->getText(), "Bo");
    EXPECT_EQ(f->getOriginalText(), "");
}

}  // namespace
