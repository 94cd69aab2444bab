// The program's text field on the host's soft keyboard: the shared keyboard, the tap area,
// the limit, the bar cursor, the placeholder and the parent's slide.
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/CCZqFont.h"
#include "TextInputFixture.h"
#include "engine/IMEDispatcher.h"

using textinput::TextInputTest;

namespace {
// The label the field draws its text with: its font child.
CCZqFont* label(CCZqTextFieldTTF* f) {
    for (engine::Node* child : f->getChildren())
        if (auto* font = dynamic_cast<CCZqFont*>(child)) return font;
    ADD_FAILURE() << "the field draws no label";
    return nullptr;
}
std::string shown(CCZqTextFieldTTF* f) {
    CCZqFont* font = label(f);
    return font ? font->getText().c_str() : "";
}
engine::Color4B shownColour(CCZqTextFieldTTF* f) {
    CCZqFont* font = label(f);
    return font ? font->getTextColor() : engine::Color4B();
}
}  // namespace

TEST_F(TextInputTest, TapInsideTheWidenedAreaOpensTheKeyboardAndOutsideClosesIt) {
    engine::Node* p = parentLayer();
    CCZqTextFieldTTF* f = field(300, 50);
    p->addChild(f);
    frames();
    EXPECT_TRUE(ime()->isRegistered(f));
    tapAt(300 + 260, 50);  // past 250, half of 100 + 400
    frames();
    EXPECT_FALSE(m_host.isKeyboardShown());
    tapAt(300 + 150, 50);
    EXPECT_TRUE(f->getIsCurrent());
    frames();
    EXPECT_TRUE(m_host.isKeyboardShown());
    EXPECT_TRUE(ime()->getIsShowKeyboard(f));
    EXPECT_FLOAT_EQ(ime()->getKeyboardHeight(), 300);
    tapAt(300, 200);  // above the field
    frames();
    EXPECT_FALSE(m_host.isKeyboardShown());
    EXPECT_FALSE(ime()->getIsShowKeyboard(f));
}

TEST_F(TextInputTest, ASecondFieldGetsTheKeyboardTwoTenthsAfterTheFirstLetsItGo) {
    engine::Node* p = parentLayer();
    CCZqTextFieldTTF* first = field(200, 30);
    CCZqTextFieldTTF* second = field(200, 80);
    second->setString("two");
    p->addChild(first);
    p->addChild(second);
    frames();
    tapAt(200, 30);
    frames();
    ASSERT_TRUE(ime()->getIsShowKeyboard(first));
    tapAt(200, 80);
    EXPECT_TRUE(ime()->getHaveAfterTextFieldTTF()) << "the second field waits for the keyboard";
    EXPECT_TRUE(first->getIsCurrent()) << "the old field keeps the mark until the keyboard is down";
    frames();  // the host answers the close
    EXPECT_FALSE(m_host.isKeyboardShown());
    frames(2);  // 0.1 s after the hide: still down
    EXPECT_FALSE(engine::IMEDispatcher::sharedDispatcher()->isAnyDelegateAttachedWithIME());
    frames(3);  // past 0.2 s: attached again, the keyboard opens on the next frame
    frames();
    EXPECT_TRUE(m_host.isKeyboardShown());
    EXPECT_TRUE(ime()->getIsShowKeyboard(second));
    EXPECT_FALSE(ime()->getHaveAfterTextFieldTTF());
    EXPECT_EQ(engine::IMEDispatcher::sharedDispatcher()->getKeyboardText(), "two");
}

TEST_F(TextInputTest, TheLimitRefusesTheSixthCharacterAndCutsSetTextsByCharacters) {
    engine::Node* p = parentLayer();
    CCZqTextFieldTTF* f = field(300, 50);
    f->setInputLimit(5);
    f->setSendChatCallback(owner, &textinput::Owner::onSend);
    p->addChild(f);
    frames();
    tapAt(300, 50);
    frames();
    for (const char* c : {"a", "b", "c", "d", "e", "f"}) m_host.typeText(c);
    EXPECT_EQ(f->getString(), "abcde");
    f->setString(u8"\u00e9\u00e8xy\u00e0zzz");  // 8 characters, three of two bytes
    EXPECT_EQ(f->getString(), u8"\u00e9\u00e8xy\u00e0");
    f->setInputLimit(0);
    f->setString("abc");
    EXPECT_EQ(f->getString(), "") << "a limit of 0 allows no character";
    f->setInputLimit(-1);
    f->setString("hi");
    m_host.typeText("\n");
    EXPECT_EQ(owner->sends, 0) << "the send runs on the next frame";
    EXPECT_FALSE(engine::IMEDispatcher::sharedDispatcher()->isAnyDelegateAttachedWithIME());
    frames();
    EXPECT_EQ(owner->sends, 1);
    EXPECT_FALSE(m_host.isKeyboardShown());
    EXPECT_EQ(f->getString(), "hi");
}

TEST_F(TextInputTest, PlaceholderColourAndABarThatBlinksOnlyWhileTheKeyboardIsUp) {
    engine::Node* p = parentLayer();
    CCZqTextFieldTTF* f = field(300, 50);
    p->addChild(f);
    frames();
    EXPECT_EQ(shown(f), "name");
    EXPECT_EQ(shownColour(f), engine::Color4B(120, 120, 120, 200));
    run(1.0f);
    EXPECT_EQ(shown(f), "name") << "no bar without the keyboard";
    tapAt(300, 50);
    frames();
    EXPECT_EQ(shown(f), "") << "the placeholder is put away while typing";
    m_host.typeText("a|b");
    EXPECT_EQ(shown(f), "a|b");
    EXPECT_EQ(shownColour(f), engine::Color4B(255, 255, 255, 255));
    // Ticks come every 0.5 s; the first after typing is skipped, then the bar toggles.
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        run(0.5f);
        seen.push_back(shown(f));
    }
    // The typed text keeps its "|" and its b; only the cursor bar comes and goes.
    EXPECT_EQ(seen, (std::vector<std::string>{"a|b", "a|b|", "a|b", "a|b|"}));
    tapAt(300, 300);  // close the keyboard
    frames();
    run(1.0f);
    EXPECT_EQ(shown(f), "a|b") << "no bar once the keyboard is down";
    EXPECT_EQ(f->getString(), "a|b");
    EXPECT_EQ(f->getPlaceHolder(), "name");
}

TEST_F(TextInputTest, TheParentSlidesAboveTheKeyboardAndBack) {
    engine::Node* p = parentLayer(0, 100);
    CCZqTextFieldTTF* f = field(300, 50);
    f->setResizeChatAreaCallback(owner, &textinput::Owner::onResize);
    p->addChild(f);
    frames();
    tapAt(300, 50);
    frames();  // keyboard shown, the slide starts
    run(0.2f);
    EXPECT_NEAR(p->getPositionY(), 300 + 50, 0.01);
    tapAt(300, 200);  // outside the field, which now sits at 380 to 420
    frames();
    run(0.2f);
    EXPECT_NEAR(p->getPositionY(), 0, 0.01);
    ASSERT_EQ(owner->resizes.size(), 2u);
    EXPECT_TRUE(owner->resizes[0].shown);
    EXPECT_FLOAT_EQ(owner->resizes[0].height, 300);
    EXPECT_FALSE(owner->resizes[1].shown);
    EXPECT_FLOAT_EQ(owner->resizes[1].height, 0);
}

TEST_F(TextInputTest, AResizeRecordOfAFieldThatLeavesBeforeTheNextFrameIsFreed) {
    engine::Node* p = parentLayer();
    CCZqTextFieldTTF* f = field(300, 50);
    f->setResizeChatAreaCallback(owner, &textinput::Owner::onResize);
    f->setIsMovePosition(false);
    p->addChild(f);
    frames();
    tapAt(300, 50);
    // The Android side reports before the host's frame: the show queues the callback.
    ime()->keyboardWillShowAndroid(300);
    EXPECT_FLOAT_EQ(ime()->getKeyboardHeight(), 300);
    f->removeFromParentAndCleanup(true);  // the action goes with its record (ASan checks)
    frames(2);
    EXPECT_TRUE(owner->resizes.empty());
    EXPECT_FALSE(ime()->isRegistered(f));
}
