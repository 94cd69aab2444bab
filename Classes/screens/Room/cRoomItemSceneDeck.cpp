// The deck side of the room's item panel: the single and dual main deck views, the animated
// swap of the two dual decks, the dual deck popup and the trip to the deck editor.
#include <string>

#include "ui/cImgNumber.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "RoomUi.h"
#include "cDualDeckPopup.h"
#include "cRoomItemScene.h"
#include "cRoomScene.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using uilayout::setLabel;
using roomui::show;

namespace {

// Each tag marks one kind of child inside its own holder layer, so a refill can take out the old
// view by tag before it adds the new one.
constexpr int kCardTag = 1;
constexpr int kCharSkillTag = 2;
constexpr int kLuckyItemTag = 3;
constexpr int kDiceTag = 4;
constexpr int kLuckySlots = 4;

cInventory* inventory() {
    return cGlobal::sharedClass()->getInventory();
}
// Null until the lobby player exists; the value goes straight to the card and lucky item views.
USERINFO* ownRecord() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me ? me->GetUserInfo() : nullptr;
}

}  // namespace

cCardInfoScene* cRoomItemScene::makeDeckCardView(cDeckInfo* deck, const engine::Size& size, bool* linkLock) {
    // Cleared before the first return, so a caller that gets null still reads a defined false.
    if (linkLock) *linkLock = false;
    cInventory* inv = inventory();
    cRondelItem* card = inv && deck ? inv->GetItem(deck->GetDeckInfo()->OwnedCardUID) : nullptr;
    if (!card) return nullptr;
    cCardInfoScene* face = cCardInfoScene::create();
    if (!face || !face->InitCardInfo_RondelItem(card, false, CCZqUILayer::CommandCallback(), false, false))
        return nullptr;
    face->SetBuff(card->getEventBuffUID(), true, CCZqUILayer::CommandCallback(),
                  card->GetHaveItem()->OwnedItemUID);
    face->SetActivePrivateSetCharacter(ownRecord());
    face->UpdateSize(size, false);
    // Sockets are looked up by the UID of the owned card, not by its item id. Without a jewel
    // binding this step is skipped.
    if (cJewelBindItem* bind =
            cJewelManager::sharedClass()->GetJewelBindItem(card->GetHaveItem()->OwnedItemUID))
        face->setJewelSocketInfo(bind->GetHaveItem()->Socket);
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    // Character and grade are read from the face, so this has to follow its initialisation above.
    if (linkLock)
        *linkLock = lucky->isPrivateGroupCharacter(face->getCharacterType(), face->getCardGradeType()) &&
                    !lucky->isApplyCharSkillByEquipPrivateSkill(deck);
    return face;
}

// Finds the view by tag instead of keeping a pointer, because UpdateEquip throws the view away and
// builds another. Null before the first UpdateEquip or when the last build failed.
CCZqUILayer* cRoomItemScene::currentDeckView() const {
    engine::Node* holder = getControl("<layer>deck");
    return holder ? roomui::asUI(holder->getChildByTag(kDeckViewTag)) : nullptr;
}

// The mode goes into the panel and cGlobal before the two updates, since UpdateEquip picks its
// builder from getDualControl().
void cRoomItemScene::VisibleDualConvert(bool dual) {
    setDualControl(dual);
    cGlobal::sharedClass()->setDualMode(dual);
    UpdateEquip();
    UpdateBuyItem();
}

// Rebuilds the whole deck view. The old one goes first, so a failed build leaves the holder empty
// rather than showing a stale deck, and a pointer taken from currentDeckView() must not be used
// after this call.
void cRoomItemScene::UpdateEquip() {
    engine::Node* holder = getControl("<layer>deck");
    if (!holder) return;
    holder->removeChildByTag(kDeckViewTag, true);
    CCZqUILayerEx* view = getDualControl() ? buildDualDeckView() : buildSingleDeckView();
    if (view) holder->addChild(view, 0, kDeckViewTag);
}

// The character skills, lucky items, slot locks and dice of one deck, as both views show them.
void cRoomItemScene::fillDeckItems(CCZqUILayer* view, cDeckInfo* deck) {
    // Both builders have checked the inventory and the deck for null before they call this; a new
    // caller has to do the same.
    cInventory* inv = inventory();
    RondelItemManager* items = inv ? inv->getRondelItemManager() : nullptr;
    const stDECK_INFO* record = deck->GetDeckInfo();
    cRondelItem* card = inv->GetItem(record->OwnedCardUID);
    const _ITEM_INFO* cardItem = card ? card->getItemInfo() : nullptr;
    // A deck without a card goes on with grade 0 and character 0: no skills, no link lock, and the
    // slot locks below are asked for grade 0.
    const int grade = card ? card->GetHaveItem()->gradeType : 0;
    const int character = cardItem ? cardItem->characterType : 0;
    bool linkLock = false;
    if (card) {
        cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
        linkLock = lucky->isPrivateGroupCharacter(character, grade) &&
                   !lucky->isApplyCharSkillByEquipPrivateSkill(deck);
    }
    // Entry 0 fills char_skill_item1 and entry 1 fills char_skill_item2. A value of 0 means no
    // skill, and its layer stays empty.
    const int skills[2] = {card && items ? items->GetSPlusSkillUID(grade, character) : 0,
                           card && items ? items->GetSpecialSkillUID(grade, character) : 0};
    for (int n = 1; n <= 2; ++n) {
        CCZqLayer* layer =
            view->getControlAsCCZqLayer(("<_layer>char_skill_item" + std::to_string(n)).c_str());
        if (!layer) continue;
        layer->removeChildByTag(kCharSkillTag, true);
        if (skills[n - 1] <= 0) continue;
        cLuckyItemInfoScene* skill = cLuckyItemInfoScene::node();
        if (!skill) continue;
        skill->InitLuckyItemInfo(skills[n - 1], CCZqUILayer::CommandCallback(), -1);
        skill->UpdateSize(layer->getContentSize(), false);
        layer->addChild(skill, 0, kCharSkillTag);
    }
    show(view, "<_scene>link_skill_lock", linkLock);
    // Control names count from 1 but the record and the lock check count from 0: slot 1 uses
    // skillitem1, skillitem_lock1 and slot_lock_LuckyItem_1 together with OwnedSkillUID[0] and
    // CheckSkillSlotEnable(0, grade).
    for (int slot = 1; slot <= kLuckySlots; ++slot) {
        const std::string n = std::to_string(slot);
        if (CCZqLayer* layer = view->getControlAsCCZqLayer(("<_layer>skillitem" + n).c_str())) {
            layer->removeChildByTag(kLuckyItemTag, true);
            const int64_t uid = record->OwnedSkillUID[slot - 1];
            // A UID of 0 or less is an empty slot. An empty slot and an item the inventory no
            // longer finds both end with a null scene and a bare layer.
            cSkillItem* owned = uid > 0 ? inv->GetSkillItem(uid) : nullptr;
            if (cLuckyItemInfoScene* scene = owned ? cLuckyItemInfoScene::node() : nullptr) {
                scene->InitLuckyItemInfo(owned, CCZqUILayer::CommandCallback(), -1);
                scene->SetEnhanceMode(true, owned->GetSkillItem()->enchantNum);
                scene->SetActivePrivateSetLuckyItem(ownRecord());
                scene->UpdateSize(layer->getContentSize(), false);
                layer->addChild(scene, 0, kLuckyItemTag);
            }
        }
        const std::string lock = "<_scene>skillitem_lock" + n;
        // The lock depends on the slot and the card's grade, not on whether an item sits in the
        // slot, so it is set apart from the icon above.
        if (inv->CheckSkillSlotEnable(slot - 1, grade)) {
            show(view, lock.c_str(), false);
        } else if (CCZqSprite* mark = view->getControlAsCCZqSprite(lock.c_str())) {
            mark->setVisible(true);
            mark->setSceneWithName(("slot_lock_LuckyItem_" + n).c_str(), false);
        }
    }
    if (CCZqLayer* dice = view->getControlAsCCZqLayer("<_layer>dice")) {
        dice->removeChildByTag(kDiceTag, true);
        cRondelItem* owned = inv->GetItem(record->OwnedDiceUID);
        if (const _ITEM_INFO* diceItem = owned ? owned->getItemInfo() : nullptr)
            cUtil::AddItemIcon(dice, diceItem, kDiceTag, false);
    }
}

// The name is read with the size of its array as the limit. An empty name shows the text
// v67_1088_1; a name such as "Ace" is put in place of ##UserName## in v67_1088.
static void fillDeckHeader(CCZqUILayer* view, cDeckInfo* deck) {
    if (cImgNumber* number = dynamic_cast<cImgNumber*>(view->getControl("<imgNum>slotnum")))
        number->SetNumber(ZqString(std::to_string(deck->getDeckSlotNum())), 0, false, nullptr, false);
    const std::string name =
        roomui::field(deck->GetDeckInfo()->DeckName, sizeof deck->GetDeckInfo()->DeckName);
    setLabel(view, "<text>deckname",
            name.empty() ? uitext::text("v67_1088_1") : roomui::replaced("v67_1088", "##UserName##", name));
}

// Returns a view without a parent, which UpdateEquip adds under kDeckViewTag; null without an
// inventory, an item manager or a main deck. Its buttons are sent to the panel's OnCommand.
CCZqUILayerEx* cRoomItemScene::buildSingleDeckView() {
    cInventory* inv = inventory();
    cDeckInfo* deck = nullptr;
    if (!inv || !inv->getRondelItemManager() || !inv->getMainSingleDeckInfo(&deck, false) || !deck)
        return nullptr;
    CCZqUILayerEx* view = CCZqUILayerEx::simpleUI(kFile, "match_item_deck_single");
    if (!view) return nullptr;
    view->setCommandTarget(this, &cRoomItemScene::OnCommand);
    fillDeckHeader(view, deck);
    if (CCZqLayer* layer = view->getControlAsCCZqLayer("<_layer>card")) {
        layer->removeChildByTag(kCardTag, true);
        if (cCardInfoScene* face = makeDeckCardView(deck, layer->getContentSize(), nullptr))
            layer->addChild(face, 0, kCardTag);
    }
    fillDeckItems(view, deck);
    return view;
}

// With m_mainSlot 0 the first deck is in front, with 1 the second. On false neither output is
// written, so callers set them to null beforehand.
bool cRoomItemScene::mainDualDecks(cDeckInfo** main, cDeckInfo** other) const {
    cInventory* inv = inventory();
    cDeckInfo* first = nullptr;
    cDeckInfo* second = nullptr;
    if (!inv || !inv->getMainDualDeckInfo(&first, &second) || !first || !second) return false;
    *main = m_mainSlot == 0 ? first : second;
    *other = m_mainSlot == 0 ? second : first;
    return true;
}

// Replaces the card in one named layer. A missing holder or layer is skipped, and a deck without a
// card leaves the layer empty.
static void putCard(CCZqUILayer* holder, const char* name, cDeckInfo* deck) {
    CCZqLayer* layer = holder ? holder->getControlAsCCZqLayer(name) : nullptr;
    if (!layer) return;
    layer->removeChildByTag(kCardTag, true);
    if (cCardInfoScene* face = cRoomItemScene::makeDeckCardView(deck, layer->getContentSize(), nullptr))
        layer->addChild(face, 0, kCardTag);
}

CCZqUILayerEx* cRoomItemScene::buildDualDeckView() {
    cInventory* inv = inventory();
    cDeckInfo* first = nullptr;
    cDeckInfo* second = nullptr;
    if (!inv || !inv->getMainDualDeckInfo(&first, &second) || !first || !second) return nullptr;
    cDeckInfo* main = nullptr;
    cDeckInfo* other = nullptr;
    // The result needs no test: the same lookup has just succeeded and both decks are there.
    mainDualDecks(&main, &other);
    CCZqUILayerEx* view = CCZqUILayerEx::simpleUI(kFile, "match_item_deck_dual");
    if (!view) return nullptr;
    view->setCommandTarget(this, &cRoomItemScene::OnCommand);
    fillDeckHeader(view, first);
    if (CCZqLayer* layer = view->getControlAsCCZqLayer("<_layer>card")) {
        layer->removeChildByTag(kCardTag, true);
        // The resting pair hangs under kCardTag in the card layer, which is where
        // changeDualDeckMainSlot takes it out to put the moving pair in its place.
        if (CCZqUILayerEx* idle = CCZqUILayerEx::simpleUI(kFile, "match_item_dualcard_idle")) {
            idle->setCommandTarget(this, &cRoomItemScene::OnCommand);
            putCard(idle, "<layer>dualcard_1", main);
            putCard(idle, "<layer>dualcard_2", other);
            layer->addChild(idle, 0, kCardTag);
        }
    }
    // Skills, lucky items and dice are those of the front deck only, so a swap changes them along
    // with the cards.
    fillDeckItems(view, main);
    return view;
}

// Plays the swap with the cards in their present order and flips the slot only when the movement
// is over. Until then getDualMainSlot() still gives the old slot.
void cRoomItemScene::changeDualDeckMainSlot() {
    CCZqUILayer* view = currentDeckView();
    cDeckInfo* main = nullptr;
    cDeckInfo* other = nullptr;
    CCZqLayer* layer = view ? view->getControlAsCCZqLayer("<_layer>card") : nullptr;
    if (!layer || !mainDualDecks(&main, &other)) return;
    layer->removeChildByTag(kCardTag, true);
    CCZqUILayerEx* move = CCZqUILayerEx::simpleUI(kFile, "match_item_dualcard_move");
    // Without the animation the swap still has to happen, so the callback is run directly.
    if (!move) {
        callbackChangeDualDeckMainSlot(nullptr);
        return;
    }
    move->adjustUINodeToPivot(true);
    putCard(move, "<_layer>dualcard_1", main);
    // The layout shows the rear card in two layers. A node can have only one parent, so each layer
    // gets a face of its own.
    putCard(move, "<_layer>dualcard_2_0", other);
    putCard(move, "<_layer>dualcard_2_1", other);
    layer->addChild(move, 0, kCardTag);
    CCZqSprite* sprite = move->GetMainSpr();
    const float length = sprite ? sprite->getMultiSceneLength("match_item_dualcard_move") : 0.0f;
    // The action runs on the panel, not on the moving view, because the callback's UpdateEquip
    // destroys that view. A missing sprite gives a length of 0, so the swap then follows without a
    // wait.
    engine::Sequence* swap = engine::Sequence::create(
        engine::DelayTime::create(length),
        engine::CallFuncN::create(this, &cRoomItemScene::callbackChangeDualDeckMainSlot), nullptr);
    if (swap)
        runAction(swap);
    else
        callbackChangeDualDeckMainSlot(nullptr);
}

// Flips 0 to 1 or 1 to 0 and rebuilds the view from the new order. The node is not read, which is
// why direct calls may pass null.
void cRoomItemScene::callbackChangeDualDeckMainSlot(engine::Node*) {
    m_mainSlot = m_mainSlot == 0 ? 1 : 0;
    UpdateEquip();
}

void cRoomItemScene::DualControlViewPopup() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    const int id = scenes->getCurSceneID();
    cSceneBase* scene = scenes->getCurScene();
    if (!scene || (id != SCENE_ROOM && id != SCENE_CHAMPION_LEAGUE && id != SCENE_JACKPOT_LEAGUE)) return;
    cDualDeckPopup* popup = cDualDeckPopup::node();
    if (!popup) return;
    if (id == SCENE_ROOM) {
        // In the room the popup has a tag: an open one is replaced rather than stacked, and
        // cRoomScene::onKeyReleased finds it by this tag to close it.
        scene->removeChildByTag(tagROOM_instant_EQUIP_DETAIL_VIEW_Layer, true);
        scene->addChild(popup, kDualPopupZ, tagROOM_instant_EQUIP_DETAIL_VIEW_Layer);
    } else {
        scene->addChild(popup, kDualPopupZ);
    }
}

// False, with nothing changed, when there is no deck number for this type and slot or the kind
// lies beyond the dice. On true the scene change has been requested and the room's state for the
// return is stored.
bool cRoomItemScene::moveDeckScene(EDECK_TYPE deckType, DECK_INVEN_KIND kind) {
    cGlobal* g = cGlobal::sharedClass();
    const int deckNum = g->getCurrentDeckNum(deckType, m_mainSlot);
    if (deckNum == -1 || kind > DECK_INVEN_KIND_DICE) return false;
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() == SCENE_ROOM)
        if (auto* room = dynamic_cast<cRoomScene*>(scenes->getCurScene())) {
            // The room keeps the front slot and the return type for the way back; OnInit clears
            // the return type unless the room move flag is set.
            room->setDualDeckMainSlot(m_mainSlot);
            room->setDeckEditReturnType(2);
        }
    // Has to be set before ChangeScene: cRoomScene::OnEndScene reads it to keep the leave count
    // and its callback going during the visit.
    g->setIsRoomMove(true);
    cDeckScene::setStartDeckViewMode(DeckViewModeInfo(2, deckType, deckNum, kind, false));
    // Recorded before the change, while the current scene id still names the scene to come back
    // to.
    g->AddPrevScene(scenes->getCurSceneID(), 0);
    scenes->ChangeScene(SCENE_DECK);
    return true;
}
