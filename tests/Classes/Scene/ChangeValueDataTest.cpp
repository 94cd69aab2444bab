#include <gtest/gtest.h>

#include "ui/CCZqFont.h"
#include "screens/Scene/cChangeValueData.h"
#include "engine/Director.h"
#include "support/LayerLinks.h"

namespace {

const char* const kDejaVu = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

struct ChangeValueData : ::testing::Test {
    void SetUp() override {
        engine::Director::getInstance();
        label = CCZqFont::fontWithFile(kDejaVu, 12);
        ASSERT_NE(label, nullptr);
        label->retain();
        label->onEnter();  // running, so its actions advance
        counter = cChangeValueData::node();
        ASSERT_NE(counter, nullptr);
        counter->retain();
    }
    void TearDown() override {
        if (label) {
            label->onExit();
            label->release();
        }
        if (counter) counter->release();
    }
    static void step(float dt) { engine::Director::getInstance()->mainLoop(dt); }
    CCZqFont* label = nullptr;
    cChangeValueData* counter = nullptr;
    // The lower layers reach the screens as in the app.
    testsupport::LayerLinks m_links;
};

TEST_F(ChangeValueData, CountsOverItsTimeAndShowsTheTargetAtTheEnd) {
    counter->Init(100, INFO_VALUE_TYPE_RONDEL, label, 1.0f);
    EXPECT_EQ(label->getText(), "100");
    counter->SetValue(1100);
    EXPECT_EQ(counter->getTargetValue(), 1100);
    step(0.0f);
    step(0.5f);
    EXPECT_EQ(label->getText(), "600");
    step(0.6f);
    EXPECT_EQ(label->getText(), "1,100");
    EXPECT_EQ(label->getActionByTag(cChangeValueData::kCountActionTag), nullptr);
}

TEST_F(ChangeValueData, ANewTargetWhileCountingContinuesFromTheShownNumber) {
    counter->Init(0, INFO_VALUE_TYPE_DIA, label, 1.0f);
    counter->SetValue(2000);
    step(0.0f);
    step(0.25f);
    ASSERT_EQ(label->getText(), "500");
    counter->SetValue(500);  // back down from what is shown, not from 2000
    step(0.0f);
    step(0.5f);
    EXPECT_EQ(label->getText(), "500");
    counter->SetValue(1500);
    step(0.0f);
    step(0.5f);
    EXPECT_EQ(label->getText(), "1,000");
}

TEST_F(ChangeValueData, WithoutTimeOrLabel) {
    counter->Init(5, INFO_VALUE_TYPE_PIECE, label, 0.0f);
    counter->SetValue(42);
    EXPECT_EQ(label->getText(), "42");

    cChangeValueData* bare = cChangeValueData::node();
    bare->Init(7, INFO_VALUE_TYPE_RONDEL, nullptr, 1.0f);
    bare->SetValue(9);
    EXPECT_EQ(bare->getTargetValue(), 0);  // nothing happens without a label
}

TEST_F(ChangeValueData, AShownTextThatIsNoNumberCountsAsTheTarget) {
    // A foreign or overlong text in the label while it counts: the new count starts from the
    // old target, never from a wrapped or partial number.
    const char* texts[] = {"abc", "12x", "99999999999999999999999", ""};
    for (const char* shown : texts) {
        counter->Init(0, INFO_VALUE_TYPE_RONDEL, label, 1.0f);
        counter->SetValue(1000);
        step(0.0f);
        step(0.5f);
        label->setText(shown);
        counter->SetValue(3000);
        step(0.0f);
        step(0.5f);
        EXPECT_EQ(label->getText(), "2,000") << shown;  // halfway from 1,000 to 3,000
        step(0.6f);
    }
}

}  // namespace
