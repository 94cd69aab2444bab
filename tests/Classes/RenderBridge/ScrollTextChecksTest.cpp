// Checks of a scrolling text given a new text, as a notice ticker is refilled: a text that fits
// leaves nothing of the last scroll behind, and a long one scrolls again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScrollFixture.h"
#include "ui/CCScrollText.h"
#include "ui/CCZqUILayer.h"
#include "ui/Text/cStringTable.h"
#include "support/ScopedRestore.h"
#include "support/SourcePaths.h"

namespace {

// Refills scrolling texts through setText and checks that the scroll state follows the new text:
// one that fits drops its scroll data, copy and touch listener, one that does not fit gets them
// back. The fixture builds a new string table before each test, and make() looks its entries up
// through the font key of an option script and adds the result to the scene. The tests then
// compare the local offset before and after step(), so expected distances are speed × step length
// × number of steps.
const char* const kMain = testsupport::fixturePath("/fonts/DejaVuSansCondensed.ttf");

class ScrollTextChecksTest : public scrolltest::ScrollTest {
protected:
    void SetUp() override {
        ScrollTest::SetUp();
        CCZqUILayer::s_defaultFontName = kMain;
        // Purging comes before sharedClass(), so the pointer kept in table belongs to the new
        // instance and not to one that has just been purged.
        cStringTable::purgeSharedClass();
        table = cStringTable::sharedClass();
        table->setLoaded(true);
        addEntry("ticker", "A very long ticker text that cannot fit its box");
        addEntry("tall", "one\ntwo\nthree\nfour\nfive\nsix\nseven\neight");
    }
    void TearDown() override {
        engine::AutoreleasePool::current()->clear();
        ScrollTest::TearDown();
    }
    void addEntry(const char* key, const std::string& text) {
        auto entry = std::make_unique<_stringTableData>();
        // The entry holds what the table hands back for the text and the font name, not the
        // caller's string, which may be a temporary.
        entry->text = table->addText(text.c_str(), text.size());
        entry->fontName = table->internFontName(kMain);
        entry->color = ZqColorB(255, 255, 255, 255);
        entry->fontSize = 20;
        entry->alignment = 1;
        entry->vertAlignment = 5;
        table->addEntry(key, std::move(entry));
    }
    CCScrollText* make(const char* script, float w, float h) {
        CCZqFontEx* font = CCScrollText::CreateWithScript(script, engine::Rect(0, 0, w, h), engine::Vec2(160, 240));
        // The cast gives null when the factory returns a plain text, so callers have to check the
        // result before using it.
        auto* text = dynamic_cast<CCScrollText*>(font);
        if (text) scene->addChild(text);
        return text;
    }
    cStringTable* table = nullptr;
    testsupport::ScopedRestore<std::string> m_savedDefault{CCZqUILayer::s_defaultFontName};
};

TEST_F(ScrollTextChecksTest, ATickerGivenAShortTextStopsAndALongOneRunsAgain) {
    CCScrollText* text = make("scrolltype:auto,dir:l,speed:50,font:ticker", 100, 30);
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->IsScrollable());
    ASSERT_NE(text->getSecondFont(), nullptr);
    // The place given to the factory carries the ticker's line offset on top.
    ASSERT_NE(text->getPositionOffset(), engine::Vec2(0, 0));
    EXPECT_EQ(text->getPosition(), engine::Vec2(160, 240) + text->getPositionOffset());
    text->setText("Hi");
    EXPECT_FALSE(text->IsScrollable());
    EXPECT_EQ(text->getScrollData(), nullptr);
    EXPECT_EQ(text->getSecondFont(), nullptr);
    EXPECT_EQ(text->getPosition(), engine::Vec2(160, 240));
    step(0.1f, 5);
    // A ticker still running at speed 50 would be 25 points away after these 0.5 s.
    EXPECT_EQ(text->getPosition(), engine::Vec2(160, 240));
    text->setText("Another long ticker text that cannot fit its box either");
    ASSERT_TRUE(text->IsScrollable());
    // Read after the refill, because setText places the new text at its own starting offset.
    const float start = text->getLocalPosition().x;
    step(0.1f, 5);
    EXPECT_NEAR(text->getLocalPosition().x, start - 25.0f, 1.0f);
}

TEST_F(ScrollTextChecksTest, AUserScrolledTextGivenAShortTextLetsGoOfTouches) {
    CCScrollText* text = make("scrolltype:user,dir:u,font:tall", 100, 40);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->getTouchListener(), nullptr);
    text->setText("Hi");
    EXPECT_EQ(text->getTouchListener(), nullptr);
    EXPECT_FALSE(text->isTouchEnabled());
    text->setText("one\ntwo\nthree\nfour\nfive\nsix");
    EXPECT_NE(text->getTouchListener(), nullptr);
    EXPECT_TRUE(text->isTouchEnabled());
}

TEST_F(ScrollTextChecksTest, ATickerWaitsItsDelayAndWaitsAgainWhenTheScreenRestartsIt) {
    CCScrollText* text = make("scrolltype:auto,dir:l,speed:50,delay:1,font:ticker", 100, 30);
    ASSERT_NE(text, nullptr);
    const float start = text->getLocalPosition().x;
    step(0.1f, 9);
    // Nine steps make 0.9 s, just short of the delay of 1 s.
    EXPECT_FLOAT_EQ(text->getLocalPosition().x, start) << "still waiting";
    step(0.1f, 6);
    const float moved = text->getLocalPosition().x;
    // 1.5 s less the delay leaves 0.5 s of movement, about 25 points; the window of 10 either way
    // allows for two steps of 5 points.
    EXPECT_LT(moved, start - 15.0f);
    EXPECT_GT(moved, start - 35.0f);
    text->resetScrollWaitTime();
    step(0.1f, 9);
    // Restarting the wait keeps the offset reached so far; it does not send the text back to its
    // start.
    EXPECT_FLOAT_EQ(text->getLocalPosition().x, moved) << "waiting again";
    step(0.1f, 4);
    EXPECT_LT(text->getLocalPosition().x, moved - 5.0f);
}

}  // namespace
