/*
 * Builds a small match in memory for the damage tests. SetUp seats the players and lays out the
 * squares, load() writes the tables as raw record files into a temporary directory and reads them
 * back through the game's own loaders, and own() gives a square an owner. A test calls load()
 * first, since the option and region tables are installed only there, then changes levels or
 * ownership and asks cInGameHelper for the damage. The shared cGlobal points at members of the
 * fixture meanwhile, so TearDown must detach them.
 */
#pragma once
// The adventure map's damage tables without a network: region tables of map kind 5 (squares 3
// and 11 are boss towers) and the user attack table read from data files, the option table,
// four seated players with one card record, 32 squares and the four pieces.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/Data/PosType.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalDataRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RgnFileNames.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/RondelItemManager.h"
#include "screens/Common/cStaticScheduler.h"
#include "engine/Director.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "support/SeatPiece.h"

namespace damagetables {

constexpr int kCardItem = 50001;
// Used both as the room's mapKind and as the number in the region file's name, RgnInfo5.dat, so
// the two stay in step.
constexpr int kAdventureMap = 5;
constexpr int kTowers[] = {3, 11};

// Copies the records' memory as it stands, padding and host byte order included, so T must be
// trivially copyable. Three int32_t values give 12 bytes.
template <class T>
std::string bytesOf(const std::vector<T>& records) {
    return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(T));
}

class Square : public CObjectBlock {
public:
    // The square is autoreleased: a caller that keeps it must retain it, as SetUp does.
    static Square* make(int index) {
        auto* square = new Square;
        square->init();
        square->m_index = index;
        square->autorelease();
        return square;
    }
};

// One attack row: value is the damage of component kind at n. The tests use the adventure level as
// n for kind 3 and the card level for kind 2.
struct UserAtt {
    int kind;
    int n;
    int value;
};

class DamageTables : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        gGlobal = cGlobal::sharedClass();
        ROOMINFO* room = gGlobal->getRoomInfo();
        // The room belongs to the shared cGlobal and could carry over an earlier test's values,
        // such as the cTeamFlag of 1 in the team test, so they are set each time.
        room->mapKind = kAdventureMap;
        room->seedType = 0;
        room->cTeamFlag = 0;
        _ITEM_INFO card;
        std::memset(static_cast<void*>(&card), 0, sizeof(card));
        card.itemInfoUID = kCardItem;
        data.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&card), sizeof(card)));
        ZqFileUtils::AddSearchPath(data.path().c_str());
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        gGlobal->getInventory()->setRondelItemManager(&items);
        for (int slot = 0; slot < 4; ++slot) {
            USERINFO user{};
            user.userUID = 100 + slot;
            user.stCharInfo.itemInfoUID = kCardItem;
            // cardLevel() passes the same 2; change both together.
            user.stCharInfo.gradeType = 2;
            cInGameHelper::sharedClass()->SetPlayerInfo(slot, &user);
            pieces[slot] = testsupport::seatPiece(slot);
            pieces[slot]->retain();
            CInGameData::sharedClass()->setObjectPlayer(slot, pieces[slot]);
        }
        squares.reserve(32);
        for (int i = 0; i < 32; ++i) {
            Square* square = Square::make(i);
            square->retain();
            squares.push_back(square);
            CInGameData::sharedClass()->addObjectBlock(square);
        }
    }
    void TearDown() override {
        gGlobal->getInventory()->setRondelItemManager(nullptr);
        gGlobal->getInventory()->setGlobalDataManager(nullptr);
        gGlobal->setRgnInfo(nullptr);
        // A piece is null when SetUp stopped at its ASSERT, because TearDown runs even then.
        for (CObjectPlayer* piece : pieces)
            if (piece) piece->release();
        for (Square* square : squares) square->release();
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }

    int cardLevel() const { return items.GetCharacterCardLevel(0, 2, 0); }

    // Writes and loads the tables: the user attack rows, and the tower multipliers of option
    // 125 + k (percent) for k owned towers.
    void load(const std::vector<UserAtt>& rows, int64_t oneTower, int64_t twoTowers) {
        // Option 125 stays 0, yet with no tower held the tests expect unmultiplied values. With
        // 150 for one tower, a component of 30 becomes 30 * 150 / 100 = 45.
        std::vector<int64_t> options(GlobalDataManager::kOptionCount, 0);
        options[126] = oneTower;
        options[127] = twoTowers;
        data.write("Data/Option.dat", bytesOf(options));
        std::vector<stOption_Group> groups(142);
        for (int i = 0; i < 142; ++i) groups[i] = {1, static_cast<int16_t>(i), 0};
        data.write("Data/Option_Group.dat", bytesOf(groups));
        data.write("Data/SeedCfg.dat", bytesOf(std::vector<stSEED_CFG>(7, stSEED_CFG{100, 100, 100, 0, 0})));
        std::vector<stGoldenKeyInfo> keys(44);
        std::memset(static_cast<void*>(keys.data()), 0, keys.size() * sizeof(stGoldenKeyInfo));
        for (int i = 0; i < 44; ++i) keys[i].iType = i;
        data.write("Data/GoldenKey.dat", bytesOf(keys));
        data.write("Data/RgnInfo.dat", bytesOf(std::vector<int32_t>(RGN_MAP_KIND_COUNT * RGN_PROPERTY_KINDS, 0)));
        std::vector<stRgnInfo> map(32);
        std::memset(static_cast<void*>(map.data()), 0, map.size() * sizeof(stRgnInfo));
        for (int i = 0; i < 32; ++i) {
            std::snprintf(map[i].szName, sizeof(map[i].szName), "city%d", i);
            map[i].cOwnClass = 2;
        }
        // The other squares keep the zeroed iPosType, so owning one of them, such as square 4,
        // multiplies nothing.
        for (int tower : kTowers) map[tower].iPosType = PosType_Top;
        data.write("Data/RgnInfo" + std::to_string(kAdventureMap) + ".dat", bytesOf(map));
        std::vector<stUserAttInfo> att;
        att.reserve(rows.size());
        // The first column is always 0 here: {3, 4, 40} is stored as {0, 3, 4, 40}.
        for (const UserAtt& r : rows) att.push_back(stUserAttInfo{{0, r.kind, r.n, r.value}});
        data.write("Data/UserAtt.dat", bytesOf(att));
        ZqFileUtils::ClearSearchPath();
        ASSERT_EQ(global.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/none.dat", "Data/Option_Group.dat"),
                  nullptr);
        gGlobal->getInventory()->setGlobalDataManager(&global);
        auto regions = std::make_unique<CRgnInfo>();
        regions->SetGlobalDataManager(&global);
        const char* failed = regions->LoadRgnInfo(kRgnFileNames);
        ASSERT_EQ(failed, nullptr) << failed;
        // cGlobal now owns the regions, which were given the address of the member global.
        // TearDown therefore resets them before that member is destroyed.
        gGlobal->setRgnInfo(std::move(regions));
    }
    // Square owned by the player of a server number (the own seat is server number 0 here).
    void own(int square, int serverPNum) {
        // Replaces the square's whole record, so the latest call decides the owner; a default
        // stSTRUCT_INFO clears it again.
        stSTRUCT_INFO info{};
        info.bOwnerFlag = 1;
        info.OwnerServPNum = static_cast<uint8_t>(serverPNum);
        squares[square]->setStructInfo(info);
    }

    testsupport::TempDir data;
    GlobalDataManager global;
    RondelItemManagerClient items;
    CObjectPlayer* pieces[4] = {};
    std::vector<Square*> squares;
};

}  // namespace damagetables
