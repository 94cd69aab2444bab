// The family enter scene's answers as a user meets them: a join answer drops the invite of the
// family joined; a refused name check ends a pending creation, so a later free answer of a plain
// check only says the name is free.
#include <string>
#include <vector>

#include "FamilyEnterFixture.h"
#include "screens/Family/cFamilyButtonLayer.h"
#include "screens/Family/cFamilyCreateLayer.h"
#include "screens/Family/cFamilySearchLayer.h"
#include "support/SceneBodies.h"

namespace {

using familytest::FamilyEnterTest;
using familytest::put;

// The two cases share the fixture's enter scene and add no state of their own.
class FamilyEnterChecksTest : public FamilyEnterTest {};

// The answer reports a join request to family 11, so the invite list loses key 11 and keeps key
// 12, while the user stays on the enter scene with the "asked" notice.
TEST_F(FamilyEnterChecksTest, AJoinAnswerDropsThatFamilysInviteOnly) {
    cFamilyEnterScene* s = enter(0);
    ASSERT_NE(s, nullptr);
    stFamInviteInfo inv{};
    inv.FamID = 11;
    family->getFamilyRecvInviteListRef()[11] = inv;
    stFamInviteInfo other{};
    other.FamID = 12;
    family->getFamilyRecvInviteListRef()[12] = other;
    // The body is sized and zeroed first, so the bytes not put below stay zero. The family id is
    // at offset 4 and the status at offset 12.
    std::vector<char> body(44, 0);
    put(body, 0, static_cast<int32_t>(31));
    put(body, 4, static_cast<int64_t>(11));
    put(body, 12, static_cast<int32_t>(FM_STATUS_JOIN_REQUEST));
    receive(netid::SC_FAMILY_JOIN, body);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_ENTER);
    EXPECT_EQ(titleOf(box(cFamilyManager::kTagGeneral)), "asked");
    EXPECT_EQ(family->getFamilyRecvInviteListRef().count(11), 0u);
    EXPECT_EQ(family->getFamilyRecvInviteListRef().count(12), 1u);
}

TEST_F(FamilyEnterChecksTest, ATakenNameEndsThePendingCreation) {
    cFamilyEnterScene* s = enter(0);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->getButtonLayer()->sendCommand("<btn>make"));
    ASSERT_EQ(s->getState(), 2);
    cFamilyCreateLayer* create = s->getCreateLayer();
    ASSERT_NE(create, nullptr);
    create->onCallbackName("Owls");
    clearSent();
    ASSERT_TRUE(create->getConfirmUi()->sendCommand("<btn>family_make"));
    EXPECT_EQ(sent(netid::CS_FAM_CHECK_NAME).size(), 1u);
    // The flag marks a creation that waits for its name check. The refusal has to clear it, or the
    // free answer further down would carry on to the creation.
    EXPECT_TRUE(create->getFamilyCreateBtn());
    std::vector<char> taken(8, 0);
    // An id of 5 means that a family already bears the name; the -1 used below means that none
    // does.
    put(taken, 0, int64_t{5});
    receive(netid::SC_FAM_CHECK_NAME, taken);
    EXPECT_EQ(notice(), "name taken");
    EXPECT_FALSE(create->getFamilyCreateBtn());
    dropNotice();
    clearSent();
    // This button asks for the same check without starting a creation, so its answer may lead to a
    // notice and nothing more.
    ASSERT_TRUE(create->getFamilyUi()->sendCommand("<btn>overlap_check"));
    EXPECT_EQ(sent(netid::CS_FAM_CHECK_NAME).size(), 1u);
    std::vector<char> free(8, 0);
    put(free, 0, int64_t{-1});
    receive(netid::SC_FAM_CHECK_NAME, free);
    EXPECT_EQ(notice(), "name free");
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(625), nullptr);
    EXPECT_TRUE(sent(netid::CS_FAM_CREATE).empty());
}

}  // namespace
