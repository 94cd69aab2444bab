#pragma once
// A map process on the loopback game peer: this device's player seated in slot 0, the
// messenger on a virtual clock with a registered match scene, and a script system that a test
// may raise.
#include <cstring>
#include <vector>

#include "Classes/Net/Client/RequestFixture.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"

namespace maptest {

class FakeScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

class MapRequests : public netclient::Requests {
protected:
    static constexpr int kUNum = 4242;
    static constexpr int kServer = 2;

    void SetUp() override {
        netclient::Requests::SetUp();
        if (HasFatalFailure()) return;
        CMessenger::setTimeSource([this] { return nowMs; });
        CInGameData::sharedClass()->setSceneGame(&scene);
        me = signIn(777);
        me->GetUserInfo()->UNum = kUNum;
        me->SetPlayerNum(kServer);
        me->SetClientSlot(0);
        helper = cInGameHelper::sharedClass();
        helper->SetMyPlayerInfoInGame();
        helper->setNowTurnPNum(0);
        map = cMapBase::node();
        ASSERT_NE(map, nullptr);
        map->retain();
    }
    void TearDown() override {
        if (map) map->release();
        map = nullptr;
        g_pScriptSystem = nullptr;
        CScriptMgr::sharedClass()->SetUseInGameScript(false);
        CMessenger::setTimeSource(nullptr);
        netclient::Requests::TearDown();
    }
    // Moves the virtual clock and delivers what fell due.
    void at(int64_t ms) {
        nowMs = ms;
        CMessenger::sharedClass()->dispatchDelayedMessage(0);
    }
    bool pending(int id) { return CMessenger::sharedClass()->isExistMessage(id); }
    void raiseScriptLayer() {
        script.setIsScriptLayer(true);
        g_pScriptSystem = &script;
    }

    FakeScene scene;
    cScriptSystem script;
    cPlayer* me = nullptr;
    cInGameHelper* helper = nullptr;
    cMapBase* map = nullptr;
    int64_t nowMs = 1000;
};

}  // namespace maptest
