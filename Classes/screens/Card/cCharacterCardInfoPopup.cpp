/*
 * Loads a popup layout, fills it from the dictionary row that matches an owned card's character
 * type and grade, and answers its buttons. The card is held only as a UID and looked up in the
 * inventory again whenever it is needed. A caller creates the popup with node() and then calls
 * updateInfo(), whose UID shareCard() uses later.
 */
#include "cCharacterCardInfoPopup.h"

#include <cstring>
#include <string>

#include "screens/Chat/cChatUiPopup.h"
#include "screens/Encyclopedia/CardDictionaryFields.h"
#include "screens/Family/cFamilyManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/UiText.h"

namespace {

constexpr int kClickSound = 7;

cRondelItem* ownedCard(long long uid) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    return inv ? inv->GetItem(uid) : nullptr;
}

}  // namespace

cCharacterCardInfoPopup* cCharacterCardInfoPopup::node() {
    auto* popup = new cCharacterCardInfoPopup;
    // Construction is two-phase: a popup whose layout fails is deleted here and never reaches the
    // autorelease pool. On success the pool holds the only reference, so the caller must attach or
    // retain it.
    if (!popup->initPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCharacterCardInfoPopup::initPopup() {
    if (!initWithMultiSceneOfFile("spr/lobby_card_character.zqspr", "character_pop", false, kPopupOpenActionType_VerticalScaleIn))
        return false;
    adjustUINodeToPivot(true);
    enableAutoCloseByTouch(true, true);
    setCommandTarget(this, &cCharacterCardInfoPopup::OnCommand);
    m_gotoCard = GotoCardCallback();
    m_uid = -1;
    // Hidden for good in this popup; nothing here shows it again.
    if (engine::Node* user = getControl("<btn>btn_user")) user->setVisible(false);
    updateLinkButton();
    return true;
}

void cCharacterCardInfoPopup::updateLinkButton() {
    if (engine::Node* link = getControl("<btn>btn_chat_link"))
        link->setVisible(cFamilyManager::sharedClass()->isFamilyMember() && !cChatUiPopup::get());
}

bool cCharacterCardInfoPopup::updateInfo(long long uid) {
    // Stored before the lookups, so the UID changes even when the result is false.
    m_uid = uid;
    cRondelItem* card = ownedCard(uid);
    const _ITEM_INFO* item = card ? card->getItemInfo() : nullptr;
    if (!item || !gDataFileMan) return false;
    // The character type comes from the item table, but the grade comes from the owned record, so
    // two copies of one character at different grades get different text.
    const _CardDictionary* row = gDataFileMan->getCardDictionary(item->characterType, card->GetHaveItem()->gradeType);
    if (!row) return false;
    resizeWithText(uitext::text(carddict::text(row->infoKey)).c_str(), uitext::text(carddict::text(row->titleKey)).c_str());
    return true;
}

void cCharacterCardInfoPopup::shareCard() {
    cRondelItem* card = ownedCard(m_uid);
    if (!card) return;
    const stRONDEL_ITEM* record = card->GetHaveItem();
    // Zero-initialised, so a card without a jewel record is sent with all three socket pairs at 0.
    stChatLinkCharacterCard link{};
    link.itemInfoUID = record->ItemInfoUID;
    link.gradeType = record->gradeType;
    if (cJewelBindItem* bind = cJewelManager::sharedClass()->GetJewelBindItem(record->OwnedItemUID))
        for (int i = 0; i < 3; ++i) {
            link.sockets[i][0] = bind->GetHaveItem()->Socket[i].GroupID;
            link.sockets[i][1] = bind->GetHaveItem()->Socket[i].JewelID;
        }
    link.owned = 1;
    cChatUiPopup::show(link);
}

void cCharacterCardInfoPopup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (name && std::strcmp(name, "<btn>card_btn") == 0) {
        if (m_gotoCard) m_gotoCard();
    } else if (name && std::strcmp(name, "<btn>btn_chat_link") == 0) {
        shareCard();
    }
    // Reached for every button, including unknown names, and only after the chosen action has run.
    closePopup(nullptr);
}
