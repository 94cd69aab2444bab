// The lucky-item face: frame, class mark, hologram and icon by grade, the button form, sizing,
// period badges, covers and the cycling option marks, over tests/fixtures/luckyitem.
#include <cstdio>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/Account/AccountTablesFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/LuckyItem/cLuckyItemInfoSceneCover.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cOption.h"
#include "ui/Text/cStringTable.h"
#include "support/HeldRef.h"
#include "support/ScopedRestore.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Ids of the three rows that SetUp puts into the skill table: grade 1, grade 4, and grade 2 with
// the share type that marks a team skill.
constexpr int kPlain = 500, kHigh = 504, kTeam = 505;

// Only answers for a sprite that is drawing a single scene. A null sprite, or one drawing a
// multi-scene as the hologram does, gives an empty string; the hologram's name is read with
// getMultiSceneName instead.
std::string shownScene(CCZqSprite* sprite) {
    if (!sprite || sprite->aniGetDrawingType() != CCZqSprite::kDrawingTypeScene) return "";
    const char* name = sprite->getSceneName(sprite->aniGetDrawingNo());
    return name ? name : "";
}

// Gives an empty string for null and for a node that is not a layer, so a check against a layout
// name also fails when the cover is missing.
std::string layoutOf(engine::Node* node) {
    auto* layer = dynamic_cast<CCZqUILayer*>(node);
    return layer ? layer->getMultiSceneName().c_str() : "";
}

std::string textOf(engine::Node* node, const char* control) {
    auto* layer = dynamic_cast<CCZqUILayer*>(node);
    CCZqFont* font = layer ? layer->getControlAsCCZqFont(control) : nullptr;
    return font ? font->getText().c_str() : "";
}

// The owner that hears the slot's presses.
struct Presses : engine::Ref {
    void on(engine::Node* node, void*) { last = node; }
    // Stays null until a press arrives, so a handler that was never called can be told from one
    // that got the button.
    engine::Node* last = nullptr;
};

// Builds faces over three known skill rows and a small string table. The tests go through owned()
// for an item with a chosen end date, count and enchant, and through widgetOf() for its face.
class LuckyItemWidget : public accounttest::AccountTables {
protected:
    void SetUp() override {
        AccountTables::SetUp();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/luckyitem"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        // The first three texts carry a ##Time## mark that the badge replaces with a number, so
        // two days left reads "2 days". The last one is the text of a spent item and has no
        // number.
        cStringTable::sharedClass()->setEntries({{"v59_1124", "##Time## days"},
                                                 {"v59_1125", "##Time## hours"},
                                                 {"v59_1126", "##Time## minutes"},
                                                 {"tx_spent", "Spent"}});
        _SKILL_UID_INFO plain = skillRow(kPlain, 1);
        std::strcpy(plain.itemSceneName, "icon_a");
        _SKILL_UID_INFO high = skillRow(kHigh, 4);
        std::strcpy(high.itemSceneName, "icon_a");
        _SKILL_UID_INFO team = skillRow(kTeam, 2);
        // This value alone makes the face add its TEAM cover, which the cover test checks against
        // a plain item.
        team.shareType = 1;
        putSkills({plain, high, team});
    }
    void TearDown() override {
        AccountTables::TearDown();
    }
    // With the defaults the item has neither an end date nor a use count, and it is not spent. A
    // count of 0 or an end in the past would make it spent, which changes the badge and removes
    // the hologram.
    cSkillItem* owned(int64_t uid, int skill, int64_t expire = -1, int remain = -1, int enchant = 0) {
        cSkillItem* item = addLucky(uid, skill, enchant);
        item->GetSkillItem()->ExpireDate = expire;
        item->GetSkillItem()->RemainCount = remain;
        // Ties the item to its row in the table from SetUp, where the face finds the grade, the
        // icon and the share type.
        item->setSkillInfo(skills->GetSkillUIDInfo(skill));
        return item;
    }
    // Without a handler the face takes the plain "Slot" form, with one the button form. The item
    // may be null, which gives the empty frame.
    cLuckyItemInfoScene* widgetOf(cSkillItem* item, const CCZqUILayer::CommandCallback& handler = {}) {
        cLuckyItemInfoScene* w = cLuckyItemInfoScene::node();
        w->InitLuckyItemInfo(item, handler, -1);
        return w;
    }
    // Null means that the slot has no hologram layer or that the layer is empty. The face must
    // have a slot already, since the slot pointer is used without a test.
    static engine::Node* hologram(cLuckyItemInfoScene* w) {
        engine::Node* layer = w->getSlot()->getControl("<_layer>hologram");
        return layer ? layer->getChildByTag(cLuckyItemInfoScene::kTagHologram) : nullptr;
    }
    // The handler refers to the fixture's own member, so faces built with it must not report
    // presses after the test has ended.
    CCZqUILayer::CommandCallback pressHandler() { return CCZqUILayer::CommandCallback(&presses, &Presses::on); }

    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    Presses presses;
};

TEST_F(LuckyItemWidget, OwnedItemShowsFrameClassHologramAndIconByGrade) {
    cLuckyItemInfoScene* w = widgetOf(owned(9001, kHigh));
    ASSERT_NE(w->getSlot(), nullptr);
    // The grade from the skill row is the suffix of the scene name: grade 4 gives "Slot_4" here
    // and "class_4" for the mark.
    EXPECT_EQ(shownScene(w->getSlot()->getControlAsCCZqSprite("<scene>slot")), "Slot_4");
    CCZqSprite* mark = w->getSlot()->getControlAsCCZqSprite("<_scene>class");
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(shownScene(mark), "class_4");
    EXPECT_EQ(layoutOf(hologram(w)), "");  // a sprite, not a layout
    auto* holo = dynamic_cast<CCZqSprite*>(hologram(w));
    ASSERT_NE(holo, nullptr);
    EXPECT_STREQ(holo->getMultiSceneName(holo->aniGetDrawingNo()), "Slot_hologram_s");
    EXPECT_EQ(shownScene(w->getSlot()->getControlAsCCZqSprite("<_scene>item")), "icon_a");
    // A modal popup pauses the effects of every view below the scene, the lucky-item faces among them.
    engine::Node* holder = engine::Node::create();
    holder->addChild(w);
    // The call has to reach down through the face, its slot and the hologram layer to the sprite,
    // so a walk over the direct children alone would leave the hologram playing.
    cSceneBase::SetAllChildPlayEffect(holder, false, false);
    EXPECT_FALSE(holo->aniIsPlaying());
    cSceneBase::SetAllChildPlayEffect(holder, true, false);
    EXPECT_TRUE(holo->aniIsPlaying());
    w->removeFromParent();
    EXPECT_FLOAT_EQ(w->getContentSize().width, w->getSlot()->getUIRect().size.width);
    EXPECT_NE(w->getLuckyItemInfoSceneCover(), nullptr);
    EXPECT_EQ(w->getSkillUID(), kHigh);
    EXPECT_EQ(w->getOwnedSkillUID(), 9001);

    // Low grades get no hologram; sleep mode none at all; no item hides class and icon.
    EXPECT_EQ(hologram(widgetOf(owned(9002, kPlain))), nullptr);
    // Sleep mode is set before the face is built, because the build decides whether a hologram is
    // added. It is switched off again afterwards, since the option object is shared.
    g->getOption()->setSleepMode(true);
    EXPECT_EQ(hologram(widgetOf(owned(9003, kHigh))), nullptr);
    g->getOption()->setSleepMode(false);
    cLuckyItemInfoScene* empty = widgetOf(nullptr);
    // Without an item there is no grade to append, so the scene name stays at its bare prefix.
    EXPECT_EQ(shownScene(empty->getSlot()->getControlAsCCZqSprite("<scene>slot")), "Slot_");
    EXPECT_FALSE(empty->getSlot()->getControl("<_scene>class")->isVisible());
    EXPECT_FALSE(empty->getSlot()->getControl("<_scene>item")->isVisible());
}

TEST_F(LuckyItemWidget, GrowingItemTakesItsIconFromTheDictionaryRow) {
    // A dictionary row without its own file: the icon control shows the row's scene.
    _LuckyItemDictionary entry{};
    entry.id = kHigh;
    std::snprintf(entry.pictureScene, sizeof entry.pictureScene, "%s", "enhance_combine2");
    // The map key and the entry's own id are both the skill id, which is what the face is asked
    // for below.
    gDataFileMan->setLuckItemDictionary({{kHigh, entry}});
    // Both modes must give the same face, hologram included. An owned item's face differs here, as
    // it drops the hologram in sleep mode.
    for (bool sleep : {false, true}) {
        g->getOption()->setSleepMode(sleep);  // no sleep-mode test here
        cLuckyItemInfoScene* w = cLuckyItemInfoScene::node();
        w->InitGrowLuckyItemInfo(kHigh);
        ASSERT_NE(w->getSlot(), nullptr);
        EXPECT_FALSE(w->getIsButton());
        EXPECT_EQ(layoutOf(w->getSlot()), "Slot");
        EXPECT_EQ(shownScene(w->getSlot()->getControlAsCCZqSprite("<scene>slot")), "Slot_4");
        EXPECT_EQ(shownScene(w->getSlot()->getControlAsCCZqSprite("<_scene>class")), "class_4");
        auto* holo = dynamic_cast<CCZqSprite*>(hologram(w));
        ASSERT_NE(holo, nullptr) << sleep;
        EXPECT_STREQ(holo->getMultiSceneName(holo->aniGetDrawingNo()), "Slot_hologram_s");
        EXPECT_EQ(shownScene(w->getSlot()->getControlAsCCZqSprite("<_scene>item")), "enhance_combine2");
        EXPECT_NE(w->getLuckyItemInfoSceneCover(), nullptr);
        EXPECT_FLOAT_EQ(w->getContentSize().width, w->getSlot()->getUIRect().size.width);
    }
    g->getOption()->setSleepMode(false);
    // No dictionary row: the icon is hidden; no table row either: the empty frame.
    cLuckyItemInfoScene* plain = cLuckyItemInfoScene::node();
    // Skill 500 is in the skill table but not in the dictionary, so the frame still gets its grade
    // while the icon control is hidden.
    plain->InitGrowLuckyItemInfo(kPlain);
    EXPECT_EQ(shownScene(plain->getSlot()->getControlAsCCZqSprite("<scene>slot")), "Slot_1");
    EXPECT_FALSE(plain->getSlot()->getControl("<_scene>item")->isVisible());
    cLuckyItemInfoScene* unknown = cLuckyItemInfoScene::node();
    // Id 999 is in neither table, so there is no grade for the frame and the class mark is hidden
    // as well.
    unknown->InitGrowLuckyItemInfo(999);
    EXPECT_EQ(shownScene(unknown->getSlot()->getControlAsCCZqSprite("<scene>slot")), "Slot_");
    EXPECT_FALSE(unknown->getSlot()->getControl("<_scene>class")->isVisible());
}

TEST_F(LuckyItemWidget, ButtonFormCarriesTheOwnedUidAndReportsPresses) {
    cSkillItem* item = owned(9010, kPlain);
    cLuckyItemInfoScene* w = widgetOf(item, pressHandler());
    EXPECT_TRUE(w->getIsButton());
    EXPECT_EQ(layoutOf(w->getSlot()), "Slot_Btn");
    engine::Node* button = w->getSlotButton();
    ASSERT_EQ(button, w->getSlot()->getControl("<btn>slot"));
    // The button's user data holds the owned uid itself, cast to pointer size, and not an address.
    // It has to be cast back to an integer and must never be dereferenced.
    EXPECT_EQ(reinterpret_cast<intptr_t>(button->getUserData()), 9010);
    // The command is called directly, in place of a touch, and must pass the same button node on
    // to the handler.
    w->onSlotCommand(button, nullptr);
    EXPECT_EQ(presses.last, button);
    // The widget holds the item while it shows it.
    EXPECT_EQ(w->getItem(), item);
    // One reference belongs to whoever owned the item before and one to the face. The check is for
    // at least two because others may hold it too.
    EXPECT_GE(item->getReferenceCount(), 2u);
}

TEST_F(LuckyItemWidget, UpdateSizeStretchesOrCentresKeepingTheAspect) {
    cLuckyItemInfoScene* none = cLuckyItemInfoScene::node();
    // This face was never given an item or a slot, so there is no size to scale from and the scale
    // must stay at 1.
    none->UpdateSize(engine::Size(100, 50), true);
    EXPECT_FLOAT_EQ(none->getScaleX(), 1.0f);

    cLuckyItemInfoScene* w = widgetOf(owned(9020, kPlain));
    ASSERT_FLOAT_EQ(w->getContentSize().width, 50.0f);
    // Keeping the aspect takes the smaller of the two ratios: 100/50 is 2 and 50/50 is 1, so the
    // scale is 1. The face is then 50 wide in a space of 100, and half of the spare 50 becomes the
    // x position of 25.
    w->UpdateSize(engine::Size(100, 50), true);
    EXPECT_FLOAT_EQ(w->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(w->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(w->getPositionX(), 25.0f);
    EXPECT_FLOAT_EQ(w->getPositionY(), 0.0f);
    // Without the aspect each axis scales alone: 100/50 gives 2 and 25/50 gives 0.5. Both start
    // from the unscaled 50 by 50 size, not from the result of the call before.
    w->UpdateSize(engine::Size(100, 25), false);
    EXPECT_FLOAT_EQ(w->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(w->getScaleY(), 0.5f);
}

TEST_F(LuckyItemWidget, PeriodBadgesByTimeLeftAndSpentItems) {
    struct Case {
        int64_t left;
        const char* text;
    };
    // The largest unit that fits is shown and the rest is dropped: 59 hours are 2 days and 11
    // hours, shown as "2 days", and 5 hours and 10 seconds become "5 hours". Less than a minute
    // still shows as 1, never as 0.
    const Case cases[] = {{30, "1 minutes"}, {59 * 3600, "2 days"}, {5 * 3600 + 10, "5 hours"}, {600, "10 minutes"}};
    int64_t uid = 9100;
    for (const Case& c : cases) {
        // The uid is raised before use, so every case gets an item of its own.
        cLuckyItemInfoScene* w = widgetOf(owned(++uid, kHigh, now + c.left));
        engine::Node* badge = w->GetFrontLayer()->getChildByTag(cLuckyItemInfoScene::kTagPeriod);
        EXPECT_EQ(layoutOf(badge), "limited_1") << c.left;
        EXPECT_EQ(textOf(badge, "<_text>limited"), c.text) << c.left;
        // A running period leaves the hologram in place; only a spent item loses it, as the last
        // loop shows.
        EXPECT_NE(hologram(w), nullptr);
    }
    // A non-period item gets no badge.
    EXPECT_EQ(widgetOf(owned(++uid, kHigh, 0))->GetFrontLayer()->getChildByTag(cLuckyItemInfoScene::kTagPeriod),
              nullptr);
    // Count 0 and a past end are spent: the spent badge with its key's text, burning, no hologram.
    for (cSkillItem* spent : {owned(++uid, kHigh, -1, 0), owned(++uid, kHigh, now - 5)}) {
        cLuckyItemInfoScene* w = widgetOf(spent);
        engine::Node* badge = w->GetFrontLayer()->getChildByTag(cLuckyItemInfoScene::kTagPeriod);
        EXPECT_EQ(layoutOf(badge), "limited_2");
        EXPECT_EQ(badge->getLocalZOrder(), 10);
        // The spent text replaces the time altogether, whether the item ran out by count or by
        // date.
        EXPECT_EQ(textOf(badge, "<_text>limited"), "Spent");
        EXPECT_NE(w->GetFrontLayer()->getChildByTag(cLuckyItemInfoScene::kTagBurning), nullptr);
        EXPECT_EQ(hologram(w), nullptr);
    }
}

TEST_F(LuckyItemWidget, CatalogueViewShowsOnlyThePeriodKind) {
    // Types 2 and 4 share one layout, while 3 and 1 have their own.
    const std::pair<char, const char*> cases[] = {{2, "limited_6"}, {4, "limited_6"}, {3, "limited_5"}, {1, "limited_4"}};
    for (const auto& [type, layout] : cases) {
        cLuckyItemInfoScene* w = cLuckyItemInfoScene::node();
        w->InitLuckyItemInfo(kPlain, CCZqUILayer::CommandCallback(), false, false);
        // The end date, the count of 3 and the use time of 3600 are all filled in, yet the last
        // argument is false, so only the layout for the type may appear and no count badge.
        w->InitExpiredTime(now + 7200, 3, 3600, type, false);
        engine::Node* front = w->GetFrontLayer();
        // The type is a char, so it is cast to int to appear as a number in a failure message.
        EXPECT_EQ(layoutOf(front->getChildByTag(cLuckyItemInfoScene::kTagPeriod)), layout) << int(type);
        EXPECT_EQ(front->getChildByTag(cLuckyItemInfoScene::kTagCount), nullptr);
    }
    // An id form shows its use time and count when asked.
    cLuckyItemInfoScene* w = cLuckyItemInfoScene::node();
    w->InitLuckyItemInfo(kPlain, CCZqUILayer::CommandCallback(), true, false);
    // The end date is two hours away while the use time is two days. The expected "2 days"
    // therefore proves that the badge reads the use time and not the time left until the end.
    w->InitExpiredTime(now + 7200, 3, 2 * 86400, 4, true);
    EXPECT_EQ(textOf(w->GetFrontLayer()->getChildByTag(cLuckyItemInfoScene::kTagPeriod), "<_text>limited"), "2 days");
    EXPECT_EQ(layoutOf(w->GetFrontLayer()->getChildByTag(cLuckyItemInfoScene::kTagCount)), "limited_3");
}

TEST_F(LuckyItemWidget, LockLevelTeamAndEnhanceCovers) {
    cLuckyItemInfoScene* w = widgetOf(owned(9200, kPlain));
    cLuckyItemInfoSceneCover* cover = w->getLuckyItemInfoSceneCover();
    // A lock value of 3 draws the cover with tag 8, and -1 stands for unlocked and takes it away
    // again.
    w->SetLock(3);
    EXPECT_EQ(layoutOf(cover->getChildByTag(8)), "Slot_lock_re");
    EXPECT_EQ(w->getLock(), 3);
    w->SetLock(-1);
    EXPECT_EQ(cover->getChildByTag(8), nullptr);
    EXPECT_EQ(w->getLock(), -1);

    w->SetItemLevel(2);
    engine::Node* level = cover->getChildByTag(2);
    testsupport::HeldRef held(level);  // no replacement can take its address
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(shownScene(dynamic_cast<CCZqUILayer*>(level)->getControlAsCCZqSprite("<scene>level")), "level2");
    // Level 0 is not drawn and doesn't clear the cover either: the node for level 2 has to remain
    // the very same one.
    w->SetItemLevel(0);
    EXPECT_EQ(cover->getChildByTag(2), level);
    // Enhance mode off changes nothing; on, it draws the level and, with a handler, the slot's close button.
    auto closeButtons = [w] {
        // Counts the direct children of the front layer by layout name, because the close button
        // is checked here by its look and not by a tag.
        int n = 0;
        for (engine::Node* child : w->GetFrontLayer()->getChildren())
            if (layoutOf(child) == "Slot_close") ++n;
        return n;
    };
    // The level 5 and the handler passed here must both be ignored. A redraw would show up as a
    // different node under tag 2.
    w->SetEnhanceMode(false, 5, pressHandler());
    EXPECT_EQ(cover->getChildByTag(2), level);
    EXPECT_EQ(closeButtons(), 0);
    w->SetEnhanceMode(true, 4, pressHandler());
    // Drawing a level replaces the old cover with a new node, so the pointer must differ, and the
    // scene then names level 4.
    EXPECT_NE(cover->getChildByTag(2), level);
    EXPECT_EQ(shownScene(dynamic_cast<CCZqUILayer*>(cover->getChildByTag(2))->getControlAsCCZqSprite("<scene>level")), "level4");
    EXPECT_EQ(closeButtons(), 1);

    w->SetNewItem(true);
    EXPECT_EQ(layoutOf(cover->getChildByTag(7)), "NEW");
    // A team skill gets its TEAM cover from the build itself.
    EXPECT_EQ(layoutOf(widgetOf(owned(9201, kTeam))->getLuckyItemInfoSceneCover()->getChildByTag(1)), "TEAM");
    // The plain item's cover is the counterpart: its row has no share type set here, so nothing
    // may sit under the TEAM tag.
    EXPECT_EQ(cover->getChildByTag(1), nullptr);

    w->SetSelect(static_cast<int64_t>(9200));
    EXPECT_NE(cover->getChildByTag(cLuckyItemInfoSceneCover::kTagHighlightSprite), nullptr);
    // Selecting by another item's uid is how a face loses its highlight, so one uid can be passed
    // to many faces and only the owner of it lights up.
    w->SetSelect(static_cast<int64_t>(1));
    EXPECT_EQ(cover->getChildByTag(cLuckyItemInfoSceneCover::kTagHighlightSprite), nullptr);
    w->SetEnhanceSelectedType(1);
    EXPECT_EQ(layoutOf(cover->getChildByTag(cLuckyItemInfoSceneCover::kTagHighlightLayer)), "equip_slot2");
}

TEST_F(LuckyItemWidget, OptionMarksPlayInTurnAndStartAgain) {
    // Grade 4 with an enchant: CLASS (order 0) then ENCHANT (order 2).
    cLuckyItemInfoScene* w = widgetOf(owned(9300, kHigh, -1, -1, 1));
    cLuckyItemInfoSceneCover* cover = w->getLuckyItemInfoSceneCover();
    // The option layer is not there until it is asked for. It then collects the marks that apply
    // to this item, starts with the first and hides the others.
    cover->addLuckyItemCover(LUCKYITEM_COVER_OPTION, CCZqUILayer::CommandCallback());
    engine::Node* options = cover->getChildByTag(3);
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->getChildrenCount(), 2u) << "two marks";
    // Each mark is tagged with its order number, not with its position among the children, so the
    // second of the two marks has tag 2 and tag 1 is free.
    auto* classMark = dynamic_cast<CCZqSprite*>(options->getChildByTag(0));
    auto* enchantMark = dynamic_cast<CCZqSprite*>(options->getChildByTag(2));
    ASSERT_TRUE(classMark && enchantMark);
    EXPECT_TRUE(classMark->isVisible());
    EXPECT_FALSE(enchantMark->isVisible());
    // Called by hand in place of the end of the mark's animation. It hides the mark it is given
    // and shows the next one; from the last mark it goes back to the first, as the second call
    // shows.
    cover->nextOptionCoverAction(classMark);
    EXPECT_FALSE(classMark->isVisible());
    EXPECT_TRUE(enchantMark->isVisible());
    cover->nextOptionCoverAction(enchantMark);
    EXPECT_TRUE(classMark->isVisible());
    EXPECT_FALSE(enchantMark->isVisible());

    // One mark only replays itself.
    cLuckyItemInfoSceneCover* single = widgetOf(owned(9301, kPlain, -1, -1, 2))->getLuckyItemInfoSceneCover();
    single->addLuckyItemCover(LUCKYITEM_COVER_OPTION, CCZqUILayer::CommandCallback());
    // A grade 1 item with an enchant has no class mark, so the enchant mark is alone, still under
    // its order number 2.
    auto* only = dynamic_cast<CCZqSprite*>(single->getChildByTag(3)->getChildByTag(2));
    ASSERT_NE(only, nullptr);
    single->nextOptionCoverAction(only);
    // With one mark, the next is the mark itself. It must end up visible, so hiding the current
    // mark may not be the last step.
    EXPECT_TRUE(only->isVisible());
    // No entries: no option layer.
    cLuckyItemInfoSceneCover* bare = widgetOf(owned(9302, kPlain))->getLuckyItemInfoSceneCover();
    bare->addLuckyItemCover(LUCKYITEM_COVER_OPTION, CCZqUILayer::CommandCallback());
    // Grade 1 without an enchant yields no marks, and the layer is left out entirely, so code that
    // looks for tag 3 must expect null.
    EXPECT_EQ(bare->getChildByTag(3), nullptr);
}

}  // namespace
