// The player information's buttons, back key and tooltips.
#include <strings.h>

#include <cstring>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Hud/CUIHudLinks.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "CCharInfoPopUp.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNodeUtil.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/LuckyItem/cCharSkillToolTipPopup.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/LuckyItem/cLuckyItemToolTipPopup.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "screens/Account/cItemBuffPopups.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/CStateMachine.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "screens/Common/cNoticeBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/Event.h"
#include "engine/Log.h"

namespace {
// Serves both as the state that GetAutoPlay reports and as the value sent to switch auto-play on;
// 0 is sent to switch it off.
constexpr int kAutoPlayOn = 2;
constexpr int kSecondSeat = 2;
constexpr int kFamilyTakenCode = 1237;
constexpr int kTipZ = 2;

// Ignores case, unlike exactly below: CLOSEBTN would match closeBtn here but not there. Neither
// helper tests for null, so handlers must check the command first.
bool is(const char* command, const char* name) {
    return strcasecmp(command, name) == 0;
}
bool exactly(const char* command, const char* name) {
    return std::strcmp(command, name) == 0;
}

// The lucky-item slot widget a slot button belongs to, and the slot index the button carries.
cLuckyItemInfoScene* slotWidget(engine::Node* node, int* slot) {
    *slot = 0;
    // The climb starts at the sender itself and goes up through its parents, so it doesn't matter
    // how deep in the widget the button sits. A miss leaves the slot at 0, which is also a valid
    // index, so callers must go by the returned widget.
    for (engine::Node* n = node; n; n = n->getParent()) {
        if (auto* widget = dynamic_cast<cLuckyItemInfoScene*>(n)) {
            if (engine::Node* button = widget->getSlotButton()) *slot = button->getTag();
            return widget;
        }
    }
    return nullptr;
}

// The card link the chat button hands on: the shown player's equipped card and its sockets;
// owned when this device plays that player and a controlled player has the turn.
stChatLinkCharacterCard cardLink(cPlayer* shown, int clientPNum) {
    // The braces zero the whole struct, so a member that isn't set below holds 0 and not a
    // leftover value.
    stChatLinkCharacterCard link{};
    const USERINFO* user = shown->GetUserInfo();
    link.itemInfoUID = user->stCharInfo.itemInfoUID;
    link.gradeType = user->stCharInfo.gradeType;
    const stRONDEL_ITEM_SOCKET* sockets = shown->GetCardSocketInfo();
    for (int i = 0; i < 3; ++i) {
        link.sockets[i][0] = sockets->Socket[i].GroupID;
        link.sockets[i][1] = sockets->Socket[i].JewelID;
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    link.owned =
        helper->IsEnableControlByClientPnum(clientPNum) && helper->GetMyControlPlayerInfoByNowTurn() ? 1 : 0;
    return link;
}
}  // namespace

void CCharInfoPopUp::onCommand(engine::Node* sender, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    // While a script layer holds the touch, the popup closes without the command sound. In other
    // cases the same command goes on to the branch below and closes with it.
    if (is(command, "<btn>closeBtn") && g_pScriptSystem && g_pScriptSystem->IsScriptLayer() &&
        g_pScriptSystem->getHoldTouch()) {
        closeUiPopUp();
        return;
    }
    playCommandSound(command);
    // The player may be null by now. Closing has to work regardless, so the test is left to the
    // branches that read his record.
    cPlayer* shown = player();
    if (is(command, "<btn>closeBtn")) {
        closeUiPopUp();
    } else if (is(command, "<btn>autoPlayer")) {
        toggleAutoPlay(sender);
    } else if (is(command, "<btn>friend+")) {
        if (!shown) return;
        if (hudlink::dualControlState(shown) == kSecondSeat)
            cBookMarkNoticeBox::ShowNoticeBox(popupquery::text("s2918").c_str());
        else if (cNet* net = cNet::sharedClass())
            net->SendCS_ADD_BOOKMARKFRIEND(shown->GetUserInfo()->userUID);
        // The popup takes itself out of its parent scene here instead of calling closeUiPopUp, and
        // it may be released by that, so no member should be used after this point. With a parent
        // of another type it stays open.
        if (auto* scene = dynamic_cast<CStateMachine*>(getParent()))
            scene->removeChildWithZorderTag(kLayer, kKind);
    } else if (is(command, "<btn>char_skill")) {
        showCharSkillToolTip(m_ClientPNum);
    } else if (exactly(command, "<btn>btn_chat_link")) {
        if (shown) cChatUiPopup::show(cardLink(shown, m_ClientPNum));
    } else if (is(command, "<_btn>family_emblem") || is(command, "<_btn>family_emblem_RpOff")) {
        // A family ID below 1 means no family, so there is nothing to ask the server for.
        if (shown && shown->GetFamilyID() >= 1)
            if (cNet* net = cNet::sharedClass()) net->SendCS_FAM_INFO(shown->GetFamilyID(), 1);
    } else if (exactly(command, "<btn>family")) {
        if (!shown) return;
        USERINFO* user = shown->GetUserInfo();
        if (hudlink::dualControlState(shown) == kSecondSeat) {
            // The second seat is played from this device: the invitation stays here.
            cFamilyManager::sharedClass()->AddFakeFamilyInviteUser(user->userUID);
            // The text answers at once in place of the server: the message for code 1237 if the
            // player already has a family, otherwise the v64_1401 text.
            const ZqString text = shown->IsFamilyMember() ? cUtil::GetStringForResultCode(kFamilyTakenCode)
                                                          : popupquery::text("v64_1401");
            cUtil::ShowGuideNoticeIngame(text.c_str(), true, true);
        } else if (cNet* net = cNet::sharedClass()) {
            net->SendCS_FAMILY_INVITE_OFFER(user->DBConnectID, user->userUID, user->snsUID);
        }
        // The button is disabled on both paths, local or sent, so one popup can't give out the
        // same invitation twice.
        if (CCZqMenuItemSprite* button = getControlAsCCZqMenuItemSprite("<btn>family"))
            button->setEnabled(false);
    }
}

// Asks the map process for the opposite of the current auto-play state; the player's own state
// isn't changed here. If the state reads 2, a 0 is sent; with another value, a 2.
void CCharInfoPopUp::toggleAutoPlay(engine::Node* sender) {
    cPlayer* shown = player();
    cMapBase* map = popupquery::mapProcess();
    if (shown && map) {
        // NET_AUTOPLAY is given the server's player number, which need not equal the client slot,
        // hence the conversion.
        const int server = cInGameHelper::sharedClass()->GetServPNum_ByPN(m_ClientPNum);
        if (shown->GetAutoPlay() == kAutoPlayOn) {
            // A sender that isn't a menu button skips the flag and the disabling, but the request
            // below still goes out.
            if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(sender)) {
                if (g_pObjBoard) g_pObjBoard->setPreventAutoPlayTurn(true);
                button->setEnabled(false);
            }
            map->NET_AUTOPLAY(0, nullptr, server, 0);
        } else {
            map->NET_AUTOPLAY(0, nullptr, server, kAutoPlayOn);
        }
    }
    // Reached even without a player or a map, so the button closes the popup in each case.
    closeUiPopUp();
}

void CCharInfoPopUp::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    // A popup that is hidden, by itself or through an ancestor, leaves the back key to others.
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK || !cczqGetIsVisibleFromAncestor(this)) return;
    retain();  // the command closes the popup
    sendCommand("<btn>closeBtn");
    // Stops the same key press from also reaching the listeners that come after this popup.
    if (event) event->stopPropagation();
    release();
}

void CCharInfoPopUp::bookMarkMsgBox(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(7), false);
    // The question goes away on either answer, so this comes before the test for yes.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kBookmarkQuestion);
    if (!command || !exactly(command, "<btn>yesBtn")) return;
    cPlayer* shown = player();
    // AI players have no account to bookmark, so a yes for one of them sends nothing.
    if (!shown || cGlobal::Is_AIPlayer(shown->GetUserInfo()->userUID)) return;
    if (cNet* net = cNet::sharedClass()) net->SendCS_ADD_BOOKMARKFRIEND(shown->GetUserInfo()->userUID);
}

void CCharInfoPopUp::showCharSkillToolTip(int clientSlot) {
    // A slot outside 0 to 3, such as -1 or 4, leaves the place null, and the joint test below then
    // ends the call together with the other missing parts.
    CCZqLayer* place =
        clientSlot >= 0 && clientSlot <= 3 ? getControlAsCCZqLayer("<layer>skillinfo") : nullptr;
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    cPlayer* shown = cInGameHelper::sharedClass()->GetPlayerInfo(clientSlot);
    if (!place || !items || !shown) return;
    stCHARINFO* card = &shown->GetUserInfo()->stCharInfo;
    const _ITEM_INFO* item = items->GetItemInfo(card->itemInfoUID);
    if (!item) return;
    // The level isn't stored in the card record but worked out from character type, grade and
    // enchant experience, as initCharInfoPopUp does, so both show the same level.
    const int level = items->GetCharacterCardLevel(item->characterType, card->gradeType, card->EnchantExp);
    cCharSkillToolTipPopup* tip = cCharSkillToolTipPopup::node();
    if (tip && tip->InitCharSkillToolTipPopup(item->characterType, card->gradeType, level, card,
                                              shown->GetCardSocketInfo()->Socket))
        place->addChild(tip, kTipZ);
}

void CCharInfoPopUp::onCommandLuckyItem(engine::Node* sender, void* name) {
    const char* command = static_cast<const char*>(name);
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(7), false);
    if (!command || !is(command, "<btn>slot")) return;
    int slot = 0;
    cLuckyItemInfoScene* widget = slotWidget(sender, &slot);
    // A missing widget turns into skill UID 0, and showLuckyItemToolTip gives up when a UID has no
    // skill record.
    showLuckyItemToolTip(widget ? widget->getSkillUID() : 0, slot);
}

void CCharInfoPopUp::onCommandOwnedLuckyItem(engine::Node* sender, void* name) {
    const char* command = static_cast<const char*>(name);
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(7), false);
    if (!command || !is(command, "<btn>slot")) return;
    int slot = 0;
    cLuckyItemInfoScene* widget = slotWidget(sender, &slot);
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    // Goes through the inventory by owned UID instead of using the widget's skill UID, so the
    // tooltip follows the item as the inventory holds it now. An item that is no longer there
    // gives 0 and no tooltip.
    cSkillItem* item = widget && inventory ? inventory->GetSkillItem(widget->getOwnedSkillUID()) : nullptr;
    showLuckyItemToolTip(item ? item->GetSkillItem()->SkillUID : 0, slot);
}

void CCharInfoPopUp::showLuckyItemToolTip(int skillUID, int slot) {
    CCZqLayer* place = getControlAsCCZqLayer("<layer>iteminfo");
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    cPlayer* shown = player();
    if (!place || !skills || !skills->GetSkillUIDInfo(skillUID) || !shown) return;
    // The slot index is used to read the player's equipment again, because the tooltip needs the
    // whole owned record and not just the skill UID. An empty slot ends the call before the record
    // is dereferenced.
    OWNED_SKILL_INFO* equipped = cUtil::getEquipSkillItemInfo(shown, slot);
    if (!equipped) return;
    cLuckyItemToolTipPopup* tip = cLuckyItemToolTipPopup::node();
    if (!tip) return;
    if (!tip->InitLuckyItemToolTipPopup(slot, skills->GetSkillUIDInfo(skillUID), *equipped,
                                        cUtil::getEquipSkillItemEnchantNum(shown, slot), 0, shown->getCardOwnedItemInfo(),
                                        shown->GetCardSocketInfo()->Socket))
        return;
    place->addChild(tip, kTipZ);
}

void CCharInfoPopUp::OnCommandItemBuff(engine::Node* sender, void* name) {
    const char* command = static_cast<const char*>(name);
    // The buff's tooltip waits for the first turn.
    if (!g_pObjBoard || !g_pObjBoard->getTurnStarted()) return;
    if (!command || !exactly(command, "<btn>buffcard") || !sender) return;
    // The user data holds the slot number itself in the pointer's bits, not an address, so it must
    // not be dereferenced: slot 2 is the pointer value 2.
    showItemBuffToolTip(static_cast<int>(reinterpret_cast<intptr_t>(sender->getUserData())));
}

void CCharInfoPopUp::showItemBuffToolTip(int clientSlot) {
    if (!cInGameHelper::sharedClass()->CheckPlayer(clientSlot, false)) return;
    engine::Node* body = getUINode();
    cItemBuffToolTipPopup* tip = body ? cItemBuffToolTipPopup::node() : nullptr;
    if (!tip || !tip->InitBuffToolTipPopup(clientSlot)) return;
    // The earlier tip is removed only once the new one is ready, so a failed one leaves it
    // standing and repeated taps don't stack tips.
    body->removeChildByTag(kBuffTipTag);
    body->addChild(tip, kTipZ, kBuffTipTag);
}
