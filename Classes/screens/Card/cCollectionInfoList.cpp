/*
 * Builds one row of the collection book: its texts, materials, reward cell, buttons and done
 * overlay. InitEventInfo is the entry; it picks the scene, keeps the collection id and a copy of
 * the row, then asks the collection scene for the claim state. That state decides whether the
 * reward button works and whether the materials, laid out by SetMaterial or SetMaterialRepeat, get
 * their extra marks from setCommonAddSprite. The collection scene is looked up afresh at each use
 * and may be absent, in which case the row is drawn as neither claimable nor done. The event text
 * functions near the end also serve the event rows.
 */
#include "cCollectionInfoList.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "CollectionUi.h"
#include "cCardInfoScene.h"
#include "cCollectionScene.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kCollectCards = 1;
constexpr int kCountRepeat = 4;
constexpr int kStateClaimable = 1;
constexpr int kStateDone = 2;
constexpr int kMaterialSlots = 6;
constexpr int kNameKeyWidth = 16;  // collectInfo: the name key, then the title key
constexpr int kMaxConditions = 8;
constexpr int kStoreItemLimit = 9999;
constexpr int kNotCard = -1;

using collectionui::numbered;
using collectionui::setLabel;
// Table texts may fill their field without a terminator, so the length is capped at the field
// size.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }
using uilayout::show;
// The text "-1" marks an unset field; an empty field therefore counts as set.
bool set(const char* text, size_t size) { return field(text, size) != "-1"; }
// Null when the collection scene is not there or has another type, so callers test the result
// before using it.
cCollectionScene* collectionScene() {
    return dynamic_cast<cCollectionScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_COLLECTION));
}
const _ITEM_INFO* itemOf(int id) { return id > 0 ? cGlobal::sharedClass()->getItemInfo(id) : nullptr; }
// Returns null, with nothing added to the holder, when the holder, the item or the card face is
// missing or the face fails to initialise. The face is sized to the holder before it is added.
cCardInfoScene* cardFace(const _ITEM_INFO* item, int grade, engine::Node* holder, const CCZqUILayer::CommandCallback& handler) {
    cCardInfoScene* face = holder && item ? cCardInfoScene::create() : nullptr;
    if (!face || !face->InitCardInfo_ItemInfo_Enchant(item, grade, false, false, nullptr, handler)) return nullptr;
    face->UpdateSize(holder->getContentSize(), true);
    holder->addChild(face);
    return face;
}
}  // namespace

// Names the reward in three ways: item id 0 means currency with its amount, an id with an item
// record is named as that item, and an id without one is passed on as a store id in the third
// argument.
std::string cCollectionInfoList::GetRewardName(const NEW_COLLECTION_INFO* row) {
    if (row->rewardItemUID == 0) return cUtil::SetIconName(nullptr, 0, 0, row->rewardCurrencyType, row->rewardCurrencyCount);
    if (const _ITEM_INFO* item = itemOf(row->rewardItemUID))
        return cUtil::SetIconName(nullptr, row->rewardItemUID, item->skillStoreIndex, 0, 0);
    return cUtil::SetIconName(nullptr, 0, row->rewardItemUID, 0, 0);
}

namespace {

void addCount(CCZqUILayer* cell, const NEW_COLLECTION_INFO* row) {
    engine::Node* holder = cell->getControl("<layer>img_num");
    // The badge is for several copies of an item: a count of 3 shows "x3", while a count of 1 or a
    // currency reward shows nothing. The currency amount is already part of the reward name.
    if (!holder || row->rewardItemUID == 0 || row->rewardItemCount <= 1) return;
    if (cImgNumber* number = cImgNumber::ImgNumberWithFile(cCollectionInfoList::kFile, "img_num")) {
        number->SetText(numbered("x%d", row->rewardItemCount).c_str(), false);
        holder->addChild(number);
    }
}

}  // namespace

// ---- creation ----

cCollectionInfoList* cCollectionInfoList::node() { return collectionui::makeNode<cCollectionInfoList>(); }
cCollectCardInfoList* cCollectCardInfoList::node() { return collectionui::makeNode<cCollectCardInfoList>(); }
cCollectSkillInfoList* cCollectSkillInfoList::node() { return collectionui::makeNode<cCollectSkillInfoList>(); }

std::string cCollectionInfoList::sceneName(const NEW_COLLECTION_INFO* row) const {
    return row->collectType == kCollectCards ? "collection_card" : "collection_item";
}

// ---- the row ----

bool cCollectionInfoList::InitEventInfo(const NEW_COLLECTION_INFO* row) {
    if (!row) return false;
    std::string scene = sceneName(row);
    // Repeat rows use a scene of their own, for example "collection_card_repeat", whose controls
    // SetMaterialRepeat fills.
    if (row->achieveType == kCountRepeat) scene += "_repeat";
    if (!initWithMultiSceneOfFile(kFile, scene.c_str())) return false;
    setCommandTarget(this, &cCollectionInfoList::onCommand);
    m_collectId = row->collectID;
    // The row keeps its own copy, so it does not depend on the caller's record staying alive after
    // this call.
    std::memcpy(&m_row, row, sizeof m_row);

    // The type sets two independent choices. Type 1 is repeat with the first name control, 2 is
    // once with the first, 4 is repeat with the second, and other types are once with the second.
    const int type = row->achieveType;
    const bool repeat = type == 1 || type == 4;
    const bool firstName = type == 1 || type == 2;
    show(this, "<scene>repeat_info", repeat);
    show(this, "<scene>once_info", !repeat);
    show(this, "<text>nameinfo1", firstName);
    show(this, "<text>nameinfo2", !firstName);

    if (row->collectType == kCollectCards) {
        std::string info = uitext::text("s9465");
        STRINGUTIL::replace(info, "##CollectCount##", std::to_string(row->collectItem[0].count).c_str());
        setLabel(this, "<text>info", info);
    }
    const std::string nameKey = field(row->collectInfo, kNameKeyWidth);
    // A name key of "-1" means the row has no title of its own, so it is named after its reward.
    setLabel(this, "<text>name1", nameKey == "-1" ? GetRewardName(row) : uitext::text(nameKey));

    if (engine::Node* gift = getControl("<layer>gift")) {
        // Passing this as the target makes the reward cell clickable and routes its clicks to this
        // row.
        CCZqUILayer* cell = GetRewardType(row) == kRewardCard ? GetRewardCard(row, this) : GetRewardItem(row, this);
        if (cell) gift->addChild(cell);
    }

    cCollectionScene* collection = collectionScene();
    // State 0 stands in when the collection scene is absent; it is neither claimable nor done, so
    // the reward button ends up disabled.
    const int state = collection ? collection->GetCollectState(row) : 0;
    const bool done = state == kStateDone;
    if (type == kCountRepeat) SetMaterialRepeat(row, done);
    else SetMaterial(row, done);

    if (auto* reward = getControlAsCCZqMenuItemSprite("<btn>reward")) reward->setEnabled(state == kStateClaimable);
    show(this, "<btn>webview", set(row->url_List, sizeof row->url_List));
    // Added last and at order 20, so the overlay covers the materials and the reward.
    if (done)
        if (CCZqSprite* overlay = CCZqSprite::spriteMultiSceneWithFile(kFile, doneOverlay())) addChild(overlay, 20);
    return true;
}

// Adds the icon of a material that has no item record. The button inside its slot is tagged with
// the material id, so the id travels with the node that is pressed. Returns null without a holder.
cLuckyItemInfoScene* cCollectionInfoList::addLuckyMaterial(CCZqLayer* holder, int id) {
    cLuckyItemInfoScene* card =
        holder ? cUtil::AddSkillIcon(holder, id, 0, CCZqUILayer::CommandCallback(this, &cCollectionInfoList::onMaterialItem), true, nullptr)
               : nullptr;
    if (card && card->getSlot())
        if (engine::Node* button = card->getSlot()->getControl("<btn>slot")) button->setTag(id);
    return card;
}

// Fills up to six slots; slot 0 uses "<layer>card1" or "<layer>item1", and so on. An id with an
// item record becomes a card face, any other positive id a lucky item icon.
void cCollectionInfoList::SetMaterial(const NEW_COLLECTION_INFO* row, bool done) {
    for (int i = 0; i < kMaterialSlots; ++i) {
        const NEW_COLLECT_ITEM& slot = row->collectItem[i];
        const int id = slot.itemInfoUID;
        // Empty slots are skipped rather than ending the loop, so a gap does not hide the slots
        // after it.
        if (id <= 0) continue;
        engine::Node* face = nullptr;
        if (const _ITEM_INFO* item = itemOf(id)) {
            face = cardFace(item, slot.grade, getControl(numbered("<layer>card%d", i + 1).c_str()),
                            CCZqUILayer::CommandCallback(this, &cCollectionInfoList::onMaterialCard));
        } else {
            face = addLuckyMaterial(getControlAsCCZqLayer(numbered("<layer>item%d", i + 1).c_str()), id);
        }
        // A finished row has nothing left to collect, so its materials get no count, search mark
        // or closed cover.
        if (face && !done) setCommonAddSprite(row, face, i);
    }
}

void cCollectionInfoList::SetMaterialRepeat(const NEW_COLLECTION_INFO* row, bool done) {
    // collectInfo holds two keys back to back: the first 16 characters are the name key and the
    // rest is the title key.
    std::string title = uitext::text(field(row->collectInfo + kNameKeyWidth, sizeof row->collectInfo - kNameKeyWidth));
    STRINGUTIL::replace(title, "##CollectCount##", std::to_string(row->collectItem[0].count).c_str());
    setLabel(this, "<text>title", title);
    cCollectionScene* collection = collectionScene();
    const stNewCollection* progress = collection ? collection->GetCollection(row->collectID) : nullptr;
    // Without a progress record both numbers are hidden, so the scene's placeholder texts do not
    // show.
    show(this, "<text>num1", progress != nullptr);
    show(this, "<text>num2", progress != nullptr);
    if (progress) {
        setLabel(this, "<text>num1", std::to_string(int{progress->accomplish}));
        setLabel(this, "<text>num2", std::to_string(int{progress->complete}));
    }
    // Repeat rows draw their first material only; the needed count is already in the title.
    const NEW_COLLECT_ITEM& first = row->collectItem[0];
    const int id = first.itemInfoUID;
    if (id <= 0) return;
    engine::Node* face = nullptr;
    if (const _ITEM_INFO* item = itemOf(id)) {
        face = cardFace(item, first.grade, getControl("<layer>card1"), CCZqUILayer::CommandCallback(this, &cCollectionInfoList::onMaterialCard));
    } else if (cLuckyItemInfoScene* card = addLuckyMaterial(getControlAsCCZqLayer("<layer>item1"), id)) {
        if (card->GetFrontLayer())
            if (CCZqSprite* help = CCZqSprite::spriteMultiSceneWithFile(kFile, "item_help")) card->GetFrontLayer()->addChild(help, 15);
        // This branch has added its own help mark, done or not. Going on to setCommonAddSprite
        // would add a second one.
        return;
    }
    // Slot -1 asks for the search mark alone, without the owned and needed counts.
    if (face && !done) setCommonAddSprite(row, face, -1);
}

// Decorates a material face. Card rows expect a card face and draw on its background; other rows
// expect a lucky item face and draw on its front layer. If the face does not fit the row's type,
// nothing is added. The orders stack the marks: on cards the closed cover is 17, search 18 and
// count 19; on items the cover is 12, count 13 and help 15.
void cCollectionInfoList::setCommonAddSprite(const NEW_COLLECTION_INFO* row, engine::Node* face, int slot) {
    const bool cards = row->collectType == kCollectCards;
    auto* card = cards ? dynamic_cast<cCardInfoScene*>(face) : nullptr;
    auto* lucky = cards ? nullptr : dynamic_cast<cLuckyItemInfoScene*>(face);
    engine::Node* front = lucky ? lucky->GetFrontLayer() : nullptr;
    if (!card && !front) return;
    auto put = [&](engine::Node* node, int z) {
        if (!node) return;
        if (card) card->AddChildToBG(node, z);
        else front->addChild(node, z);
    };
    put(cards ? CCZqSprite::spriteMultiSceneWithFile(kCardBgFile, "search") : CCZqSprite::spriteMultiSceneWithFile(kFile, "item_help"),
        cards ? 18 : 15);
    // A slot outside 0 to 5 stops here, before it is used as an index into the materials.
    if (slot < 0 || slot >= kMaterialSlots) return;
    const NEW_COLLECT_ITEM& material = row->collectItem[slot];
    const int owned = cCollectionScene::GetCollectOwendMaterialCount(row->collectType, material.itemInfoUID, material.grade);
    const int needed = material.count;
    if (CCZqUILayer* count = CCZqUILayer::simpleUI(kFile, cards ? "card_num" : "item_num")) {
        // Owned and needed are separate labels. Owning 1 of 3 puts " 1" in name1 and "/ 3" in
        // name2; owning 3 or more moves the owned number to name3 and hides name1, so the scene
        // can style the two cases differently.
        setLabel(count, "<_text>name2", numbered("/%2d", needed));
        const bool enough = owned >= needed;
        setLabel(count, enough ? "<_text>name3" : "<_text>name1", numbered("%2d", owned));
        show(count, "<_text>name1", !enough);
        show(count, "<_text>name3", enough);
        put(count, cards ? 19 : 13);
    }
    // The closed cover is for materials not owned at all; owning some but too few shows just the
    // count.
    if (owned == 0)
        if (CCZqUILayer* closed = CCZqUILayer::simpleUI(kFile, cards ? "card_close" : "item_close")) {
            setLabel(closed, "<text>info", uitext::text(cards ? "s9475" : "s9476"));
            put(closed, cards ? 17 : 12);
        }
}

// ---- reward cells ----

int cCollectionInfoList::GetRewardType(const NEW_COLLECTION_INFO* row) {
    // The tests go from least to most information: no row or id 0 is currency, an id without an
    // item record is its own kind, and a record is a card unless its character type is -1.
    if (!row || row->rewardItemUID == 0) return kRewardCurrency;
    const _ITEM_INFO* item = itemOf(row->rewardItemUID);
    if (!item) return kRewardNoRecord;
    return item->characterType == kNotCard ? kRewardItem : kRewardCard;
}

// Tells whether the reward is a store entry to be drawn as a particular lucky item. It applies to
// ids without an item record. skillId is written as soon as a store entry is found, even when the
// answer is then false because the skill equals the client's default option. A skillId of 0 still
// returns true, so the caller has to test for a positive id as well.
bool cCollectionInfoList::GetRewardStoreLuckyItem(const NEW_COLLECTION_INFO* row, int& skillId) {
    constexpr int kDefaultLuckyOption = 57;
    const int id = row ? int{row->rewardItemUID} : 0;
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    const _SKILL_STORE_INFO* store = id > 0 && !itemOf(id) && skills ? skills->GetSkillStoreInfo(id) : nullptr;
    if (!store) return false;
    skillId = store->skillUID;
    const cDataFileManager* data = cDataFileManager::sharedClass();
    return !(skillId != 0 && data && skillId == data->getClientOption_int(kDefaultLuckyOption));
}

CCZqUILayer* cCollectionInfoList::GetRewardItem(const NEW_COLLECTION_INFO* row, cCollectionInfoList* target) {
    if (!row) return nullptr;
    CCZqUILayer* cell = CCZqUILayer::simpleUI(kFile, "gift1");
    CCZqLayer* picture = cell ? cell->getControlAsCCZqLayer("<_layer>gift") : nullptr;
    auto* button = cell ? cell->getControlAsCCZqMenuItemSprite("<btn>gift") : nullptr;
    // The cell is of no use without its picture, button and name, so a scene lacking one of them
    // gives null.
    if (!picture || !button || !cell->getControlAsCCZqFont("<text>iteminfo")) return nullptr;
    // Disabled by default: a cell built without a target is for display and must not take clicks.
    button->setEnabled(false);
    setLabel(cell, "<text>iteminfo", GetRewardName(row));
    addCount(cell, row);
    const int kind = GetRewardType(row);
    int luckyId = 0;
    // This has to come before the kind tests, because such a reward also counts as kRewardNoRecord
    // and would otherwise get the generic store icon.
    if (GetRewardStoreLuckyItem(row, luckyId) && luckyId > 0)
        cUtil::AddSkillIcon(picture, luckyId, 0, CCZqUILayer::CommandCallback(), true, nullptr);
    else if (kind == kRewardCurrency)
        cUtil::AddIconImage(picture, -1, 0, 0, row->rewardCurrencyType, row->rewardCurrencyCount, false, false);
    else if (kind == kRewardNoRecord)
        cUtil::AddIconImage(picture, -1, 0, row->rewardItemUID, 0, row->rewardItemCount, false, false);
    else
        cUtil::AddIconImage(picture, -1, row->rewardItemUID, 0, 0, row->rewardItemCount, false, false);
    if (target) {
        // The tag carries the collection id to the reward handler.
        button->setTag(row->collectID);
        button->setEnabled(true);
        cell->setCommandTarget(target, &cCollectionInfoList::onCommandRewardItem);
        // The help mark appears when the row has an explanation text or the reward has no item
        // record.
        if (set(row->rewardExplainMsg, sizeof row->rewardExplainMsg) || kind == kRewardNoRecord)
            if (CCZqSprite* help = CCZqSprite::spriteMultiSceneWithFile(kFile, "gift1_help")) picture->addChild(help, 15);
    }
    return cell;
}

// The card counterpart of GetRewardItem. It gives null without an item record, and the bare cell
// when the scene has no gift layer. If the face cannot be initialised, the cell is still returned
// with its count. Without a target the face gets an empty handler.
CCZqUILayer* cCollectionInfoList::GetRewardCard(const NEW_COLLECTION_INFO* row, cCollectionInfoList* target) {
    const _ITEM_INFO* item = row ? itemOf(row->rewardItemUID) : nullptr;
    CCZqUILayer* cell = item ? CCZqUILayer::simpleUI(kFile, "gift2") : nullptr;
    engine::Node* holder = cell ? cell->getControl("<layer>gift") : nullptr;
    if (!holder) return cell;
    cCardInfoScene* face = cCardInfoScene::create();
    const cCardInfoScene::Handler touch = target ? cCardInfoScene::Handler(target, &cCollectionInfoList::onCommandRewardItem)
                                                 : cCardInfoScene::Handler();
    // For a card reward the grade is read from rewardCurrencyGrade.
    if (face && face->InitCardInfo_ItemInfo_Enchant(item, row->rewardCurrencyGrade, false, false, nullptr, touch)) {
        face->InitCardBackUserData(row->collectID);
        face->UpdateSize(holder->getContentSize(), true);
        holder->addChild(face);
        if (CCZqSprite* search = CCZqSprite::spriteMultiSceneWithFile(kCardBgFile, "search")) face->AddChildToBG(search, 18);
    }
    addCount(cell, row);
    return cell;
}

// Both id and grade must match, as one item can be asked for at different grades. The first
// matching slot wins; 0 is returned when none fits or the row is null.
int cCollectionInfoList::GetMoveType(const NEW_COLLECTION_INFO* row, int itemId, int grade) {
    if (!row) return 0;
    for (const NEW_COLLECT_ITEM& m : row->collectItem)
        if (m.itemInfoUID == itemId && m.grade == grade) return m.moveType;
    return 0;
}

// ---- commands ----

void cCollectionInfoList::onCommand(engine::Node* node, void* data) {
    (void)node;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (uilayout::isCommand(data, "<btn>reward")) {
        // An instant reward popup that is already open is removed first, so that the new one does
        // not stack on it.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_REWARD_POPUP);
        if (cCollectionScene* collection = collectionScene()) collection->ShowGetRewardPopup(m_collectId);
    } else if (uilayout::isCommand(data, "<btn>webview")) {
        ShowWebViewPopup(false);
    }
}

// ---- event texts ----

std::string cCollectionInfoList::getEventGradeString(int grade) {
    // Grades 0 and 7 share one text; a grade outside 0 to 7 gives an empty string, which simply
    // drops the placeholder.
    static const char* const keys[] = {"tr3856", "tr3720", "tr3721", "tr3722", "tr3723", "tr3724", "tr3725", "tr3856"};
    return grade >= 0 && grade <= 7 ? uitext::text(keys[grade]) : std::string();
}

// Turns the condition pairs, an item in CONDITION and a grade in CONDITION2, into one text. Item 0
// uses the caller's text with the grade filled in, 1 to 9999 is named as a store item, and other
// ids are named as a card with its grade.
std::string cCollectionInfoList::GetEventConditionText(const _EVENT_INFO_CL* event, const std::string& conditionKey) {
    if (!event) return {};
    std::vector<std::string> parts;
    int used = 0;
    // Finds the end of the used pairs. Items {0, 12} with grades {3, 0} give 2, and both pairs are
    // listed: the first for its grade, the second for its item.
    for (int i = 0; i < kMaxConditions; ++i)
        if (event->CONDITION[i] != 0 || event->CONDITION2[i] != 0) used = i + 1;
    // With no condition set the loop still runs once, so the text of the condition key is returned
    // rather than nothing. When some are set, empty pairs in between are skipped.
    for (int i = 0; i < std::max(used, 1); ++i) {
        if (used > 0 && event->CONDITION[i] == 0 && event->CONDITION2[i] == 0) continue;
        const int item = event->CONDITION[i];
        const int grade = event->CONDITION2[i];
        std::string one;
        if (item == 0) {
            one = uitext::text(conditionKey);
            STRINGUTIL::replace(one, "##Grade##", getEventGradeString(grade).c_str());
        } else if (item >= 1 && item <= kStoreItemLimit) {
            one = cUtil::SetIconName(nullptr, 0, item, 0, 0);
        } else {
            one = uitext::text("tr3861");
            STRINGUTIL::replace(one, "##Grade##", getEventGradeString(grade).c_str());
            const _ITEM_INFO* card = itemOf(item);
            // A card without an item record has its name placeholder replaced by nothing, so the
            // raw marker does not reach the player.
            STRINGUTIL::replace(one, "##CharacterName##", std::string(card ? cUtil::SetIconName(nullptr, item, 0, 0, 0) : std::string()).c_str());
        }
        parts.push_back(one);
    }
    // A single condition is shown as it is; the list wrapping below is for two or more.
    if (parts.size() == 1) return parts[0];
    std::string joined;
    // The separator goes before every part except the first, so three parts get two separators.
    for (size_t i = 0; i < parts.size(); ++i) joined += (i ? uitext::text("tr3860") : std::string()) + parts[i];
    // CONDITION_KIND selects the sentence the joined list is placed in.
    std::string wrapped = uitext::text(event->CONDITION_KIND == 1 ? "tr3859" : "tr3858");
    STRINGUTIL::replace(wrapped, "##Itemlist##", joined.c_str());
    return wrapped;
}
