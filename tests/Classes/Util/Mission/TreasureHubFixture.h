/*
 * Gives the hub tests small item and option tables of their own: SetUp writes them as files, loads
 * them and hands the managers' addresses to the inventory shared through cGlobal, and then builds
 * the four scenes and registers them. A test typically fills the shared login record and owns its
 * items before it enters a scene, then presses buttons by control name and moves time on with
 * step. Skill tables come in only when a test calls ownLuckyItems. TearDown takes the managers out
 * of the shared inventory again before the fixture's members are destroyed.
 */
#pragma once
// The treasure hub's scenes on a fresh director: the select scene, both lobbies and the duel scene
// built, the treasure layouts, cards and dice owned at will, lucky items of every kind, and the
// clock stepped in 0.1 s ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../Data/DataTestSupport.h"
#include "../PeerLink.h"
#include "../PopupFixture.h"
#include "wire/MatchRecords.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/League/cTreasureInGameScene.h"
#include "screens/League/cTreasurePvpAttackLobby.h"
#include "screens/League/cTreasurePvpDefendLobby.h"
#include "screens/League/cTreasureSelectScene.h"
#include "screens/Treasure/TreasureReadyRecords.h"
#include "screens/Treasure/cTreasureBaseItem.h"
#include "screens/Treasure/cTreasureCanNotEnterPopupEx.h"
#include "screens/Treasure/cTreasureDiceListItem.h"
#include "screens/Treasure/cTreasureItemSelectPopup.h"
#include "screens/Treasure/cTreasurePveStageMenuItem.h"
#include "screens/Treasure/cTreasurePvpMainMenuItem.h"
#include "screens/Treasure/cTreasureStageAnimationLayer.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/ItemTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "host/JavaSide.h"

namespace treasurehub {

// The device clock stands still at this second, so rest times are written as offsets from it, such
// as kNow + 60.
constexpr int64_t kNow = 1700000000;
constexpr int kCard = 3001;
constexpr int kExcludedDice = 60009;

// A null layer or a missing control reads as hidden, so a false result does not prove that the
// control exists.
inline bool shown(CCZqUILayer* layer, const char* name) {
    engine::Node* n = layer ? layer->getControl(name) : nullptr;
    return n && n->isVisible();
}

inline std::string textOf(CCZqUILayer* layer, const char* name) {
    CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr;
    return font ? std::string(font->getText().c_str()) : "<none>";
}

// As with shown, a missing button counts as disabled.
inline bool enabled(CCZqUILayer* layer, const char* name) {
    CCZqMenuItemSprite* button = layer ? layer->getControlAsCCZqMenuItemSprite(name) : nullptr;
    return button && button->isEnabled();
}

class TreasureHubTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so this one has to
        // stop by itself.
        if (HasFatalFailure()) return;
        host::JavaSide::reset();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/treasure"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/mission"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        cGlobal* g = cGlobal::sharedClass();
        g->setDeviceClock([] { return kNow; });
        std::vector<_ITEM_INFO> items;
        // Cards are type 2 and dice type 3 in the same item table; fields not set here stay zero.
        _ITEM_INFO card = datatest::zeroed<_ITEM_INFO>();
        card.itemInfoUID = kCard;
        card.itemType = 2;
        card.characterType = 1;
        items.push_back(card);
        for (int id : {60001, 60002, 60003, 60004, kExcludedDice}) {
            _ITEM_INFO dice = datatest::zeroed<_ITEM_INFO>();
            dice.itemInfoUID = id;
            dice.itemType = 3;
            items.push_back(dice);
        }
        write("Data/ItemList.dat", items);
        ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
        // The inventory gets the address of a fixture member, which is why TearDown must set it
        // back to null.
        g->getInventory()->setRondelItemManager(&tables);
        // The table is written at its full length of kOptionCount entries, with zero in those not
        // set below.
        std::vector<int64_t> options(GlobalDataManager::kOptionCount, 0);
        options[166] = 3;
        options[167] = 5;
        write("Data/Option.dat", options);
        ASSERT_TRUE(data.LoadOptionData("Data/Option.dat"));
        data.RestoreOptionData();
        g->getInventory()->setGlobalDataManager(&data);
        std::vector<int64_t> client(100, 0);
        client[61] = 5;  // stages on the map
        write("Data/ClientOption.dat", client);
        ASSERT_TRUE(cDataFileManager::sharedClass()->LoadClientOptionData("Data/ClientOption.dat"));
        // The login record belongs to a singleton and outlives the test, so it is cleared here to
        // keep one test's counts and difficulties out of the next.
        info = cTreasureExternInfo::sharedClass()->getTreasureLoginInfo();
        *info = TREASURE_LOGIN_INFO{};

        select = cTreasureSelectScene::node();
        attack = cTreasurePvpAttackLobby::node();
        defend = cTreasurePvpDefendLobby::node();
        duel = cTreasureInGameScene::node();
        // The list type is spelled out because the four pointers have different classes and would
        // not deduce to one common base.
        for (cSceneBase* scene : std::initializer_list<cSceneBase*>{select, attack, defend, duel}) {
            ASSERT_NE(scene, nullptr);
            scenes->AddScene(scene);
        }
    }
    void TearDown() override {
        // The inventory outlives the fixture, so its pointers to tables, data and skills are
        // cleared while those members still exist. This includes the skill manager, which is set
        // only by tests that own lucky items.
        cGlobal::sharedClass()->getInventory()->setSkillManager(nullptr);
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(nullptr);
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        host::JavaSide::reset();
        PopupTest::TearDown();
    }
    // A failed assertion leaves this helper but not its caller, which goes on to load the file and
    // check that result itself.
    template <class T>
    void write(const std::string& name, const std::vector<T>& rows) {
        ASSERT_TRUE(m_dir.write(name, datatest::ContentRoot::bytesOf(rows)));
        ZqFileUtils::ClearSearchPath();
    }
    // The rest times are absolute seconds on the device clock, and 0 means not resting. For
    // example, own(11, 60002, 0, 9, kNow + 60) gives a dice at level 9 that rests from an attack
    // for one more minute. The attack rest and the defence rest are separate fields, so a test can
    // set either one alone.
    void own(int64_t uid, int item, int grade, int enchant = 0, int64_t attackRest = 0, int64_t defenceRest = 0) {
        stRONDEL_ITEM r = datatest::zeroed<stRONDEL_ITEM>();
        r.OwnedItemUID = uid;
        r.ItemInfoUID = item;
        r.gradeType = grade;
        r.shUseDay = -1;
        r.shUseNum = -1;
        r.EnchantNum = enchant;
        r.treasureDieItemLimitTime = attackRest;
        r.treasureDefLimitTime = defenceRest;
        ASSERT_NE(cGlobal::sharedClass()->getInventory()->AddItem(&r, false), nullptr);
    }
    // These take the owned ids 1 to 3, so other items in the same test need ids outside that
    // range.
    void ownThreeCards() {
        for (int64_t uid = 1; uid <= 3; ++uid) own(uid, kCard, 3);
    }
    // The transition is run to its end before the scene id is checked, so callers find the new
    // scene current.
    void enter(SCENE id) {
        scenes->ChangeScene(id);
        testsupport::finishSceneTransition();
        ASSERT_EQ(scenes->getCurSceneID(), id);
    }
    // Null while the select scene has no stage menu, so the scene has to be entered before a map
    // can be pressed.
    CCZqUILayer* mapLayer() {
        cTreasurePveStageMenuItem* menu = select->getPveMenu();
        return menu ? menu->getBgLayer() : nullptr;
    }
    cTreasureItemSelectPopup* choice() {
        return dynamic_cast<cTreasureItemSelectPopup*>(popups->getInstantPopupByTag(cTreasureItemSelectPopup::kTag));
    }
    // Gives the dice rows in list order. A null popup gives an empty result, and items of another
    // class are skipped.
    static std::vector<cTreasureDiceListItem*> rows(cTreasureItemSelectPopup* popup) {
        std::vector<cTreasureDiceListItem*> out;
        CCZqScrollLayerEx* list = popup ? popup->getControlAsCCZqScrollLayerEx("<scroll>list") : nullptr;
        for (int i = 0; list && i < list->getItemCount(); ++i)
            if (auto* row = dynamic_cast<cTreasureDiceListItem*>(list->getItemByIndex(i))) out.push_back(row);
        return out;
    }
    // The small margin absorbs the rounding of repeated float additions, which could otherwise add
    // a tick. step(0.2f) ticks at t = 0 and 0.1 and stops near 0.2, so it runs two ticks.
    static void step(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) tick();
    }
    void ownLuckyItems() {
        std::vector<_SKILL_UID_INFO> rows;
        // Kinds -1 to 3 get the skill ids 699 to 703, and the loop further down owns them as 49 to
        // 53, so an owned id minus 50 is its kind.
        for (int kind = -1; kind <= 3; ++kind) {
            _SKILL_UID_INFO r = datatest::zeroed<_SKILL_UID_INFO>();
            r.skillUID = 700 + kind;
            r.treasureType = kind;
            rows.push_back(r);
        }
        write("Data/SkillUIDList.dat", rows);
        write("Data/SkillTypeList.dat", std::vector<_SKILL_TYPE_INFO>{{0, {0, 0, 0, 0}, 0}});
        ASSERT_TRUE(skills.LoadSkillTypeList("Data/SkillTypeList.dat"));
        ASSERT_TRUE(skills.LoadSkillUIDList("Data/SkillUIDList.dat"));
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        inventory->setSkillManager(&skills);
        for (int kind = -1; kind <= 3; ++kind) {
            OWNED_SKILL_INFO owned{};
            owned.ownedSkillUID = 50 + kind;
            owned.SkillUID = 700 + kind;
            ASSERT_NE(inventory->AddSkillItem(&owned), nullptr);
        }
    }
    // The owned ids the lucky-item list shows, in order.
    static std::vector<int64_t> luckyRows(cTreasureItemSelectPopup* popup) {
        // Each row's button carries the owned id as its user value. Rows without that button are
        // skipped, and the popup must not be null here, unlike in rows.
        std::vector<int64_t> out;
        CCZqScrollLayerEx* list = popup->getControlAsCCZqScrollLayerEx("<scroll>list");
        for (int i = 0; list && i < list->getItemCount(); ++i)
            if (auto* row = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(i)))
                if (engine::Node* button = row->getControl("<btn>item")) out.push_back(button->getUserValue());
        return out;
    }

    // The inventory holds the addresses of these managers, so they have to stay in place for the
    // whole test.
    RondelItemManager tables;
    GlobalDataManager data;
    SkillManager skills;
    // Borrowed from cTreasureExternInfo: a write through it changes the record the screens read.
    TREASURE_LOGIN_INFO* info = nullptr;
    // The scenes are also registered with the scene manager. These pointers give tests direct
    // access, and the fixture does not delete them.
    cTreasureSelectScene* select = nullptr;
    cTreasurePvpAttackLobby* attack = nullptr;
    cTreasurePvpDefendLobby* defend = nullptr;
    cTreasureInGameScene* duel = nullptr;
};

}  // namespace treasurehub
