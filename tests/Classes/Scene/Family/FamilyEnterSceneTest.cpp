// The family entry scene over the loopback peer: its button panel inside the background, the
// back rules of its three states, and the creation and join answers it reads.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "FamilyFixture.h"
#include "wire/NetProtocol.h"
#include "screens/Family/cFamilyButtonLayer.h"
#include "screens/Family/cFamilyEnterScene.h"
#include "screens/Family/cFamilyInviteListPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"

namespace familytest {
namespace {

// The tests share one shape: enter() brings up the scene, receive() feeds a hand-built answer
// body, and finishSceneTransition() runs before the current scene ID is read. That last step
// matters most where no change is expected, since a wrongly started change would otherwise go
// unnoticed.
class FamilyEnterSceneTest : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        // This takes the path of the fixture's own layout, so the whole file is replaced. The
        // message box tracks therefore have to be listed again beside the invite list popup, which
        // the fixture's layout lacks.
        dir.write("spr/Family_main.zqspr",
                  file({multi("pop_ok", okBoxTracks()), multi("pop_yesno", yesNoBoxTracks()),
                        multi("bg", {layer("<layer>info", 40)}),
                        multi("main_btn", {scene("<btn>find", "panel", 20, 20), scene("<btn>make", "panel", 60, 20),
                                           scene("<btn>family_invite", "panel", 100, 20), scene("<_scene>new")}),
                        multi("family_pop_invite", {lobbypanel::scroll("<scroll>list"), scene("<btn>close", "panel", 150, 10)})}));
        ZqFileUtils::ClearSearchPath();
        // The paired keys differ only in the name mark, so a body reads "asked Owls" while its
        // title reads plain "asked".
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"v62_1173", "asked ##FamilyName##"}, {"v62_1172", "asked"},
                 {"v62_1204", "welcome to ##FamilyName##"}, {"v62_1203", "welcome"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
    }
    // The goto state must be stored before ChangeScene, because the scene picks its starting state
    // from it while entering. The result is null when the current scene is of another type, so
    // callers assert on it first.
    cFamilyEnterScene* enter(int gotoState = 0) {
        enterLobby();
        cGlobal::sharedClass()->setGotoState(gotoState);
        scenes->ChangeScene(SCENE_FAMILY_ENTER);
        testsupport::finishSceneTransition();
        EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_ENTER);
        return dynamic_cast<cFamilyEnterScene*>(scenes->getCurScene());
    }
    // The ID 90 differs from family 70 of joinFamily, which lets a test tell an answer's family
    // from one set up beforehand. Fields not named here stay zero.
    static stFAMILY_INFO owls() {
        stFAMILY_INFO f{};
        f.FamID = 90;
        std::snprintf(f.FamName, sizeof f.FamName, "%s", "Owls");
        f.MemberCount = 3;
        f.MaxMemberCount = 20;
        return f;
    }
    // Asks to join the Owls, as the search panel's join does, and drops the confirmation.
    void askToJoin() {
        // The request has to come before joinAnswer: that body carries the family's ID but no
        // name, yet the answer box is expected to say "Owls". The confirmation is removed without
        // pressing either of its buttons.
        const stFAMILY_INFO f = owls();
        family->sendFamilyJoin(FM_JOIN_REQUEST_TYPE_NORMAL, &f);
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagJoinConfirm);
    }
    // Body layout: the result in bytes 0 to 3, the family ID in 4 to 11, the status in 12 to 15,
    // and zeros up to byte 43.
    void joinAnswer(int32_t result, int32_t status) {
        std::vector<char> body(44, 0);
        put(body, 0, result);
        put(body, 4, int64_t{90});
        put(body, 12, status);
        receive(netid::SC_FAMILY_JOIN, body);
    }
};

TEST_F(FamilyEnterSceneTest, TheButtonPanelSearchesAndOpensTheInviteList) {
    cFamilyEnterScene* scene = enter();
    ASSERT_NE(scene, nullptr);
    cFamilyButtonLayer* buttons = scene->getButtonLayer();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->getParent(), scene->getLayer());
    EXPECT_TRUE(buttons->isVisible());
    // Entering the lobby and the scene may have sent packets already, so the record is emptied to
    // make the count of one belong to the button alone.
    clearSent();
    ASSERT_TRUE(buttons->sendCommand("<btn>find"));
    EXPECT_EQ(sent(netid::CS_FAM_SEARCH).size(), 1u);

    stFamInviteInfo one{};
    one.FamID = 8;
    one.EndDateTime = clock + 600;
    family->replaceFamilyInviteListData(one);
    // Replacing the list data is followed by an explicit refresh, and only then is the new mark
    // expected on the panel.
    family->RefreshFamilyInviteBubble();
    EXPECT_TRUE(shown(buttons, "<_scene>new"));
    ASSERT_TRUE(buttons->sendCommand("<btn>family_invite"));
    EXPECT_NE(dynamic_cast<cFamilyInviteListPopup*>(
                  cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyInviteListPopup::kTag)),
              nullptr);
    // Seen: the mark goes.
    EXPECT_EQ(family->getRecordInviteTime(), clock + 600);
    // Opening the list stored the invitation's end time, clock + 600, as the record time, and with
    // that the same invitation no longer lights the mark.
    EXPECT_FALSE(shown(buttons, "<_scene>new"));
}

TEST_F(FamilyEnterSceneTest, BackFallsToTheButtonsThenLeavesForTheLobby) {
    cFamilyEnterScene* scene = enter(cFamilyEnterScene::STATE_SEARCH);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getState(), cFamilyEnterScene::STATE_SEARCH);
    // Entering uses up the goto state, so a later entry starts from the default instead of opening
    // the search again.
    EXPECT_EQ(cGlobal::sharedClass()->getGotoState(), 0);
    EXPECT_FALSE(scene->getButtonLayer()->isVisible());
    auto* effect = CCZqUILayer::simpleUI("spr/Family_main.zqspr", "bg");
    ASSERT_NE(effect, nullptr);
    // A popup under the change effect's tag stands in for a running effect; the back key must
    // remove it along with leaving the search state.
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(effect, cFamilyEnterScene::kTagChangeEffect, false);

    scene->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(scene->getState(), cFamilyEnterScene::STATE_BUTTONS);
    EXPECT_TRUE(scene->getButtonLayer()->isVisible());
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyEnterScene::kTagChangeEffect), nullptr);

    ASSERT_TRUE(scene->getButtonLayer()->sendCommand("<btn>make"));
    EXPECT_EQ(scene->getState(), cFamilyEnterScene::STATE_CREATE);
    scene->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(scene->getState(), cFamilyEnterScene::STATE_BUTTONS);
    // Back leaves the scene only from the buttons state. From search or create, the earlier
    // presses just returned to the buttons.
    scene->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(FamilyEnterSceneTest, AWaitingJoinStaysAndAnAcceptedJoinEntersTheHome) {
    ASSERT_NE(enter(), nullptr);
    askToJoin();
    // Result 31 comes with both join answers, so the status alone separates a request that waits
    // for approval from a membership.
    joinAnswer(31, FM_STATUS_JOIN_REQUEST);
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "asked Owls");
    EXPECT_EQ(titleOf(box(cFamilyManager::kTagGeneral)), "asked");
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_ENTER);
    // The welcome box uses the same tag, so the old box goes first and the next lookup can only
    // find the new one.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagGeneral);

    // The own record already says member when the accepting answer arrives; -1 leaves out the own
    // row in the member list.
    joinFamily(-1);
    joinAnswer(31, FM_STATUS_MEMBER);
    cFamilyMessageBox* welcome = box(cFamilyManager::kTagGeneral);
    EXPECT_EQ(bodyOf(welcome), "welcome to Owls");
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->sendCommand("<btn>ok"));
    EXPECT_EQ(box(cFamilyManager::kTagGeneral), nullptr);
    // The ok button closes the box at once, and two frames give the move to the home time to start
    // before the transition is finished.
    frames(2, 0.1f);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
}

TEST_F(FamilyEnterSceneTest, RefusedOrShortAnswersMoveNothing) {
    ASSERT_NE(enter(), nullptr);
    // The count is taken beforehand and compared as a difference, so error boxes already waiting
    // do not upset the check.
    const int orders =
        cPopUpManager::sharedClass()->getNotShowPopupCountByOrder(cFamilyMessageBox::kErrorOrder);
    std::vector<char> refused(4, 0);
    put(refused, 0, int32_t{40});
    receive(netid::SC_FAM_CREATE, refused);
    EXPECT_EQ(cPopUpManager::sharedClass()->getNotShowPopupCountByOrder(cFamilyMessageBox::kErrorOrder),
              orders + 1);
    joinAnswer(40, 0);
    // Success codes without their records are dropped.
    std::vector<char> bare(4, 0);
    put(bare, 0, int32_t{31});
    receive(netid::SC_FAM_CREATE, bare);
    receive(netid::SC_FAMILY_JOIN, bare);
    std::vector<char> members(10, 0);
    // The list announces three members at offset 8, but the body ends at byte 10 with no rows
    // behind the count.
    put(members, 8, uint16_t{3});
    receive(netid::CSC_FAM_MEMBER_LIST, members);
    EXPECT_EQ(box(cFamilyManager::kTagGeneral), nullptr);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_ENTER);
    // EXPECT_EQ takes its arguments by reference, so the ID is copied to a local first. Zero means
    // that none of the answers set a family.
    const int64_t famId = family->getFamilyInfo().FamID;
    EXPECT_EQ(famId, 0);
}

TEST_F(FamilyEnterSceneTest, ACreatedFamilyBecomesTheOwnAndItsHomeOpens) {
    ASSERT_NE(enter(), nullptr);
    std::vector<char> body(4 + sizeof(stFAMILY_INFO), 0);
    put(body, 0, int32_t{31});
    const stFAMILY_INFO f = owls();
    // The family record follows the four-byte result as raw memory, so the body is exactly 4 +
    // sizeof(stFAMILY_INFO) bytes long.
    std::memcpy(body.data() + 4, &f, sizeof f);
    // The own family is 70 at this point, so reading 90 afterwards proves that the answer's record
    // replaced it.
    joinFamily(-1);
    receive(netid::SC_FAM_CREATE, body);
    const int64_t famId = family->getFamilyInfo().FamID;
    EXPECT_EQ(famId, 90);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
}

TEST_F(FamilyEnterSceneTest, AReconnectSendsOnlyAMemberToTheOwnHome) {
    cFamilyEnterScene* scene = enter();
    ASSERT_NE(scene, nullptr);
    scene->OnReconnectAfterProcess();
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_ENTER);
    // The scene has not changed so far, so the pointer is still good, and the second call differs
    // from the first only in the own membership.
    joinFamily(-1);
    scene->OnReconnectAfterProcess();
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
}

}  // namespace
}  // namespace familytest
