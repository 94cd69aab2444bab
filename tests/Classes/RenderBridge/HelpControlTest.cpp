// The help-text control: splitting, line layout, the guide's buttons and their callback.
#include <gtest/gtest.h>

#include <cstdint>

#include "ui/CCZqFontEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/cHelpControl.h"
#include "engine/Director.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Short marked-up strings go through cHelpControl::create(), and the tests read back the pieces it
// cut, where it placed them and what its buttons report. Bracketed parts become buttons, each
// paired with a text label, and everything else becomes plain text. The font styles are static
// state of the control, so SetUp() sets them before any control is made and TearDown() clears them
// again.
const char* const kFont = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

// Keeps senders and indexes in step: entry i of both lists belongs to the same button press.
class Target : public engine::Ref {
public:
    void onCommand(engine::Node* sender, void* data) {
        senders.push_back(sender);
        // The index travels as the pointer value itself, so it is converted back and never
        // dereferenced.
        indexes.push_back(reinterpret_cast<intptr_t>(data));
    }
    std::vector<engine::Node*> senders;
    std::vector<intptr_t> indexes;
};

class HelpControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::AddSearchPath((std::string(GAME_FIXTURE_DIR) + "/help").c_str());
        cHelpControl::setSpTextFontStyle(kFont, 28, engine::Color4B(1, 2, 3, 255));
        cHelpControl::setSpButtonFontStyle(kFont, 32, engine::Color4B(4, 5, 6, 255));
    }
    void TearDown() override {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        cHelpControl::setSpTextFontStyle("", 28, engine::Color4B(0, 0, 0, 0));
        cHelpControl::setSpButtonFontStyle("", 32, engine::Color4B(0, 0, 0, 0));
    }
    static std::string text(const cHelpControl::Element* e) { return e ? e->text.c_str() : "<none>"; }
    // The elements as "line:kind:text".
    static std::vector<std::string> describe(const cHelpControl* c) {
        std::vector<std::string> out;
        // getElement() gives null past the last element, which ends the loop without a separate
        // count.
        for (int i = 0; const cHelpControl::Element* e = c->getElement(i); ++i) {
            out.push_back(std::to_string(e->line) + (e->isButton ? ":b:" : ":t:") + e->text.c_str());
        }
        return out;
    }
};

TEST_F(HelpControlTest, SplitsTextsAndButtonsIntoLines) {
    using V = std::vector<std::string>;
    const struct {
        const char* text;
        V elements;
    } cases[] = {
        {"a\n[b] c", V{"0:t:a", "1:b:[b]", "1:t: c"}},
        {"one\\ntwo\r", V{"0:t:one", "1:t:two"}},
        {"x]y", V{"0:t:x]y"}},
        {"a[b", V{"0:t:a", "0:t:[b"}},
        {"[ok][no]\n\nend", V{"0:b:[ok]", "0:b:[no]", "2:t:end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        cHelpControl* control = cHelpControl::create(engine::Size(300, 100), 20, c.text, false, false, true);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(describe(control), c.elements);
    }
    cHelpControl* empty = cHelpControl::create(engine::Size(300, 100), 20, "", false, false, true);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(describe(empty).empty());
    EXPECT_FLOAT_EQ(empty->getOutputHeight(), 0);
    // Setting an empty text returns false, and the lookups by index then give null instead of
    // failing.
    EXPECT_FALSE(empty->setHelpString(""));
    EXPECT_EQ(empty->getElement(0), nullptr);
    EXPECT_EQ(empty->getSpButton(0), nullptr);
}

TEST_F(HelpControlTest, LinesAreCentredInTheBoxAndPiecesFollowEachOther) {
    cHelpControl* control = cHelpControl::create(engine::Size(300, 100), 20, "top\n[go] on", false, false, true);
    ASSERT_NE(control, nullptr);
    // Two lines of 20 each; this height is what the centring below works from.
    EXPECT_FLOAT_EQ(control->getOutputHeight(), 40);
    // The first child is the first text piece: 100 - 20 - (100 - 40) / 2 = 50.
    auto* first = dynamic_cast<CCZqFontEx*>(control->getChildren().at(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first->getText().c_str()), "top");
    EXPECT_EQ(first->getPosition(), engine::Vec2(0, 50));
    EXPECT_EQ(first->getTextColor(), engine::Color4B(1, 2, 3, 255));
    ASSERT_EQ(control->getButtonCount(), 1);
    CCZqFontEx* label = control->getSpText(0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(std::string(label->getText().c_str()), "go");
    // The second line lies one line height under the first, 50 - 20 = 30. The label drops the
    // brackets that the element's text keeps.
    EXPECT_EQ(label->getPosition(), engine::Vec2(0, 30));
    EXPECT_FALSE(label->isVisible()) << "the button shows while the label switch is off";
    CCZqMenuItemSprite* button = control->getSpButton(0);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    // The button is placed by its centre and the label by its lower left corner, so half the
    // label's size is added to the label's position (0, 30).
    const engine::Size bounds = label->getTextBounding().size;
    EXPECT_FLOAT_EQ(button->getPositionX(), bounds.width * 0.5f);
    EXPECT_FLOAT_EQ(button->getPositionY(), 30 + bounds.height * 0.5f);

    // The last argument turns centring off: the first line then starts at 100 - 20 = 80, whatever
    // the number of lines.
    cHelpControl* top = cHelpControl::create(engine::Size(300, 100), 20, "a\nb", false, false, false);
    auto* a = dynamic_cast<CCZqFontEx*>(top->getChildren().at(0));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getPosition(), engine::Vec2(0, 80)) << "without centring the first line is at the top";
}

TEST_F(HelpControlTest, TheSecondButtonPassesOneAndOnlyTheFirstGetsTheHint) {
    Target target;
    cHelpControl* control = cHelpControl::create(engine::Size(300, 100), 20, "[a] and [b]", true, true, true);
    ASSERT_NE(control, nullptr);
    control->setCommandTarget(&target, &Target::onCommand);
    ASSERT_EQ(control->getButtonCount(), 2);
    EXPECT_FALSE(control->getSpButton(0)->isVisible()) << "labels shown instead";
    EXPECT_TRUE(control->getSpText(1)->isVisible());
    // Counts the child sprites whose current multi-scene is "touch", so other children of the
    // button do not disturb the result.
    auto hints = [](CCZqMenuItemSprite* b) {
        int n = 0;
        for (engine::Node* child : b->getChildren())
            if (auto* s = dynamic_cast<CCZqSprite*>(child))
                if (std::string(s->getMultiSceneName(s->aniGetDrawingNo())) == "touch") ++n;
        return n;
    };
    EXPECT_EQ(hints(control->getSpButton(0)), 1);
    EXPECT_EQ(hints(control->getSpButton(1)), 0);
    // The buttons are pressed in reverse order, so the indexes 1 and 0 must come from the buttons
    // themselves and not from a count of presses. activate() works although the buttons are
    // hidden.
    control->getSpButton(1)->activate();
    control->getSpButton(0)->activate();
    ASSERT_EQ(target.indexes.size(), 2u);
    EXPECT_EQ(target.indexes[0], 1);
    EXPECT_EQ(target.senders[0], control->getSpButton(1));
    EXPECT_EQ(target.indexes[1], 0);
    // A sender with an index that is no button of the control is ignored.
    control->getSpButton(1)->setUserData(reinterpret_cast<void*>(intptr_t{7}));
    // The index is taken from the sender's user data, now 7 with only two buttons, so the target's
    // list stays at two entries.
    control->getSpButton(1)->activate();
    EXPECT_EQ(target.indexes.size(), 2u);
}

}  // namespace
