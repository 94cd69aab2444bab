#pragma once
// The treasure attack lobby over the hub fixture and the loopback peer, with the search prices
// and the body of the search answer.
#include <cstring>
#include <string>
#include <vector>

#include "TreasureHubFixture.h"
#include "model/Data/GlobalGameConstants.h"
#include "support/ScopedRestore.h"

namespace treasurehub {

class TreasureAttackLobbyTest : public TreasureHubTest {
protected:
    void SetUp() override {
        TreasureHubTest::SetUp();
        if (HasFatalFailure()) return;
        TREASURE_SEARCH_GOLD = 100;
        TREASURE_SEARCH_GOLD_PER = 50;
        TREASURE_SEARCH_MAX = 4;
        ASSERT_TRUE(link.connect());
    }
    void TearDown() override {
        link.stop();
        TreasureHubTest::TearDown();
    }
    CCZqUILayerEx* lobby() { return attack->getBgLayer(); }
    // The search answer: the opponent 900 with cards 3001 and the given chance keys.
    static std::vector<char> searchBody(const int32_t pieces[3], const std::string& name, int32_t searches) {
        TreasureDefUserSearchInfo found{};
        found.defUserUID = 900;
        for (int i = 0; i < 3; ++i) {
            found.pieceUID[i] = pieces[i];
            found.cards[i] = TreasureItem{kCard, 3, 0};
        }
        std::memcpy(found.strNickName, name.data(), std::min<size_t>(name.size(), sizeof found.strNickName));
        std::vector<char> body(sizeof found + 4);
        std::memcpy(body.data(), &found, sizeof found);
        std::memcpy(body.data() + sizeof found, &searches, 4);
        return body;
    }
    // Chance rows of difficulty 1 (10 of currency 5, always) for these groups; three usable cards
    // owned; the attack lobby entered on today's difficulty 1.
    void enterWithChances(std::initializer_list<int> groups) {
        std::vector<TREASURE_DEFENCE_CARD_CHANCE> rows;
        for (int group : groups) {
            TREASURE_DEFENCE_CARD_CHANCE r{};
            r.groupID = group;
            r.difficulty = 1;
            r.currencyType = 5;
            r.currencyValue = 10;
            r.percent = 100;
            rows.push_back(r);
        }
        write("Data/Chance.dat", rows);
        ASSERT_TRUE(tables.LoadTreasureDefenceCardChance("Data/Chance.dat"));
        for (int64_t uid = 1; uid <= 3; ++uid) own(uid, kCard, 3);
        info->treasureAttUser.pvpTodayDifficulty = 1;
        enter(SCENE_TREASUREPVPATTACK);
    }
    bool deliver(int id, const std::vector<char>& body) {
        return link.deliver(id, body.data(), static_cast<int>(body.size()));
    }
    testsupport::ScopedRestore<int> m_gold{TREASURE_SEARCH_GOLD};
    testsupport::ScopedRestore<int> m_per{TREASURE_SEARCH_GOLD_PER};
    testsupport::ScopedRestore<int> m_max{TREASURE_SEARCH_MAX};
    popuptest::PeerLink link;
};

}  // namespace treasurehub
