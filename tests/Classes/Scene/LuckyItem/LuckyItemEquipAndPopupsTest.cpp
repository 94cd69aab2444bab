// The equip tab's slot bars of a private-set card and the confirmation for an exclusive item,
// the get popup's texts, buy-again and share post, and the item tooltip's layout and arrow
// (tests/Classes/Scene/LuckyItem/LuckyItemSceneFixture.h).
#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"

#include <cstring>

#include "Classes/Scene/Chat/ChatLayouts.h"
#include "support/TempDir.h"

#include "ui/CCZqSprite.h"
#include "screens/LuckyItem/cLuckyItemInfoPopup.h"
#include "screens/LuckyItem/cLuckyItemPrivateSetPopup.h"
#include "model/Account/SocialRecords.h"
#include "screens/Common/cMessageBox.h"

namespace {

using namespace luckyscenetest;

// Skill uid of the exclusive item. SetUp() makes it the manager skill of the first private row,
// and the dictionary text for it shows up as "n704" in the unequip question.
constexpr int kPrivate = 704;
constexpr int kCardKind = 7;
// Grades count from 0 here while the scene names count from 1, so a card of grade 4 is drawn with
// "cardinfo_5_job" and "cardframe_5".
constexpr int kCardGrade = 4;

// Scene in which the player wears a card of a private kind with two private rows. That makes bars
// 0 and 1 the private slots and leaves bars 2 and 3 ordinary.
class LuckyItemPrivateCard : public LuckyItemScene {
protected:
    // The base SetUp() has to run first, since the rows and the card are put into what it
    // prepares. Tests call showLucky() themselves, after adding their items.
    void SetUp() override {
        LuckyItemScene::SetUp();
        putCardKinds({{kCardKind, kCardGrade, cLuckyItemManager::kPrivateProperty}});
        _SKILL_UID_INFO plain = skillRow(kPlain, 1, 0, 11);
        plain.MaxEnchantNum = 10;
        // The third argument ties a skill to a private row: 7 for kPrivate and 750, 8 for 751,
        // matching the first argument of the two privateRow() calls below.
        putSkills({plain, skillRow(kOther, 2, 0, 21), skillRow(kPrivate, 1, 7, 12), skillRow(750, 1, 7, 12),
                   skillRow(751, 1, 8, 22)});
        PRIVATE_CLASS_FILE_INFO first = privateRow(7, 1, kCard, kCardGrade, 750), second = privateRow(8, 1, kCard, kCardGrade, 751);
        // The first row's manager skill differs from the 750 the row was made with, so 704 is the
        // item that belongs to slot 0. The second row uses 751 for both.
        first.iManangerSkillUID = kPrivate;
        second.iManangerSkillUID = 751;
        putPrivateSkills({first, second});
        putDictionary({kPlain, kOther, kPrivate, 750, 751});
        // Uid 9000 is dropped before it is added again, so the card found under it has kCardGrade
        // and not the grade of an earlier entry.
        inv->DelItem(9000);
        addCard(9000, kCard, kCardGrade);
        me()->stCharInfo.itemInfoUID = kCard;
        me()->stCharInfo.gradeType = kCardGrade;
    }
    // Looks only at direct children of the scene and returns the first message box, or null if
    // there is none. Boxes opened as instant popups are looked up by tag instead. Needs
    // showLucky() to have run, because it goes through lucky.
    cMessageBox* shownBox() const {
        for (engine::Node* child : lucky->getChildren())
            if (auto* box = dynamic_cast<cMessageBox*>(child)) return box;
        return nullptr;
    }
};

// Presses the same button on both sorts of bar: 0 and 1 must open the set popup, while 2 must open
// none and show a box only once the player owns a lucky item.
TEST_F(LuckyItemPrivateCard, PrivateSlotBarsOpenThePrivateSetPopupAndOthersNameAnEmptySlot) {
    // The card's name, which the set popup's item name is made of.
    _ITEM_INFO named = itemRow(kCard, 2, 7);
    // Copies at most one byte less than the field holds, so its last byte stays as itemRow() left
    // it.
    std::strncpy(named.itemNameIndex, "pc_name", sizeof named.itemNameIndex - 1);
    putItems({named});
    // gStrTable is global; the guard puts the former pointer back when the test ends, also when an
    // ASSERT leaves it early.
    testsupport::ScopedRestore<cStringTable*> table{gStrTable};
    gStrTable = cStringTable::sharedClass();
    cStringTable::sharedClass()->setText("pc_name", "Hero");
    // The popup replaces ##Prcard## with the card's name, so "##Prcard## set" and "Hero" give the
    // expected "Hero set".
    cStringTable::sharedClass()->setText("v61_1108", "##Prcard## set");
    showLucky();
    cLuckyItemEquipLayer* equip = lucky->getLuckyItemEquipLayer();
    const char* bars[] = {"luckyitem_bar_job", "luckyitem_bar_job", "luckyitem_bar_empty", "luckyitem_bar_empty"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(equip->getSlotBar(i), nullptr) << i;
        EXPECT_STREQ(equip->getSlotBar(i)->getMultiSceneName().c_str(), bars[i]) << i;
    }
    for (int slot : {0, 1}) {
        ASSERT_TRUE(equip->getSlotBar(slot)->sendCommand("<btn>equip_slot"));
        auto* set = dynamic_cast<cLuckyItemPrivateSetPopup*>(popups()->getInstantPopupByTag(cLuckyItemEquipLayer::kPrivateSetPopupTag));
        ASSERT_NE(set, nullptr) << slot;
        EXPECT_EQ(set->getSlot(), slot);
        ASSERT_NE(set->getControlAsCCZqFont("<text>itemname"), nullptr);
        EXPECT_EQ(std::string(set->getControlAsCCZqFont("<text>itemname")->getText().c_str()), "Hero set")
            << "the card's set";
        EXPECT_EQ(set->getGrade(), kCardGrade);
        // Without this the second pass could find the popup of slot 0 under the same tag, and the
        // null check after the loop would fail.
        popups()->removeInstantPopupByTag(cLuckyItemEquipLayer::kPrivateSetPopupTag);
    }
    ASSERT_TRUE(equip->getSlotBar(2)->sendCommand("<btn>equip_slot"));
    EXPECT_EQ(shownBox(), nullptr) << "no box while the player owns no lucky item";
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemEquipLayer::kPrivateSetPopupTag), nullptr);
    // Owning one item is the only change between the two presses of bar 2, so the box is due to
    // it. Item 830 itself is not worn.
    addLucky(830, kOther);
    ASSERT_TRUE(equip->getSlotBar(2)->sendCommand("<btn>equip_slot"));
    ASSERT_NE(shownBox(), nullptr);
    EXPECT_EQ(shownBox()->getBodyText(), "nothing there");
}

// Covers equipping an ordinary item while an exclusive one sits in slot 0: the equip request goes
// out at once, the unequip request only after a yes.
TEST_F(LuckyItemPrivateCard, AnExclusiveItemAsksBeforeItGoesAndTheEquipIsStillSent) {
    addLucky(840, kPrivate);
    addLucky(841, kPlain);
    me()->skillSlotinfo[0] = record(840, kPrivate);
    showLucky();
    cLuckyItemEquipLayer* equip = lucky->getLuckyItemEquipLayer();
    equip->EquipLuckyItem(2, 841);
    EXPECT_EQ(equipRequests(), (std::vector<std::pair<int32_t, int64_t>>{{2, 841}})) << "the unequip waits for the answer";
    auto* box = dynamic_cast<cMessageBox*>(popups()->getInstantPopupByTag(cLuckyItemEquipLayer::kUnEquipConfirmTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBodyText(), "take off n704?");
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    // equipRequests() lists every request so far, so the first pair is still there. A uid of -1
    // asks for the slot to be emptied.
    EXPECT_EQ(equipRequests(), (std::vector<std::pair<int32_t, int64_t>>{{2, 841}, {0, -1}}));
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemEquipLayer::kUnEquipConfirmTag), nullptr);
}

// Runs both ways of equipping through ShowSelectPopup(): with true it sends a request directly,
// with false it waits until a bar is touched.
TEST_F(LuckyItemPrivateCard, SelectingPutsAnItemIntoAFreeOrItsPrivateSlotOrWaitsForATouchedSlot) {
    addLucky(850, kPlain);
    addLucky(851, kPrivate);
    addLucky(852, kOther);
    showLucky();
    cLuckyItemEquipLayer* equip = lucky->getLuckyItemEquipLayer();
    // Automatic: the first free slot, or the slot the private set gives the item.
    me()->skillSlotinfo[0] = record(852, kOther);
    lucky->ShowSelectPopup(850, true);
    lucky->ShowSelectPopup(851, true);
    EXPECT_EQ(equipRequests(), (std::vector<std::pair<int32_t, int64_t>>{{1, 850}, {0, 851}}));

    // Chosen by hand: a list row picks the item, slot-select mode plays the bar effects, and the
    // touched bar takes the item.
    engine::Node* row = engine::Node::create();
    // The list row carries the item uid itself in its user data pointer. The value 850 is an
    // integer cast to a pointer and must never be dereferenced.
    row->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(850)));
    equip->OnCommandList(row, const_cast<char*>("<btn>slot"));
    EXPECT_EQ(equip->getSelectedUID(), 850);
    EXPECT_NE(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kEquipInfoPopupTag), nullptr);
    lucky->ShowSelectPopup(850, false);
    EXPECT_TRUE(equip->getEquipSkillItemSelect());
    // This layer is read again after the touch. The effect child must still exist then, since it
    // is expected to be hidden, not removed.
    engine::Node* effects = equip->getSlotBar(3)->getControl("<_layer>equip_effect");
    ASSERT_NE(effects->getChildByTag(cLuckyItemEquipLayer::kBarEffectTag), nullptr);
    EXPECT_TRUE(effects->getChildByTag(cLuckyItemEquipLayer::kBarEffectTag)->isVisible());
    // Touching the bar sends the chosen uid with that bar's index, then resets the selection to
    // -1.
    ASSERT_TRUE(equip->getSlotBar(3)->sendCommand("<btn>equip_slot"));
    EXPECT_EQ(equipRequests().back(), (std::pair<int32_t, int64_t>{3, 850}));
    EXPECT_EQ(equip->getSelectedUID(), -1);
    EXPECT_FALSE(equip->getEquipSkillItemSelect()) << "closing the info popup ends the selection";
    EXPECT_FALSE(effects->getChildByTag(cLuckyItemEquipLayer::kBarEffectTag)->isVisible());
}

TEST_F(LuckyItemPrivateCard, EquippingAPrivateSetItemPlaysTheSetEffectOnItsBar) {
    addLucky(860, kPrivate);
    showLucky();
    // The answer holds a 32-bit slot followed by a 64-bit item uid, the same pair a request
    // carries.
    deliver(4225, Body().put<int32_t>(0).put<int64_t>(860));
    CCZqUILayer* bar = lucky->getLuckyItemEquipLayer()->getSlotBar(0);
    ASSERT_NE(bar, nullptr);
    EXPECT_STREQ(bar->getMultiSceneName().c_str(), "luckyitem_bar");
    EXPECT_NE(bar->getControl("<_layer>equip_effect")->getChildByTag(cLuckyItemEquipLayer::kPrivateEffectTag), nullptr);
    // Slot 1 is a private slot too, but a uid of -1 puts no item there, so no set effect may play.
    deliver(4225, Body().put<int32_t>(1).put<int64_t>(-1));
    EXPECT_EQ(lucky->getLuckyItemEquipLayer()->getSlotBar(1)->getControl("<_layer>equip_effect")->getChildByTag(
                  cLuckyItemEquipLayer::kPrivateEffectTag),
              nullptr);
}

// Gives the name of the scene a sprite control is drawing. A null layer, a missing control, a
// sprite drawing something other than a scene and a null name all give "", so a comparison fails
// instead of crashing.
std::string shownScene(CCZqUILayer* layer, const char* control) {
    CCZqSprite* sprite = layer ? layer->getControlAsCCZqSprite(control) : nullptr;
    const char* name = sprite && sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeScene
                           ? sprite->getSceneName(sprite->aniGetDrawingNo())
                           : nullptr;
    return name ? name : "";
}

TEST_F(LuckyItemPrivateCard, CardPanelShowsTheGradeAndHidesTheSlotTextForAPrivateCard) {
    showLucky();
    CCZqUILayer* main = lucky->getLuckyItemEquipLayer()->getLuckyItemEquipMainLayer();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(shownScene(main, "<scene>Equip_Class"), "cardinfo_5_job");
    EXPECT_EQ(shownScene(main, "<scene>frame"), "cardframe_5");
    EXPECT_FALSE(main->getControl("<text>slotinfo")->isVisible());
}

// Uses the plain fixture, where the card has no private rows, so the slot text is visible and the
// class scene has no "_job" ending.
TEST_F(LuckyItemScene, CardPanelShowsTheGradeTheOpenSlotsAndTheLocks) {
    const struct {
        int grade;
        const char* classScene;
        const char* slots;
        bool lastLocked;
    } cases[] = {{1, "cardinfo_2", "1 slots open", true}, {5, "cardinfo_6", "4 slots open", false}};
    for (const auto& c : cases) {
        inv->DelItem(9000);
        addCard(9000, kCard, c.grade);
        me()->stCharInfo.gradeType = c.grade;
        showLucky();
        cLuckyItemEquipLayer* equip = lucky->getLuckyItemEquipLayer();
        CCZqUILayer* main = equip->getLuckyItemEquipMainLayer();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(shownScene(main, "<scene>Equip_Class"), c.classScene);
        EXPECT_TRUE(main->getControl("<text>slotinfo")->isVisible());
        EXPECT_EQ(std::string(main->getControlAsCCZqFont("<text>slotinfo")->getText().c_str()), c.slots);
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(equip->getSlotBar(i), nullptr);
            // Only the fourth bar may show a lock, and only for the grade 1 card; bars 0 to 2 must
            // show none in either case. Index 3 is drawn as "lock_4".
            const bool locked = i == 3 && c.lastLocked;
            EXPECT_EQ(equip->getSlotBar(i)->getControl("<_scene>lock")->isVisible(), locked) << c.grade << " " << i;
            if (locked) { EXPECT_EQ(shownScene(equip->getSlotBar(i), "<_scene>lock"), "lock_4"); }
        }
        // Leaves the scene and lets the transition finish, so the next pass enters it anew with
        // the other card grade.
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
    }
}

class LuckyItemGetPopup : public LuckyItemScene {
protected:
    // The owned record is set before the call that creates the popup's contents. Currency, mileage
    // and events must also be in place before build().
    cLuckyItemInfoPopup* build(int type, int skill, bool full, int64_t uid = 900) {
        cLuckyItemInfoPopup* popup = cLuckyItemInfoPopup::node();
        popup->setOwnedSkill(record(uid, skill));
        popup->setItemTypeAndCreatePopup(type, skill, full);
        return popup;
    }
    static std::string textOf(cLuckyItemInfoPopup* popup, const char* control) {
        CCZqFont* font = popup->getControlAsCCZqFont(control);
        return font ? font->getText().c_str() : "";
    }
    // Flushes before counting; otherwise a count of 0 could just mean that the message had not
    // arrived yet.
    int sent(int id) {
        EXPECT_TRUE(link.flushed());
        return link.count(id);
    }
};

TEST_F(LuckyItemGetPopup, InfoTextFollowsTheMileageAndTheInventory) {
    putDictionary({kPlain, kOther});
    setMaxMileage(1000);
    const struct {
        int64_t mileage;
        int skill;
        bool full;
        const char* info;
    } cases[] = {{10, kPlain, false, "other kind"}, {1000, kPlain, false, "mileage full"}, {1200, kOther, true, "mileage full, mailed"}};
    for (const auto& c : cases) {
        me()->tLuckyMileage = c.mileage;
        cLuckyItemInfoPopup* popup = build(23, c.skill, c.full);
        EXPECT_EQ(popup->getSceneName(), "ItemGet_pop2");
        EXPECT_EQ(textOf(popup, "<text>iteminfo"), c.info) << c.mileage;
        EXPECT_EQ(textOf(popup, "<_text>price"), "100");
    }
    EXPECT_EQ(textOf(build(23, kPlain, false), "<text>itemname"), "got Clover");
}

TEST_F(LuckyItemGetPopup, BuyingAgainChecksTheCurrencyAndSendsOnlyForBoxes) {
    putDictionary({kPlain});
    // The price shown by this popup is 100, so 50 gold is too little and 500 is enough.
    me()->Gold = 50;
    cLuckyItemInfoPopup* poor = build(23, kPlain, false);
    ASSERT_TRUE(poor->sendCommand("<btn>gacha"));
    EXPECT_EQ(sent(2818), 0) << "short of gold: the shop prompt instead";
    me()->Gold = 500;
    ASSERT_TRUE(build(23, kPlain, false)->sendCommand("<btn>gacha"));
    ASSERT_TRUE(build(22, kPlain, false)->sendCommand("<btn>gacha"));
    EXPECT_EQ(sent(2818), 1) << "type 22 sends nothing";
    const std::vector<char> body = link.waitFor(2818);
    ASSERT_GE(body.size(), 4u);
    int32_t store;
    // The request body begins with the 32-bit store id; memcpy reads it without relying on the
    // buffer's alignment.
    std::memcpy(&store, body.data(), 4);
    EXPECT_EQ(store, kStore);
}

TEST_F(LuckyItemGetPopup, ShareEventStaysOnlyForHighGradesAndThePostSendsItsRequests) {
    putDictionary({kPlain, kSameGroup});
    OWNED_TIMELINE_EVENT event{};
    event.eventSeq = 4242;
    event.timelineKind = cLuckyItemInfoPopup::kShareEventKind;
    event.showEventDialog = 1;
    event.rewardPaid = 1;
    event.rewardLimitPerDay = 3;
    // The event is registered before any popup is built, as each popup decides for itself whether
    // it stays active. The grade 2 item turns it off in its own popup only, and the later grade 4
    // popup still has it.
    g->AddTimeLineEvent(event);
    _SKILL_UID_INFO high = skillRow(kSameGroup, 4, 0, 12);
    putSkills({skillRow(kPlain, 2, 0, 11), high});
    EXPECT_FALSE(build(23, kPlain, false)->getTimeLineEventActive()) << "an A item switches the event off";
    cLuckyItemInfoPopup* popup = build(23, kSameGroup, false);
    EXPECT_TRUE(popup->getIsExistMoreThanSGrade());
    EXPECT_TRUE(popup->getTimeLineEventActive()) << "an S item keeps it";
    ASSERT_TRUE(popup->sendCommand("<btn>timelineBonusOn"));
    ASSERT_TRUE(popup->sendCommand("<_btn>facebookBtn"));
    EXPECT_EQ(g->getEventReq(), 4242);
    EXPECT_TRUE(g->getReqTimeLine());
    const std::vector<char> post = link.waitFor(6013);
    ASSERT_GE(post.size(), 8u);
    int64_t seq;
    // The post starts with the 64-bit event sequence, the same number getEventReq() reports.
    std::memcpy(&seq, post.data(), 8);
    EXPECT_EQ(seq, 4242);
    EXPECT_EQ(sent(6082), 1);
    EXPECT_EQ(popup->getInputCMD(), "");
}

// Checks each layout together with its arrow and chat link, then two inputs that must be refused.
// Style and skill grade change together in the cases, so they do not show which of the two picks
// the scene name.
TEST_F(LuckyItemScene, ItemTooltipPicksItsLayoutAndShowsTheSlotArrow) {
    _SKILL_UID_INFO sPlus = skillRow(kSameGroup, 5, 0, 12);
    putSkills({skillRow(kPlain, 1, 0, 11), sPlus});
    stSOCKET_INFO sockets[3] = {};
    const struct {
        int slot;
        int skill;
        int style;
        const char* file;
        const char* scene;
    } cases[] = {{2, kPlain, 0, "spr/lobby_card_character.zqspr", "pop_iteminfo"},
                 {1, kSameGroup, 1, "spr/Tooltipbox.zqspr", "pop_iteminfo_SS"}};
    // The link button hands the item to the family chat (over the lucky-item scene), whose sent
    // line carries it.
    showLucky();
    // Has to outlive the loop, because the chat popup loads its layouts from this directory.
    testsupport::TempDir layouts;
    chattest::writeChatLayouts(layouts, testsupport::fixturePath("/fonts/DejaVuSans.ttf"));
    ZqFileUtils::AddSearchPath(layouts.path().c_str());
    for (const auto& c : cases) {
        cLuckyItemToolTipPopup* tip = cLuckyItemToolTipPopup::node();
        ASSERT_TRUE(tip->InitLuckyItemToolTipPopup(c.slot, skills->GetSkillUIDInfo(c.skill), record(950, c.skill), 3, c.style,
                                                   nullptr, sockets));
        EXPECT_STREQ(tip->getFileName(), c.file);
        EXPECT_STREQ(tip->getSceneName(), c.scene);
        // Slots count from 0 and arrows from 1: for slot 2 only "<scene>arrow3" is visible.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(tip->getControl(("<scene>arrow" + std::to_string(i + 1)).c_str())->isVisible(), i == c.slot) << c.slot;
        tip->OnCommand(nullptr, const_cast<char*>("<btn>btn_chat_link"));
        cChatUiPopup* chat = cChatUiPopup::get();
        ASSERT_NE(chat, nullptr) << c.slot;
        // Drops what earlier steps sent, so that exactly one chat line is expected in each pass.
        link.peer.Received().clear();
        chat->sendChat();
        const std::vector<std::vector<char>> lines = link.bodies(netid::CS_FAM_CHAT);
        ASSERT_EQ(lines.size(), 1u) << c.slot;
        // The line is one byte for the kind of input, followed by the link record, which is why
        // the copy below starts at offset 1.
        ASSERT_GE(lines[0].size(), 1 + sizeof(stChatLinkLuckyItem));
        EXPECT_EQ(lines[0][0], cChatUiPopup::INPUT_LUCKYITEM);
        stChatLinkLuckyItem sent{};
        std::memcpy(&sent, lines[0].data() + 1, sizeof sent);
        const int item = sent.itemId, owned = sent.owned;  // copied out of the packed record
        EXPECT_EQ(item, c.skill);
        EXPECT_EQ(owned, 0);
        // Takes this pass's chat away before the next tooltip opens its own.
        chat->removeFromParent();
    }
    cLuckyItemToolTipPopup* none = cLuckyItemToolTipPopup::node();
    // Null skill info makes the init fail, as does style 2 in the next call, although its skill
    // info is valid.
    EXPECT_FALSE(none->InitLuckyItemToolTipPopup(0, nullptr, record(950, kPlain), 0, 0, nullptr, sockets));
    EXPECT_FALSE(none->InitLuckyItemToolTipPopup(0, skills->GetSkillUIDInfo(kPlain), record(950, kPlain), 0, 2, nullptr, sockets))
        << "no layout for another style";
}

}  // namespace
