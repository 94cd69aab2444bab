// Checks of text fields that leave the screen while the keyboard serves them, as a popup with
// an input closes under the user's finger.
#include <gtest/gtest.h>

#include "TextInputFixture.h"
#include "ui/CCZqTextFieldTTF.h"
#include "engine/IMEDispatcher.h"

namespace {

class TextFieldChecksTest : public textinput::TextInputTest {
protected:
    // Two fields, one above the other, the keyboard up for the lower one.
    void openFirstOfTwo(bool move) {
        engine::Node* p = parentLayer();
        first = field(200, 30);
        second = field(200, 80);
        first->setIsMovePosition(move);
        second->setIsMovePosition(move);
        p->addChild(first);
        p->addChild(second);
        frames();
        tapAt(200, 30);
        frames();
    }
    CCZqTextFieldTTF* first = nullptr;
    CCZqTextFieldTTF* second = nullptr;
};

TEST_F(TextFieldChecksTest, AWaitingFieldThatLeavesIsNotAttachedAfterTheKeyboardGoesDown) {
    openFirstOfTwo(true);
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

TEST_F(TextFieldChecksTest, ACurrentFieldThatLeavesTakesNoMoreTyping) {
    // The fields stay where they are: the parent does not slide over the keyboard.
    openFirstOfTwo(false);
    CCZqTextFieldTTF* f = first;
    CCZqTextFieldTTF* other = second;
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
