// The enchant tab's materials: the rules that decide whether a touched card becomes a material,
// the strip of chosen cards with its placeholders, the list highlights and marks, the stack
// counts, and the rule tests.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "CardEnchantTabParts.h"
#include "model/Card/cAlbumManager.h"
#include "cCardInfoScene.h"
#include "cCardInfoSceneCover.h"
#include "cCharacterCardEnchantLayer.h"
#include "cItemListLayer.h"
#include "cSlotItemLayer.h"
#include "screens/Deck/DeckUnEqiupItemPopup.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"

using namespace enchanttab;

namespace {

constexpr const char* kStripRow = "enchant_list_item_re";
constexpr const char* kStripDummy = "enchant_list_dummy_item";
// Material rows get tags from 1 upward in AddSelectCard, so removing a material's row by tag
// cannot hit a placeholder.
constexpr int kDummyRowTag = -1;
// Numbers of the client options that hold the two enchant rates, in ten-thousandths as
// ExpectedLevel uses them. SelectItem and the highlights test with option A, AutoSelectItem with
// option B.
constexpr int kRateOptionA = 6;
constexpr int kRateOptionB = 7;
constexpr int kStackTutorial = 23;

// Confirms the manual choice of a valuable material: on yes the current card scene's enchant
// tab adds the card.
class CharacterCardEnchantWarningPopupHandler : public MessageBoxCallbackObject {
public:
    explicit CharacterCardEnchantWarningPopupHandler(int64_t uid) : m_uid(uid) {}
    // The tab and the card are both looked up at the time of the answer, and if either is gone
    // nothing is added. The popup closes whatever button was pressed.
    void OnCommand(engine::Node* sender, void* command) override {
        (void)sender;
        const char* name = static_cast<const char*>(command);
        if (is(name, "<btn>yesBtn"))
            if (cCharacterCardEnchantLayer* tab = currentTab()) {
                cInventory* inv = inventory();
                if (cRondelItem* card = inv ? inv->GetItem(m_uid) : nullptr) tab->AddEnchantCardMaterial(card);
            }
        ClosePopup();
    }

private:
    int64_t m_uid;
};

bool inAnyDeck(int64_t uid) {
    return cUtil::getEquipRondelItemInDeckList(0, uid, false) || cUtil::getEquipRondelItemInDeckList(1, uid, false);
}

}  // namespace

// ---- the rules ----

void cCharacterCardEnchantLayer::SelectItem(cRondelItem* card, bool manual) {
    // Runs one card through the numbered rules. The first rule that applies ends the call, so
    // their order decides which notice the player sees. Apart from the script branch in step 2, a
    // card is added here no earlier than step 14. A card without an item row or owned record, or a
    // tab without a target face, ends it silently.
    if (!card || !card->getItemInfo() || !card->GetHaveItem()) return;
    cPlayer* player = lobbyPlayer();
    if (!getEnchantTargetCardInfoScene() || !tables() || !player) return;
    const int64_t uid = card->GetHaveItem()->OwnedItemUID;
    cRondelItem* target = targetCard();
    if (uid == m_targetCardUID) {  // 1
        if (m_materials.empty()) {
            // Has to be read before the target is given up, because checkNeedExclusiveMaterial
            // answers false without one and the inventory list would then not be refreshed.
            const bool special = checkNeedExclusiveMaterial() && !targetAtMax();
            UpdateSelectCard(nullptr);
            RestoreSelectEquip();
            if (special) UpdateInventoryCardList();
            return;
        }
        cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(5, "s3960", nullptr, this,
                                                                  &cCharacterCardEnchantLayer::callbackRestoreSelect);
        if (box) {
            box->SetBtnText("s3961", "s3962");
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kRestoreQuestionTag, false);
        }
        return;
    }
    // While a script layer is up the card is added directly. The notices and the warning below are
    // passed over, and so is the removal in step 8.
    if (scriptLayer()) {  // 2
        CheckInventoryCardList(card);
        AddSelectCard(card);
        UpdateSelectCardListScroll(true);
        UpdateSelectEnchantInfo();
        return;
    }
    if (cUtil::IsEquipCard(player, uid) != -1) return ShowEquipCardNotice();  // 3
    if (inAnyDeck(uid)) {  // 4
        if (DeckUnEqiupItemPopup* notice = DeckUnEqiupItemPopup::node())
            if (notice->initPopup(uid, false))
                cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(notice, kDeckNoticeTag, false);
        return;
    }
    if (checkNeedExclusiveMaterial() && !checkExclusiveMaterial(card)) return ShowNeedExclusiveMaterialNotice();  // 5
    if (card->getIsLock()) return ShowLockCardNotice();  // 6
    // Only extend mode lets a target at its maximum take materials. The socket notice needs a card
    // of the target's grade and three or more active sockets on the target; otherwise the level
    // notice is shown.
    if (targetAtMax() && !m_extendMode) {  // 7
        const bool sameGrade = target && card->GetHaveItem()->gradeType == target->GetHaveItem()->gradeType;
        if (sameGrade && cJewelManager::sharedClass()->GetActiveSocketCount(m_targetCardUID) > 2) ShowSocketMaxNotice();
        else ShowMaxEnchantLevelNotice();
        return;
    }
    // Touching a chosen material takes it out. This stands before the limits of steps 9 to 11, so
    // a full selection can still be reduced.
    if (isMaterial(uid)) {  // 8
        RemoveSelectCard(uid);
        UpdateSelectEnchantInfo();
        CheckInventoryCardList(card);
        return;
    }
    if (target && target->getItemInfo()) {  // 9
        if (!m_extendMode && IsMaxEnchantSelected(card, true)) return ShowMaxEnchantSelectedNotice();
        // Tested before the card is added, so the limit itself can be reached: if it were 10, the
        // tenth card would find 9 chosen and pass, and the eleventh would find 10.
        if (static_cast<int>(m_materials.size()) >= MAX_CARD_MATERIAL_COUNT) return ShowMaxMaterialNotice();
    }
    // One place in the inventory belongs to the target, which cannot be its own material: with
    // room for 100 cards, at most 99 are taken.
    if (player->GetUserInfo() && static_cast<int>(m_materials.size()) >= player->GetUserInfo()->MaxCardInventory - 1)
        return ShowMaxCardCountNotice();  // 10
    if (m_extendMode) {  // 11
        // The final 1 stands for the touched card, which is not in m_materials yet: 2 active
        // sockets and 1 chosen material give 2 + 1 + 1 = 4. A sum equal to kMaxSockets still
        // passes.
        const int sockets = cJewelManager::sharedClass()->GetActiveSocketCount(m_targetCardUID) +
                            static_cast<int>(m_materials.size()) + 1;
        if (sockets > kMaxSockets) {
            cUtil::ShowGuideNotice(text("s7309").c_str(), true, true);
            return;
        }
        m_socketTarget = sockets;
    }
    if (treasureDefends(uid)) {  // 12
        cUtil::ShowGuideNotice(text("s7646").c_str(), true, true);
        return;
    }
    // AutoSelectItem passes false here, so its loop is not held up by questions. A null box means
    // there is nothing to confirm, and step 14 follows.
    if (manual)  // 13
        if (cMessageBox* box = cUtil::CheckCharacterCardManualSelectWarning(false, uid, -1)) {
            auto* handler = new CharacterCardEnchantWarningPopupHandler(uid);
            box->SetCallBackObject(handler);
            handler->release();
            // The card is not added yet. On yes the handler calls AddEnchantCardMaterial directly,
            // so these rules are not run a second time.
            return;
        }
    AddEnchantCardMaterial(card);  // 14
}

// ---- materials and the strip ----

void cCharacterCardEnchantLayer::AddEnchantCardMaterial(cRondelItem* card) {
    if (!card) return;
    CheckInventoryCardList(card);
    AddSelectCard(card);
    UpdateSelectCardListScroll(true);
    UpdateSelectEnchantInfo();
    // Comes last because AddSelectCard ends a running guide notice and would cut this one off.
    if (cAlbumManager::sharedClass()->CheckCollectionCard(card->GetHaveItem()->OwnedItemUID))
        cUtil::ShowGuideNotice(text("v61_1160").c_str(), true, true);
}

// Takes a card that is not a material yet, as the uid is appended without a search. m_materials is
// the selection itself and the strip shows it, so the uid is stored even if no row can be built.
void cCharacterCardEnchantLayer::AddSelectCard(cRondelItem* card) {
    if (!card) return;
    cUtil::EndGuideNotice();
    const int64_t uid = card->GetHaveItem()->OwnedItemUID;
    m_materials.push_back(uid);
    // The tag is one above the highest in use, or 1 for the first row: tags 1, 2 and 5 give 6.
    // Rows present at the same time therefore have different tags.
    int rowId = 1;
    for (const auto& entry : m_rowIds) rowId = std::max(rowId, entry.second + 1);
    m_rowIds[uid] = rowId;
    CCZqScrollLayerEx* strip = GetEnchantMaterialListScrollLayer();
    if (cSlotItemLayer* row = strip ? cSlotItemLayer::simpleUI(kFile, kStripRow) : nullptr) {
        row->setOwnedUID(uid);
        engine::Node* itemLayer = row->getControl("<layer>item");
        cCardInfoScene* face = itemLayer ? cCardInfoScene::create() : nullptr;
        if (face && face->InitCardInfo_RondelItem(card, false,
                                                  cCardInfoScene::Handler(this, &cCharacterCardEnchantLayer::OnSelectEnchantCommand))) {
            if (cCardInfoSceneCover* cover = face->createCardInfoCover(card)) {
                cover->addCardCover(CARD_COVER_OPTION);
                // The card is already in m_materials here, so the maximum test inside
                // isEnchantDoubleRate answers false and cannot suppress the cover. A target with
                // exclusive materials gets a cover naming the target instead.
                if (!checkNeedExclusiveMaterial()) {
                    if (isEnchantDoubleRate(card)) cover->addCardCover(CARD_COVER_ENCHANT_X2);
                } else if (checkExclusiveMaterial(card)) {
                    cRondelItem* target = targetCard();
                    cover->setCardCoverExclusiveMaterial(nameOf(target ? target->getItemInfo() : nullptr));
                }
            }
            face->UpdateSize(itemLayer->getContentSize(), false);
            face->SetClose(true);
            itemLayer->addChild(face, 0, 0);
        }
        // The new row goes behind the earlier materials and in front of the placeholders: a third
        // material is inserted at index 2.
        strip->insertItemWithTag(static_cast<int>(m_materials.size()) - 1, row, rowId);
    }
    UpdateSocketExpectUI();
    CheckDummyEnchantMaterialItem();
    AddStackCard();
}

// Undoes AddSelectCard for one uid. The list is shortened before the socket preview is refreshed,
// because the preview counts m_materials.
void cCharacterCardEnchantLayer::RemoveSelectCard(int64_t uid) {
    m_materials.erase(std::remove(m_materials.begin(), m_materials.end(), uid), m_materials.end());
    UpdateSocketExpectUI();
    auto it = m_rowIds.find(uid);
    if (it == m_rowIds.end()) return;
    const int rowId = it->second;
    m_rowIds.erase(it);
    if (CCZqScrollLayerEx* strip = GetEnchantMaterialListScrollLayer()) strip->removeItemByTag(rowId);
    CheckDummyEnchantMaterialItem();
    RemoveStackCard(uid);
}

// removeAllItems takes the placeholders too, so the strip has to be refilled afterwards. List
// highlights and stack counts are left alone; ClearCheckInventoryCardList and ClearStackCard reset
// those.
void cCharacterCardEnchantLayer::RemoveSelectEnchantCardList() {
    m_materials.clear();
    m_rowIds.clear();
    if (CCZqScrollLayerEx* strip = GetEnchantMaterialListScrollLayer()) strip->removeAllItems();
    CheckDummyEnchantMaterialItem();
}

CCZqScrollLayerEx* cCharacterCardEnchantLayer::GetEnchantMaterialListScrollLayer() const {
    CCZqUILayerEx* panel = getEnchantMaterialListLayer();
    return panel ? dynamic_cast<CCZqScrollLayerEx*>(panel->getControl("<scroll>card")) : nullptr;
}

void cCharacterCardEnchantLayer::CheckDummyEnchantMaterialItem() {
    CCZqScrollLayerEx* strip = GetEnchantMaterialListScrollLayer();
    if (!strip) return;
    const int rows = strip->getItemCount();
    if (rows < kMinStripRows) {
        for (int i = rows; i < kMinStripRows; ++i) {
            cSlotItemLayer* row = cSlotItemLayer::simpleUI(kFile, kStripRow);
            if (!row) return;
            if (engine::Node* itemLayer = row->getControl("<layer>item"))
                if (CCZqSprite* dummy = CCZqSprite::spriteMultiSceneWithFile(kFile, kStripDummy)) {
                    engine::Rect bound;
                    // The size test keeps a zero bound out of the division. A bound 50 wide in a
                    // layer 100 wide is stretched by 2.
                    if (dummy->aniGetBoundingRect(&bound, false) && bound.size.width > 0 && bound.size.height > 0)
                        dummy->setScale(itemLayer->getContentSize().width / bound.size.width,
                                        itemLayer->getContentSize().height / bound.size.height);
                    itemLayer->addChild(dummy);
                }
            strip->addItemWithTag(row, kDummyRowTag);
        }
        return;
    }
    // The first term is the excess over the minimum, the second the number of placeholders; taking
    // the smaller spares the materials' rows. With a minimum of 5, 6 rows and 3 materials give
    // min(1, 3) = 1, while 6 rows and 6 materials give min(1, 0) = 0.
    const int extra = std::min(rows - kMinStripRows, rows - static_cast<int>(m_materials.size()));
    for (int i = 0; i < extra; ++i) strip->removeItemByIndex(strip->getItemCount() - 1);
}

void cCharacterCardEnchantLayer::UpdateSelectCardListScroll(bool toEnd) {
    CCZqScrollLayerEx* strip = GetEnchantMaterialListScrollLayer();
    if (toEnd && strip && strip->getItemCount() > kMinStripRows) strip->scrollTo(1.0f, 0.4f);
}

// ---- list highlights and marks ----

void cCharacterCardEnchantLayer::CheckInventoryCardList(cRondelItem* card) {
    // Flips what the cover shows now without asking m_materials, so it has to run once per
    // addition or removal; a second call would undo the first. The card must have an owned record.
    if (!card) return;
    const int64_t uid = card->GetHaveItem()->OwnedItemUID;
    if (uid == m_targetCardUID || cUtil::IsEquipCard(lobbyPlayer(), uid) != -1) return;
    if (!m_extendMode && (targetAtMax() || IsMaxEnchantSelected(card, true))) return;
    cCardInfoScene* face = findListFace(uid);
    cCardInfoSceneCover* cover = face ? face->getCardInfoSceneCover() : nullptr;
    if (!cover) return;
    cover->setCardCoverHighLight(cover->getCardCoverHighLight() != CARD_COVER_HIGHLIGHT_NONE
                                     ? CARD_COVER_HIGHLIGHT_NONE
                                     : CARD_COVER_HIGHLIGHT_ENCHANT_MATERIAL,
                                 true);
}

// Covers go as well as highlights, so the material marks vanish too and
// updateMaterialNoticeUIInCardList has to set them again. The planned socket count is zeroed even
// when there is no list.
void cCharacterCardEnchantLayer::ClearCheckInventoryCardList() {
    cCharacterCardListLayer* list = getEnchantListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    for (int i = 0; scroll && i < scroll->getItemCount(); ++i) {
        cCardInfoScene* face = list->getCardListItem(i);
        if (!face) continue;
        face->SetDeemed(false);
        if (cCardInfoSceneCover* cover = face->getCardInfoSceneCover()) {
            cover->setCardCoverHighLight(CARD_COVER_HIGHLIGHT_NONE, false);
            cover->removeAllCardCover();
        }
    }
    m_socketTarget = 0;
}

// Sets the highlight from m_materials instead of flipping it, so repeated calls give the same
// result. With nothing chosen the face is left as it is.
void cCharacterCardEnchantLayer::UpdateCheckInventoryCardList(cCardInfoScene* face) {
    cCardInfoSceneCover* cover = face ? face->getCardInfoSceneCover() : nullptr;
    if (!cover || m_materials.empty()) return;
    cover->setCardCoverHighLight(isMaterial(face->getOwnItemUID()) ? CARD_COVER_HIGHLIGHT_ENCHANT_MATERIAL
                                                                   : CARD_COVER_HIGHLIGHT_NONE,
                                 true);
}

void cCharacterCardEnchantLayer::AddCheckUI(cCardInfoScene* face) {
    if (cCardInfoSceneCover* cover = face ? face->getCardInfoSceneCover() : nullptr)
        cover->setCardCoverHighLight(CARD_COVER_HIGHLIGHT_ENCHANT_MATERIAL, true);
}

void cCharacterCardEnchantLayer::AddTargetUI(cCardInfoScene* face) {
    if (cCardInfoSceneCover* cover = face ? face->getCardInfoSceneCover() : nullptr)
        cover->setCardCoverHighLight(CARD_COVER_HIGHLIGHT_ENCHANT_TARGET, true);
}

// Shows how a card would serve the current target. When exclusive materials are needed, a match
// names the target, another card is marked as no material, and an equipped card stays unmarked.
void cCharacterCardEnchantLayer::updateMaterialNoticeUIInCard(cCardInfoScene* face) {
    if (!face || face->getOwnItemUID() == m_targetCardUID) return;
    cInventory* inv = inventory();
    cRondelItem* card = inv ? inv->GetItem(face->getOwnItemUID()) : nullptr;
    cCardInfoSceneCover* cover = face->getCardInfoSceneCover();
    if (!card || !cover) return;
    if (checkNeedExclusiveMaterial()) {
        if (cUtil::IsEquipCard(lobbyPlayer(), face->getOwnItemUID()) != -1) return;
        if (checkExclusiveMaterial(card)) {
            cRondelItem* target = targetCard();
            cover->setCardCoverExclusiveMaterial(nameOf(target ? target->getItemInfo() : nullptr));
        } else {
            cover->addCardCover(CARD_COVER_NO_MATERIALS);
        }
        return;
    }
    if (isEnchantDoubleRate(card)) cover->addCardCover(CARD_COVER_ENCHANT_X2);
}

void cCharacterCardEnchantLayer::updateMaterialNoticeUIInCardList() {
    cCharacterCardListLayer* list = getEnchantListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    for (int i = 0; scroll && i < scroll->getItemCount(); ++i) updateMaterialNoticeUIInCard(list->getCardListItem(i));
}

// ---- stacks ----

void cCharacterCardEnchantLayer::AddStackCard() {
    // Recounts from scratch: full counts first, then one card taken off for the target and for
    // each chosen material. It has to run after m_materials has changed.
    cInventory* inv = inventory();
    if (!inv) return;
    for (const auto& stack : inv->GetStackList()) {
        // A stack is keyed by its head card and lists the others, so one is added for the head:
        // three listed cards make 4. With the target and one material taken from it, 2 are left
        // and 2 selected.
        inv->setStackCount(stack.first, static_cast<int>(stack.second.size()) + 1);
        inv->setSelectStackCount(stack.first, 0);
    }
    std::vector<int64_t> chosen = m_materials;
    if (m_targetCardUID > 0) chosen.push_back(m_targetCardUID);
    std::set<int64_t> touched;
    for (int64_t uid : chosen) {
        const int64_t head = inv->GetStackCharacterCardKey(uid);
        if (head <= 0 || !inv->GetStackList().count(head)) continue;
        inv->setStackCount(head, inv->getStackCount(head) - 1);
        inv->setSelectStackCount(head, inv->getSelectStackCount(head) + 1);
        touched.insert(head);
    }
    const bool tutorial = cTutorialManager::sharedClass()->getCurrentTutorial() == kStackTutorial;
    // Stacks without a chosen card are refreshed too, because an earlier selection may have left
    // other numbers on their faces.
    for (const auto& stack : inv->GetStackList()) {
        cCardInfoScene* face = nullptr;
        if (tutorial) {
            if (cCharacterCardListLayer* list = getEnchantListLayer())
                for (int i = 0; !face && list->getScrollLayer() && i < list->getScrollLayer()->getItemCount(); ++i)
                    if (cCardInfoScene* f = list->getEnchantCardTutorialListItem(i); f && f->getOwnItemUID() == stack.first)
                        face = f;
        } else {
            face = findListFace(stack.first);
        }
        if (!face) continue;
        face->UpdateCardStackCount(inv->getStackCount(stack.first));
        face->UpdateCardStackSelectCount(inv->getSelectStackCount(stack.first));
    }
}

void cCharacterCardEnchantLayer::ClearStackCard() {
    cInventory* inv = inventory();
    if (!inv) return;
    for (const auto& stack : inv->GetStackList()) {
        inv->setStackCount(stack.first, static_cast<int>(stack.second.size()) + 1);
        inv->setSelectStackCount(stack.first, 0);
        if (cCardInfoScene* face = findListFace(stack.first)) {
            face->UpdateCardStackCount(inv->getStackCount(stack.first));
            face->UpdateCardStackSelectCount(0);
        }
    }
}

// Moves one card back instead of recounting: 2 left and 2 selected become 3 and 1. This relies on
// AddStackCard having counted the card before.
void cCharacterCardEnchantLayer::RemoveStackCard(int64_t uid) {
    cInventory* inv = inventory();
    if (!inv) return;
    const int64_t head = inv->GetStackCharacterCardKey(uid);
    if (head <= 0 || !inv->GetStackList().count(head)) return;
    inv->setStackCount(head, inv->getStackCount(head) + 1);
    inv->setSelectStackCount(head, inv->getSelectStackCount(head) - 1);
    if (cCardInfoScene* face = findListFace(head)) {
        face->UpdateCardStackCount(inv->getStackCount(head));
        face->UpdateCardStackSelectCount(inv->getSelectStackCount(head));
    }
}

// ---- rule tests ----

int cCharacterCardEnchantLayer::ExpectedLevel(int rate) {
    // The materials' experience, scaled by the rate, is added to what the target owns, and the sum
    // is looked up as a level. 1500 from materials at a rate of 15000 gives 2250; with 400 owned,
    // 2650 is looked up. Without a target or tables the result is 0.
    cRondelItem* target = targetCard();
    RondelItemManager* items = tables();
    if (!target || !items) return 0;
    const int type = characterTypeOf(target);
    const int added = cUtil::CalcCardEnchantAddExp(target, type, m_materials, true);
    // Single precision, the rate divided first, truncated toward zero.
    const float scaled = static_cast<float>(added) * (static_cast<float>(rate) / 10000.0f);
    const stRONDEL_ITEM* r = target->GetHaveItem();
    return items->GetCharacterCardLevel(type, r->gradeType, r->EnchantExp + static_cast<int>(scaled));
}

// Judges the materials chosen so far; the experience of the card passed in is left out. So the
// card that carries the target to its maximum is accepted and the next one is not. A card already
// chosen gives false, and null is accepted.
bool cCharacterCardEnchantLayer::IsMaxEnchantSelected(cRondelItem* card, bool rateA) {
    cRondelItem* target = targetCard();
    if (!inventory() || !tables() || !target) return false;
    if (card && isMaterial(card->GetHaveItem()->OwnedItemUID)) return false;
    cDataFileManager* data = cDataFileManager::sharedClass();
    const int rate = static_cast<int>(data->getClientOption(rateA ? kRateOptionA : kRateOptionB));
    const int maxNum = target->GetHaveItem()->MaxEnchantNum;
    return ExpectedLevel(rate) >= maxNum;
}

// The character type is compared first, then the material index, where 0 does not count as a
// match. Last, a probability table index of 0 for the card's own grade and type is enough,
// whatever the target.
bool cCharacterCardEnchantLayer::isEnchantDoubleRate(cRondelItem* card) {
    cRondelItem* target = targetCard();
    RondelItemManager* items = tables();
    if (!card || !card->getItemInfo() || !target || !items || m_extendMode || IsMaxEnchantSelected(card, true)) return false;
    const int targetType = characterTypeOf(target);
    const int targetGrade = target->GetHaveItem()->gradeType;
    const int type = characterTypeOf(card);
    const int grade = card->GetHaveItem()->gradeType;
    if (type == targetType) return true;
    const int index = items->GetCharacterEnchatMaterialIndex(targetGrade, targetType);
    if (index != 0 && index == items->GetCharacterEnchatMaterialIndex(grade, type)) return true;
    return items->GetCharacterEnchatDifferentCharacterProbabilityTableIndex(grade, type) == 0;
}

bool cCharacterCardEnchantLayer::checkNeedExclusiveMaterial() const {
    cRondelItem* target = targetCard();
    RondelItemManager* items = tables();
    if (!target || !items) return false;
    return items->IsSpecialEnchantCard(target->GetHaveItem()->ItemInfoUID, target->GetHaveItem()->gradeType);
}

bool cCharacterCardEnchantLayer::checkExclusiveMaterial(cRondelItem* card) const {
    cRondelItem* target = targetCard();
    RondelItemManager* items = tables();
    if (!card || !target || !items) return false;
    const stRONDEL_ITEM* t = target->GetHaveItem();
    const stRONDEL_ITEM* m = card->GetHaveItem();
    return items->IsSpecialEnchantCardMat(t->ItemInfoUID, t->gradeType, m->ItemInfoUID, m->gradeType);
}

// Keeps the player from spending the last ordinary cards. With 3 ordinary cards, 4 materials of
// which one has the special property use up 3, and the enchant is refused; 3 such materials use up
// 2 and it goes ahead.
bool cCharacterCardEnchantLayer::isCannotEnchantCard() const {
    cInventory* inv = inventory();
    if (!inv) return false;
    const int ordinary = inv->getNomalCardCount();
    if (static_cast<int>(m_materials.size()) < ordinary) return false;
    int usedUp = 0;
    for (int64_t uid : m_materials) {
        cRondelItem* card = inv->GetItem(uid);
        if (!card) continue;
        const stRONDEL_ITEM* r = card->GetHaveItem();
        if (propertyOf(card) != kSpecialProperty && r->shUseDay < 0 && r->shUseNum < 0) ++usedUp;
    }
    return usedUp >= ordinary;
}

// ---- counts for the automatic selection popups ----

void cCharacterCardEnchantLayer::GetSelectedItemCountPerClass(int& cbCount, int& aCount, int& aPlusCount, int& sCount,
                                                              int& sPlusCount) const {
    // Adds to the caller's counters without zeroing them. A uid in both m_expected and m_materials
    // counts once, grades 0 and 1 share a counter, and a grade outside 0 to 5 is not counted.
    cInventory* inv = inventory();
    if (!inv) return;
    std::set<int64_t> seen;
    std::vector<int64_t> all = m_expected;
    all.insert(all.end(), m_materials.begin(), m_materials.end());
    for (int64_t uid : all) {
        if (!seen.insert(uid).second) continue;
        cRondelItem* card = inv->GetItem(uid);
        if (!card) continue;
        switch (card->GetHaveItem()->gradeType) {
            case 0:
            case 1: ++cbCount; break;
            case 2: ++aCount; break;
            case 3: ++aPlusCount; break;
            case 4: ++sCount; break;
            case 5: ++sPlusCount; break;
            default: break;
        }
    }
}

int cCharacterCardEnchantLayer::getSelectTypeCardCount(int type) const {
    return cUtil::getResellOrEnchantSelectTypeCount(type, m_materials);
}

void cCharacterCardEnchantLayer::releaseSelectTypeCard(int type) {
    // The uids are collected apart first, since RemoveSelectCard shortens m_materials while the
    // loop runs.
    std::vector<int64_t> released;
    cUtil::getResellOrEnchantReleaseList(type, released, m_materials);
    cInventory* inv = inventory();
    for (int64_t uid : released) {
        if (!isMaterial(uid)) continue;
        cRondelItem* card = inv ? inv->GetItem(uid) : nullptr;
        // Toggled while the card is still a material, because then the expected maximum cannot
        // stop CheckInventoryCardList from clearing the highlight.
        if (card) CheckInventoryCardList(card);
        RemoveSelectCard(uid);
    }
    UpdateSelectEnchantInfo();
}
