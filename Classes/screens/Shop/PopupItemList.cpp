/*
 * Builds a popup whose scroll list shows what a reward can give or what an enchant gave. A create
 * call loads the frame and notes the owned items, then turns table records into rows, and finally
 * sorts the rows and adds a layout with icon, name and owned mark for them. The rows are the link
 * between the two halves: the finders only fill them, and the display step only reads and orders
 * them. A failed lookup of the source, a block message or an empty result makes create return
 * null, so callers must check for it.
 */
#include "PopupItemList.h"

#include <algorithm>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/ShopTableRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/cStringTableData.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
constexpr const char* kFile = "spr/lobby_pop.zqspr";
constexpr int kButtonSound = 7;
// Tag of the card face that CreateIcon adds to a row's icon layer.
constexpr int kCardFaceTag = 282;
// Item types that init(reward) tells apart to choose how the rows are found; other types get a
// single row.
constexpr int kItemTypeCardPack = 1;
constexpr int kItemTypeCard = 2;
constexpr int kItemTypeCube = 26;
constexpr int kItemTypeJewelBox = 40;
// Selector for a store entry whose skillUID is 0. It shares a switch with the item types above, so
// its value must differ from theirs.
constexpr int kLuckyItemPack = 42;

// Reads at most width bytes, so a field without a closing zero does not run into the next member
// of its record.
std::string field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }
// Takes the width from the array's type, so it accepts a record's own char arrays but not a plain
// pointer, whose width would be unknown.
template <size_t N>
std::string field(const char (&text)[N]) {
    return field(text, N);
}

template <size_t N>
std::string dictionaryText(const char (&key)[N]) {
    return PopupItemList::GetString(field(key).c_str());
}

int32_t dictionaryOrder(const _LuckyItemDictionary& row) { return row.order; }

// A message of "0" means that nothing is blocked. Other text is taken as a string table key: its
// notice is shown at once and true is returned, on which the callers give up the popup. Call it
// only for something that would really be listed, because of that notice.
bool blocked(const char* message, size_t width) {
    const std::string key = field(message, width);
    if (key == "0") return false;
    cUtil::ShowGuideNotice(cStringTable::sharedClass()->getText(key.c_str()).c_str(), true, true);
    return true;
}

// The item and lucky-item tables the inventory was given from the data files.
RondelItemManager* itemTables() { return cGlobal::sharedClass()->getRondelItemManager(); }
SkillManager* skillTables() { return cGlobal::sharedClass()->getSkillManager(); }

// Owns the new popup until it succeeds. The frame's init() must run before build, which needs the
// list control and the owned items. On failure the popup is deleted directly, as it has not been
// autoreleased yet; on success the caller gets an autoreleased popup and must hand it on or retain
// it.
template <class Build>
PopupItemList* made(PopupItemList* popup, Build build) {
    if (!popup->init() || !build(popup)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
}  // namespace

// A null key or an entry without text also gives an empty string, so a row's name is never built
// from a null pointer.
std::string PopupItemList::GetString(const char* key) {
    const _stringTableData* data = key ? cStringTable::sharedClass()->getTableData(key) : nullptr;
    return data && data->text ? data->text : "";
}

// The lambda may hold the reward by reference because made() runs it before it returns; the other
// two overloads rely on the same.
PopupItemList* PopupItemList::create(const _ITEM_LIST_REWARD& reward) {
    return made(new PopupItemList(), [&reward](PopupItemList* p) { return p->init(reward); });
}

PopupItemList* PopupItemList::create(const std::vector<EVENT_SKILL_ENCHANT_RESULT_INFO>& results) {
    return made(new PopupItemList(), [&results](PopupItemList* p) { return p->initSkillResults(results); });
}

PopupItemList* PopupItemList::create(const std::vector<EVENT_CLASS_ENCHANT_RESULT_INFO>& results) {
    return made(new PopupItemList(), [&results](PopupItemList* p) { return p->initClassResults(results); });
}

bool PopupItemList::init() {
    // While the frame is being loaded below, m_building is true, so an init() call from inside
    // that load goes to the base class only and does not start loading again.
    if (m_building) return CCZqPopupEx::init();
    if (!CCZqPopupEx::init()) return false;
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "pop_item_list", true, kPopupOpenActionType_Default);
    m_building = false;
    // Looked up after the load, since the controls come from the frame. The list and title are
    // required; the close button is not checked.
    m_list = getControlAsCCZqScrollLayer("<scroll>item_list");
    if (!built || !m_list || !getControl("<text>title")) {
        engine::log("PopupItemList: the frame pop_item_list lacks its list or title");
        return false;
    }
    setTouchEnabled(true);
    setCommandTarget(this, &PopupItemList::OnCommand);
    // Collected once, before any row is built, because IsOwnedCard and IsOwnedLuckyItem walk these
    // lists. They are not refreshed while the popup is open. Without an inventory they stay empty
    // and both checks answer false.
    if (cInventory* inventory = cGlobal::sharedClass()->getInventory()) {
        inventory->GetHaveItemList(kItemTypeCard, m_ownedCards, 1);
        inventory->GetHaveSkillItemList(m_ownedLuckyItems, 0, false, false);
    }
    return true;
}

// The command is read as the control's name. The sound plays for every command, also for one that
// is not the close button.
void PopupItemList::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    if (name && std::strcmp(name, "<btn>closeBtn") == 0) cPopUpManager::sharedClass()->removeInstantPopupByTag(getTag());
}

// Picks a finder by a selector: the item's type, or kLuckyItemPack for a pack entry, or -1 for a
// plain store entry, which ends in the default case. One of the two records must exist. The block
// check comes before the search, so a blocked reward shows its notice and builds no rows.
bool PopupItemList::init(const _ITEM_LIST_REWARD& reward) {
    RondelItemManager* items = itemTables();
    SkillManager* skills = skillTables();
    if (!items || !skills) return false;
    m_itemId = reward.itemInfoUID;
    m_skillStoreIndex = reward.skillStoreIndex;
    m_item = items->GetItemInfo(m_itemId);
    m_store = skills->GetSkillStoreInfo(m_skillStoreIndex);
    std::string block = "0";
    int selector = -1;
    if (m_item) {
        block = field(m_item->szBlockMsg);
        selector = m_item->itemType;
    } else if (!m_store) {
        return false;
    }
    // Runs after the item's branch on purpose of order: when both records exist and the entry is a
    // pack, its message and selector replace those of the item. An entry with a skillUID leaves
    // both untouched.
    if (m_store && m_store->skillUID == 0) {
        block = field(m_store->szBlockMsg);
        selector = kLuckyItemPack;
    }
    if (blocked(block.c_str(), block.size())) return false;
    bool found = false;
    switch (selector) {
        case kItemTypeCardPack: found = FindItemInfo_CharacterCardPack(); break;
        case kItemTypeCube: found = FindItemInfo_Cube(); break;
        case kItemTypeJewelBox: found = FindItemInfo_Jewel(); break;
        case kLuckyItemPack: found = FindItemInfo_LuckyItemPack(); break;
        default: found = FindItemInfo_Default(); break;
    }
    if (!found) return false;
    DisplayItemInfo();
    return true;
}

// Goes from the pack's probability record to a group of skins, and from each skin's character type
// to its card. A skin that no grade can yield, or that has no card, is left out; if no row
// remains, the popup is not made.
bool PopupItemList::FindItemInfo_CharacterCardPack() {
    RondelItemManager* items = itemTables();
    if (!m_item || !items) return false;
    const CREATE_CARD_PROBABILITY* rates = items->GetCreateCardProbability(m_item->ProbabilityType);
    if (!rates) return false;
    const auto& groups = items->GetCharacterSkinMapRandom();
    auto skins = groups.find(rates->value);
    if (skins == groups.end()) return false;
    const auto& cards = items->GetCharacterTypeToItemInfoMap();
    for (const CHARACTER_SKIN_RATE& skin : skins->second) {
        // The lowest grade for which both the pack and the skin have a rate above 0. Pack rates 0,
        // 5, 5 and skin rates 3, 0, 2 give grade 2, as grades 0 and 1 each lack one side.
        int grade = -1;
        for (int g = 0; g < kCardGradeCount && grade < 0; ++g)
            if (rates->rate[g] > 0 && skin.rate[g] > 0) grade = g;
        if (grade < 0) continue;
        auto card = cards.find(skin.characterType);
        if (card == cards.end()) continue;
        const _ITEM_INFO& c = card->second;
        DisplayInfo row;
        row.kind = DisplayInfo::kCard;
        row.itemInfoUID = c.itemInfoUID;
        row.grade = grade;
        row.displayOrder = c.displayOrder;
        row.name = GetString(field(c.itemNameIndex).c_str());
        row.description = GetString(field(c.itemDescIndex).c_str());
        row.sprFile = field(c.lobbySpr);
        row.sceneName = "photo";
        row.owned = IsOwnedCard(c.itemInfoUID) ? 1 : 0;
        add(row);
    }
    return !m_rows.empty();
}

// Needs both the skill record and the dictionary entry, and leaves out untouched when one is
// missing. ownedByList chooses the source of the owned mark: the list noted by init(), or the
// count that cUtil gives.
bool PopupItemList::luckyItemRow(int skillUID, const char* defaultFile, bool ownedByList, DisplayInfo& out) const {
    SkillManager* skills = skillTables();
    const _SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(skillUID) : nullptr;
    const _LuckyItemDictionary* entry = gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(skillUID) : nullptr;
    if (!skill || !entry) return false;
    out.kind = DisplayInfo::kLuckyItem;
    out.luckyItemID = skillUID;
    out.grade = skill->itemGrade;
    out.displayOrder = dictionaryOrder(*entry);
    out.name = dictionaryText(entry->nameKey);
    out.description = dictionaryText(entry->infoKey);
    const std::string file = field(skill->itemSprFile);
    // A file name of one character or none counts as not set, so a field holding just "0" falls
    // back to the default file.
    out.sprFile = file.size() > 1 ? file : defaultFile;
    out.sceneName = field(skill->itemSceneName);
    out.owned = (ownedByList ? IsOwnedLuckyItem(skillUID) : cUtil::getOwnedLuckyItemCount(skillUID) > 0) ? 1 : 0;
    return true;
}

bool PopupItemList::FindItemInfo_LuckyItemPack() {
    SkillManager* skills = skillTables();
    if (!m_store || !skills) return false;
    for (const SKILL_PROBABILITY_ENTRY& entry : skills->GetSkillProbabilityList(m_store->probabilityIndex)) {
        // Entries with a value of 0 stand in the list but are not shown.
        if (entry.value == 0) continue;
        DisplayInfo row;
        if (luckyItemRow(entry.skillUID, "spr/LuckyItem.zqspr", false, row)) add(row);
    }
    return !m_rows.empty();
}

// Follows a chain: the item's cube, the cube's time record, that record's reward group. A break at
// any link returns false before a row is added. The rows leave owned at 0, so DisplayItemInfo
// hides their mark.
bool PopupItemList::FindItemInfo_Cube() {
    RondelItemManager* items = itemTables();
    SkillManager* skills = skillTables();
    if (!m_item || !items || !skills) return false;
    const CUBE_DATA_INFO* cube = items->GetCubeDataInfo(m_item->itemInfoUID);
    const CUBE_TIME_INFO* time = cube ? items->GetCubeTimeInfoWithCubeIndex(cube->cubeID) : nullptr;
    // time is null as well when the cube is missing, so this one test covers both lookups.
    if (!time) return false;
    const auto& groups = items->GetCubeGroupReward();
    auto group = groups.find(time->rewardGropuIndex);
    if (group == groups.end()) return false;
    // A reward with a known stock item becomes an item row, even if it names a lucky item too.
    // Only without such an item is the lucky item tried.
    for (const CubeRewardInfo& reward : group->second) {
        const _ITEM_INFO* item = reward.stockID > 0 ? items->GetItemInfo(reward.stockID) : nullptr;
        DisplayInfo row;
        if (item) {
            // A card pack that yields one fixed card is shown as that card: id, order and picture
            // come from the card, while name and description stay those of the pack.
            const _ITEM_INFO* fixed = item->itemType == kItemTypeCardPack ? cUtil::GetCardItemInfoByFixedCardPack(item) : nullptr;
            row.name = GetString(field(item->itemNameIndex).c_str());
            row.description = GetString(field(item->itemDescIndex).c_str());
            if (fixed) {
                row.kind = DisplayInfo::kCard;
                row.itemInfoUID = fixed->itemInfoUID;
                row.displayOrder = fixed->displayOrder;
                row.sprFile = field(fixed->lobbySpr);
                row.sceneName = "photo";
                // The pack's probability type names the grade: 11 -> 1, 18 -> 2, 19 -> 3, 14 -> 4, 22 -> 5.
                row.grade = std::max(0, cUtil::ProbabilityToGrade(item->ProbabilityType));
            } else {
                row.kind = DisplayInfo::kPicture;
                row.itemInfoUID = item->itemInfoUID;
                row.displayOrder = item->displayOrder;
                row.sprFile = field(item->lobbySpr);
                row.sceneName = field(item->lobbySprMName);
            }
            add(row);
            continue;
        }
        if (reward.luckyItemID <= 0) continue;
        // Here luckyItemID is a store index, not a skill id, so the skill and dictionary records
        // are reached through the entry's skillUID. All of the records must exist or the reward is
        // skipped.
        const _SKILL_STORE_INFO* store = skills->GetSkillStoreInfo(reward.luckyItemID);
        const _IconInfo* icon = store && gDataFileMan ? gDataFileMan->GetIconInfo(1, reward.luckyItemID) : nullptr;
        const _SKILL_UID_INFO* skill = store ? skills->GetSkillUIDInfo(store->skillUID) : nullptr;
        const _LuckyItemDictionary* entry = store && gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(store->skillUID) : nullptr;
        if (!icon || !skill || !entry) continue;
        row.kind = DisplayInfo::kLuckyItem;
        row.luckyItemID = reward.luckyItemID;
        row.name = GetString(field(icon->nameKey).c_str());
        row.sprFile = "Store_Goods.zqspr";
        row.sceneName = field(icon->picture);
        row.grade = skill->itemGrade;
        row.displayOrder = dictionaryOrder(*entry);
        add(row);
    }
    return !m_rows.empty();
}

bool PopupItemList::FindItemInfo_Jewel() {
    RondelItemManager* items = itemTables();
    if (!m_item || !items) return false;
    // The item's saveRate serves as the key to its list of jewels. Jewels without an item record
    // are skipped.
    for (const JewelProbabilityInfo& jewel : items->GetJewelProbabilityReward(m_item->saveRate)) {
        const _ITEM_INFO* item = items->GetItemInfo(jewel.reward);
        if (!item) continue;
        DisplayInfo row;
        // CreateIcon has no branch of its own for this kind, so a jewel is drawn from its sprite
        // file and scene like a plain picture.
        row.kind = DisplayInfo::kJewel;
        row.itemInfoUID = item->itemInfoUID;
        row.name = cStringTable::sharedClass()->getText(field(item->itemNameIndex).c_str()).c_str();
        row.sprFile = field(item->lobbySpr);
        row.sceneName = field(item->lobbySprMName);
        row.displayOrder = item->displayOrder;
        add(row);
    }
    return !m_rows.empty();
}

// Adds one row for the reward itself and always succeeds; init(reward) has made sure that an item
// or a store entry exists.
bool PopupItemList::FindItemInfo_Default() {
    DisplayInfo row;
    row.itemInfoUID = m_itemId;
    row.luckyItemID = m_skillStoreIndex;
    // The kind follows the store entry even when an item is present, so with both records the item
    // supplies the texts and the icon is drawn as a lucky item.
    row.kind = m_store ? DisplayInfo::kLuckyItem : DisplayInfo::kPicture;
    if (m_item) {
        row.name = GetString(field(m_item->itemNameIndex).c_str());
        row.description = GetString(field(m_item->itemDescIndex).c_str());
        row.sprFile = field(m_item->lobbySpr);
        row.sceneName = field(m_item->lobbySprMName);
        row.displayOrder = m_item->displayOrder;
        row.owned = IsOwnedCard(m_item->itemInfoUID) ? 1 : 0;
    } else if (m_store) {
        SkillManager* skills = skillTables();
        const _SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(m_store->skillUID) : nullptr;
        row.sprFile = "LuckyItem.zqspr";
        // Missing skill or dictionary records only leave their fields at the defaults; the row is
        // added all the same.
        if (skill) {
            const std::string file = field(skill->itemSprFile);
            if (file.size() > 1) row.sprFile = file;
            row.sceneName = field(skill->itemSceneName);
            row.owned = IsOwnedLuckyItem(m_store->skillUID) ? 1 : 0;
        }
        if (const _LuckyItemDictionary* entry = gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(m_store->skillUID) : nullptr) {
            row.name = dictionaryText(entry->nameKey);
            row.description = dictionaryText(entry->infoKey);
            row.displayOrder = dictionaryOrder(*entry);
        }
    }
    add(row);
    return true;
}

// Results without a skill record or dictionary entry are passed over. The first blocked one ends
// the whole popup, even if earlier results have already made rows.
bool PopupItemList::initSkillResults(const std::vector<EVENT_SKILL_ENCHANT_RESULT_INFO>& results) {
    SkillManager* skills = skillTables();
    for (const EVENT_SKILL_ENCHANT_RESULT_INFO& result : results) {
        const int skillUID = result.Result;
        // Tested before the block message, so a result that would not be listed can't show a
        // notice or stop the others.
        const bool known = skills && skills->GetSkillUIDInfo(skillUID) && gDataFileMan &&
                           gDataFileMan->GetLuckyItemDictionary(skillUID);
        if (known && blocked(result.szBlockMsg, sizeof result.szBlockMsg)) return false;
        DisplayInfo row;
        if (luckyItemRow(skillUID, "LuckyItem.zqspr", true, row)) add(row);
    }
    if (m_rows.empty()) return false;
    DisplayItemInfo();
    return true;
}

// Works like the skill results: unknown items are passed over and a blocked one ends the popup.
bool PopupItemList::initClassResults(const std::vector<EVENT_CLASS_ENCHANT_RESULT_INFO>& results) {
    RondelItemManager* items = itemTables();
    for (const EVENT_CLASS_ENCHANT_RESULT_INFO& result : results) {
        const _ITEM_INFO* item = items ? items->GetItemInfo(result.Result) : nullptr;
        if (!item) continue;
        if (blocked(item->szBlockMsg, sizeof item->szBlockMsg)) return false;
        DisplayInfo row;
        row.kind = DisplayInfo::kCard;
        row.itemInfoUID = item->itemInfoUID;
        // The grade comes from the result, not from the item record. displayOrder is left at 0
        // here, which makes DisplayItemInfo sort these rows by grade.
        row.grade = result.ResultGrade;
        row.name = GetString(field(item->itemNameIndex).c_str());
        row.description = GetString(field(item->itemDescIndex).c_str());
        row.sprFile = field(item->lobbySpr);
        row.sceneName = "photo";
        row.owned = IsOwnedCard(item->itemInfoUID) ? 1 : 0;
        add(row);
    }
    if (m_rows.empty()) return false;
    DisplayItemInfo();
    return true;
}

void PopupItemList::DisplayItemInfo() {
    // Lives to the end of the method and so spans the sorting and every addItem call.
    CCZqScrollLock lock(m_list);
    if (!m_rows.empty()) {
        // The first row decides the key for all, so that every comparison uses the same one.
        // Higher values come first: orders 10, 0, 30 become 30, 10, 0. If the first order is 0,
        // grades count instead, and 1, 3, 2 become 3, 2, 1. Equal rows keep the order in which
        // they were found.
        const bool byOrder = m_rows.front()->displayOrder != 0;
        std::stable_sort(m_rows.begin(), m_rows.end(), [byOrder](const auto& a, const auto& b) {
            return byOrder ? a->displayOrder > b->displayOrder : a->grade > b->grade;
        });
    }
    for (const auto& row : m_rows) {
        // A row whose layout can't be made is skipped, and a missing control within it leaves out
        // just that part.
        CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kFile, "item_list");
        if (!layer) continue;
        if (CCZqFont* name = layer->getControlAsCCZqFont("<text>item_text")) name->setText(row->name.c_str());
        if (engine::Node* icon = layer->getControl("<layer>item")) CreateIcon(*row, icon);
        if (engine::Node* have = layer->getControl("<text>item_have")) have->setVisible(row->owned != 0);
        if (m_list) m_list->addItem(layer);
    }
}

// The row's kind decides which fields matter: a card uses its item id and grade, a lucky item its
// luckyItemID, and the other kinds the sprite file and scene. When a picture can't be made, the
// layer stays empty and the row keeps its name.
void PopupItemList::CreateIcon(const DisplayInfo& row, engine::Node* layer) const {
    const engine::Size size = layer->getContentSize();
    if (row.kind == DisplayInfo::kCard) {
        RondelItemManager* items = itemTables();
        const _ITEM_INFO* item = items ? items->GetItemInfo(row.itemInfoUID) : nullptr;
        cCardInfoScene* face = item ? cCardInfoScene::create() : nullptr;
        if (!face || !face->InitCardInfo_ItemInfo_HideLevel(item, row.grade, nullptr, false)) return;
        face->UpdateSize(size, true);
        layer->addChild(face, 0, kCardFaceTag);
        return;
    }
    if (row.kind == DisplayInfo::kLuckyItem) {
        cLuckyItemInfoScene* face = cLuckyItemInfoScene::node();
        if (!face) return;
        face->InitLuckyItemInfo(row.luckyItemID, CCZqUILayer::CommandCallback(), false, false);
        face->UpdateSize(size, true);
        layer->addChild(face);
        return;
    }
    const std::string file = "spr/" + row.sprFile;
    CCZqSprite* picture = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), row.sceneName.c_str(), false);
    if (!picture) return;
    engine::Rect bounds;
    // The smaller ratio keeps the whole picture inside the layer: 160x100 in 80x80 gives min(0.5,
    // 0.8) = 0.5, so 80x50. Empty bounds skip the scaling and the division by zero.
    if (picture->aniGetBoundingRect(&bounds, false) && bounds.size.width > 0 && bounds.size.height > 0)
        picture->setScale(std::min(size.width / bounds.size.width, size.height / bounds.size.height));
    // With the anchor in the middle, the position below centres the picture at any scale.
    picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    layer->addChild(picture);
}

// The noted uids name single owned items, while the argument names a record in the item table, so
// each uid is resolved through the inventory and its ItemInfoUID compared. A uid the inventory no
// longer resolves is passed over.
bool PopupItemList::IsOwnedCard(int itemInfoUID) const {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return false;
    for (int64_t uid : m_ownedCards)
        if (const cRondelItem* card = inventory->GetItem(uid)) {
            const int32_t id = card->GetHaveItem()->ItemInfoUID;
            if (id == itemInfoUID) return true;
        }
    return false;
}

// The same walk over the noted lucky items, comparing SkillUID; callers must pass a skill id, not
// a store index.
bool PopupItemList::IsOwnedLuckyItem(int skillUID) const {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return false;
    for (int64_t uid : m_ownedLuckyItems)
        if (const cSkillItem* item = inventory->GetSkillItem(uid)) {
            const int32_t id = item->GetSkillItem()->SkillUID;
            if (id == skillUID) return true;
        }
    return false;
}
