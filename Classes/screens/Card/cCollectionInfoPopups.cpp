// The popups a collection row opens: the web page, the reward detail and the material details.
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqWebViewLayer.h"
#include "cCardInfoPopup.h"
#include "cCardInfoScene.h"
#include "cCollectionInfoList.h"
#include "cCollectionScene.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/Shop/PopupItemList.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

namespace {

// The lucky-item dictionary row's name key and information key.
constexpr int kCardItemType = 1, kCurrencyCardType = 49, kCubeType = 26, kJewelType = 40;

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
// Stops at the array's size, so a record text that fills its array to the last byte without a
// terminator is still read within bounds.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }
// Only the text "-1" counts as not set. An empty text counts as set, which is why ShowWebViewPopup
// tests for emptiness as well.
bool set(const char* text, size_t size) { return field(text, size) != "-1"; }
using uilayout::setLabel;
using uilayout::show;
bool webAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }
// Ids of 0 or less give null without a lookup, so callers can pass a reward id that names nothing.
const _ITEM_INFO* itemOf(int id) { return id > 0 ? cGlobal::sharedClass()->getItemInfo(id) : nullptr; }
const _SKILL_STORE_INFO* storeOf(int id) {
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    return skills ? skills->GetSkillStoreInfo(id) : nullptr;
}
// Without a dictionary row both labels keep what the scene file gave them. The row holds text
// keys, not texts, hence the lookup through uitext.
void dictionaryTexts(CCZqUILayer* popup, int skillId, const char* nameControl) {
    const _LuckyItemDictionary* row = cDataFileManager::sharedClass()->GetLuckyItemDictionary(skillId);
    if (!row) return;
    setLabel(popup, nameControl, uitext::text(field(row->nameKey, sizeof row->nameKey)));
    setLabel(popup, "<text>card_info", uitext::text(field(row->infoKey, sizeof row->infoKey)));
}
// Returns null and adds nothing when the holder or item is null or the card cannot be filled, so
// the result tells whether a face was really placed. The face is sized to the holder it is put in.
cCardInfoScene* faceInto(engine::Node* holder, const _ITEM_INFO* item, int grade) {
    cCardInfoScene* face = holder && item ? cCardInfoScene::create() : nullptr;
    if (!face || !face->InitCardInfo_ItemInfo_Enchant(item, grade)) return nullptr;
    face->UpdateSize(holder->getContentSize(), true);
    holder->addChild(face);
    return face;
}
// With a move kind the popup offers "get" and "exit", else only "ok".
void moveButtons(CCZqUILayer* popup, int moveType) {
    show(popup, "<btn>okBtn", moveType == 0);
    show(popup, "<btn>exitBtn", moveType != 0);
    show(popup, "<btn>pickBtn", moveType != 0);
}
// Starts at the touched node itself and climbs to the nearest card face, because the command comes
// from a button inside the face. Null when no face encloses it.
const cCardInfoScene* faceAbove(engine::Node* node) {
    for (; node; node = node->getParent())
        if (auto* face = dynamic_cast<const cCardInfoScene*>(node)) return face;
    return nullptr;
}

}  // namespace

// ---- the web page ----

void cCollectionInfoList::ShowWebViewPopup(bool pop) {
    // An unset or empty address ends quietly, while one with another scheme is logged with the
    // collection id, since that points to a mistake in the table.
    const std::string url = pop ? field(m_row.url_Pop, sizeof m_row.url_Pop) : field(m_row.url_List, sizeof m_row.url_List);
    if (url == "-1" || url.empty()) return;
    if (!webAddress(url)) {
        engine::logError("collection: address of collection %d is not a web address", m_collectId);
        return;
    }
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kFile, "webview", true);
    if (!popup) return;
    popup->setCommandTarget(this, &cCollectionInfoList::onCommandWebView);
    if (CCZqWebViewLayer* web = popup->getControlAsCCZqWebViewLayer("<webview>webview")) web->updateURL(url.c_str());
    // Removing by tag before adding keeps a single web page popup, however often the button is
    // pressed.
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_Collection_WebView_Popup);
    popups()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_Collection_WebView_Popup, true);
}

void cCollectionInfoList::onCommandWebView(engine::Node*, void* data) {
    if (uilayout::isCommand(data, "<btn>close")) popups()->removeInstantPopupByTag(tagPOPMGR_instant_Collection_WebView_Popup);
}

// ---- the reward ----

void cCollectionInfoList::onCommandRewardItem(engine::Node* node, void* data) {
    // A row with its own explanation text sends both the gift and the card button to
    // ShowRewardInfoPopup. Without one, gift opens the item list and the card button the general
    // card popup.
    const bool explained = set(m_row.rewardExplainMsg, sizeof m_row.rewardExplainMsg);
    if (uilayout::isCommand(data, "<btn>exitBtn") || uilayout::isCommand(data, "<btn>closeBtn") || uilayout::isCommand(data, "<btn>okBtn")) {
        popups()->removeInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_COLLECTION_INFO_POPUP);
    } else if (uilayout::isCommand(data, "<btn>gift")) {
        if (explained) {
            ShowRewardInfoPopup(0);
            return;
        }
        // The reward id may belong to either of two tables. The item table is tried first, and an
        // id without an item record is handed on as a lucky-item store index.
        _ITEM_LIST_REWARD reward;
        if (itemOf(m_row.rewardItemUID)) reward.itemInfoUID = m_row.rewardItemUID;
        else reward.skillStoreIndex = m_row.rewardItemUID;
        if (PopupItemList* list = PopupItemList::create(reward)) {
            popups()->removeInstantPopupByTag(PopupItemList::kTag);
            popups()->instantPopupCurSceneAddChild(list, PopupItemList::kTag, true);
        }
    } else if (uilayout::isCommand(data, "<btn>bg")) {
        const cCardInfoScene* face = faceAbove(node);
        // The grade drawn on the touched face wins; the row's own grade is used when the button
        // does not sit inside a card face.
        const int grade = face ? face->getCardGradeType() : m_row.rewardCurrencyGrade;
        if (explained) {
            ShowRewardInfoPopup(grade);
            return;
        }
        const _ITEM_INFO* item = itemOf(m_row.rewardItemUID);
        cCardInfoPopup* popup = item ? cCardInfoPopup::node() : nullptr;
        // A failed fill returns before the old popup is removed, so whatever was open stays open.
        if (!popup || !popup->InitCardInfoPopup(item, grade, false, nullptr, true)) return;
        popups()->removeInstantPopupByTag(tagPOPMGR_instant_INFO_POPUP);
        popups()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_INFO_POPUP, true);
    }
}

void cCollectionInfoList::ShowRewardInfoPopup(int grade) {
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_COLLECTION) return;
    const int id = m_row.rewardItemUID;
    const _ITEM_INFO* item = itemOf(id);
    // The store is searched only when no item record exists, so item and store are never both set,
    // and the choices below rely on that.
    const _SKILL_STORE_INFO* store = item ? nullptr : storeOf(id);
    const char* scene = nullptr;
    bool dictionary = false;
    if (item) {
        // The item type picks the layout: type 26 opens "cube_reward_infopop", for instance. A
        // type not listed leaves scene null, and then no popup appears at all.
        if (item->itemType == kCardItemType || item->itemType == kCurrencyCardType) scene = "card_reward_infopop";
        else if (item->itemType == kCubeType) scene = "cube_reward_infopop";
        else if (item->itemType == kJewelType) scene = "jewel_reward_infopop";
    } else if (store) {
        // A negative probability index marks an entry that stands for one fixed lucky item, so its
        // dictionary name and information are shown. Otherwise the row's explanation text is used.
        dictionary = store->probabilityIndex < 0;
        scene = dictionary ? "item_infopop" : "item_reward_infopop";
    }
    CCZqPopupEx* popup = scene ? CCZqPopupEx::simplePopup(kFile, scene, true) : nullptr;
    if (!popup) return;
    popup->setCommandTarget(this, &cCollectionInfoList::onCommandRewardItem);
    CCZqLayer* holder = popup->getControlAsCCZqLayer("<layer>item");
    // Items with a character type are drawn as a card at the grade, a fixed lucky item as its
    // skill icon, and the rest as a plain icon with the reward count. Exactly one of the two id
    // arguments is filled: item 500 passes (500, 0), store entry 500 passes (0, 500).
    if (item && item->characterType != -1) faceInto(holder, item, grade);
    else if (dictionary && holder) cUtil::AddSkillIcon(holder, store->skillUID, 0, CCZqUILayer::CommandCallback(), true, nullptr);
    else if (holder) cUtil::AddIconImage(holder, -1, item ? id : 0, item ? 0 : id, 0, m_row.rewardItemCount, false, false);
    // Hidden because onCommandRewardItem, which receives this popup's buttons, has no branch for
    // it.
    show(popup, "<btn>webview", false);
    if (dictionary) {
        dictionaryTexts(popup, store->skillUID, "<text>item_name");
        moveButtons(popup, 0);
    } else {
        setLabel(popup, "<text>card_info", uitext::text(field(m_row.rewardExplainMsg, sizeof m_row.rewardExplainMsg)));
    }
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_COLLECTION_INFO_POPUP);
    popups()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_CCZqPopupEx_COLLECTION_INFO_POPUP, true);
}

// ---- the materials ----

void cCollectCardInfoList::onCommandMaterialCard(engine::Node* node, void*) {
    if (const cCardInfoScene* face = faceAbove(node)) ShowMaterialInfoPopup(face);
}

void cCollectSkillInfoList::onCommandMaterialItem(engine::Node* node, void* data) {
    // Done before the command is checked, so any button of the material closes the open detail
    // popup; only the slot button then opens a new one. The slot's tag is the lucky item's id.
    if (cSceneManager::sharedClass()->getCurSceneID() == SCENE_COLLECTION) popups()->removeInstantPopupByTag(tagPOPMGR_instant_INFO_POPUP);
    if (uilayout::isCommand(data, "<btn>slot") && node) ShowMaterialItemInfoPopup(node->getTag());
}

void cCollectionInfoList::ShowMaterialInfoPopup(const cCardInfoScene* face) {
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_GUIDE_CARD_INFO_POPUP);
    const _ITEM_INFO* item = face ? itemOf(face->getCardItemInfoUID()) : nullptr;
    // A popup exists only if an item was found, and that needs a face, so face is not null below
    // the next check.
    CCZqPopupEx* popup = item ? CCZqPopupEx::simplePopup(kFile, "card_infopop", true) : nullptr;
    if (!popup) return;
    const int grade = face->getCardGradeType();
    popup->setCommandTarget(this, &cCollectionInfoList::onCommandMaterialInfoPop);
    faceInto(popup->getControl("<layer>card"), item, grade);
    setLabel(popup, "<text>card_name", cUtil::SetIconName(nullptr, item->itemInfoUID, item->skillStoreIndex, 0, 0));
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    // Characters show a property text here instead of a dictionary entry. The key is cut at 16
    // bytes, and a null key leaves the label alone.
    const char* property = items ? items->GetCharacterTypePropertyString(item->characterType, grade) : nullptr;
    if (property) setLabel(popup, "<text>card_info", uitext::text(field(property, 16)));
    show(popup, "<btn>webview", set(m_row.url_Pop, sizeof m_row.url_Pop));
    // Kept in the row because the pick button answers later, through onCommandMaterialInfoPop, and
    // its command does not carry the kind. The card and lucky-item popups share this field, so the
    // last one opened sets it.
    m_moveType = GetMoveType(&m_row, item->itemInfoUID, grade);
    moveButtons(popup, m_moveType);
    popups()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_GUIDE_CARD_INFO_POPUP, true);
}

void cCollectionInfoList::ShowMaterialItemInfoPopup(int skillId) {
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kFile, "item_infopop", true);
    if (!popup) return;
    popup->setCommandTarget(this, &cCollectionInfoList::onCommandMaterialInfoPop);
    if (CCZqLayer* holder = popup->getControlAsCCZqLayer("<layer>item"))
        cUtil::AddSkillIcon(holder, skillId, 0, CCZqUILayer::CommandCallback(), true, nullptr);
    dictionaryTexts(popup, skillId, "<text>item_name");
    show(popup, "<btn>webview", set(m_row.url_Pop, sizeof m_row.url_Pop));
    // A slot gives only an id, so -1 is passed for the grade. A result of 0 leaves just the ok
    // button.
    m_moveType = GetMoveType(&m_row, skillId, -1);
    moveButtons(popup, m_moveType);
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_INFO_POPUP);
    popups()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_INFO_POPUP, true);
}

void cCollectionInfoList::onCommandMaterialInfoPop(engine::Node*, void* data) {
    // The page opens on top and the detail popup stays, so closing the page leads back to it.
    if (uilayout::isCommand(data, "<btn>webview")) {
        ShowWebViewPopup(true);
        return;
    }
    // Every other button closes both kinds of detail popup, and only pick goes on to travel. The
    // command and the kind are read first, and nothing of this row is used after the removal, as
    // moveScene is static.
    const bool pick = uilayout::isCommand(data, "<btn>pickBtn");
    const int moveType = m_moveType;  // the row may go with the scene it leaves
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_GUIDE_CARD_INFO_POPUP);
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_INFO_POPUP);
    if (pick) cCollectionScene::moveScene(moveType);
}
