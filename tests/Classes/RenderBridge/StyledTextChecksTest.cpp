// Index style tags of the styled text node as its text shows them.
#include <gtest/gtest.h>

#include <string>

#include "UIFixture.h"
#include "ui/CCZqFontEx.h"

namespace {

class StyledTextChecksTest : public uitest::UITest {};

// Tags are replaced in turn: one out of range loses both its tags and the next is still
// replaced; after a replacement a tag without "=" ends the replacing.
TEST_F(StyledTextChecksTest, IndexTagsBecomeStylesOfTheirKeysInTurn) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"<styleIndex=7>a</styleIndex><styleIndex=0>b</styleIndex>", "a<style=A>b</style>"},
        {"<styleIndex=0>a</styleIndex><styleIndex1>b</styleIndex>", "<style=A>a</style><styleIndex1>b</styleIndex>"},
    };
    for (const Case& c : cases) {
        CCZqFontEx* font = CCZqFontEx::fontWithFile(uitest::kDejaVu, 20);
        ASSERT_NE(font, nullptr);
        font->AddMultipleStyleID("A");
        font->AddMultipleStyleID("B");
        font->setText(c.text);
        EXPECT_EQ(std::string(font->getText().c_str()), c.shown) << c.text;
    }
}

}  // namespace
