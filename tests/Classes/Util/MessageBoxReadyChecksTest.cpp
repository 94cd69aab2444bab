/*
 * Shows the ready-made disconnect box on the current scene and follows its ok button through to
 * the scene change.
 */
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "screens/Common/cMessageBox.h"

namespace {

using popuptest::PopupTest;

class MessageBoxReadyChecks : public PopupTest {};

// The disconnect box's ok removes the box and leads back to the intro.
TEST_F(MessageBoxReadyChecks, TheDisconnectBoxLeadsToTheIntroOnOk) {
    cMessageBox* box = cMessageBox::ShowMessageBoxErrorDisconnect("gone", 0);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(6, box->getType());
    EXPECT_EQ("gone", box->getBodyText());
    EXPECT_EQ(current(), box->getParent());
    EXPECT_EQ(0x10000000, box->getLocalZOrder());
    // Ok takes the box off its parent, so this extra reference keeps the pointer valid for the
    // check after it.
    box->retain();
    box->sendCommand("<btn>okBtn");
    EXPECT_EQ(nullptr, box->getParent());
    box->release();
    testsupport::finishSceneTransition();
    EXPECT_EQ(SCENE_INTRO, current()->getSceneID());

}

}  // namespace
