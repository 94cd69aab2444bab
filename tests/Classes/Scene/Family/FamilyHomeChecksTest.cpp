// The family home as a user meets it: the back navigation after a visit begun from a family's
// info popup leaves for the lobby and clears that mark; a user who enters again while still
// drawn is drawn once, and a full room draws nobody more.
#include <cstring>
#include <string>
#include <vector>

#include "FamilyHomeFixture.h"
#include "wire/NetProtocol.h"

namespace familytest {
namespace {

class FamilyHomeChecksTest : public FamilyHomeFixture {
protected:
    // The users-entering message: the full-list flag, the count, the records.
    void entering(bool full, const std::vector<stFAM_HOME_PLAYER_INFO>& users) {
        std::string body(1, full ? '\1' : '\0');
        const uint16_t n = static_cast<uint16_t>(users.size());
        body.append(reinterpret_cast<const char*>(&n), 2);
        for (const stFAM_HOME_PLAYER_INFO& u : users) body.append(reinterpret_cast<const char*>(&u), sizeof u);
        receive(netid::CSC_FAM_HOME_ENTER_LIST, std::vector<char>(body.begin(), body.end()));
    }
    static stFAM_HOME_PLAYER_INFO user(int64_t uid, int16_t x) {
        stFAM_HOME_PLAYER_INFO u{};
        u.userUID = uid;
        u.itemInfoUID = 11;
        u.pos_X = x;
        u.pos_Y = 20;
        u.ColorIndex = 1;
        return u;
    }
    // The user ids of the characters drawn in the room, by player index 1 .. 3.
    std::vector<int64_t> drawn() {
        std::vector<int64_t> uids;
        for (int i = 1; i <= 3; ++i)
            if (cFamilyPlayer* p = home()->getFamilyPlayerByPlayerIndex(i)) uids.push_back(p->userUID());
        return uids;
    }
};

TEST_F(FamilyHomeChecksTest, AUserEnteringAgainIsDrawnOnceAndAFullRoomDrawsNobodyMore) {
    setGroups({{1, 13, 2}});
    loadCharacterItems();
    enterLobby();
    joinFamily(0);
    enterOwnHome();
    entering(false, {user(7, 40)});
    EXPECT_EQ(drawn(), (std::vector<int64_t>{7}));
    entering(false, {user(7, 60)});
    EXPECT_EQ(drawn(), (std::vector<int64_t>{7}));
    ASSERT_NE(home()->getFamilyPlayerByUserUID(7), nullptr);
    EXPECT_FLOAT_EQ(home()->getFamilyPlayerByUserUID(7)->position().x, 40.0f);  // the home record is kept
    entering(false, {user(8, 80), user(9, 100)});
    EXPECT_EQ(drawn(), (std::vector<int64_t>{7, 8}));
    EXPECT_EQ(home()->getFamilyPlayerByUserUID(9), nullptr);
    EXPECT_EQ(family->getPlayerListInHome().count(9), 1u);
}

TEST_F(FamilyHomeChecksTest, BackAfterAVisitFromTheInfoPopupLeavesForTheLobbyAndClearsTheMark) {
    for (bool member : {true, false}) {
        SCOPED_TRACE(member ? "member" : "no family");
        enterLobby();
        if (member) {
            joinFamily(0);
        } else {
            family->setUserInfo(USER_FAMILY_INFO{});
        }
        family->setVisitFromFamilyInfo(true);
        visit(80);
        ASSERT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cSceneManager::kIndicatorTag);
        ASSERT_TRUE(family->getVisitFromFamilyInfo());
        home()->OnCommand(nullptr, const_cast<char*>("<btn>lobbyBack"));
        testsupport::finishSceneTransition();
        EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(636), nullptr);
        EXPECT_FALSE(family->getVisitFromFamilyInfo());
        EXPECT_EQ(home()->getShowFamilyID(), 0);
    }
}

// The buff count list keeps the first of two equal ids; a furniture extension replaces the
// owned record and closes the furniture info popup of the shown home.
TEST_F(FamilyHomeChecksTest, BuffCountListAndFurnitureExtensionAnswers) {
    enterLobby();
    joinFamily(0);
    family->clearFamilyManager();
    joinFamily(0);
    enterOwnHome();
    std::string counts;
    const uint16_t n = 2;
    counts.append(reinterpret_cast<const char*>(&n), 2);
    for (int32_t v : {1001, 2, 1001, 5}) counts.append(reinterpret_cast<const char*>(&v), 4);
    receive(netid::CSC_FAMILY_GET_BUFF_COUNT_LIST, std::vector<char>(counts.begin(), counts.end()));
    EXPECT_EQ(family->getBuffCountInfo(1001).iGetBuffCount, 2);

    stFurniture owned{};
    owned.iFurnitureID = 3005;
    owned.iBuffEndTime = 10;
    owned.bInstallHome = 1;
    family->updateFurniture(&owned);
    // A box stands in for the furniture info popup under its tag.
    ASSERT_NE(cFamilyMessageBox::showOk("info", "furniture", cFamilyManager::kTagFurnitureInfo), nullptr);
    ASSERT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyManager::kTagFurnitureInfo), nullptr);
    stFurniture longer = owned;
    longer.iBuffEndTime = 99;
    std::string ext(8, '\0');
    const int64_t who = 2000;
    std::memcpy(&ext[0], &who, 8);
    ext.append(reinterpret_cast<const char*>(&longer), sizeof longer);
    receive(netid::SC_FAMILY_FURNITURE_EXTENSION, std::vector<char>(ext.begin(), ext.end()));
    ASSERT_NE(family->getInventoryFurniture(3005), nullptr);
    EXPECT_EQ(family->getInventoryFurniture(3005)->iBuffEndTime, 99);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyManager::kTagFurnitureInfo), nullptr);
}

}  // namespace
}  // namespace familytest
