// The encyclopedia's lucky-item tab: the filtered and sorted list, its sort bar and the detail
// of one lucky item.
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "screens/Card/cSlotItemLayer.h"
#include "screens/Chat/cChatUiPopup.h"
#include "EncyclopediaBars.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/LuckyItem/cSubAbilityInfoPopup.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "wire/NetText.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"

using namespace encyclopediabar;

namespace {
constexpr int kClickSound = 7;

void click() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }
using uilayout::show;
// Substring match, for numbered choice buttons such as class3 or tag1; a null name matches
// nothing.
bool has(const char* name, const char* part) { return name && std::strstr(name, part) != nullptr; }
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
void setKey(CCZqUILayer* layer, const char* name, const std::string& key) { setKeyText(layer, name, key.c_str()); }

SkillManager* skillTable() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory ? inventory->getSkillManager() : nullptr;
}
const _SKILL_UID_INFO* skillRow(int id) {
    SkillManager* skills = skillTable();
    return skills ? skills->GetSkillUIDInfo(id) : nullptr;
}

// Grade values as compared with itemGrade, each with its caption key. getLuckyItemList filters on
// 0 to 5 only, so choosing 6 lets every grade through.
constexpr Choice kLuckyGrades[] = {{0, "s5365"}, {1, "s5364"}, {2, "s5363"}, {3, "s5362"},
                                   {4, "s5361"}, {5, "s5360"}, {6, "v58_1077"}};

// The lucky sort's caption on "<_text>Latest".
const char* luckySortCaption(int sort) {
    return sort == 6 ? "s12498" : (sort == 7 || sort == 8) ? "s12501" : nullptr;
}
}  // namespace

// Walks the owned skill items and compares their SkillUID with the dictionary id. The owned list
// is fetched anew on each call, so a list rebuild costs records times owned items.
bool cCharacterCardLuckyItemPopup::isOwnedLuckyItem(int luckyItemId) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return false;
    std::vector<int64_t> uids;
    inventory->GetHaveSkillItemList(uids, 0, false, false);
    for (int64_t uid : uids) {
        const cSkillItem* item = inventory->GetSkillItem(uid);
        if (item && item->GetSkillItem()->SkillUID == luckyItemId) return true;
    }
    return false;
}

// Gives the multimap key for the current sort. Types 1 to 4 share one key, as do 5 and 6, and 7
// and 8; the direction comes from the parity in getLuckyItemList. False leaves the record out, so
// a type outside 1 to 8 yields an empty list.
bool cCharacterCardLuckyItemPopup::luckySortKey(const _LuckyItemDictionary& r, int64_t& key) const {
    switch (m_luckySortType) {
        case 1:
        case 2:
        case 3:
        case 4: {
            const _SKILL_UID_INFO* row = skillRow(r.id);
            if (!row) return false;
            key = row->itemGrade;
            return true;
        }
        case 5:
        case 6: key = r.numberOrder; return true;
        case 7:
        case 8: key = r.order; return true;
        default: return false;
    }
}

// Fills out with pointers into m_luckyDictionary, the popup's own container, so they last until
// the next call clears it. out is emptied first because it may be m_luckyList, whose pointers
// would otherwise outlive their records.
void cCharacterCardLuckyItemPopup::getLuckyItemList(std::vector<const _LuckyItemDictionary*>& out) {
    out.clear();
    m_luckyDictionary.clear();
    if (gDataFileMan) m_luckyDictionary = gDataFileMan->getLuckItemDictionary();
    std::multimap<int64_t, const _LuckyItemDictionary*> sorted;
    for (const auto& [id, r] : m_luckyDictionary) {
        if (r.shown != 1) continue;
        const _SKILL_UID_INFO* row = skillRow(r.id);
        if (!row) continue;
        if (m_luckyShowGrade >= 0 && m_luckyShowGrade <= 5 && row->itemGrade != m_luckyShowGrade) continue;
        // Ownership is looked up after the cheaper tests and only with a mark filter on, since it
        // scans the owned items.
        if (m_luckyShowHaveTag != kAllMarks &&
            !markKeeps(m_luckyShowHaveTag, r.mark, isOwnedLuckyItem(r.id)))
            continue;
        int64_t key = 0;
        if (!luckySortKey(r, key)) continue;
        // A multimap keeps records with equal keys, such as several items of one grade; a map
        // would drop all but the first.
        sorted.emplace(key, &r);
    }
    // Odd sorts ascending, even sorts descending.
    readSorted(sorted, m_luckySortType % 2 == 1, out);
}

void cCharacterCardLuckyItemPopup::UpdateUILuckyItemList() {
    CSwapAsync heldJobs;
    // The list holds only records with a lucky-item row.
    getLuckyItemList(m_luckyList);
    if (CCZqScrollLayerEx* scroll = getScrollLayer()) {
        // Held until the end of this block, so it spans both the removal and the adding of cells.
        ScrollHold locked(scroll);
        scroll->removeAllItems();
        for (const _LuckyItemDictionary* r : m_luckyList) {
            cSlotItemLayer* cell = cSlotItemLayer::simpleUI(kFile, "Dictionary_luckyitem");
            if (!cell) continue;
            cell->setSlotType(SLOT_ITEM_DICTIONARY_LUCKY);
            cell->setIsHaveItem(isOwnedLuckyItem(r->id));
            // The cell keeps the record id itself, which OnCommandList reads back to open the
            // detail.
            cell->setLuckyItemDictionary(r->id);
            cell->setCommandTarget(this, &cDictionaryListPopup::eventCommand);
            scroll->addItem(cell);
        }
        // An empty result still gets one entry, a notice in place of the cells.
        if (m_luckyList.empty())
            if (CCZqUILayerEx* nothing = CCZqUILayerEx::simpleUI(kFile, "character_i_nothing")) {
                setKeyText(nothing, "<_text>nothing", "v58_1048");
                scroll->addItem(nothing);
            }
    }
    setLuckyItemSortUI();
}

// Throws the old bar away and builds a new one from the current sort and filters. Both choice
// panels start closed, so picking an entry also shuts the panel it came from.
void cCharacterCardLuckyItemPopup::setLuckyItemSortUI() {
    engine::Node* top = getControl("<layer>top");
    if (!top) return;
    top->removeAllChildren();
    CCZqUILayerEx* bar = CCZqUILayerEx::simpleUI(kFile, "Dictionary_luckyitem_top");
    if (!bar) return;
    bar->setCommandTarget(this, &cCharacterCardLuckyItemPopup::OnCommandSortLuckyItem);
    top->addChild(bar, 0, kTagLuckySortBar);
    show(bar, "<scene>tap_bg1", false);
    show(bar, "<scene>tap_bg2", false);
    setKeyText(bar, "<_text>Latest", luckySortCaption(m_luckySortType));
    show(bar, "<_scene>select_ef0", false);
    playMarker(bar, "<_scene>select_ef1", m_luckyShowHaveTag != kAllMarks);
    playMarker(bar, "<_scene>select_ef3", m_luckyShowGrade != kAllGrades);
    fillChoices(bar, kLuckyGrades, m_luckyShowGrade, "<_text>class", "<_btn>class%d", "<_text>class%d", 1);
    fillChoices(bar, kMarks, m_luckyShowHaveTag, "<_text>Tag", "<_btn>tag%d", "<_text>tag%d", 0);
}

// Commands that change the sort or a filter fall through to the rebuild at the end; those that
// open a panel or popup return before it. A rebuild there would replace the bar and close the
// panel just opened.
void cCharacterCardLuckyItemPopup::OnCommandSortLuckyItem(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    click();
    engine::Node* top = getControl("<layer>top");
    auto* bar = top ? dynamic_cast<CCZqUILayer*>(top->getChildByTag(kTagLuckySortBar)) : nullptr;
    const int tag = node ? node->getTag() : -1;
    if (is(name, "<btn>Latest")) {
        // From any other sort the first press gives 6, numberOrder descending; the next gives 8,
        // order descending, and then they alternate. After a reset to 8 the first press therefore
        // shows 6.
        m_luckySortType = m_luckySortType == 6 ? 8 : 6;
    } else if (is(name, "<btn>Rating")) {
        // Highest grade first, then lowest first on the next press.
        m_luckySortType = m_luckySortType == 2 ? 1 : 2;
    } else if (is(name, "<btn>class")) {
        togglePanel(bar, "<scene>tap_bg2");
        show(bar, "<scene>tap_bg1", false);
        return;
    } else if (is(name, "<btn>Tag")) {
        togglePanel(bar, "<scene>tap_bg1");
        show(bar, "<scene>tap_bg2", false);
        return;
    } else if (has(name, "<_btn>class")) {
        // The tag of the pressed choice button is used directly as the filter value.
        m_luckyShowGrade = tag;
    } else if (has(name, "<_btn>tag")) {
        m_luckyShowHaveTag = tag;
    } else if (is(name, "<btn>sub")) {
        cSubAbilityInfoPopup* popup = cSubAbilityInfoPopup::node();
        if (popup && popup->initSubAbilityInfoPopup(-1))
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cSubAbilityInfoPopup, true);
        return;
    } else {
        return;
    }
    UpdateUILuckyItemList();
}

// Shows one item's detail and returns whether it did. Apart from the tooltip, nothing changes
// until the checks have passed, so on false the list is still in place and OnCommandList leaves
// its controls alone.
bool cCharacterCardLuckyItemPopup::DetailLuckyItemInfo(int id) {
    placeToolTip(nullptr, engine::Vec2());  // a new view drops a shown tooltip
    engine::Node* character = getControl("<layer>character");
    const _LuckyItemDictionary* record = id > 0 && gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(id) : nullptr;
    if (!character || !record) return false;
    CCZqUILayerEx* detail = CCZqUILayerEx::simpleUI(kFile, "luckyitem_info");
    if (!detail) {
        engine::logError("cCharacterCardLuckyItemPopup: %s has no lucky-item detail", kFile);
        return false;
    }
    show(this, "<scene>infor_bg", true);
    character->removeAllChildren();
    character->setVisible(true);
    detail->setCommandTarget(this, &cCharacterCardLuckyItemPopup::OnCommandDetailLuckyitemInfo);
    // OnCommandDetailLuckyitemInfo reads the id back from here for the chat link.
    if (engine::Node* link = detail->getControl("<btn>btn_chat_link")) link->setUserValue(id);
    show(detail, "<btn>btn_user_luckyitem", false);
    if (CCZqLayer* icon = detail->getControlAsCCZqLayer("<layer>Luckitem"))
        cUtil::AddSkillIcon(icon, id, 0, CCZqUILayer::CommandCallback(), false, nullptr);
    setKey(detail, "<text>itemname", nettext::FieldString(record->nameKey, sizeof record->nameKey));
    setKey(detail, "<text>iteminfo", nettext::FieldString(record->infoKey, sizeof record->infoKey));
    setKey(detail, "<text>condition", nettext::FieldString(record->conditionKey, sizeof record->conditionKey));
    if (CCZqFont* stat = detail->getControlAsCCZqFont("<text>itemstat"))
        stat->setText(cUtil::getSkillMainDescriptionByUID(id, 0, 0, false, nullptr).c_str());
    show(detail, "<scene>owned", isOwnedLuckyItem(id));
    const engine::Size area = character->getContentSize();
    const engine::Size size = detail->getContentSize();
    // Centres the detail in the layer: a layer 800 wide with a detail 600 wide gives x 100. A
    // detail larger than the layer gets a negative offset and overhangs equally on both sides.
    detail->setPosition(engine::Vec2((area.width - size.width) / 2, (area.height - size.height) / 2));
    character->addChild(detail, 0, kTagLuckyDetail);
    cFamilyManager* family = cFamilyManager::sharedClass();
    // Linking needs family membership and no chat popup already open; the state is taken once,
    // when the detail is built.
    if (auto* link = detail->getControlAsCCZqMenuItemSprite("<btn>btn_chat_link"))
        link->setEnabled(family && family->isFamilyMember() && !cChatUiPopup::get());
    return true;
}

void cCharacterCardLuckyItemPopup::OnCommandDetailLuckyitemInfo(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    click();
    if (!is(name, "<btn>btn_chat_link") || !node) return;
    const int id = static_cast<int>(node->getUserValue());
    // A user value of zero or less names no item, so no chat popup is opened.
    if (id <= 0) return;
    stChatLinkLuckyItem link{};
    link.itemId = id;
    cChatUiPopup::show(link);
}
