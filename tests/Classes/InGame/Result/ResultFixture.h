#pragma once
// The result screen on the loopback game peer: the match scene running on a stage with its map
// process, this device's player in server seat 2 (client slot 0), the result layouts of
// tests/fixtures/result and the engine scheduler stepped by hand.
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "Classes/InGame/MapProcess/MapFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Result/cResult.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/GlobalRecords.h"
#include "model/Data/GlobalGameConstants.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/ScopedRestore.h"
#include "zqrender/ZqFileUtils.h"
#include "model/CLocalizeManager.h"

namespace resulttest {

class ResultScreen : public maptest::MapRequests {
protected:
    static constexpr int kRoom = 5;
    static inline const char* const kDejaVu = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

    void SetUp() override {
        maptest::MapRequests::SetUp();
        if (HasFatalFailure()) return;
        engine::Director::getInstance();
        g_pObjBoard = nullptr;  // no board: a destroyed match scene leaves the global behind
        helper->setMyPosPNum(kServer);
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/result"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/ingame"));
        stage = engine::Scene::create();
        stage->retain();
        game = CSceneGame::node();
        ASSERT_NE(game, nullptr);
        stage->addChild(game);
        game->addChildWithZorderTag(map, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        stage->onEnter();
        CInGameData::sharedClass()->setSceneGame(game);
        ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        room->RoomNum = kRoom;
        room->startUserNum = 4;
        room->cTeamFlag = 0;
        room->Secret = 0;
        room->mapKind = 0;
        cGlobal::sharedClass()->setSelectSeedType(3);
        // The localisation manager names its own default font when it is made; made first, it
        // cannot replace the test font when a test reaches it later (no text control was made
        // then: neither the layout's font nor the default could be read).
        CLocalizeManager::sharedClass();
        CCZqUILayer::s_defaultFontName = kDejaVu;
        cStringTable::purgeSharedClass();
        cStringTable* table = cStringTable::sharedClass();
        table->setLoaded(true);
        for (const auto& entry : std::map<std::string, std::string>{{"lbl", ""},
                                                                     {"lvl", "+%s"},
                                                                     {"s11763", "week ##rpsum##"},
                                                                     {"v62_1025", "x##VALUE##"},
                                                                     {"s3668", "tip one"},
                                                                     {"s3669", "tip two"},
                                                                     {"s3355", "%d points"}})
            addText(entry.first, entry.second);
    }
    static void addText(const std::string& key, const std::string& text) {
        cStringTable* table = cStringTable::sharedClass();
        auto entry = std::make_unique<_stringTableData>();
        entry->text = table->addText(text.c_str(), text.size());
        entry->fontName = table->internFontName(kDejaVu);
        entry->color = ZqColorB(255, 255, 255, 255);
        entry->fontSize = 10;
        table->addEntry(key, std::move(entry));
    }
    void TearDown() override {
        CInGameData::sharedClass()->setSceneGame(&scene);
        if (stage) {
            stage->onExit();
            stage->removeAllChildren();
            stage->release();
        }
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        maptest::MapRequests::TearDown();
    }

    // This device's player (server seat 2) first, one opponent second.
    static void winningRecord(GAMEOVERRESULT& record) {
        std::memset(&record, 0, sizeof(record));
        record.Gui[0].userUID = 777;
        record.Gui[0].ServPNum = 2;
        record.Gui[0].MyRank = 0;
        record.Gui[1].userUID = 900;
        record.Gui[1].ServPNum = 0;
        record.Gui[1].MyRank = 1;
    }
    // A row of the game-over record.
    static void row(GAMEOVERRESULT& r, int i, int64_t uid, int server, int rank, int64_t gain = 0, int64_t loss = 0) {
        GAMEOVERUSERINFO& g = r.Gui[i];
        g.userUID = uid;
        std::snprintf(g.NickName, sizeof(g.NickName), "p%lld", static_cast<long long>(uid));
        g.ServPNum = static_cast<uint8_t>(server);
        g.MyRank = static_cast<uint8_t>(rank);
        g.tGetUserMoney = gain;
        g.tLooseUserMoney = loss;
    }
    // The screen as the map process makes it at the end of the match.
    cResult* open(GAMEOVERRESULT* record) {
        cResult* result = cResult::node();
        if (!result) return nullptr;
        result->SetResultInfo(record);
        game->addChildWithZorderTag(result, cResult::kTag, 0);
        return result;
    }
    // 4411 as the map process keeps it.
    void resultArrived(int64_t newScore, bool levelUp = false) {
        cMapBase::ResultPlayerData data;
        data.newRankScore = newScore;
        data.levelUp = levelUp;
        data.arrived = true;
        map->setResultPlayerData(data);
    }
    // Steps the engine scheduler by 0.1 s until the seconds have passed.
    void tick(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i)
            engine::Director::getInstance()->getScheduler()->update(0.1f);
    }
    static CCZqMenuItemSprite* exitButton(cResult* r) {
        return r && r->getCurResult() ? dynamic_cast<CCZqMenuItemSprite*>(r->getCurResult()->getControl("<btn>Exit"))
                                      : nullptr;
    }

    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    // The result rules' tunables that tests change.
    testsupport::ScopedRestore<decltype(MAX_ABUSEDEFENCE_PLAYCOUNT)> savedAbuseCount{MAX_ABUSEDEFENCE_PLAYCOUNT};
    testsupport::ScopedRestore<decltype(MAX_ABUSEDEFENCE_TIME)> savedAbuseTime{MAX_ABUSEDEFENCE_TIME};
    testsupport::ScopedRestore<decltype(MAX_ABUSEDEFENCE_RANKSCORE)> savedAbuseScore{MAX_ABUSEDEFENCE_RANKSCORE};
    testsupport::ScopedRestore<decltype(MAX_FRIEND_RANK_SHIELD)> savedShieldMax{MAX_FRIEND_RANK_SHIELD};
    engine::Scene* stage = nullptr;
    CSceneGame* game = nullptr;
    GAMEOVERRESULT record{};
};

}  // namespace resulttest
