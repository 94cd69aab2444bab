// The buff reward celebration over the lobby: a touch anywhere closes it at once, whether it was
// shown at once or queued for the lobby.
#include <vector>

#include "MailFixture.h"
#include "engine/Event.h"
#include "model/cPopUpManager.h"
#include "screens/Buff/cBuffRewardEffectPopup.h"
#include "screens/Scene/cSceneManager.h"

namespace {

using mailtest::MailTest;

// Runs the same touch in two rounds, once with the effect shown at once under tag 597 and once
// with it queued for the lobby under order 46, and after both expects the popup manager to find
// nothing under either key.
class BuffRewardEffectChecksTest : public MailTest {};

TEST_F(BuffRewardEffectChecksTest, ATouchClosesTheInstantAndTheQueuedCelebration) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    for (bool queued : {false, true}) {
        cBuffRewardEffectPopup* effect = cBuffRewardEffectPopup::node();
        ASSERT_NE(effect, nullptr);
        // The test's own reference keeps effect valid through the round, whatever the popup
        // manager does with it on closing; the release at the end of the round pairs with it.
        effect->retain();
        if (queued) {
            popups->insertOrderPopup(effect, 46, SCENE_LOBBY, false, false);
            frames(2, 0.05f);
            ASSERT_NE(popups->getChildByOrder(46), nullptr);
        } else {
            ASSERT_GE(popups->instantPopupCurSceneAddChild(effect, 597, 10, false), 0);
            ASSERT_EQ(popups->getInstantPopupByTag(597), effect);
        }
        engine::Touch touch;
        touch.setTouchInfo(0, engine::Vec2(1.0f, 1.0f));
        EXPECT_TRUE(effect->onTouchBegan(&touch, nullptr));
        frames(2, 0.05f);
        EXPECT_EQ(popups->getInstantPopupByTag(597), nullptr) << queued;
        EXPECT_EQ(popups->getChildByOrder(46), nullptr) << queued;
        effect->release();
    }
}

}  // namespace
