// How the help-text control splits its text into pieces and lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "ui/cHelpControl.h"

namespace {

class HelpControlChecksTest : public uitest::UITest {};

std::string pieces(const cHelpControl* control) {
    std::string out;
    for (int i = 0; control->getElement(i); ++i) {
        const cHelpControl::Element* e = control->getElement(i);
        out += (e->isButton ? "B" : "T") + std::to_string(e->line) + ":" + e->text.c_str() + "|";
    }
    return out;
}

// A "[" left open over a line feed still makes the next "]" close a button piece, which
// starts at the new line.
TEST_F(HelpControlChecksTest, AnOpenBracketCarriesOverALineFeed) {
    cHelpControl* control = cHelpControl::create(engine::Size(200, 100), 20, "-", true, false, true);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->setHelpString("a[b\nc]d"));
    EXPECT_EQ(pieces(control), "T0:a|T0:[b|B1:c]|T1:d|");
}

}  // namespace
