// The lucky-item information popup (its bottom buttons, equip routing, sale path, chat links and
// placing beside a face) and the lucky-item sale popup (ticking, automatic selection, the one
// request and its answer) (tests/Classes/Scene/LuckyItem/LuckyItemSceneFixture.h).
#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"

#include <fstream>
#include <iterator>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Common/cAutoSelectPopup.h"
#include "screens/Deck/DeckUnEqiupItemPopup.h"
#include "screens/LuckyItem/CLuckyItemInvenExtendPopup.h"
#include "screens/LuckyItem/CLuckyItemResellPopup.h"
#include "screens/LuckyItem/cLuckyItemEquipInfoPopup.h"
#include "screens/LuckyItem/cLuckyItemEquipSelectPopup.h"
#include "screens/LuckyItem/cLuckyItemEuippedPopup.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInfoSceneCover.h"
#include "screens/LuckyItem/cLuckyItemOtherUserPopup.h"
#include "screens/LuckyItem/cLuckyItemPrivateSetGainPopup.h"
#include "screens/LuckyItem/cLuckyItemPrivateSetPopup.h"
#include "screens/LuckyItem/cLuckyItemEnchantLayer.h"
#include "screens/LuckyItem/cLuckyItemSellPopup.h"
#include "screens/LuckyItem/cLuckyItemUtil.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/SkillRecords.h"
#include "screens/Common/cMessageBox.h"
#include "model/cUtil.h"

namespace {

using namespace luckyscenetest;

// Ids of the skill rows that SetUp registers next to kPlain, which comes from the included
// fixture. The grade, price, level limit and warning that set them apart are given there: 711 is
// grade 5, 712 grade 4, 710 and 714 grade 2, the rest grade 1.
constexpr int kMixable = 710, kSPlus = 711, kGradeS = 712, kAlert = 713, kGradeA = 714, kPeriod = 715, kPrivateItem = 716;
// One kind and grade pair is used for the card-kind table, the private-set rows and the player's
// card. These have to agree, or the card does not count as owner of the set.
constexpr int kPrivateCardKind = 7, kPrivateCardGrade = 4;

// Builds one compose rule: an item of the given grade has to reach enchant level needed and turns
// into grade + 1. mixRow(4, 5) says that a grade 4 item at level 5 composes into grade 5. The
// fields not set here stay zero.
SKILL_MIX_PRICE_INFO mixRow(int grade, int needed) {
    SKILL_MIX_PRICE_INFO r{};
    r.baseSkillGrade = grade;
    r.baseSkillUpgrade = needed;
    r.resultGrade = grade + 1;
    return r;
}

// Receives the deck messages the popup sends.
class DeckInbox : public engine::Ref {
public:
    // Notes every message kind, but a slot only when the parameter is a skill-item one; a null or
    // other parameter fails the cast. The two vectors can therefore differ in length and must not
    // be matched by index.
    void take(int kind, DeckMessageParam* param) {
        kinds.push_back(kind);
        if (auto* item = dynamic_cast<DeckMessageParam_SkillItem*>(param)) slots.push_back(item->slot);
    }
    std::vector<int> kinds, slots;
};

// A popup of the family with the four arrows, for placing.
class PlacedPopup : public cLuckyItemInfoPopupBase {
public:
    // The popup is handed to the autorelease pool, so the caller must add it to a parent or retain
    // it to keep it past the current frame. The arrows_pop layout is put in place by SetUp and has
    // to exist by then.
    static PlacedPopup* make() {
        auto* popup = new PlacedPopup();
        popup->initWithMultiSceneOfFile(cLuckyItemInvenScene::kUiFile, "arrows_pop", false, kPopupOpenActionType_Default);
        popup->autorelease();
        return popup;
    }
};

// Fixture for the tests below: SetUp writes layouts, skill rows, compose rules and strings, the
// helpers open a popup under its tag and read its buttons and labels, and TearDown puts shared
// singletons back.
class LuckyItemPopups : public LuckyItemScene {
protected:
    // The plain item is a period item whose expiry rewards box 40, which holds the mixable item.
    bool givePeriodReward() {
        // The chain runs from the item kPlain through the period row's RewardStockID 40 to store
        // box 40, whose skillUID is 710. Without it the reward button of an expired item is shown
        // but disabled, as the button test checks.
        _SKILL_STORE_INFO box = store(40, 0);
        box.skillUID = kMixable;
        putStores({box});
        stPERIOD_ITEM period{};
        period.stockID = kPlain;
        period.bEnchant = 1;
        period.RewardStockID = 40;
        root.putRecords("Data/PeriodItem.dat", std::vector<stPERIOD_ITEM>{period});
        // The result tells whether the table was read, so callers assert it before they open a
        // popup that depends on the reward.
        return items->LoadPeriodItemTables("Data/PeriodItem.dat");
    }
    // Extends the fixture's skillRow with what the sale and enchant rules look at. The alert text
    // is a string-table key for a warning of the row's own; in SetUp only kAlert is given one, and
    // the others keep "-1".
    static _SKILL_UID_INFO saleRow(int id, int grade, int price, int maxEnchant = 10, const char* alert = "-1") {
        _SKILL_UID_INFO r = skillRow(id, grade);
        r.MaxEnchantNum = maxEnchant;
        r.resellPrice = price;
        // Bounded by the array's size, so a longer key would be cut and still be terminated.
        std::snprintf(r.alertNum, sizeof r.alertNum, "%s", alert);
        return r;
    }
    // The base SetUp has to run first, since root, skills and items used here belong to it.
    // Layouts and tables are written before a test opens its first popup.
    void SetUp() override {
        LuckyItemScene::SetUp();
        // guideText reads the notice back from the body text of this guide_1 layout.
        root.put("spr/lobby_bg.zqspr", file({multi("guide_1", {boundTrack(), textTrack("<text>body")}),
                                             multi("black_bg", {boundTrack()})}));
        // The layouts are gathered in one list because they all go into the same file, which is
        // written once at the end; a later put for that path with fewer layouts would lose the
        // others.
        std::vector<std::string> ui;
        addInfoPopupLayouts(ui);
        // Layout of the sale list. Controls are looked up by their full name, underscore included,
        // so "<_text>gold" here must match the tests letter for letter.
        ui.push_back(multi("lucky_item_list",
                           {track("<scroll>luckyitem", R"("kind": "script", "script": {"text": "v", "rect": [0, 140, 600, 0]}, "text": "LineItemCount=6")"),
                            textTrack("<text>cardea"), sceneTrack("<btn>add"), sceneTrack("<btn>sell"), sceneTrack("<btn>Luckyitem"),
                            sceneTrack("<btn>sort"), sceneTrack("<btn>sell_cancel"), sceneTrack("<btn>sell_luckyitem"),
                            sceneTrack("<scene>gold_back"), textTrack("<_text>gold")}));
        // Used by PlacedPopup alone: arrows 1 and 2 are expected on one side of a face and arrows
        // 3 and 4 on the other.
        ui.push_back(multi("arrows_pop", {sceneTrack("<_scene>arrow1"), sceneTrack("<_scene>arrow2"), sceneTrack("<_scene>arrow3"),
                                          sceneTrack("<_scene>arrow4")}));
        // A minimal slot for the face in the placing test, which needs something to serve as
        // anchor.
        ui.push_back(multi("face_slot", {sceneTrack("<scene>slot")}));
        ui.push_back(multi("skill_invenextend_pop", {textTrack("<text>info"), textTrack("<_text>cost"), sceneTrack("<btn>ok"),
                                                     sceneTrack("<btn>later"), sceneTrack("<btn>gotoinven"), sceneTrack("<btn>close")}));
        ui.push_back(multi("new_complte_pop_job", {layerTrack("<layer>card"), textTrack("<text>info"), sceneTrack("<btn>equip"),
                                                   sceneTrack("<btn>close")}));
        ui.push_back(multi("lucky_item_slot", {layerTrack("<layer>item"), sceneTrack("<btn>slot")}));
        root.put("spr/lobby_Luckyitem_UI.zqspr", file(ui));
        // Group 7 ties this item to the private-set rows numbered 7. It is also the number that
        // the link button carries as its user data.
        _SKILL_UID_INFO priv = saleRow(kPrivateItem, 1, 1);
        priv.privateGroupID = 7;
        // Prices differ by row so that a total or a price label shows which items were counted:
        // two kPlain give 20 and one kAlert gives 5. The two high grades stop at enchant level 5,
        // the others at 10.
        putSkills({saleRow(kPlain, 1, 10), saleRow(kMixable, 2, 20), saleRow(kSPlus, 5, 50, 5), saleRow(kGradeS, 4, 40, 5),
                   saleRow(kAlert, 1, 5, 10, "v99_0001"), saleRow(kGradeA, 2, 7), saleRow(kPeriod, 1, 3), priv});
        putDictionary({kPlain, kMixable, kSPlus, kGradeS, kAlert, kGradeA, kPeriod, kPrivateItem});
        // Compose rules exist for grades 2, 4 and 5 only. Grade 1 items thus have no mix button at
        // any level, while kMixable (grade 2) gets it from level 3.
        root.putRecords("Data/MixPrice.dat", std::vector<SKILL_MIX_PRICE_INFO>{mixRow(2, 3), mixRow(4, 5), mixRow(5, 5)});
        ASSERT_TRUE(skills->LoadMixPrice("Data/MixPrice.dat"));
        // Only the strings the tests compare are defined. The name key of 710 has a text and so
        // reads "Mixer", whereas other items show their key, such as "n713". The warning key
        // v99_0001 is left out as well, so its box shows the key itself.
        cStringTable::sharedClass()->setEntries({{"v60_1007", "at most ##LuckyItemSaleMax##"}, {"v61_1157", "auto stops at ##COUNT##"},
                                                 {"s3913", "total %s"}, {"s3914", "got %s"}, {"v70_0334", "no sub ability"},
                                                 {"skilltype_11", "plus ##skillvalue##"}, {"s2709", "equipped: no sale"},
                                                 {"s2605", "sell %s?"}, {"n710", "Mixer"}, {"k_kind", "a ring"},
                                                 {"k_how", "from the shop"}, {"v61_1046", "equip it"},
                                                 {"s2915", "%d to %d places"}});
        // This information lives in a process-wide singleton and one test replaces it, so the
        // value found at the start is kept for TearDown.
        treasure = cTreasureExternInfo::sharedClass()->getTreasureDefItemInfo();
    }
    // These values outlive a test, so a lowered sale limit or a ticked option would leak into the
    // next one. They are reset before the base TearDown, while inv can still be used.
    void TearDown() override {
        cTreasureExternInfo::sharedClass()->setTreasureDefItemInfo(treasure);
        cGlobal::sharedClass()->setMaxResellLuckyItem(50);
        for (int c = 0; c < 8; ++c) inv->setSelectOptionFlag(c, 0);
        LuckyItemScene::TearDown();
    }
    // Returns null, with nothing opened, when the popup refuses the item. The tests pass type 1
    // for an equipped item, 0 for a loose one, and 3 together with a deck type and number for an
    // item picked for a deck.
    cLuckyItemEquipInfoPopup* info(int64_t uid, int type = 0, int deckType = -1, int deckNum = -1) {
        cLuckyItemEquipInfoPopup* popup = cLuckyItemEquipInfoPopup::node();
        if (!popup->InitLuckyItemPopup(type, uid, deckType, deckNum)) return nullptr;
        popups()->instantPopupCurSceneAddChild(popup, cLuckyItemEquipInfoPopup::kTag, true);
        return popup;
    }
    // Lists the visible buttons in the fixed order of the array below, not in the order of the
    // layout. Expected lists must be written in that same order or the vectors will not compare
    // equal.
    static std::vector<std::string> shownButtons(CCZqUILayer* popup) {
        std::vector<std::string> out;
        // A control the layout does not have counts as hidden.
        for (const char* b : {"<btn>ok", "<btn>ok2", "<btn>cancel", "<btn>cancel2", "<btn>mix2", "<btn>enchant2", "<btn>enditem",
                              "<btn>change"})
            if (engine::Node* n = popup->getControl(b); n && n->isVisible()) out.push_back(b);
        return out;
    }
    // False for a missing button as well as for a disabled one, so a false result alone does not
    // prove that the button is there.
    static bool enabled(CCZqUILayer* popup, const char* name) {
        auto* button = popup->getControlAsCCZqMenuItemSprite(name);
        return button && button->isEnabled();
    }
    // Accepts a null layer and a missing control and answers "(none)", so a popup that did not
    // open shows up as a failed comparison instead of a crash.
    static std::string label(CCZqUILayer* layer, const char* name) {
        CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        return font ? font->getText().c_str() : "(none)";
    }
    // The notice is found by its tag among the open popups. With none open the cast yields null
    // and label turns that into "(none)".
    std::string guideText() { return label(dynamic_cast<CCZqUILayer*>(popups()->getInstantPopupByTag(cUtil::kGuideNoticeTag)), "<text>body"); }
    // Looks for a message box that hangs directly on the lucky-item scene and returns the first
    // one. Boxes opened through the popup manager are looked up by tag instead.
    cMessageBox* sceneBox() const {
        for (engine::Node* child : lucky->getChildren())
            if (auto* box = dynamic_cast<cMessageBox*>(child)) return box;
        return nullptr;
    }
    std::vector<std::vector<char>> sent(int id) { return link.bodies(id); }
    static std::vector<char> saleBody(const std::vector<int64_t>& uids) { return popuptest::PeerLink::countedUids(uids); }
    // Call it after the items are added and the lucky-item screen is shown, as the tests do, so
    // that the list has its rows when they are checked.
    cLuckyItemSellPopup* sale() {
        cLuckyItemSellPopup* popup = cLuckyItemSellPopup::node();
        popups()->instantPopupCurSceneAddChild(popup, cLuckyItemSellPopup::kTag, true);
        return popup;
    }
    TreasureDefItem_Game treasure{};
};

// Runs seven item states through the popup. Two rules cross: equipped or not decides between the
// cancel and ok buttons, and level against compose rule and level limit decides what stands beside
// them. An expired item shows only the reward button.
TEST_F(LuckyItemPopups, TheBottomButtonsFollowTheItemsState) {
    // Worked rows: 901 is grade 2 at level 3, exactly what mixRow(2, 3) asks, so it can be mixed.
    // 904 and 905 differ by one level, 4 against 5, and flip from enchant to mix. 906 sits at its
    // limit of 10 with no compose rule for grade 1, so cancel stands alone.
    const struct {
        int64_t uid;
        int skill;
        int enchant;
        bool equipped;
        bool expired;
        std::vector<std::string> shown;
    } cases[] = {
        {901, kMixable, 3, true, false, {"<btn>cancel2", "<btn>mix2"}},
        {902, kPlain, 0, false, false, {"<btn>ok2", "<btn>enchant2"}},
        {903, kPlain, 10, false, true, {"<btn>enditem"}},
        {904, kGradeS, 4, false, false, {"<btn>ok2", "<btn>enchant2"}},  // the compose row needs level 5
        {905, kGradeS, 5, false, false, {"<btn>ok2", "<btn>mix2"}},
        {906, kPlain, 10, true, false, {"<btn>cancel"}},
        // S+ never shows the mix buttons; it composes again through "change".
        {907, kSPlus, 5, false, false, {"<btn>ok", "<btn>change"}},
    };
    showLucky();
    for (const auto& c : cases) {
        cSkillItem* item = addLucky(c.uid, c.skill, c.enchant);
        // An expiry of 1 lies far in the past. It has to be set before the popup is built, which
        // chooses its buttons from the item's state.
        if (c.expired) item->GetSkillItem()->ExpireDate = 1;
        // Slot 0 is rewritten in every round, so the item equipped in an earlier case does not
        // stay in it. 902 follows an equipped 901 and needs the slot emptied.
        me()->skillSlotinfo[0] = c.equipped ? record(c.uid, c.skill, c.enchant) : record(0, 0);
        cLuckyItemEquipInfoPopup* popup = info(c.uid, c.equipped ? 1 : 0);
        ASSERT_NE(popup, nullptr) << c.uid;
        EXPECT_EQ(shownButtons(popup), c.shown) << c.uid;
        // No period table is loaded in this test, so the button appears but cannot be pressed. The
        // reward test further down loads one and finds it enabled.
        if (c.expired) { EXPECT_FALSE(enabled(popup, "<btn>enditem")) << "no period reward"; }
        EXPECT_EQ(label(popup, "<_text>itemname"), c.skill == kMixable ? "Mixer" : "n" + std::to_string(c.skill));
        // Each round opens its popup under the same tag, so the old one has to go before the next
        // lookup or press.
        popups()->removeInstantPopupByTag(cLuckyItemEquipInfoPopup::kTag);
    }
    EXPECT_EQ(info(950, 0), nullptr) << "an item not owned builds nothing";
}

// The same ok button has two outcomes. On a plain open it sends the equip request itself; opened
// for a deck (type 3) it only posts a message with the slot to its listener and closes.
TEST_F(LuckyItemPopups, OkEquipsAPrivateSetItemIntoItsPrivateSlotAndADeckPopupAsksTheDeck) {
    putCardKinds({{kPrivateCardKind, kPrivateCardGrade, cLuckyItemManager::kPrivateProperty}});
    // The order of the rows matters: group 8 comes first and group 7 second, so an item of group 7
    // belongs in slot 1 even with slot 0 free. In the set popup test row 7 stands alone, and the
    // same item goes to slot 0.
    putPrivateSkills({privateRow(8, 1, kCard, kPrivateCardGrade, kPlain), privateRow(7, 1, kCard, kPrivateCardGrade, kPlain)});
    // Card 9000 is replaced by one of the private grade, and the player's gradeType is set to
    // match, so that the private set applies to the card in use.
    inv->DelItem(9000);
    addCard(9000, kCard, kPrivateCardGrade);
    me()->stCharInfo.gradeType = kPrivateCardGrade;
    addLucky(920, kPrivateItem);
    showLucky();
    cLuckyItemEquipInfoPopup* popup = info(920, 0);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->sendCommand("<btn>ok"));
    EXPECT_EQ(equipRequests(), (std::vector<std::pair<int32_t, int64_t>>{{1, 920}})) << "slot 0 was free";

    // The popup is given deck type 0 and number 10, so a deck with just these values must be in
    // the inventory first.
    stDECK_INFO deck{};
    deck.DeckType = 0;
    deck.DeckNum = 10;
    inv->addDeckInfo(deck);
    cLuckyItemEquipInfoPopup* deckPopup = info(920, 3, 0, 10);
    ASSERT_NE(deckPopup, nullptr);
    // Created with new and not autoreleased, so the test holds the one reference. It has to
    // outlive both popups that call it and is released at the very end.
    DeckInbox* inbox = new DeckInbox();
    deckPopup->setDeckMessageProc(inbox, &DeckInbox::take);
    ASSERT_TRUE(deckPopup->sendCommand("<btn>ok"));
    EXPECT_EQ(inbox->kinds, std::vector<int>{DECK_MESSAGE_EQUIP_SKILL_ITEM});
    // The message carries slot 1, the same private slot the direct request used above.
    EXPECT_EQ(inbox->slots, std::vector<int>{1});
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemEquipInfoPopup::kTag), nullptr);
    EXPECT_EQ(equipRequests().size(), 1u) << "a deck item is equipped by the deck screen";
    // Ok closed the former popup, so a new one is needed, with its own listener registration.
    // Closing it without a choice posts the cancel message, which lets the deck screen stop
    // waiting for an item.
    cLuckyItemEquipInfoPopup* closing = info(920, 3, 0, 10);
    ASSERT_NE(closing, nullptr);
    closing->setDeckMessageProc(inbox, &DeckInbox::take);
    ASSERT_TRUE(closing->sendCommand("<btn>close"));
    EXPECT_EQ(inbox->kinds, (std::vector<int>{DECK_MESSAGE_EQUIP_SKILL_ITEM, DECK_MESSAGE_CANCEL_EQUIP}));
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemEquipInfoPopup::kTag), nullptr);
    inbox->release();
}

// Three items take three ways out of the sale: 930 is equipped and gets a refusal, 931 lies in a
// deck and gets the unequip popup, and 932 has its own warning and is sold only after two
// confirmations.
TEST_F(LuckyItemPopups, TheSalePathRefusesEquippedAndDeckItemsAndWarnsBeforeSelling) {
    addLucky(930, kPlain);
    addLucky(931, kPlain);
    addLucky(932, kAlert);
    me()->skillSlotinfo[0] = record(930, kPlain);
    // A deck of another type than the one in use, holding 931 in its third place; belonging to it
    // is enough to stop the sale although the item is not equipped.
    stDECK_INFO dual{};
    dual.DeckType = 1;
    dual.DeckNum = 11;
    dual.OwnedSkillUID[2] = 931;
    inv->addDeckInfo(dual);
    showLucky();
    cLuckyItemEquipInfoPopup* equipped = info(930, 1);
    ASSERT_NE(equipped, nullptr);
    // The command is called directly with no sender. The cast is there because the handler takes a
    // plain char pointer while the literal is constant.
    equipped->OnCommand(nullptr, const_cast<char*>("<btn>sell"));
    ASSERT_NE(sceneBox(), nullptr);
    EXPECT_EQ(sceneBox()->getBodyText(), "equipped: no sale");
    // The refusal comes before the resell popup is opened, so that popup must not exist.
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemEquipInfoPopup::kResellPopupTag), nullptr);
    popups()->removeInstantPopupByTag(cLuckyItemEquipInfoPopup::kTag);

    cLuckyItemEquipInfoPopup* inDeck = info(931, 0);
    ASSERT_NE(inDeck, nullptr);
    // A different button name from the one pressed before; it leads into the sale check as well.
    inDeck->OnCommand(nullptr, const_cast<char*>("<btn>btn_sales"));
    EXPECT_NE(dynamic_cast<DeckUnEqiupItemPopup*>(popups()->getInstantPopupByTag(cLuckyItemEquipInfoPopup::kDeckUnEquipTag)), nullptr);
    popups()->removeInstantPopupByTag(cLuckyItemEquipInfoPopup::kTag);

    // The row's own warning asks though no event applies; yes sells the one item.
    cLuckyItemEquipInfoPopup* warned = info(932, 0);
    ASSERT_NE(warned, nullptr);
    warned->OnCommand(nullptr, const_cast<char*>("<btn>sell"));
    auto* confirm = dynamic_cast<CLuckyItemResellPopup*>(popups()->getInstantPopupByTag(CLuckyItemResellPopup::kTag));
    ASSERT_NE(confirm, nullptr);
    // Made from "sell %s?" and the item's name key, as 713 has no text of its own. The price below
    // is the 5 from its sale row.
    EXPECT_EQ(label(confirm, "<text>itemsell"), "sell n713?");
    EXPECT_EQ(label(confirm, "<text>costnum"), "5");
    ASSERT_TRUE(confirm->sendCommand("<btn>ok"));
    auto* warning = dynamic_cast<cMessageBox*>(popups()->getInstantPopupByTag(CLuckyItemResellPopup::kWarningTag));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getBodyText(), "v99_0001");
    // Pressing ok has only raised the warning. The request must wait for yes.
    EXPECT_TRUE(sent(2819).empty());
    ASSERT_TRUE(warning->sendCommand("<btn>yesBtn"));
    // Comparing the whole list checks both that one request went out and that it names 932 alone.
    EXPECT_EQ(sent(2819), std::vector<std::vector<char>>{saleBody({932})});
    EXPECT_EQ(popups()->getInstantPopupByTag(CLuckyItemResellPopup::kTag), nullptr);
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemEquipInfoPopup::kTag), nullptr);
}

// A linked item need not be owned, so the popup is built from a table row and the link's values.
// The sub ability is looked up as "skilltype_" plus its number: 11 finds "plus ##skillvalue##" and
// becomes "plus 5", while 0 and 999 find no text and fall back to the "no sub ability" string.
TEST_F(LuckyItemPopups, AChatLinkIsLookedUpAgainAndItsSubAbilityIsANumber) {
    const _SKILL_UID_INFO* row = skills->GetSkillUIDInfo(kMixable);
    ASSERT_NE(row, nullptr);
    const struct {
        int subType;
        const char* shown;
    } cases[] = {{999, "no sub ability"}, {0, "no sub ability"}, {11, "plus 5"}};
    for (const auto& c : cases) {
        cLuckyItemEquipInfoPopup* popup = cLuckyItemEquipInfoPopup::node();
        ASSERT_TRUE(popup->InitLuckyItemPopup(row, stChatLinkLuckyItem{kMixable, c.subType, 5, 0})) << c.subType;
        EXPECT_EQ(label(popup, "<_text>iteminfo2"), c.shown) << c.subType;
        EXPECT_EQ(label(popup, "<_text>itemname"), "Mixer");
    }
    // The row itself is well formed, but 799 is not in the loaded table. The popup looks the id up
    // again and refuses, and it refuses a null row even when the link names a known item.
    _SKILL_UID_INFO unknown = saleRow(799, 1, 0);
    EXPECT_FALSE(cLuckyItemEquipInfoPopup::node()->InitLuckyItemPopup(&unknown, stChatLinkLuckyItem{799, 0, 0, 0}));
    EXPECT_FALSE(cLuckyItemEquipInfoPopup::node()->InitLuckyItemPopup(nullptr, stChatLinkLuckyItem{kMixable, 0, 0, 0}));
}

// Places a popup 300 wide beside a face, once in the left quarter of the window and once in the
// right, and checks its position and which arrows show.
TEST_F(LuckyItemPopups, APopupGoesBesideTheFaceOnTheSideWithRoom) {
    const float window = engine::Director::getInstance()->getWinSize().width;
    cLuckyItemInfoScene* face = cLuckyItemInfoScene::node();
    CCZqUILayerEx* slot = CCZqUILayerEx::simpleUI(cLuckyItemInvenScene::kUiFile, "face_slot");
    ASSERT_NE(slot, nullptr);
    face->addChild(slot);
    face->setSlot(slot);
    // The half scale makes a difference between the anchor's stored size and its size on screen,
    // so a calculation that ignores scaling gives another position.
    face->setScale(0.5f);
    lucky->addChild(face);
    engine::Node* anchor = cLuckyItemUtil::anchorOf(face);
    ASSERT_NE(anchor, nullptr);
    PlacedPopup* popup = PlacedPopup::make();
    popup->setContentSize(engine::Size(300, 200));
    lucky->addChild(popup);
    // getContentSize gives the unscaled size, so the face's scale of 0.5 is multiplied in by hand.
    const float halfAnchor = anchor->getContentSize().width / 2.0f * 0.5f;
    const float arrow1 = popup->getControl("<_scene>arrow1")->getContentSize().width;
    const float arrow3 = popup->getControl("<_scene>arrow3")->getContentSize().width;
    for (float target : {window / 4.0f, window * 3.0f / 4.0f}) {
        // The face is put back to zero before measuring. The anchor's world x at that point is its
        // offset within the face, and taking it from the target puts the anchor, not the face's
        // origin, on the target.
        face->setPosition(0, 0);
        const engine::Vec2 at = anchor->getParent()->convertToWorldSpace(anchor->getPosition());
        face->setPosition(target - at.x, 0);
        cLuckyItemUtil::SetPosX(popup, face);
        const bool right = target < window / 2.0f;
        // 150 is half the popup's width, as the position is that of its centre. With a window 1000
        // wide the first target is 250: the popup goes right to 400 plus half the anchor, less the
        // width of arrow 1 that overlaps. At 750 the signs turn round and arrow 3 is used.
        EXPECT_FLOAT_EQ(popup->getPositionX(), right ? target + 150 + halfAnchor - arrow1 : target - 150 - halfAnchor + arrow3) << target;
        // On the right side arrows 1 and 2 must be visible and 3 and 4 hidden, on the left side
        // the reverse; the comparison of the two conditions covers both.
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(popup->getControl(("<_scene>arrow" + std::to_string(n)).c_str())->isVisible(), right == (n <= 2)) << n;
    }
}

// Follows one sale from ticking to the answer: the limit, the running total, the single request,
// the locked button, and the state after the answer.
TEST_F(LuckyItemPopups, TickingByHandStopsAtTheLimitAndTheSaleGoesOutOnce) {
    cGlobal::sharedClass()->setMaxResellLuckyItem(2);
    for (int64_t uid : {940, 941, 942}) addLucky(uid, kPlain);
    showLucky();
    cLuckyItemSellPopup* popup = sale();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSellListLayer()->getScrollLayer()->getItemCount(), 3);
    // With a limit of 2 the third call leaves the selection as it was and raises the notice. The
    // total stays at two items of 10 each.
    popup->SelectResellSkillItem(940, false);
    popup->SelectResellSkillItem(941, false);
    popup->SelectResellSkillItem(942, false);
    EXPECT_EQ(popup->getSelected(), (std::vector<int64_t>{940, 941}));
    EXPECT_EQ(guideText(), "at most 2");
    EXPECT_EQ(label(popup->getSellListLayer(), "<_text>gold"), "total 20");
    // A second call for a ticked item takes it off again, which leaves 941 and a total of 10.
    popup->SelectResellSkillItem(940, false);
    EXPECT_EQ(popup->getSelected(), (std::vector<int64_t>{941}));
    EXPECT_EQ(popup->GetReSellingMoney(), 10);

    popup->OnCommandAutoSelectResult(nullptr, const_cast<char*>("<btn>yesBtn"));
    // The repeated yes must not produce a second request while the first is waiting for its
    // answer.
    popup->OnCommandAutoSelectResult(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(sent(2819), std::vector<std::vector<char>>{saleBody({941})});
    // The button stays off although 941 is still ticked, because a sale is under way.
    EXPECT_FALSE(enabled(popup->getSellListLayer(), "<btn>sell_luckyitem"));

    // The answer holds the money gained, then the number of items sold, then their ids. It clears
    // the selection, shows "got 10" and leaves two of the three rows.
    deliver(4224, Body().put<int64_t>(10).put<int32_t>(1).put<int64_t>(941));
    EXPECT_TRUE(popup->getSelected().empty());
    EXPECT_EQ(guideText(), "got 10");
    EXPECT_EQ(popup->getSellListLayer()->getScrollLayer()->getItemCount(), 2);
    // The sale is over: a new pick can be sold. An answer nothing was sent for changes nothing.
    popup->SelectResellSkillItem(940, false);
    EXPECT_TRUE(enabled(popup->getSellListLayer(), "<btn>sell_luckyitem"));
    // Nothing is waiting at this point, so this call must not clear the new pick the way a real
    // answer does.
    popup->CompleteResell(99);
    EXPECT_EQ(popup->getSelected(), (std::vector<int64_t>{940}));
}

// Eight items face a limit of 3. Four are refused for different reasons, which leaves 964 to 967
// as candidates, one more than the limit allows, so the notice about stopping appears.
TEST_F(LuckyItemPopups, AutomaticSelectionSkipsWhatCannotBeSoldAndUnticksOnlyItsClass) {
    cGlobal::sharedClass()->setMaxResellLuckyItem(3);
    // The row is filled in a lambda that is called on the spot. It makes 962 a period item with
    // bEnchant at 0, which automatic selection must leave alone.
    root.putRecords("Data/PeriodItem.dat", std::vector<stPERIOD_ITEM>{[] {
                        stPERIOD_ITEM p{};
                        p.stockID = kPeriod;
                        p.bEnchant = 0;
                        return p;
                    }()});
    ASSERT_TRUE(items->LoadPeriodItemTables("Data/PeriodItem.dat"));
    addLucky(960, kSPlus);
    addLucky(961, kPlain);  // equipped
    addLucky(962, kPeriod);
    addLucky(963, kPlain);  // the treasure mode's
    addLucky(964, kGradeA);
    addLucky(965, kPlain);
    addLucky(966, kGradeS);
    addLucky(967, kPlain);
    me()->skillSlotinfo[0] = record(961, kPlain);
    // 963 has the same skill as the sellable 965 and 967. Only its id in the treasure information
    // keeps it out of the selection.
    TreasureDefItem_Game held{};
    held.defOwnedSkillUID = 963;
    cTreasureExternInfo::sharedClass()->setTreasureDefItemInfo(held);
    showLucky();
    cLuckyItemSellPopup* popup = sale();
    // All six options are on, so a refused item cannot be put down to a switched-off class.
    for (int c = 0; c < 6; ++c) inv->setSelectOptionFlag(c, 1);
    popup->AutoSelect(0, cLuckyItemSellPopup::AutoSelect_All);
    const std::vector<int64_t> picked = popup->getSelected();
    ASSERT_EQ(picked.size(), 3u);
    for (int64_t refused : {960, 961, 962, 963}) EXPECT_FALSE(popup->_IsSelectedLuckyItem(refused)) << refused;
    EXPECT_EQ(guideText(), "auto stops at 3");

    // The grade-A check switched off unticks grade A only.
    ASSERT_TRUE(popup->_IsSelectedLuckyItem(964));
    // Option 1 is the grade A class here. The pass for that one class takes 964 off and leaves the
    // other two picks, so the count goes from 3 to 2.
    inv->setSelectOptionFlag(1, 0);
    popup->AutoSelect(1, cLuckyItemSellPopup::AutoSelect_Type);
    EXPECT_FALSE(popup->_IsSelectedLuckyItem(964));
    EXPECT_EQ(popup->getSelected().size(), 2u);
    popup->AutoSelect(0, cLuckyItemSellPopup::AutoSelect_None);
    EXPECT_TRUE(popup->getSelected().empty());

    // The automatic-selection popup's grade-B button reaches the sale popup.
    for (int c = 0; c < 8; ++c) inv->setSelectOptionFlag(c, 0);
    popup->ShowAutoSelecter();
    auto* checks = dynamic_cast<cAutoSelectPopup*>(popups()->getInstantPopupByTag(cResellPopupBase::kAutoSelectTag));
    ASSERT_NE(checks, nullptr);
    // The press happens in the other popup, yet the selection is read from the sale popup, which
    // shows that the choice is passed on. 961 and 963 share the skill of the two picked items and
    // are still left out.
    checks->SelectCheckClass(cAutoSelectPopup::Check_Class_B, false, false);
    EXPECT_EQ(popup->getSelected(), (std::vector<int64_t>{965, 967})) << "grade B and below, sellable";
    EXPECT_EQ(popup->GetSelectItemCount(0), 2);
}

// The popup is opened in two modes for the same set: from a card it offers the way to the
// inventory, and from the equip tab it offers to equip the owned item directly.
TEST_F(LuckyItemPopups, ThePrivateSetPopupOffersThePlayersBestItemOfTheSet) {
    putCardKinds({{kPrivateCardKind, kPrivateCardGrade, cLuckyItemManager::kPrivateProperty}});
    PRIVATE_CLASS_FILE_INFO set = privateRow(7, 1, kCard, kPrivateCardGrade, kPlain);
    // Names the skill that belongs to this set. The owned item 970 has that skill, and so it is
    // the one sent when equip is pressed.
    set.iManangerSkillUID = kPrivateItem;
    // Both fields hold string keys, which the popup turns into "a ring" and "from the shop".
    std::snprintf(set.cPrivateLuckyItemKind, sizeof set.cPrivateLuckyItemKind, "k_kind");
    std::snprintf(set.cAcquireWay, sizeof set.cAcquireWay, "k_how");
    putPrivateSkills({set});
    inv->DelItem(9000);
    addCard(9000, kCard, kPrivateCardGrade);
    me()->stCharInfo.gradeType = kPrivateCardGrade;
    addLucky(970, kPrivateItem);
    showLucky();
    cLuckyItemPrivateSetPopup* fromCard = cLuckyItemPrivateSetPopup::node();
    ASSERT_TRUE(fromCard->InitLuckyItemPrivateSetPopup(cLuckyItemPrivateSetPopup::Mode_Card, kCard, kPrivateCardGrade, 0));
    EXPECT_TRUE(fromCard->getControl("<btn>goinven")->isVisible());
    EXPECT_FALSE(fromCard->getControl("<btn>equip")->isVisible());
    // The last argument counts the card's sets from 0. Only one row was loaded, so 1 is out of
    // range and the popup refuses.
    EXPECT_FALSE(cLuckyItemPrivateSetPopup::node()->InitLuckyItemPrivateSetPopup(1, kCard, kPrivateCardGrade, 1)) << "no record";

    cLuckyItemPrivateSetPopup* popup = cLuckyItemPrivateSetPopup::node();
    ASSERT_TRUE(popup->InitLuckyItemPrivateSetPopup(cLuckyItemPrivateSetPopup::Mode_EquipTab, kCard, kPrivateCardGrade, 0));
    popups()->instantPopupCurSceneAddChild(popup, cLuckyItemPrivateSetPopup::kTag, true);
    EXPECT_EQ(label(popup, "<text>itemkind"), "a ring");
    EXPECT_EQ(label(popup, "<text>how"), "from the shop");
    EXPECT_EQ(label(popup, "<_text>btn_eqip"), "equip it");
    ASSERT_TRUE(popup->sendCommand("<btn>equip"));
    // The only set of the card sits at place 0, so the item goes to slot 0. The popup closes after
    // the request.
    EXPECT_EQ(equipRequests(), (std::vector<std::pair<int32_t, int64_t>>{{0, 970}}));
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemPrivateSetPopup::kTag), nullptr);
}

// Equip sends no request from here. It stores the set and switches the release effect on, both in
// the lucky-item manager, for the equip step to use later.
TEST_F(LuckyItemPopups, TheSetGainPopupNeedsACardOfTheCharacterAndKeepsTheSetForEquipping) {
    putCardKinds({{kPrivateCardKind, kPrivateCardGrade, cLuckyItemManager::kPrivateProperty}});
    cLuckyItemPrivateSetGainPopup* none = cLuckyItemPrivateSetGainPopup::node();
    // This check has to come before the card is added below, as the same call succeeds from then
    // on.
    EXPECT_FALSE(none->InitLuckyItemPrivateSetGainPopup(kCard, kPrivateCardGrade)) << "no card of that grade";
    addCard(9100, kCard, kPrivateCardGrade);
    cLuckyItemPrivateSetGainPopup* popup = cLuckyItemPrivateSetGainPopup::node();
    ASSERT_TRUE(popup->InitLuckyItemPrivateSetGainPopup(kCard, kPrivateCardGrade));
    lobby->addChild(popup);
    ASSERT_TRUE(popup->sendCommand("<btn>equip"));
    // Card and grade are packed into one number: the grade 4 sits in the last three digits and the
    // card id above them.
    EXPECT_EQ(cLuckyItemManager::sharedClass()->getAutoEquipPrivateSet(), kCard * 1000 + kPrivateCardGrade);
    EXPECT_TRUE(cLuckyItemManager::sharedClass()->getPrivateSkillReleaseEffect());
    // The manager is shared between tests and this fixture's TearDown does not reset it, so the
    // stored set and the effect flag are cleared by hand.
    cLuckyItemManager::sharedClass()->setAutoEquipPrivateSet(-1);
    cLuckyItemManager::sharedClass()->setPrivateSkillReleaseEffect(false);
}

// Compares two equipped items: the plain one leaves its slot at one press, while the one exclusive
// to the player's card asks first.
TEST_F(LuckyItemPopups, UnequippingAnExclusiveItemAsksFirstAndYesEmptiesItsSlot) {
    putCardKinds({{kPrivateCardKind, kPrivateCardGrade, cLuckyItemManager::kPrivateProperty}});
    PRIVATE_CLASS_FILE_INFO set = privateRow(7, 1, kCard, kPrivateCardGrade, kPlain);
    set.iManangerSkillUID = kPrivateItem;
    putPrivateSkills({set});
    inv->DelItem(9000);
    addCard(9000, kCard, kPrivateCardGrade);
    me()->stCharInfo.gradeType = kPrivateCardGrade;
    // Makes the card the player's current one. Together with the matching gradeType this is what
    // the set row refers to.
    me()->stCharInfo.itemInfoUID = kCard;
    addLucky(980, kPrivateItem);
    addLucky(981, kPlain);
    me()->skillSlotinfo[2] = record(980, kPrivateItem);
    me()->skillSlotinfo[3] = record(981, kPlain);
    showLucky();
    cLuckyItemEuippedPopup* plain = cLuckyItemEuippedPopup::node();
    ASSERT_TRUE(plain->initLuckyItemEquipped(981, 0));
    lucky->addChild(plain);
    ASSERT_TRUE(plain->sendCommand("<btn>cancel3"));  // equipped in slot 3: the press takes it off
    // A request with item -1 empties the slot.
    EXPECT_EQ(equipRequests(), (std::vector<std::pair<int32_t, int64_t>>{{3, -1}}));
    EXPECT_EQ(plain->getParent(), nullptr) << "closed once the request went";

    cLuckyItemEuippedPopup* exclusive = cLuckyItemEuippedPopup::node();
    ASSERT_TRUE(exclusive->initLuckyItemEquipped(980, 0));
    lucky->addChild(exclusive);
    // The button has the same name as before although this item sits in slot 2, so the 3 in it is
    // not the slot number. The slot comes from the player's equipped records.
    ASSERT_TRUE(exclusive->sendCommand("<btn>cancel3"));
    auto* confirm = dynamic_cast<cMessageBox*>(popups()->getInstantPopupByTag(cLuckyItemUtil::kUnEquipConfirmTag));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(exclusive->getParent(), lucky) << "the popup stays while the player decides";
    EXPECT_EQ(equipRequests().size(), 1u);
    ASSERT_TRUE(confirm->sendCommand("<btn>yesBtn"));
    // The earlier request is still in the list, so the new one is read from the back: slot 2,
    // emptied with -1.
    EXPECT_EQ(equipRequests().back(), (std::pair<int32_t, int64_t>{2, -1}));
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemUtil::kUnEquipConfirmTag), nullptr);
}

// While the slot picture is open the equip layer is in slot selection. Closing the picture has to
// end that state too, or later touches would still be taken as choosing a slot.
TEST_F(LuckyItemPopups, TheSlotPictureShowsTheItemAndItsGoingEndsSlotSelection) {
    addLucky(990, kMixable, 2);
    showLucky();
    cLuckyItemEquipLayer* equip = lucky->getLuckyItemEquipLayer();
    equip->SetEquipSkillItemSelect(true);
    cLuckyItemEquipSelectPopup* popup = cLuckyItemEquipSelectPopup::node();
    ASSERT_TRUE(popup->InitLuckySelectPopup(990));
    popups()->instantPopupCurSceneAddChild(popup, cLuckyItemEquipSelectPopup::kTag, true);
    EXPECT_EQ(label(popup, "<text>itemname"), "Mixer");
    ASSERT_TRUE(popup->sendCommand("<btn>cancle"));
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemEquipSelectPopup::kTag), nullptr);
    EXPECT_FALSE(equip->getEquipSkillItemSelect());
    // No item 999 was added, so the popup refuses to be built.
    EXPECT_FALSE(cLuckyItemEquipSelectPopup::node()->InitLuckySelectPopup(999));
}

// Leaving the tab is another way out of slot selection and must clean up like the cancel button.
// The second round goes from the enchant tab back to the equip tab, so both directions are
// covered.
TEST_F(LuckyItemPopups, ATabSwitchClosesTheSlotPictureAndEndsSlotSelection) {
    addLucky(990, kMixable, 2);
    showLucky();
    cLuckyItemEquipLayer* equip = lucky->getLuckyItemEquipLayer();
    for (int tab : {LUCKYITEM_TAB_ENCHANT, LUCKYITEM_TAB_EQUIP}) {
        equip->SetEquipSkillItemSelect(true);
        cLuckyItemEquipSelectPopup* popup = cLuckyItemEquipSelectPopup::node();
        ASSERT_TRUE(popup->InitLuckySelectPopup(990));
        popups()->instantPopupCurSceneAddChild(popup, cLuckyItemEquipSelectPopup::kTag, true);
        lucky->SelectTab(tab);
        EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemEquipSelectPopup::kTag), nullptr) << tab;
        EXPECT_FALSE(equip->getEquipSkillItemSelect()) << tab;
    }
}

TEST_F(LuckyItemPopups, AnotherPlayersItemShowsTheOwnersLevelAndRowsAreLookedUpAgain) {
    // The item widget's layouts, among them the level cover.
    std::ifstream widgets(testsupport::fixturePath("/luckyitem/spr/LuckyItem.zqspr"), std::ios::binary);
    // The real widget layouts are read as raw bytes and must be in place before the popup builds
    // the item's face, since the level cover is made from them.
    root.put("spr/LuckyItem.zqspr", std::string(std::istreambuf_iterator<char>(widgets), {}));
    cPlayer* owner = g->GetMyPlayerInfoInLobby();
    me()->skillSlotinfo[1] = record(995, kMixable, 3);
    cLuckyItemOtherUserPopup* popup = cLuckyItemOtherUserPopup::node();
    // Slot, row, record and owner are handed in together; slot and record match the entry just
    // stored in skillSlotinfo.
    ASSERT_TRUE(popup->initLuckyItemOtherUserPopup(1, skills->GetSkillUIDInfo(kMixable), record(995, kMixable, 3), owner, nullptr));
    // The item's face draws the owner's level on its level cover.
    engine::Node* holder = popup->getControl("<layer>Luckitem");
    // The face is the child with tag 1 in the holder layer. A missing holder gives null here and
    // fails at the assert.
    auto* face = holder ? dynamic_cast<cLuckyItemInfoScene*>(holder->getChildByTag(1)) : nullptr;
    ASSERT_NE(face, nullptr);
    cLuckyItemInfoSceneCover* cover = face->getLuckyItemInfoSceneCover();
    ASSERT_NE(cover, nullptr);
    CCZqUILayer* level = nullptr;
    // The cover can have other layers as well, so the level one is picked by its layout name.
    for (engine::Node* child : cover->getChildren())
        if (auto* layer = dynamic_cast<CCZqUILayer*>(child); layer && layer->getMultiSceneName() == "Slot_level") level = layer;
    ASSERT_NE(level, nullptr);
    CCZqSprite* number = level->getControlAsCCZqSprite("<scene>level");
    ASSERT_NE(number, nullptr);
    // The sprite has to be drawing a scene, since only then is its drawing number an index that
    // getSceneName can turn into a name. Enchant level 3 gives "level3".
    ASSERT_EQ(number->aniGetDrawingType(), CCZqSprite::kDrawingTypeScene);
    EXPECT_STREQ(number->getSceneName(number->aniGetDrawingNo()), "level3");
    EXPECT_EQ(label(popup, "<_text>itemname"), "Mixer");
    EXPECT_EQ(label(popup, "<_text>iteminfo2"), "no sub ability");
    // The pressed description button is the disabled one.
    EXPECT_FALSE(enabled(popup, "<btn>basicInfo"));
    ASSERT_TRUE(popup->sendCommand("<btn>subInfo"));
    EXPECT_TRUE(enabled(popup, "<btn>basicInfo"));
    EXPECT_FALSE(enabled(popup, "<btn>subInfo"));
    // As with chat links, a row that is not in the loaded table is refused even though the pointer
    // is valid.
    _SKILL_UID_INFO stranger = saleRow(798, 1, 0);
    EXPECT_FALSE(cLuckyItemOtherUserPopup::node()->initLuckyItemOtherUserPopup(1, &stranger, record(996, 798), owner, nullptr));
    EXPECT_FALSE(cLuckyItemOtherUserPopup::node()->initLuckyItemOtherUserPopup(7, skills->GetSkillUIDInfo(kMixable), record(995, kMixable),
                                                                               owner, nullptr))
        << "no slot 7";
}

// In this form the offer shows ok and later and hides the two buttons meant for other places. One
// press of ok sends one request.
TEST_F(LuckyItemPopups, TheExtensionOfferInTheInventoryOffersOkAndLater) {
    showLucky();
    CLuckyItemInvenExtendPopup* offer = CLuckyItemInvenExtendPopup::node();
    ASSERT_TRUE(offer->InitLuckyItemInvenExtendPopup());
    popups()->instantPopupCurSceneAddChild(offer, cLuckyItemSellPopup::kInvenExtendTag, true);
    for (const char* shown : {"<btn>ok", "<btn>later"}) EXPECT_TRUE(offer->getControl(shown)->isVisible()) << shown;
    for (const char* hidden : {"<btn>gotoinven", "<btn>close"}) EXPECT_FALSE(offer->getControl(hidden)->isVisible()) << hidden;
    // Both numbers are filled into "%d to %d places": the present size and the size after an
    // extension by 5.
    EXPECT_EQ(label(offer, "<text>info"), "20 to 25 places");
    ASSERT_TRUE(offer->sendCommand("<btn>ok"));
    EXPECT_EQ(sent(3017).size(), 1u) << "nothing to pay without a price row";
}

// Covers the three answers to a touched row: an equipped item is ignored, one with its own warning
// asks first, and a ticked one is taken off at once.
TEST_F(LuckyItemPopups, TouchingARowWithItsOwnWarningAsksBeforeTicking) {
    addLucky(1001, kAlert);
    addLucky(1002, kPlain);
    me()->skillSlotinfo[0] = record(1002, kPlain);
    showLucky();
    cLuckyItemSellPopup* popup = sale();
    engine::Node* row = engine::Node::create();
    // A row button carries the item's id as a number inside its user-data pointer. The cast
    // through intptr_t keeps the value; the pointer is not to be followed.
    row->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(1002)));
    popup->OnCommand(row, const_cast<char*>("<btn>slot"));
    EXPECT_TRUE(popup->getSelected().empty()) << "an equipped item is not ticked";
    row->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(1001)));
    popup->OnCommand(row, const_cast<char*>("<btn>slot"));
    auto* box = dynamic_cast<cMessageBox*>(popups()->getInstantPopupByTag(cLuckyItemSellPopup::kConfirmTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBodyText(), "v99_0001");
    EXPECT_TRUE(popup->getSelected().empty());
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    EXPECT_EQ(popup->getSelected(), (std::vector<int64_t>{1001}));
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemSellPopup::kConfirmTag), nullptr);
    // The same press as above, but the item is ticked by now, so the warning is skipped and the
    // selection becomes empty.
    popup->OnCommand(row, const_cast<char*>("<btn>slot"));
    EXPECT_TRUE(popup->getSelected().empty()) << "a ticked row unticks without asking";
}

// Follows the reward of an expired item from the info popup to the request, using the chain set up
// by givePeriodReward.
TEST_F(LuckyItemPopups, AnExpiredItemsRewardButtonShowsItsLuckyItemBox) {
    // The label holds a placeholder for the item's name, so "get Mixer" proves that the name came
    // from the item in box 40 and not from the expired one.
    root.put("spr/lobby_gift.zqspr",
             file({multi("limited_pop", {track("<text>itemname", R"("kind": "text", "label": "get ##Itemname##", "textData": {"rect": [0, 20, 200, 0], "size": 12})"),
                                         layerTrack("<layer>icon"), sceneTrack("<btn>ok_btn")})}));
    ASSERT_TRUE(givePeriodReward());
    // The item is given its expiry before the popup opens, as the popup decides on opening which
    // buttons to show.
    addLucky(1010, kPlain, 10)->GetSkillItem()->ExpireDate = 1;
    showLucky();
    cLuckyItemEquipInfoPopup* popup = info(1010);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(enabled(popup, "<btn>enditem"));
    ASSERT_TRUE(popup->sendCommand("<btn>enditem"));
    auto* reward = dynamic_cast<CCZqUILayer*>(popups()->getInstantPopupByTag(cLuckyItemEquipInfoPopup::kPeriodRewardTag));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(label(reward, "<text>itemname"), "get Mixer");
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemEquipInfoPopup::kTag), nullptr);
    // Taking the reward asks for it by the expired item.
    ASSERT_TRUE(reward->sendCommand("<btn>ok_btn"));
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemEquipInfoPopup::kPeriodRewardTag), nullptr);
    Body expected;
    // The order and widths matter because the raw bytes are compared: a 32-bit number first, then
    // the 64-bit id of the expired item, not that of the reward.
    expected.put<int32_t>(42).put<int64_t>(1010);
    EXPECT_EQ(link.waitFor(6121), expected.bytes);
}

// The reward answer of an expired item reaches the card scene, which keeps the inventory: while
// the lucky-item screen is shown, the item's row there burns before the item goes, and the list
// is rebuilt without it once the fire has played.
TEST_F(LuckyItemPopups, TheRewardAnswerBurnsTheExpiredItemsRowThenDropsIt) {
    root.put("spr/lobby_gift.zqspr", file({multi("limited_pop", {textTrack("<text>itemname"), layerTrack("<layer>icon"),
                                                                 sceneTrack("<btn>ok_btn")})}));
    // The item widget's layouts, among them the fire (0.8 s) with a place for the burning item's face.
    std::ifstream widgets(testsupport::fixturePath("/luckyitem/spr/LuckyItem.zqspr"), std::ios::binary);
    root.put("spr/LuckyItem.zqspr", std::string(std::istreambuf_iterator<char>(widgets), {}));
    ASSERT_TRUE(givePeriodReward());
    // The card scene, built beside the lucky-item screen as in the game, receives the answer.
    struct BuiltScene {
        // Entering and leaving are tied to this object's lifetime. A failed assert returns from
        // the test early, and the destructor still runs onExit then. Creation may give null, so
        // both guard against it and the test asserts the scene right after.
        cCharacterCardScene* scene = cCharacterCardScene::create();
        BuiltScene() { if (scene) scene->onEnter(); }
        ~BuiltScene() { if (scene) scene->onExit(); }
    } cards;
    ASSERT_NE(cards.scene, nullptr);
    scenes->AddScene(cards.scene);
    addLucky(1030, kPlain, 10)->GetSkillItem()->ExpireDate = 1;
    addLucky(1031, kMixable);
    showLucky();
    lucky->SelectTab(LUCKYITEM_TAB_EQUIP);
    cLuckyItemEquipLayer* equip = lucky->getLuckyItemEquipLayer();
    cLuckyItemInfoScene* row = equip->GetScrollItemInfoByUID(1030);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getSlot(), nullptr);
    EXPECT_TRUE(row->getSlot()->isVisible());

    // The player opens the expired item, takes its reward and the server answers.
    row->onSlotCommand(row->getSlotButton(), const_cast<char*>("<btn>slot"));
    auto* popup = dynamic_cast<cLuckyItemEquipInfoPopup*>(popups()->getInstantPopupByTag(cLuckyItemEquipInfoPopup::kTag));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->sendCommand("<btn>enditem"));
    auto* reward = dynamic_cast<CCZqUILayer*>(popups()->getInstantPopupByTag(cLuckyItemEquipInfoPopup::kPeriodRewardTag));
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(reward->sendCommand("<btn>ok_btn"));
    ASSERT_FALSE(link.waitFor(6121).empty());
    deliver(8204, Body().put<int32_t>(42).put<int64_t>(1030));

    // The inventory loses the item as soon as the answer arrives. Only the row on screen stays
    // behind until the fire has played.
    EXPECT_EQ(inv->GetSkillItem(1030), nullptr);
    ASSERT_EQ(equip->GetScrollItemInfoByUID(1030), row) << "the row stays while it burns";
    engine::Node* fire = row->getChildByTag(11);
    ASSERT_NE(fire, nullptr);
    // Drawn above the row's own content, which is hidden meanwhile.
    EXPECT_EQ(fire->getLocalZOrder(), 10);
    auto* fireLayer = dynamic_cast<CCZqUILayer*>(fire);
    ASSERT_NE(fireLayer, nullptr);
    engine::Node* place = fireLayer->getControl("<_layer>Luckyitem");
    ASSERT_NE(place, nullptr);
    ASSERT_EQ(place->getChildrenCount(), 1u);
    auto* burning = dynamic_cast<cLuckyItemInfoScene*>(place->getChildren().front());
    ASSERT_NE(burning, nullptr);
    ASSERT_NE(burning->getItem(), nullptr);
    // The face in the fire still knows the item's id although the inventory no longer has it, so
    // it must not depend on a fresh inventory lookup.
    EXPECT_EQ(testsupport::val(burning->getItem()->GetSkillItem()->ownedSkillUID), 1030);
    EXPECT_FALSE(row->getSlot()->isVisible()) << "the row's own slot is hidden under the fire";

    // The fire lasts 0.8 seconds. After 0.7 the row must still be there, and after 0.2 more, 0.9
    // in all, it must be gone, while 1031 keeps its row.
    engine::Director::getInstance()->mainLoop(0.7f);
    EXPECT_NE(equip->GetScrollItemInfoByUID(1030), nullptr);
    engine::Director::getInstance()->mainLoop(0.2f);
    EXPECT_EQ(equip->GetScrollItemInfoByUID(1030), nullptr) << "the list is rebuilt without it";
    EXPECT_NE(equip->GetScrollItemInfoByUID(1031), nullptr);

    // Another screen shown: the item goes without any burn.
    addLucky(1032, kPlain);
    // The item was added after the screen was shown, so the list has to be refreshed before it has
    // a row to find.
    lucky->UpdateSkillItemList();
    cLuckyItemInfoScene* other = equip->GetScrollItemInfoByUID(1032);
    ASSERT_NE(other, nullptr);
    // Paired with the release at the end of the test. Without the extra reference the row could be
    // destroyed along with its screen.
    other->retain();  // the row is looked at after the screen has gone
    // Chosen by hand here instead of by opening it, so that the screen being shown is what differs
    // from the first half.
    equip->setSelectedUID(1032);
    scenes->ChangeScene(SCENE_LOBBY);
    // The change has to be finished before the answer arrives, or the lucky-item screen might
    // still count as shown.
    testsupport::finishSceneTransition();
    deliver(8204, Body().put<int32_t>(42).put<int64_t>(1032));
    EXPECT_EQ(inv->GetSkillItem(1032), nullptr);
    EXPECT_EQ(other->getChildByTag(11), nullptr);
    EXPECT_TRUE(other->getSlot() && other->getSlot()->isVisible());
    other->release();
}

// Compares the bottom bar of a plain item with that of a private one, then lets time pass until
// the hint goes away.
TEST_F(LuckyItemPopups, APrivateItemsLinkButtonSitsBesideTheSaleButtonWithAHintForThreeSeconds) {
    addLucky(1020, kPrivateItem);
    addLucky(1021, kPlain);
    showLucky();
    cLuckyItemEquipInfoPopup* plain = info(1021);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getControl("<layer>buttonLayer")->getChildrenCount(), 1u) << "the sale button alone";
    EXPECT_FALSE(plain->getControl("<scene>linkinfo")->isVisible());
    popups()->removeInstantPopupByTag(cLuckyItemEquipInfoPopup::kTag);

    cLuckyItemEquipInfoPopup* popup = info(1020);
    ASSERT_NE(popup, nullptr);
    engine::Node* bar = popup->getControl("<layer>buttonLayer");
    ASSERT_EQ(bar->getChildrenCount(), 2u);
    // Within this test the local names sale and link hide the fixture's members of the same names.
    engine::Node* sale = bar->getChildren().at(0);
    engine::Node* link = bar->getChildren().at(1);
    // The link button begins where the sale button ends, with no gap.
    EXPECT_FLOAT_EQ(link->getPositionX(), sale->getPositionX() + sale->getContentSize().width);
    EXPECT_EQ(reinterpret_cast<intptr_t>(link->getUserData()), 7) << "its private group";
    engine::Node* hint = popup->getControl("<scene>linkinfo");
    EXPECT_TRUE(hint->isVisible());
    // Five steps of 0.5 make 2.5 seconds, short of three; two more make 3.5, past it. The checks
    // stay clear of the exact moment of three seconds.
    for (int i = 0; i < 5; ++i) engine::Director::getInstance()->mainLoop(0.5f);
    EXPECT_TRUE(hint->isVisible());
    for (int i = 0; i < 2; ++i) engine::Director::getInstance()->mainLoop(0.5f);
    EXPECT_FALSE(hint->isVisible());
}

}  // namespace

// The sell button asks for confirmation only with something ticked; unticking the last item
// takes the total back to 0 and disables it again.
TEST_F(LuckyItemPopups, TheSellButtonConfirmsOnlyATickedSelection) {
    addLucky(950, kPlain);
    showLucky();
    cLuckyItemSellPopup* popup = sale();
    ASSERT_NE(popup, nullptr);
    // With nothing ticked the press must not open the confirmation.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>sell_luckyitem"));
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemEnchantLayer::kAutoSelectResultTag), nullptr);
    popup->SelectResellSkillItem(950, false);
    EXPECT_TRUE(enabled(popup->getSellListLayer(), "<btn>sell_luckyitem"));
    popup->OnCommand(nullptr, const_cast<char*>("<btn>sell_luckyitem"));
    EXPECT_NE(popups()->getInstantPopupByTag(cLuckyItemEnchantLayer::kAutoSelectResultTag), nullptr);
    // Cancelling closes the confirmation but keeps the selection.
    popup->OnCommandAutoSelectResult(nullptr, const_cast<char*>("<btn>cancleBtn"));
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemEnchantLayer::kAutoSelectResultTag), nullptr);
    // Since 950 is still ticked after the cancel, this call takes it off. Had the cancel cleared
    // the selection, it would tick the item again and the total would read 10.
    popup->SelectResellSkillItem(950, false);
    EXPECT_EQ(label(popup->getSellListLayer(), "<_text>gold"), "total 0");
    EXPECT_FALSE(enabled(popup->getSellListLayer(), "<btn>sell_luckyitem"));
    EXPECT_TRUE(sent(2819).empty());
}
