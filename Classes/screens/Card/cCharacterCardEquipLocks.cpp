// The equip tab's locks: the question asked from a cover's "<btn>lock", and the toggles of the
// equipped and the selected card, which redraw their covers and the list face and store the list.
#include <cstring>
#include <strings.h>

#include "cCardInfoScene.h"
#include "cCardInfoSceneCover.h"
#include "cCharacterCardEquipLayer.h"
#include "cCharacterCardScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kSortPopupTag = 534;
constexpr int kLockQuestionType = 5;

// A null name matches nothing, so the answer handlers can pass their data on untested.
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

// Uid 0 means no card and gives null. AskLock and both toggles accept that null and do nothing.
cRondelItem* owned(int64_t uid) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory && uid != 0 ? inventory->GetItem(uid) : nullptr;
}

// Gives 0 when there is no lobby player, which owned() then turns into null.
int64_t equippedUID() {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return player && player->GetUserInfo() ? player->GetUserInfo()->stCharInfo.ownedItemUID : 0;
}

// Scripts take the commands while their layer is up.
bool toScript(engine::Node* node, const char* name) {
    // True means the command went to the script: the callers return at once, before closing the
    // sort popup or acting on the button.
    if (!g_pScriptSystem || !g_pScriptSystem->getIsOutGameLayer()) return false;
    CScriptMgr::sharedClass()->OnCommand(node, name, name);
    return true;
}

void saveLocks() {
    // If the inventory scene is absent or of another class nothing is stored here, though the
    // card's lock flag has already changed.
    if (auto* scene = dynamic_cast<cCharacterCardScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_INVENTORY)))
        scene->SaveLockCardList();
}

}  // namespace

// Only asks; nothing changes until the answer arrives. The callbacks are not given the card: they
// look it up again by the equipped or the selected uid, so what is equipped or selected at that
// moment decides which card is toggled.
void cCharacterCardEquipLayer::AskLock(cRondelItem* card, bool equipped) {
    if (!card) return;
    cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(
        kLockQuestionType, card->getIsLock() ? "s4755" : "s4754", nullptr,
        equipped ? CCZqUILayer::CommandCallback(this, &cCharacterCardEquipLayer::OnCommandEquipLock)
                 : CCZqUILayer::CommandCallback(this, &cCharacterCardEquipLayer::OnCommandSelectLock));
    if (!box) return;
    box->SetBtnText("s3961", "s3962");
    // The box was created without a parent, so it is added to the scene here, under the tag by
    // which both answer handlers close it.
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kLockQuestionTag, true);
}

void cCharacterCardEquipLayer::OnCommandSwapEquipCard(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name || toScript(node, name)) return;
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kSortPopupTag);
    // This panel shows the equipped card during a comparison, so its lock button asks about the
    // equipped uid, not the selected one.
    if (is(name, "<btn>lock")) AskLock(owned(equippedUID()), true);
    else if (is(name, "<btn>info")) ShowCardDescription();
}

void cCharacterCardEquipLayer::OnCommandSwapSelectCard(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name || toScript(node, name)) return;
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kSortPopupTag);
    // The lock name must match exactly, while the event button is compared without regard to case.
    if (is(name, "<btn>lock")) AskLock(owned(m_selectedUID), false);
    else if (name && strcasecmp(name, "<btn>eventGo") == 0) JumpToCollection();
}

// Runs for whichever button of the question was pressed. Only "<btn>yesBtn" toggles the lock; the
// question is closed in either case.
void cCharacterCardEquipLayer::OnCommandEquipLock(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kSortPopupTag);
    if (is(static_cast<const char*>(data), "<btn>yesBtn")) LockEquipCard();
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kLockQuestionTag, false);
}

void cCharacterCardEquipLayer::OnCommandSelectLock(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kSortPopupTag);
    if (is(static_cast<const char*>(data), "<btn>yesBtn")) LockSelectCard();
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kLockQuestionTag, false);
}

// A card can be visible twice, in a panel and in the list. The two are updated independently, so a
// missing panel cover or a card without a list row does not stop the other.
void cCharacterCardEquipLayer::showLockOnFaces(int64_t uid, bool locked, CCZqUILayer* panel, int coverTag) {
    engine::Node* layer = panel ? panel->getControl("<layer>card") : nullptr;
    if (auto* cover = layer ? dynamic_cast<CCZqUILayer*>(layer->getChildByTag(coverTag)) : nullptr) SetCardLock(cover, locked);
    if (cCardInfoScene* face = findListFace(uid))
        if (cCardInfoSceneCover* cover = face->getCardInfoSceneCover()) cover->setCardLockSprite(locked);
}

void cCharacterCardEquipLayer::LockEquipCard() {
    const int64_t uid = equippedUID();
    cRondelItem* card = owned(uid);
    if (!card) return;
    // Flipped first, because the calls below read the new state back from the card to draw it.
    card->setIsLock(!card->getIsLock());
    // While a selection is on, the equipped card is shown in the swap panel (cover 9), otherwise
    // in the main panel (cover 8). The list face is found by uid in both cases.
    if (m_select) showLockOnFaces(uid, card->getIsLock(), getSwapEquipCardLayer(), kSwapEquipCoverTag);
    else showLockOnFaces(uid, card->getIsLock(), getEquipCardLayer(), kMainCoverTag);
    saveLocks();
}

void cCharacterCardEquipLayer::LockSelectCard() {
    // With no selection the uid is 0, so the card is null and nothing is toggled or stored.
    cRondelItem* card = owned(m_selectedUID);
    if (!card) return;
    card->setIsLock(!card->getIsLock());
    if (m_select) showLockOnFaces(m_selectedUID, card->getIsLock(), getSwapSelectCardLayer(), kSwapSelectCoverTag);
    saveLocks();
}
