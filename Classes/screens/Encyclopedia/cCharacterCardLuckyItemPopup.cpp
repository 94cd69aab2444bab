/*
 * Runs the encyclopedia popup, whose card tab and lucky-item tab share one scroll list, one
 * sort-bar layer and one view layer. ChangeTab resets the sorts and rebuilds the list;
 * OnCommandList opens the detail of a pressed cell and swaps the list controls for the back
 * button. Views entered on the card tab are recorded in m_history, newest at the front, with their
 * sorts and selected cards, and back pops the front and restores the next. The lucky-item tab
 * keeps no history and returns straight to its list.
 */
#include "screens/Card/cCharacterCardLuckyItemPopup.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cSlotItemLayer.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "cCardEncyclopediaInfoPopup.h"
#include "CardDictionaryFields.h"
#include "EncyclopediaBars.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "model/cAsyncThreadManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"

using namespace encyclopediabar;

namespace {
constexpr int kClickSound = 7;
// One past the last index of the 13 ability values, so it can never name one. The single-ability
// sorts refuse it, and picking it in the panel goes back to sort 1.
constexpr int kNoAbility = 13;

void click() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }
using uilayout::show;
bool has(const char* name, const char* part) { return name && std::strstr(name, part) != nullptr; }
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

RondelItemManager* itemTables() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory ? inventory->getRondelItemManager() : nullptr;
}

// The card sort's caption on "<_text>Latest".
const char* cardSortCaption(int sort) { return sort == 1 ? "s12498" : sort == 9 ? "s12501" : nullptr; }

constexpr Choice kCardGrades[] = {{2, "s5351"}, {3, "s5350"}, {4, "s5349"}, {5, "s5348"}, {6, "v58_1077"}};
// Each number is an index into the values array of cardSortKey, except 13, which is kNoAbility.
// Indexes 7 to 10 and 12 are not offered.
constexpr Choice kCardAbilities[] = {{0, "s5372"},  {11, "s5371"}, {6, "s5358"}, {5, "s5357"}, {4, "s5356"},
                                     {3, "s5355"},  {2, "s5354"},  {1, "s5353"}, {13, "s5352"}};


}  // namespace

cCharacterCardLuckyItemPopup* cCharacterCardLuckyItemPopup::node() {
    auto* popup = new cCharacterCardLuckyItemPopup();
    if (!popup->initCharacterCardLuckyItemPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCharacterCardLuckyItemPopup::initCharacterCardLuckyItemPopup() {
    if (!initWithMultiSceneOfFile(kFile, "Dictionary_pop", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cCharacterCardLuckyItemPopup::OnCommand);
    engine::Node* tabLayer = getControl("<layer>tab");
    CCZqUILayerEx* tabs = tabLayer ? CCZqUILayerEx::simpleUI(kFile, "Dictionary_pop_Tab") : nullptr;
    if (!tabs) {
        engine::logError("cCharacterCardLuckyItemPopup: %s has no tab layer or tab bar", kFile);
        return false;
    }
    tabs->setCommandTarget(this, &cCharacterCardLuckyItemPopup::OnCommand);
    tabLayer->addChild(tabs, 0, kTagTabBar);
    show(this, "<btn>back", false);
    show(this, "<scene>infor_bg", false);
    if (CCZqScrollLayerEx* scroll = getScrollLayer()) scroll->setDelegate(this);
    return true;
}

static CCZqUILayer* tabBarOf(cCharacterCardLuckyItemPopup* popup) {
    engine::Node* layer = popup->getControl("<layer>tab");
    return layer ? dynamic_cast<CCZqUILayer*>(layer->getChildByTag(cCharacterCardLuckyItemPopup::kTagTabBar)) : nullptr;
}

// Back to the opening order on both tabs. The direction rules are opposite: 9 is odd and so
// descending for cards, 8 is even and so descending for lucky items, which puts the highest order
// value first in both lists.
void cCharacterCardLuckyItemPopup::resetSorts() {
    m_cardSortType = 9;
    m_cardSortAbilityKind = kNoAbility;
    m_cardShowGrade = kAllGrades;
    m_cardShowHaveTag = kAllMarks;
    m_luckySortType = 8;
    m_luckyShowGrade = kAllGrades;
    m_luckyShowHaveTag = kAllMarks;
}

// Counterpart of UpdateSelectDetailTopUI: removes the open view and brings back list, sort bar and
// close button. The cells are shown again, not rebuilt, so a caller that changed the sort or
// filters must refresh them.
void cCharacterCardLuckyItemPopup::showListFrame() {
    placeToolTip(nullptr, engine::Vec2());  // a new view drops a shown tooltip
    if (engine::Node* character = getControl("<layer>character")) {
        character->removeAllChildren();
        character->setVisible(false);
    }
    show(this, "<layer>list_compare", false);
    show(this, "<scene>infor_bg", false);
    show(this, "<btn>back", false);
    show(this, "<btn>close", true);
    show(this, "<scroll>item", true);
    show(this, "<layer>top", true);
}

// Draws the tab bar for the given category. The chosen tab is disabled, so it cannot be pressed
// while its list is showing, and gets the higher z order of the two.
void cCharacterCardLuckyItemPopup::setTabPictures(int category) {
    CCZqUILayer* tabs = tabBarOf(this);
    auto picture = [&](const char* button, const char* scene) {
        if (auto* item = tabs ? tabs->getControlAsCCZqMenuItemSprite(button) : nullptr) item->setSceneOfFile(kFile, scene, nullptr, nullptr);
    };
    auto enable = [&](const char* button, bool on) {
        if (auto* item = tabs ? tabs->getControlAsCCZqMenuItemSprite(button) : nullptr) item->setEnabled(on);
    };
    auto z = [&](const char* button, int order) {
        if (engine::Node* n = tabs ? tabs->getControl(button) : nullptr) n->setLocalZOrder(order);
    };
    // A detail view swaps the current tab's picture for a list one, so the normal pictures are set
    // again first.
    picture("<btn>chacard", "btn_chacard");
    picture("<btn>luckyitem", "btn_luckyitem");
    if (engine::Node* bg = tabs ? tabs->getControl("<scene>bgUI") : nullptr) bg->setLocalZOrder(3);
    const bool cards = category == kCategoryCharacterCard;
    show(tabs, "<btn>chacard2", true);
    show(tabs, "<btn>luckyitem2", true);
    picture("<btn>chacard2", cards ? "btn_chacard2" : "btn_chacard2_d");
    picture("<btn>luckyitem2", cards ? "btn_luckyitem2_d" : "btn_luckyitem2");
    z("<btn>chacard", cards ? 2 : 1);
    z("<btn>luckyitem", cards ? 1 : 2);
    enable("<btn>chacard", !cards);
    enable("<btn>luckyitem", cards);
}

// Starts a tab afresh: default sorts, no history, new list. An unknown category returns before
// anything changes. The sorts must be reset before the list is built, because building reads them.
void cCharacterCardLuckyItemPopup::ChangeTab(int category) {
    if (category != kCategoryCharacterCard && category != kCategoryLuckyItem) return;
    showListFrame();
    resetSorts();
    setTabPictures(category);
    CCZqUILayer* tabs = tabBarOf(this);
    const bool cards = category == kCategoryCharacterCard;
    m_history.clear();
    m_tabType = category;
    if (!cards) {
        m_curCardListState = ENCYCLOPEDIA_CARDLIST_LIST;
        UpdateUILuckyItemList();
        return;
    }
    UpdateUICardList();
    m_curCardListState = -1;
    ChangeCardDictionaryState(ENCYCLOPEDIA_CARDLIST_LIST);
    if (m_linkGroupID > 0) {
        show(tabs, "<btn>luckyitem", false);
        show(tabs, "<btn>luckyitem2", false);
    }
    // A list that came out with one card opens straight into its detail; UpdateUICardList has just
    // set the type and grade from that card. If the detail fails, the list stays.
    if (m_linkCharacterType > 0 && m_linkGrade > 0 && m_cardList.size() == 1) {
        m_firstSelectCard = m_cardList.front()->bookKey;
        if (!DetailCardInfo(m_cardList.front())) return;
        // With the list entry gone, the detail becomes the sole history entry: a back press pops
        // it, finds nothing left and closes the popup.
        m_history.clear();
        m_curCardListState = -1;
        ChangeCardDictionaryState(ENCYCLOPEDIA_CARDLIST_DETAIL);
        UpdateSelectDetailTopUI();
    }
}

// Owning the same character in another grade does not count; type and grade must both match on one
// owned item.
bool cCharacterCardLuckyItemPopup::isOwnedCard(int characterType, int grade) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return false;
    std::vector<int64_t> uids;
    inventory->GetHaveItemList(2, uids, 0);
    for (int64_t uid : uids) {
        const cRondelItem* card = inventory->GetItem(uid);
        const _ITEM_INFO* item = card ? card->getItemInfo() : nullptr;
        if (item && card->GetHaveItem()->gradeType == grade && item->characterType == characterType) return true;
    }
    return false;
}

// Computes the multimap key for the current sort; false drops the card from the list. Sorts 2 and
// 3 use an ability total, 4 and 5 one chosen ability, and buildCardList turns even numbers into
// ascending order.
bool cCharacterCardLuckyItemPopup::cardSortKey(const _CardDictionary& r, int64_t& key) const {
    switch (m_cardSortType) {
        case 0:
        case 1: key = r.bookKey; return true;
        case 6:
        case 7: key = r.grade; return true;
        case 8:
        case 9: key = carddict::order(r); return true;
        case 2:
        case 3:
        case 4:
        case 5: {
            RondelItemManager* items = itemTables();
            if (!items) return false;
            // Abilities are taken at the experience this call returns for the type and grade, not
            // from an owned copy, so cards the player lacks can be sorted too.
            const int exp = items->GetCharacterTypeMaxLevelExp(r.grade, r.characterType);
            if (exp <= 0) return false;
            int values[13] = {};
            if (!items->GetCharacterTypeAbilityInfo(r.characterType, r.grade, exp, values)) return false;
            int64_t sum = 0;
            if (m_cardSortType <= 3) {
                for (int i : {0, 1, 2, 3, 4, 5, 6, 11}) sum += values[i];
            } else {
                if (m_cardSortAbilityKind < 0 || m_cardSortAbilityKind >= 13) return false;
                sum = values[m_cardSortAbilityKind];
                // Cards without the chosen ability leave the list instead of gathering at one end.
                if (sum < 1) return false;
            }
            // The grade breaks ties as the last digit: sum 42 with grade 5 gives 425, above 424
            // for grade 4 and below 432 for sum 43 with grade 2. This holds while grades stay
            // below 10.
            key = 10 * sum + r.grade;
            return true;
        }
        default: return false;
    }
}

// Filters and sorts m_dictionary into out, so the pointers last until that container is next
// cleared. With link set, a private-skill group narrows the cards; if no table row belongs to the
// group, the set stays empty and the narrowing is off.
void cCharacterCardLuckyItemPopup::buildCardList(std::vector<const _CardDictionary*>& out, bool link) {
    out.clear();
    std::set<int64_t> linked;
    if (link && m_linkGroupID > 0 && gDataFileMan)
        for (const auto* map : {&gDataFileMan->getPrivateSkillMapA(), &gDataFileMan->getPrivateSkillMapB()})
            for (const auto& [k, row] : *map)
                if (row.iPrivateGroupID == m_linkGroupID)
                    linked.insert(static_cast<int64_t>(row.iItemInfoUID) * 1000 + row.iItemGradeType);
    std::multimap<int64_t, const _CardDictionary*> sorted;
    for (const auto& [id, r] : m_dictionary) {
        // Must form the number as the set does: item uid 120 with grade 5 is 120005 on both sides.
        // The factor keeps grades below 1000 from running into the uid.
        if (!linked.empty() &&
            !linked.count(static_cast<int64_t>(cUtil::getCharacterTypeToItemInfoUID(r.characterType)) * 1000 + r.grade))
            continue;
        if (carddict::shown(r) == 0) continue;
        if (m_cardShowGrade != kAllGrades && r.grade != m_cardShowGrade) continue;
        if (m_cardShowHaveTag != kAllMarks &&
            !markKeeps(m_cardShowHaveTag, carddict::mark(r), isOwnedCard(r.characterType, r.grade)))
            continue;
        int64_t key = 0;
        if (!cardSortKey(r, key)) continue;
        sorted.emplace(key, &r);
    }
    // Even sorts ascending, odd sorts descending.
    readSorted(sorted, m_cardSortType % 2 == 0, out);
}

// Rebuilds dictionary, list, cells and sort bar in that order. Clearing m_dictionary ends the life
// of the records m_cardList points to, so nothing may read the list until it is refilled below.
void cCharacterCardLuckyItemPopup::UpdateUICardList() {
    m_dictionary.clear();
    CSwapAsync heldJobs;
    if (gDataFileMan) m_dictionary = gDataFileMan->getTotalCardDictionary();
    std::vector<const _CardDictionary*> list;
    buildCardList(list, true);
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    m_cardList.clear();
    for (const _CardDictionary* r : list) {
        const _ITEM_INFO* item =
            inventory ? inventory->GetItemInfo(cUtil::getCharacterTypeToItemInfoUID(r->characterType)) : nullptr;
        // A card without an item record is left out. A filled list therefore implies a live
        // inventory, which the cell loop relies on when it calls GetItemInfo.
        if (item) m_cardList.push_back(r);
    }
    m_linkCharacterType = m_linkGrade = -1;
    if (m_cardList.size() == 1) {
        m_linkCharacterType = m_cardList.front()->characterType;
        m_linkGrade = m_cardList.front()->grade;
    }
    if (CCZqScrollLayerEx* scroll = getScrollLayer()) {
        ScrollHold locked(scroll);
        scroll->removeAllItems();
        for (size_t i = 0; i < m_cardList.size(); ++i) {
            const _CardDictionary* r = m_cardList[i];
            cSlotItemLayer* cell = cSlotItemLayer::simpleUI(kFile, "Dictionary_chacard");
            if (!cell) continue;
            cell->setSlotType(SLOT_ITEM_DICTIONARY_CARD);
            cell->setIsHaveItem(isOwnedCard(r->characterType, r->grade));
            cell->setItemInfo(inventory->GetItemInfo(cUtil::getCharacterTypeToItemInfoUID(r->characterType)));
            // The cell stores a position in m_cardList, not a record, so cells and list must be
            // rebuilt together.
            cell->setCardDictionary(static_cast<int>(i));
            cell->setCommandTarget(this, &cDictionaryListPopup::eventCommand);
            scroll->addItem(cell);
        }
        if (m_cardList.empty())
            if (CCZqUILayerEx* nothing = CCZqUILayerEx::simpleUI(kFile, "character_i_nothing")) scroll->addItem(nothing);
    }
    setCardSortUI();
}

// Replaces the bar with one built from the current choices, its panels closed. A link group uses a
// bar scene of its own.
void cCharacterCardLuckyItemPopup::setCardSortUI() {
    engine::Node* top = getControl("<layer>top");
    if (!top) return;
    top->removeAllChildren();
    CCZqUILayerEx* bar =
        CCZqUILayerEx::simpleUI(kFile, m_linkGroupID > 0 ? "Dictionary_chacard_top_job" : "Dictionary_chacard_top");
    if (!bar) return;
    bar->setCommandTarget(this, &cCharacterCardLuckyItemPopup::OnCommandSortCard);
    top->addChild(bar, 0, kTagCardSortBar);
    show(bar, "<_scene>select_ef0", false);
    setKeyText(bar, "<_text>Latest", cardSortCaption(m_cardSortType));
    playMarker(bar, "<_scene>select_ef3", m_cardShowGrade != kAllGrades);
    playMarker(bar, "<_scene>select_ef4", m_cardSortType == 4 || m_cardSortType == 5);
    playMarker(bar, "<_scene>select_ef1", m_cardShowHaveTag != kAllMarks);
    for (const char* panel : {"<scene>tap_bg0", "<scene>tap_bg1", "<scene>tap_bg2"}) show(bar, panel, false);
    fillChoices(bar, kCardGrades, m_cardShowGrade, "<_text>class", "<_btn>class%d", "<_text>class%d", 1);
    fillChoices(bar, kCardAbilities, m_cardSortAbilityKind, "<_text>Sp", "<_btn>sp%d", "<_text>sp%d", 1);
    fillChoices(bar, kMarks, m_cardShowHaveTag, "<_text>Tag", "<_btn>tag%d", "<_text>tag%d", 0);
}

// Panel buttons toggle one panel, hide the other two and return. A real choice changes sort or
// filter, refreshes the list on show and then updates the history entry, so a return to this view
// finds the new choice.
void cCharacterCardLuckyItemPopup::OnCommandSortCard(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    click();
    engine::Node* top = getControl("<layer>top");
    auto* bar = top ? dynamic_cast<CCZqUILayer*>(top->getChildByTag(kTagCardSortBar)) : nullptr;
    const int tag = node ? node->getTag() : -1;
    if (is(name, "<btn>Latest")) {
        m_cardSortType = m_cardSortType == 1 ? 9 : 1;
        m_cardSortAbilityKind = kNoAbility;
    } else if (is(name, "<btn>class")) {
        togglePanel(bar, "<scene>tap_bg1");
        show(bar, "<scene>tap_bg2", false);
        show(bar, "<scene>tap_bg0", false);
        return;
    } else if (is(name, "<btn>Sp")) {
        togglePanel(bar, "<scene>tap_bg2");
        show(bar, "<scene>tap_bg1", false);
        show(bar, "<scene>tap_bg0", false);
        return;
    } else if (is(name, "<btn>Tag")) {
        togglePanel(bar, "<scene>tap_bg0");
        show(bar, "<scene>tap_bg1", false);
        show(bar, "<scene>tap_bg2", false);
        return;
    } else if (has(name, "<_btn>class")) {
        m_cardShowGrade = tag;
    } else if (has(name, "<_btn>sp")) {
        m_cardSortAbilityKind = tag;
        // An ability sorts highest first; the none choice falls back to sort 1, since sort 5 with
        // kNoAbility would reject every card.
        m_cardSortType = tag == kNoAbility ? 1 : 5;
    } else if (has(name, "<_btn>tag")) {
        m_cardShowHaveTag = tag;
    } else {
        return;
    }
    if (m_curCardListState == ENCYCLOPEDIA_CARDLIST_LIST) UpdateUICardList();
    if (m_curCardListState == ENCYCLOPEDIA_CARDLIST_COMPARE) UpdateCompareCardList();
    UpdateCardDictionaryStateForSortUI();
}

void cCharacterCardLuckyItemPopup::UpdateSelectDetailTopUI() {
    show(this, "<btn>close", false);
    show(this, "<scroll>item", false);
    show(this, "<layer>top", false);
    show(this, "<btn>back", true);
    CCZqUILayer* tabs = tabBarOf(this);
    // Both tabs become pressable: the current one, disabled while its list showed, now leads back
    // to that list through ChangeTab, with the sorts reset.
    for (const char* b : {"<btn>chacard", "<btn>luckyitem"})
        if (auto* item = tabs ? tabs->getControlAsCCZqMenuItemSprite(b) : nullptr) item->setEnabled(true);
    const bool cards = m_tabType == kCategoryCharacterCard;
    if (auto* item = tabs ? tabs->getControlAsCCZqMenuItemSprite(cards ? "<btn>chacard" : "<btn>luckyitem") : nullptr)
        item->setSceneOfFile(kFile, cards ? "btn_chacard_list" : "btn_luckyitem_list", nullptr, nullptr);
}

// The command arrives with the pressed node, which may sit deep inside a cell, so parents are
// climbed until a known type turns up. The first match ends the search, whether or not a detail
// opens.
void cCharacterCardLuckyItemPopup::OnCommandList(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    click();
    if (is(name, "<btn>slot") && m_tabType == kCategoryLuckyItem) {
        // The pressed lucky item's face, or else its cell, gives its id.
        for (engine::Node* n = node; n; n = n->getParent()) {
            int id = 0;
            if (auto* face = dynamic_cast<cLuckyItemInfoScene*>(n))
                id = face->getSkillUID();
            else if (auto* cell = dynamic_cast<cSlotItemLayer*>(n); cell && cell->getSlotType() == SLOT_ITEM_DICTIONARY_LUCKY)
                id = cell->getLuckyItemDictionary();
            else
                continue;
            if (DetailLuckyItemInfo(id)) UpdateSelectDetailTopUI();
            return;
        }
        return;
    }
    if (!is(name, "<btn>bg") || m_tabType != kCategoryCharacterCard) return;
    // The pressed face's cell gives the record.
    for (engine::Node* n = node; n; n = n->getParent()) {
        auto* cell = dynamic_cast<cSlotItemLayer*>(n);
        if (!cell) continue;
        const _CardDictionary* r = cell->getCardDictionary(this);
        if (!r) return;
        // Set before the state is pushed, because the snapshot stores it and a later return to the
        // detail finds the card by it.
        m_firstSelectCard = r->bookKey;
        if (!DetailCardInfo(r)) return;
        ChangeCardDictionaryState(ENCYCLOPEDIA_CARDLIST_DETAIL);
        UpdateSelectDetailTopUI();
        return;
    }
}

void cCharacterCardLuckyItemPopup::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    click();
    if (is(name, "<btn>close")) {
        closePopup(nullptr);
    } else if (is(name, "<btn>luckyitem")) {
        // Leaving for lucky items ends the link, so a return to the card tab lists cards without
        // the group's narrowing.
        m_linkGroupID = m_linkCharacterType = m_linkGrade = -1;
        ChangeTab(kCategoryLuckyItem);
    } else if (is(name, "<btn>chacard")) {
        ChangeTab(kCategoryCharacterCard);
    } else if (is(name, "<btn>chacard2")) {
        setRemoveIllustWebView();
        if (cCardEncyclopediaInfoPopup* guide = cCardEncyclopediaInfoPopup::node())
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(guide, tagPOPMGR_instant_cCardEncyclopediaInfoPopup,
                                                                       false);
    } else if (is(name, "<btn>luckyitem2")) {
        setRemoveIllustWebView();
        CCZqPopupEx* guide =
            CCZqPopupEx::simplePopup(kLuckyItemFile, "itembook_ss_pop", true, kPopupOpenActionType_Default);
        if (!guide) return;
        guide->setCommandTarget(this, &cCharacterCardLuckyItemPopup::OnCommandLuckyItemInfo);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(guide, tagPOPMGR_instant_cLuckyitemEncyclopediaInfoPopup,
                                                                   false);
    } else if (is(name, "<btn>back")) {
        // No history here: the cells were merely hidden, so showing the frame and redrawing bar
        // and tabs is enough, and sort and filters survive.
        if (m_tabType == kCategoryLuckyItem) {
            showListFrame();
            setLuckyItemSortUI();
            setTabPictures(kCategoryLuckyItem);
            return;
        }
        if (!setPreviousCardDictionaryState()) closePopup(nullptr);
    }
}

void cCharacterCardLuckyItemPopup::OnCommandLuckyItemInfo(engine::Node*, void* data) {
    click();
    if (is(static_cast<const char*>(data), "<btn>close"))
        cPopUpManager::sharedClass()->instantPopupCloseByTag(tagPOPMGR_instant_cLuckyitemEncyclopediaInfoPopup, false);
}

// Puts a snapshot at the front, which is the newest end. The selected cards are kept as keys, not
// pointers, because m_dictionary can be refilled between views.
void cCharacterCardLuckyItemPopup::pushState(int state) {
    _ENCYCLOPEDIA_CARD_LIST_STATE s;
    s.state = state;
    s.cardSortType = m_cardSortType;
    s.abilityKind = m_cardSortAbilityKind;
    s.showGrade = m_cardShowGrade;
    s.firstCard = m_firstSelectCard;
    s.secondCard = m_secondSelectCard;
    s.haveTag = m_cardShowHaveTag;
    m_history.push_front(s);
}

// Enters a view. A state already on top is not pushed twice, so a single back press leaves it.
void cCharacterCardLuckyItemPopup::ChangeCardDictionaryState(int state) {
    if (!m_history.empty() && m_history.front().state == state) return;
    m_curCardListState = state;
    pushState(state);
}

// Replaces the top snapshot with the current values under the same state. Example: the list was
// pushed with sort 9, the player picks ability sort 5 and opens a card; back then restores 5,
// where the old entry would have restored 9.
void cCharacterCardLuckyItemPopup::UpdateCardDictionaryStateForSortUI() {
    if (m_history.empty()) return;
    const int state = m_history.front().state;
    m_history.pop_front();
    pushState(state);
}

// Erases the newest entry with this state and leaves older ones. Returning at once matters, as the
// iterator is invalid after the erase.
void cCharacterCardLuckyItemPopup::RemoveCardDictionaryState(int state) {
    for (auto it = m_history.begin(); it != m_history.end(); ++it)
        if (it->state == state) {
            m_history.erase(it);
            return;
        }
}

void cCharacterCardLuckyItemPopup::restoreState(const _ENCYCLOPEDIA_CARD_LIST_STATE& s) {
    m_cardSortType = s.cardSortType;
    m_cardSortAbilityKind = s.abilityKind;
    m_cardShowGrade = s.showGrade;
    m_firstSelectCard = s.firstCard;
    m_secondSelectCard = s.secondCard;
    m_cardShowHaveTag = s.haveTag;
    m_curCardListState = s.state;
}

// One step back. The front entry is the current view, so it is popped and the one beneath
// restored: detail over list gives the list and true. With one entry or none it returns false and
// redraws nothing.
bool cCharacterCardLuckyItemPopup::setPreviousCardDictionaryState() {
    if (!m_history.empty()) m_history.pop_front();
    if (m_history.empty()) return false;
    restoreState(m_history.front());
    if (m_curCardListState == ENCYCLOPEDIA_CARDLIST_LIST) {
        showListFrame();
        CCZqUILayer* tabs = tabBarOf(this);
        // Undoes what UpdateSelectDetailTopUI did to this tab: normal picture, and disabled again
        // while its list shows.
        if (auto* item = tabs ? tabs->getControlAsCCZqMenuItemSprite("<btn>chacard") : nullptr) {
            item->setSceneOfFile(kFile, "btn_chacard", nullptr, nullptr);
            item->setEnabled(false);
        }
        UpdateUICardList();
    } else {
        showCardState(m_curCardListState);
    }
    return true;
}

// Redraws a restored view other than the list, which setPreviousCardDictionaryState handles
// itself. Cards are looked up again by key, since earlier pointers may belong to a cleared
// dictionary.
void cCharacterCardLuckyItemPopup::showCardState(int state) {
    switch (state) {
        case ENCYCLOPEDIA_CARDLIST_DETAIL:
            show(this, "<layer>top", false);
            DetailCardInfo(findCardEntry(m_firstSelectCard));
            break;
        case ENCYCLOPEDIA_CARDLIST_COMPARE:
            CompareCardChoiceList(findCardEntry(m_firstSelectCard));
            break;
        case ENCYCLOPEDIA_CARDLIST_COMPARE_DETAIL: DetailCardInfoCompare(); break;
        case ENCYCLOPEDIA_CARDLIST_ILLUST: ShowCharacterCardIllust(findCardEntry(m_firstSelectCard)); break;
        default: break;
    }
}
