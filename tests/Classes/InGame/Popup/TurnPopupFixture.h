#pragma once
// The decision fixture with the layouts of the turn-order pick, the notices, the quit, auto-play
// and odd-even popups and the city information (tests/fixtures/turnpopups) found first, four
// seats (this device in slot 0 on server number 2) and a stepped frame clock.
#include <cmath>
#include <string>

#include "DecisionFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "model/Account/GlobalRecords.h"
#include "model/Data/RgnFileNames.h"

namespace ingamepopup {

class TurnPopups : public Decision {
protected:
    void SetUp() override {
        Decision::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/turnpopups"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(data.path().c_str());
        ZqFileUtils::ClearSearchPath();
        seat(4);
    }
    // Seats players in slots 1 .. count - 1 (server numbers by the client renumbering) and sets
    // the room's player count and the seating order.
    void seat(int count) {
        for (int slot = 1; slot < 4; ++slot) {
            USERINFO user{};
            user.userUID = slot < count ? 900 + slot : 0;
            user.UNum = 900 + slot;
            helper->SetPlayerInfo(slot, &user);
            helper->GetPlayerInfo(slot)->SetPlayerNum(helper->GetServPNum_ByPN(slot));
            helper->GetPlayerInfo(slot)->SetClientSlot(slot);
        }
        ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        room->startUserNum = static_cast<uint8_t>(count);
        room->NowUserNum = static_cast<uint8_t>(count);
        stETC_ROOM_INFO* etc = cGlobal::sharedClass()->getEtcRoomInfo();
        for (int i = 0; i < 4; ++i) etc->values[3 + i] = i;
    }
    // This device also plays the seat of slot 2 (server number 3), the partner of a team.
    void dualControl() {
        me->GetUserInfo()->m_bActiveDualControl = 1;
        cPlayer* partner = helper->GetPlayerInfo(2);
        partner->GetUserInfo()->userUID = me->GetUserInfo()->userUID;
        helper->setDualControl(true);
        helper->setDualPartnerSlot(2);
    }
    // The squares of map kinds 0 and 6 (eight a side): start 0, chance 3, tour 5, island 6, world
    // tour 9, prison 10, event 11, a square of unknown class 14, beach 15, base camps 17 and 25,
    // tax 22, every other a city. Prices: land 1,000 … landmark 5,000; tolls and take-over
    // prices from the toll and take tables below. Structure attack records for sides 1, 2 and 4
    // (side 3 has none); tour shields for 1 and 3 tolls paid. The option values stay those of
    // the decision fixture (an island escape of 1,000).
    struct Square {
        int index, type, squareClass;
    };
    void loadSquares() {
        const Square special[] = {{0, 4, 0},  {3, 3, 0},  {5, 1, 1},  {6, 5, 0},  {9, 6, 0},   {10, 10, 0}, {11, 9, 0},
                                  {14, 0, 7}, {15, 2, 1}, {17, 17, 0}, {22, 8, 0}, {25, 17, 0}};
        for (int kind : {0, 6}) {
            std::vector<stRgnInfo> squares(32);
            std::memset(static_cast<void*>(squares.data()), 0, squares.size() * sizeof(stRgnInfo));
            for (int i = 0; i < 32; ++i) {
                std::snprintf(squares[i].szName, sizeof(squares[i].szName), "city%d", i);
                squares[i].iPosType = 0;
                squares[i].cOwnClass = 15;
                for (int k = 0; k < RGN_PROPERTY_KINDS; ++k) {
                    squares[i].i64Price[k][0] = 1000 * (k + 1);
                    squares[i].i64Price[k][2] = tollTable[k];
                    squares[i].i64Price[k][3] = takeTable[k];
                }
            }
            for (const Square& s : special) {
                squares[s.index].iPosType = s.type;
                squares[s.index].cOwnClass = static_cast<uint8_t>(s.squareClass);
            }
            data.write("Data/RgnInfo" + std::to_string(kind) + ".dat", bytesOf(squares));
        }
        data.write("Data/StructAttack.dat",
                   bytesOf(std::vector<_STRUCT_ATTACK>{{1, 10, {100, 200, 300}}, {2, 20, {110, 210, 310}},
                                                       {4, 40, {140, 240, 340}}}));
        data.write("Data/TourShield.dat", bytesOf(std::vector<_TOUR_SHIELD>{{1, 10}, {3, 25}}));
        ZqFileUtils::ClearSearchPath();
        auto regions = std::make_unique<CRgnInfo>();
        regions->SetGlobalDataManager(&global);
        const char* failed = regions->LoadRgnInfo(kRgnFileNames);
        ASSERT_EQ(failed, nullptr) << failed;
        cGlobal::sharedClass()->setRgnInfo(std::move(regions));
    }
    // Gives a square an owner (a server number) with the given structures built.
    void own(int square, int ownerServer, std::initializer_list<int> kinds, int tollsPaid = 0) {
        stSTRUCT_INFO info;
        std::memset(static_cast<void*>(&info), 0, sizeof(info));
        info.bOwnerFlag = 1;
        info.OwnerServPNum = ownerServer;
        info.iPayTollCnt = tollsPaid;
        for (int k : kinds) info.stStruct[k] = 1;
        CInGameData::sharedClass()->getObjectBlock(square)->setStructInfo(info);
    }
    int64_t tollTable[RGN_PROPERTY_KINDS] = {1000, 200, 300, 400, 500};
    int64_t takeTable[RGN_PROPERTY_KINDS] = {100, 0, 0, 0, 0};

    void frames(float seconds) {
        for (int i = static_cast<int>(std::lround(seconds * 10)); i > 0; --i)
            engine::Director::getInstance()->mainLoop(0.1f);
    }
    static std::string disabledFace(CCZqMenuItemSprite* button) {
        CCZqSprite* face = button ? button->getDisabledSprite() : nullptr;
        const char* name = face ? face->getMultiSceneName(face->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    }
    // The body of a request: int32 fields in order.
    static std::vector<char> ints(std::initializer_list<int32_t> values) {
        netclient::Bytes bytes;
        for (int32_t v : values) bytes.i32(v);
        return bytes.get();
    }
};

}  // namespace ingamepopup
