#pragma once
// The room scene with its own screen: the room fixture's layouts plus the four room layouts, a
// seat, the clover popup, the start effects, the leave timer and the top bar's timer anchor.
// A room is set up by seats (server player number = client number; I sit at 0).
#include <cstring>
#include <string>
#include <vector>

#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "RoomFixture.h"
#include "screens/Room/cRoomUserSlot.h"
#include "model/Account/GlobalRecords.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalDataRecords.h"

namespace roomtest {

// A record field by value (a packed field never binds to the reference a check takes).
template <class T>
T val(T value) {
    return value;
}

class RoomSceneTest : public RoomTest {
protected:
    static constexpr int64_t kMe = 1000;

    bool roomScreen() const override { return true; }
    void SetUp() override {
        RoomTest::SetUp();
        dir.write("spr/lobby_pop.zqspr",
                  file({multi("shopGoStore", {scene("<btn>okBtn"), scene("<btn>closeBtn")}), multi("match_alert1", {}),
                        multi("system_pop_ok", {text("<text>popInfor"), scene("<btn>okBtn")}),
                        multi("system_pop2_ok", {text("<text>popInfor"), scene("<btn>okBtn")}),
                        multi("shopBuy", {text("<text>title"), scene("<btn>okBtn"), scene("<btn>closeBtn")})}));
        dir.write("spr/lobby_clover.zqspr",
                  file({multi("GameClover", {}, 600), multi("GameTicket_1", {}, 600), multi("GameTicket_2", {}, 600),
                        multi("GameTicket_3", {}, 600), multi("GameItem_1", {}, 600)}));
        dir.write("spr/Bg_Timer.zqspr", file({multi("BgTimer_small", {scene("<btn>lobbyExit")}, 11000)}));
        dir.write("spr/lobby_bg_infor.zqspr", file({multi("myInforBg", {layer("<layer>dTimer", 400)})}));
        dir.write("spr/ChatUI.zqspr",
                  file({multi("chatbox", {text("<text>hidebody"), text("<text>body", 40), layer("<layer>fontlenght", 80)})}));
        // Every class costs a clover and a ticket the economy player holds.
        std::vector<AUTO_MATCH_CLASS_ENTER_COST> costs;
        for (int32_t seed = 0; seed <= 6; ++seed)
            for (int32_t all = 0; all <= 1; ++all) costs.push_back({seed, all, 0, 1, 1});
        dir.write("Data/ClassEntranceCost.dat",
                  std::string(reinterpret_cast<const char*>(costs.data()), costs.size() * sizeof costs[0]));
        if (GlobalDataManager* data = g->getGlobalDataManager())
            data->LoadAutoMatchClassEnterCostData("Data/ClassEntranceCost.dat");
        room->BuildBaseUI("lobbyBg_1", "myInforBg");
        g->SetSelfkickUserDescription(0);
    }

    static cPlayer* client(int n) { return cInGameHelper::sharedClass()->GetPlayerInfo(n); }
    static uint8_t& state(cPlayer* p, size_t offset) { return p->GetMatchState()[offset]; }

    // A room of `now` seated players (me at 0) for `max`; master by user id.
    void makeRoom(bool friends, int teamFlag, int max, int now, int64_t master = kMe, int seed = 0) {
        cInGameHelper* helper = cInGameHelper::sharedClass();
        // The match helper outlives a test: no player of an earlier room stays seated.
        helper->ClearOtherPlayerInfo();
        helper->SetMyPlayerInfoInGame();
        helper->setMyPosPNum(0);
        helper->setNo1PosPNum(0);
        ROOMINFO* r = g->getRoomInfo();
        *r = ROOMINFO{};
        r->RoomNum = 12;
        r->UNum = master == kMe ? 5 : 201;
        r->userUID = master;
        r->Secret = friends ? 1 : 0;
        r->cTeamFlag = static_cast<uint8_t>(teamFlag);
        r->MaxUserNum = static_cast<uint8_t>(max);
        r->NowUserNum = static_cast<uint8_t>(now);
        r->seedType = seed;
        g->setMasterPlayerUID(master);
        // A fresh room: no leave timer left from the room before.
        cRoomScene::setLeaveTimerScheduled(false);
        cRoomScene::m_readyTime = 0.0f;
        cRoomScene::m_StartTimeOut = false;
        if (g->getInventory()->getDeckList(0, false) == nullptr || g->getInventory()->getDeckList(0, false)->empty()) {
            stDECK_INFO deck = datatest::zeroed<stDECK_INFO>();
            deck.DeckType = 0;
            deck.DeckNum = 1;
            deck.MainDeck = 1;
            g->getInventory()->addDeckInfo(deck);
        }
        g->setSelectSeedType(seed);
        g->GetMyPlayerInfoInLobby()->SetPlayerNum(0);
        state(g->GetMyPlayerInfoInLobby(), offsetof(PLAYSTATE, cReadyState)) = READY_STATE_NONE;
        for (int seat = 0; seat < now; ++seat) {
            r->PlayerInfo[seat].bExist = 1;
            if (seat == 0) continue;
            cPlayer* p = client(seat);
            p->GetUserInfo()->userUID = 2000 + seat;
            p->GetUserInfo()->UNum = 200 + seat;
            std::snprintf(p->GetUserInfo()->NickName, sizeof p->GetUserInfo()->NickName, "guest%d", seat);
            p->SetPlayerNum(seat);
            state(p, offsetof(PLAYSTATE, cReadyState)) = READY_STATE_NONE;
        }
        if (master != kMe)
            for (int seat = 1; seat < now; ++seat)
                if (client(seat)->GetUserInfo()->userUID == master) r->PNum = seat;
    }
    void setTeams(const std::vector<int>& teams) {
        for (size_t seat = 0; seat < teams.size(); ++seat)
            state(client(static_cast<int>(seat)), offsetof(PLAYSTATE, Team)) = static_cast<uint8_t>(teams[seat]);
    }
    void readyAll(int from = 1) {
        for (int seat = from; seat < g->getRoomInfo()->NowUserNum; ++seat)
            state(client(seat), offsetof(PLAYSTATE, cReadyState)) = READY_STATE_READY;
    }
    CCZqUILayer* ui() const { return room->getRoomUI(); }
    bool enabled(const char* name) const {
        auto* item = dynamic_cast<engine::MenuItem*>(ui() ? ui()->getControl(name) : nullptr);
        return item && item->isVisible() && item->isEnabled();
    }
    bool alertShown() const {
        if (!ui()) return false;
        for (engine::Node* child : ui()->getChildren())
            if (child->getLocalZOrder() == 4 && dynamic_cast<CCZqUILayer*>(child)) return true;
        return false;
    }
    // Seconds of the virtual clock in 1 s frames.
    void seconds(int n) { frames(n, 1.0f); }
    static std::vector<char> seatBody(int32_t seat, size_t size) {
        std::vector<char> body(size, 0);
        std::memcpy(body.data() + 4, &seat, sizeof seat);
        return body;
    }
};

}  // namespace roomtest
