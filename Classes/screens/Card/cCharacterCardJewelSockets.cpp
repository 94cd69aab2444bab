// The jewel tab's chosen card face, the take-out of a socket's jewel and the refreshes that end
// the bind and take-out animations.
#include <string>

#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqUILayerEx.h"
#include "client/cNet.h"
#include "CardEnchantTabParts.h"
#include "cCardInfoScene.h"
#include "cCardSocketBindJewelView.h"
#include "cCharacterCardJewelLayer.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"

using namespace enchanttab;

namespace {

// Keeps the chosen card's face in the target panel and carries a socket's jewel from tap to
// removal. A socket tap sets state 3 and fills the take-out panel, which stores the socket; the
// popup looks the jewel up again from the stored card and socket, and its button sends the
// request. Two methods start the bind and take-out animations over that same face, and two more
// return the tab to the card state with rebuilt lists and face. The steps share m_cardUID and
// m_socket, so both must hold from the tap to the request.
cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
constexpr int kSkillJewelType = 2;

engine::Node* faceSlot(CCZqUILayerEx* panel) { return panel ? panel->getControl("<layer>card") : nullptr; }

}  // namespace

// Finds the face by the tag putTargetFace gives it; the result is null when the panel, its slot or
// the face is absent.
cCardInfoScene* cCharacterCardJewelLayer::getTargetCardFace() const {
    engine::Node* slot = faceSlot(getPanel("target_card"));
    return slot ? dynamic_cast<cCardInfoScene*>(slot->getChildByTag(kTargetFaceTag)) : nullptr;
}

void cCharacterCardJewelLayer::putTargetFace() {
    engine::Node* slot = faceSlot(getPanel("target_card"));
    if (!slot) return;
    // The old face goes before the card is looked up, so the slot ends up empty when m_cardUID
    // names no card, and repeated calls don't stack faces.
    slot->removeChildByTag(kTargetFaceTag, true);
    cRondelItem* card = cardOf(m_cardUID);
    if (!card) return;
    cCardInfoScene* face = cCardInfoScene::create();
    if (!face || !face->InitCardInfo_RondelItem(card, false, cCardInfoScene::Handler(this, &cCharacterCardJewelLayer::OnCommand)))
        return;
    face->UpdateSize(slot->getContentSize(), false);
    face->SetClose(true);
    slot->addChild(face, 0, kTargetFaceTag);
}

void cCharacterCardJewelLayer::OnSocketTap(int socket) {
    // m_cardUID is -1 until a card is chosen, and sockets run from 0 to 2.
    if (m_cardUID <= 0 || socket < 0 || socket > 2) return;
    const int jewelId = GetBindJewelID(m_cardUID, socket);
    ClearSelectJewelID();
    changeJewelState(kStateSocket);
    UpdateInventoryState();
    // An empty socket arrives here as jewel 0 and still opens the panel, with the s11764 text and
    // no take-out button. The panel is filled after the state switch, once state 3 is in place.
    setJewelUnEquipUI(socket, jewelId);
}

void cCharacterCardJewelLayer::setJewelUnEquipUI(int socket, int jewelId) {
    // Stored even for an empty socket; the popup and the request both read it later.
    m_socket = socket;
    CCZqUILayerEx* panel = getPanel("jewel_UnEquip");
    cJewelManager* jewels = cJewelManager::sharedClass();
    if (jewelId > 0 && jewels->GetJewelInfo(jewelId)) {
        setLabel(panel, "<text>name", nameOf(cGlobal::sharedClass()->getItemInfo(jewelId)));
        setLabel(panel, "<text>info", jewels->GetJewelAbilityInfoByText(jewelId));
        show(panel, "<btn>unequip", true);
    } else {
        setLabel(panel, "<text>name", "");
        setLabel(panel, "<text>info", text("s11764"));
        show(panel, "<btn>unequip", false);
    }
    UpdateOwnedJewelList(getJewelInvenListType());
}

void cCharacterCardJewelLayer::ShowUnequipPopup() {
    if (m_cardUID <= 0 || m_socket < 0) return;
    // The jewel is read from the binding again instead of being passed in, so an empty socket
    // yields no info and no popup opens.
    const int jewelId = GetBindJewelID(m_cardUID, m_socket);
    const JEWEL_INFO* info = cJewelManager::sharedClass()->GetJewelInfo(jewelId);
    if (!info) return;
    CCZqResizablePopupEx* popup = CCZqResizablePopupEx::simplePopup(kFile, "pop_unequip", true);
    if (!popup) return;
    popup->setCommandTarget(this, &cCharacterCardJewelLayer::onCommandUnequipPopup);
    setLabel(popup, "<_text>value", std::to_string(info->UnequipCurrencyValue));
    cJewelManager::AddJewelIcon(popup->getControl("<layer>jewel"), info, 255);
    setLabel(popup, "<text>jewel_info", nameOf(cGlobal::sharedClass()->getItemInfo(jewelId)));
    popups()->instantPopupCurSceneAddChild(popup, kUnequipPopupTag, true);
}

void cCharacterCardJewelLayer::onCommandUnequipPopup(engine::Node* node, void* command) {
    (void)node;
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    // The request needs state 3 and a valid card and socket at the moment of the tap. Any other
    // named command, or a failed check, just closes the popup.
    if (is(name, "<btn>btn_unequip") && geteJewelState() == kStateSocket && m_cardUID > 0 && m_socket >= 0 && m_socket <= 2) {
        cSceneManager::sharedClass()->BuildIndicator(true);
        cNet::sharedClass()->SendCS_UNEQUIPED_JEWEL(m_cardUID, m_socket);
    }
    popups()->removeInstantPopupByTag(kUnequipPopupTag);
}

void cCharacterCardJewelLayer::showUnequipEffect() {
    cCardSocketJewelUnequipEffect* effect = cCardSocketJewelUnequipEffect::node();
    if (!effect) return;
    if (!effect->InitCardSocketJewelUnequipEffect(getTargetCardFace(), m_socket, m_jewelID)) return;
    popups()->instantPopupCurSceneAddChild(effect, cCardSocketJewelUnequipEffect::kInstantTag, 0, false);
}

bool cCharacterCardJewelLayer::showBindEffect(bool success, int socket, int jewelId) {
    // Runs before the checks, so the indicator call is made even when the animation cannot start
    // and false is returned.
    cSceneManager::sharedClass()->BuildIndicator(false);
    cCardSocketBindJewelView* view = cCardSocketBindJewelView::node();
    // The socket range is tested before the view is initialised, so a bad index does not reach it.
    if (!view || socket < 0 || socket > 2 || !view->InitCardSocketBindJewel(getTargetCardFace(), success, socket, jewelId))
        return false;
    popups()->instantPopupCurSceneAddChild(view, cCardSocketBindJewelView::kInstantTag, 0, false);
    return true;
}

void cCharacterCardJewelLayer::EndBindJewel() {
    setEmptySelectJewelList();
    ClearSelectJewelID();
    m_socket = -1;
    // The selection, jewel and socket are cleared and the state set first, so the refreshes below
    // work from the finished bind and not from the old choice.
    changeJewelState(kStateCard);
    UpdateInventoryCardList();
    UpdateOwnedJewelList(getJewelInvenListType());
    // The face is built anew from the card record, since the existing one was made before the
    // bind.
    putTargetFace();
    JewelChangeUIUpdate(geteJewelState());
    setJewelEquipUI(0);
}

void cCharacterCardJewelLayer::EndUnequipJewel() {
    UpdateOwnedJewelList(getJewelInvenListType());
    changeJewelState(kStateCard);
    JewelChangeUIUpdate(geteJewelState());
    UpdateInventoryCardList();
    putTargetFace();
}

void cCharacterCardJewelLayer::ShowTradeReceivePopup(int jewelId) {
    cJewelManager* jewels = cJewelManager::sharedClass();
    const JEWEL_INFO* info = jewels->GetJewelInfo(jewelId);
    if (!info) return;
    CCZqResizablePopupEx* popup = CCZqResizablePopupEx::simplePopup(kFile, "jewel_pop", true);
    if (!popup) return;
    popup->setCommandTarget(this, &cCharacterCardJewelLayer::onCommandReceived);
    cJewelManager::AddJewelIcon(popup->getControl("<layer>jewel"), info, 255);
    setLabel(popup, "<text>popInfor", nameOf(cGlobal::sharedClass()->getItemInfo(jewelId)));
    const bool skill = jewels->getJewelType(jewelId) == kSkillJewelType;
    // The popup has two ability labels. Type 2 fills jewel_Infor_2 and any other type fills
    // jewel_Infor; both visibilities are set so that just the filled one shows.
    const char* shown = skill ? "<text>jewel_Infor_2" : "<text>jewel_Infor";
    setLabel(popup, shown, jewels->GetJewelAbilityInfoByText(jewelId));
    show(popup, "<text>jewel_Infor_2", skill);
    show(popup, "<text>jewel_Infor", !skill);
    popups()->instantPopupCurSceneAddChild(popup, kReceivedPopupTag, true);
}

// The command is not looked at: whatever the popup reports closes it.
void cCharacterCardJewelLayer::onCommandReceived(engine::Node* node, void* command) {
    (void)node;
    (void)command;
    popups()->removeInstantPopupByTag(kReceivedPopupTag);
}
