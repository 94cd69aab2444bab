// Lucky-item faces and card faces that the reward and skill icon helpers put on a layer.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Classes/Util/Account/AccountTablesFixture.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "model/Account/cPlayer.h"
#include "model/cUtil.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// The store row's index differs from the skill uid it sells, so a mix-up of the two would show in
// the face's uid.
constexpr int kSkill = 610, kStore = 77, kCard = 30010;

// Records the node that a button command delivers. It derives from engine::Ref because the
// callback takes such an object as its target.
struct Presses : engine::Ref {
    void on(engine::Node* node, void*) { last = node; }
    engine::Node* last = nullptr;
};

// Gives each test a 100 x 100 layer and one lucky item row; the expected scales follow from that
// size.
class UtilSkillIcon : public accounttest::AccountTables {
protected:
    void SetUp() override {
        AccountTables::SetUp();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/luckyitem"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/jewel"));
        ZqFileUtils::ClearSearchPath();
        _SKILL_UID_INFO row = skillRow(kSkill, 3);
        // The scene name goes into the row before putSkills, which stores the record as it is at
        // that moment.
        std::strcpy(row.itemSceneName, "icon_a");
        putSkills({row});
        layer = CCZqLayer::create();
        layer->setContentSize(engine::Size(100, 100));
    }
    CCZqLayer* layer = nullptr;
    Presses presses;
};

// Covers both forms of AddSkillIcon, one given an owned item and one given a bare skill uid with a
// player. Both put the face on the layer under the tag passed in.
TEST_F(UtilSkillIcon, SkillIconsAreFacesStretchedToTheLayerAndTagged) {
    cSkillItem* item = addLucky(4401, kSkill);
    item->setSkillInfo(skills->GetSkillUIDInfo(kSkill));
    cLuckyItemInfoScene* owned = cUtil::AddSkillIcon(
        layer, item, 12, CCZqUILayer::CommandCallback(&presses, &Presses::on), false);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(layer->getChildByTag(12), owned);
    EXPECT_EQ(owned->getOwnedSkillUID(), 4401);
    EXPECT_TRUE(owned->getIsButton());
    EXPECT_FLOAT_EQ(owned->getScaleX(), 2.0f);  // the 50 x 50 slot stretched to 100 x 100
    // Calls the slot's handler directly in place of a touch; the callback must then receive the
    // slot button, not the face around it.
    owned->onSlotCommand(owned->getSlotButton(), nullptr);
    EXPECT_EQ(presses.last, owned->getSlotButton());

    cLuckyItemInfoScene* byId =
        cUtil::AddSkillIcon(layer, kSkill, 13, CCZqUILayer::CommandCallback(), true, me());
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(layer->getChildByTag(13), byId);
    EXPECT_EQ(byId->getSkillUID(), kSkill);
    ASSERT_NE(byId->GetFrontLayer(), nullptr);
    EXPECT_EQ(byId->GetFrontLayer()->getChildByTag(cLuckyItemInfoScene::kTagPrivateSet), nullptr)
        << "not a private-set item: no active-set mark";

    // Without a layer nothing is made and the result is null, even though the item is valid.
    EXPECT_EQ(cUtil::AddSkillIcon(nullptr, item, 1, CCZqUILayer::CommandCallback(), false), nullptr);
}

// The icon is asked for by store index 77 alone, with -1 in the two arguments before it. The face
// must carry skill 610, which can only come from the store row.
TEST_F(UtilSkillIcon, AStoreRowWithoutIconRowShowsTheLuckyItemFace) {
    _SKILL_STORE_INFO store = datatest::zeroed<_SKILL_STORE_INFO>();
    store.storeIndex = kStore;
    store.skillUID = kSkill;
    store.probabilityIndex = 9;
    root.putRecords("Data/SkillStoreList.dat", std::vector<_SKILL_STORE_INFO>{store});
    ASSERT_TRUE(skills->LoadSkillStoreList("Data/SkillStoreList.dat"));
    engine::Node* node = cUtil::AddIconImage(layer, -1, -1, kStore, 0, 0, false, false);
    auto* face = dynamic_cast<cLuckyItemInfoScene*>(node);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getSkillUID(), kSkill);
    // The face lies below children with the default order 0, so anything the layer draws later at
    // that order covers it.
    EXPECT_EQ(face->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(face->getScaleX(), 2.0f);  // kept square in the square layer
    EXPECT_EQ(face->getParent(), layer);
}

TEST_F(UtilSkillIcon, TheCardRendersAtItsGradeWithoutLevelAndReplacesTheLayersChildren) {
    putItems({itemRow(kCard, 2, 4)});
    // A child that is there beforehand. The count of 1 after the call shows that it was removed
    // and not just covered.
    layer->addChild(CCZqLayer::create());
    // The grade comes before the card's uid in the arguments; both are checked on the face, as two
    // swapped ints would still compile.
    cUtil::renderCardWithLayerScale(layer, 3, kCard);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* face = dynamic_cast<cCardInfoScene*>(layer->getChildByTag(1501));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getCardItemInfoUID(), kCard);
    EXPECT_EQ(face->getCardGradeType(), 3);
    EXPECT_TRUE(face->getLevelHidden());
    // An unknown card leaves the layer empty.
    cUtil::renderCardWithLayerScale(layer, 3, kCard + 1);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

}  // namespace
