// The single play scene's room answer, leaving commands and back key, and the clover it spends.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "Classes/Scene/ClassSelect/ClassSelectFixture.h"
#include "ClientRoad.h"
#include "engine/Event.h"
#include "model/Account/GlobalRecords.h"
#include "screens/SinglePlay/cAiMatchScene.h"
#include "wire/NetProtocol.h"

namespace {

class SinglePlayChecks : public classselect::ClassSelectTest {
protected:
    void SetUp() override {
        ClassSelectTest::SetUp();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/singleplay"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
        ZqFileUtils::ClearSearchPath();
    }
    cAiMatchScene* enterSingle() {
        scenes->ChangeScene(SCENE_AIMATCH);
        testsupport::finishSceneTransition();
        return dynamic_cast<cAiMatchScene*>(scenes->getCurScene());
    }
    void receive(int id, const std::vector<char>& body) {
        gamepeer::WireOptions options;
        options.sendSeq = 1;
        options.compress = false;
        EXPECT_TRUE(gamepeer::DeliverToScenes(id, body, options));
    }
    static std::vector<char> room(int32_t mapKind, int32_t seed) {
        ROOMINFO r{};
        r.mapKind = mapKind;
        r.seedType = seed;
        r.cTeamFlag = 0;
        std::vector<char> body(sizeof r + 4, 0);
        std::memcpy(body.data(), &r, sizeof r);
        return body;
    }
};

TEST_F(SinglePlayChecks, TheRoomAnswerSeatsThePlayerAsMaster) {
    ASSERT_NE(enterSingle(), nullptr);
    cGlobal* g = cGlobal::sharedClass();
    ASSERT_TRUE(g->getAiPlayFlag());
    me()->tUserMoney = 4321;
    receive(netid::SC_CREATEROOM, room(7, 3));
    EXPECT_EQ(g->getMasterPlayerUID(), +me()->userUID);
    EXPECT_EQ(+g->getRoomInfo()->mapKind, 7);
    EXPECT_EQ(g->getSelectSeedType(), 3);
    int seat = -1;
    for (int i = 0; i < 4; ++i)
        if (g->getRoomInfo()->PlayerInfo[i].bExist) seat = i;
    ASSERT_NE(seat, -1);
    EXPECT_EQ(+g->getRoomInfo()->PlayerInfo[seat].tUserMoney, 4321);
}

TEST_F(SinglePlayChecks, CancelKeepsTheFlagAndExitOrTheBackKeyClearsIt) {
    cAiMatchScene* scene = enterSingle();
    ASSERT_NE(scene, nullptr);
    scene->OnCommand(scene, const_cast<char*>("<btn>cancelSingle"));
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
    EXPECT_TRUE(cGlobal::sharedClass()->getAiPlayFlag());
    scene = enterSingle();
    ASSERT_NE(scene, nullptr);
    scene->OnCommand(scene, const_cast<char*>("<btn>Exit"));
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
    EXPECT_FALSE(cGlobal::sharedClass()->getAiPlayFlag());
    scene = enterSingle();
    ASSERT_NE(scene, nullptr);
    if (!scenes->GetKeyBackEnable()) GTEST_SKIP();
    scene->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
    EXPECT_FALSE(cGlobal::sharedClass()->getAiPlayFlag());
}

TEST_F(SinglePlayChecks, StartingWithFiveCloversStampsTheRecharge) {
    feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, false);
    for (int64_t clovers : {int64_t{5}, int64_t{4}}) {
        cAiMatchScene* scene = enterSingle();
        ASSERT_NE(scene, nullptr);
        me()->sPoint = clovers;
        me()->sPoint_P = 0;
        me()->sPointChargedTime = 11;
        scene->PlayGo();
        EXPECT_EQ(+me()->sPoint, clovers - 1);
        EXPECT_EQ(+me()->sPointChargedTime, clovers == 5 ? cGlobal::sharedClass()->getServerTime() : 11) << clovers;
        scenes->ChangeScene(SCENE_CLASS_SELECT);
        testsupport::finishSceneTransition();
    }
}

}  // namespace
