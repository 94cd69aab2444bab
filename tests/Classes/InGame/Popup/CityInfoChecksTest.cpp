// The city information popup on the adventure map: the toll of another player's city follows
// the boss that is out (its kind number picks the boss's toll counter-skill).
#include <fstream>
#include <iterator>

#include "TurnPopupFixture.h"

#include "screens/InGame/Bonus/CBossMonster.h"
#include "screens/InGame/Popup/CCityInfoPopUp.h"
#include "model/Data/RgnRecords.h"

namespace ingamepopup {
namespace {

constexpr int kAdventureMap = 5;
constexpr int kBoss = 3;

// A square of the adventure map.
class AdventureBlock : public CObjectBlock {
public:
    static AdventureBlock* make(int index) {
        auto* block = new AdventureBlock;
        block->init();
        block->m_index = index;
        block->m_mapKind = kAdventureMap;
        block->autorelease();
        return block;
    }
};

// The match's boss of a kind, out on the board (its look is not part of these checks).
class KindBoss : public CBossMonster {
public:
    static KindBoss* make(int kind) {
        auto* boss = new KindBoss;
        boss->init();
        boss->m_BossKind = kind;
        boss->setIsAppear(true);
        boss->autorelease();
        return boss;
    }
};

class CityInfoChecks : public TurnPopups {
protected:
    void SetUp() override {
        TurnPopups::SetUp();
        if (HasFatalFailure()) return;
        loadSquares();
        if (HasFatalFailure()) return;
        // The adventure map's squares are those of map kind 0; its boss halves the tolls of the
        // squares it hit with its toll counter-attack.
        std::ifstream in(data.path() + "/Data/RgnInfo0.dat", std::ios::binary);
        data.write("Data/RgnInfo5.dat", std::string(std::istreambuf_iterator<char>(in), {}));
        const BOSS_SKILL counter{0, kBoss, 2, 0, 50, 0, 1};
        data.write("Data/BossSkill.dat", std::string(reinterpret_cast<const char*>(&counter), sizeof counter));
        ZqFileUtils::ClearSearchPath();
        auto regions = std::make_unique<CRgnInfo>();
        regions->SetGlobalDataManager(&global);
        ASSERT_EQ(regions->LoadRgnInfo(kRgnFileNames), nullptr);
        ASSERT_TRUE(regions->LoadBossSkill("Data/BossSkill.dat"));
        cGlobal::sharedClass()->setRgnInfo(std::move(regions));
        cGlobal::sharedClass()->getRoomInfo()->mapKind = kAdventureMap;
        // Square 4 as the adventure map's own square object.
        auto& blocks = const_cast<std::vector<CObjectBlock*>&>(CInGameData::sharedClass()->getObjectBlocks());
        AdventureBlock* square = AdventureBlock::make(4);
        match->addChild(square);
        blocks[4] = square;
    }
    void TearDown() override {
        CInGameData::sharedClass()->setBossMonster(nullptr);
        TurnPopups::TearDown();
    }
    std::string tollShown() {
        CCityInfoPopUp* popup = CCityInfoPopUp::node();
        if (!popup || !popup->initCityInfoPopUp(4)) return "<none>";
        match->addChildWithZorderTag(popup, INGAME_POPUP_LAYER_INFO, CCityInfoPopUp::kKind);
        const std::string shown = textOf(popup, "<text>toll");
        popup->removeFromParent();
        return shown;
    }
};

TEST_F(CityInfoChecks, TheBossThatIsOutSetsTheTollOfAHitSquare) {
    own(4, 0, {PROPERTY_LAND});
    stSTRUCT_INFO info = CInGameData::sharedClass()->getObjectBlock(4)->getStructInfo();
    info.cBossCounterCnt = 1;
    CInGameData::sharedClass()->getObjectBlock(4)->setStructInfo(info);
    EXPECT_EQ(tollShown(), money(1000));  // no boss: the plain toll
    KindBoss* boss = KindBoss::make(kBoss);
    match->addChild(boss);
    CInGameData::sharedClass()->setBossMonster(boss);
    EXPECT_EQ(tollShown(), money(500));
    boss->setIsAppear(false);
    EXPECT_EQ(tollShown(), money(1000));  // a boss that is not out counts as none
}

}  // namespace
}  // namespace ingamepopup
