// Checks of text fields that leave the screen while the keyboard serves them, as a popup with
// an input closes under the user's finger.
#include <gtest/gtest.h>

#include "TextInputFixture.h"
#include "ui/CCZqTextFieldTTF.h"
#include "engine/IMEDispatcher.h"

namespace {

using textinput::TextInputTest;

TEST_F(TextInputTest, AWaitingFieldThatLeavesIsNotAttachedAfterTheKeyboardGoesDown) {
    engine::Node* p = parentLayer();
    CCZqTextFieldTTF* first = field(200, 30);
    CCZqTextFieldTTF* second = field(200, 80);
    p->addChild(first);
    p->addChild(second);
    frames();
    tapAt(200, 30);
    frames();
    ASSERT_TRUE(ime()->getIsShowKeyboard(first));
    tapAt(200, 80);
    ASSERT_TRUE(ime()->getHaveAfterTextFieldTTF());
    second->removeFromParentAndCleanup(true);  // freed with the next frame (ASan checks)
    frames(8);
    EXPECT_FALSE(ime()->getHaveAfterTextFieldTTF());
    EXPECT_FALSE(m_host.isKeyboardShown());
    EXPECT_FALSE(engine::IMEDispatcher::sharedDispatcher()->isAnyDelegateAttachedWithIME());
    // The field left on screen still opens the keyboard.
    tapAt(200, 30);
    frames(2);
    EXPECT_TRUE(ime()->getIsShowKeyboard(first));
}

TEST_F(TextInputTest, ACurrentFieldThatLeavesTakesNoMoreTyping) {
    engine::Node* p = parentLayer();
    CCZqTextFieldTTF* f = field(200, 30);
    CCZqTextFieldTTF* other = field(200, 80);
    // The fields stay where they are: the parent does not slide over the keyboard.
    f->setIsMovePosition(false);
    other->setIsMovePosition(false);
    p->addChild(f);
    p->addChild(other);
    frames();
    tapAt(200, 30);
    frames();
    ASSERT_TRUE(ime()->getIsShowKeyboard(f));
    f->removeFromParentAndCleanup(true);
    frames(4);
    // Typing now reaches no freed field (ASan checks), and the next field opens as usual.
    engine::IMEDispatcher::sharedDispatcher()->dispatchInsertText("x", 1);
    EXPECT_EQ(other->getString(), "");
    tapAt(200, 80);
    frames(8);
    EXPECT_TRUE(ime()->getIsShowKeyboard(other));
    engine::IMEDispatcher::sharedDispatcher()->dispatchInsertText("y", 1);
    EXPECT_EQ(other->getString(), "y");
}

}  // namespace
