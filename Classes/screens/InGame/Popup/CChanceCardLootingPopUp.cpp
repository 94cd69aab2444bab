/*
 * Shows a chance card taken from a player and sends the answer of the client that controls the
 * given slot. The popup is only a frame: the card is a second popup, scaled into the frame's card
 * slot and added as a child, with its commands routed to onCommand here. Clients without control
 * get another frame and a timer that closes it.
 */
#include "CChanceCardLootingPopUp.h"

#include <strings.h>

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChanceCardFace.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqUILayer.h"
#include "model/Data/RgnRecords.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
constexpr int kDefaultOpenAction = 1;

bool is(const char* command, const char* name) { return strcasecmp(command, name) == 0; }
}  // namespace

CChanceCardLootingPopUp* CChanceCardLootingPopUp::node() { return finishNode(new CChanceCardLootingPopUp); }

bool CChanceCardLootingPopUp::initChanceCardLootingPopUp(int card, int clientSlot, int /*unused*/) {
    m_PopupKind = kKind;
    const bool controlled = cInGameHelper::sharedClass()->IsEnableControlByClientPnum(clientSlot);
    if (!initWithMultiSceneOfFileForIngame(chancecard::kChoiceFile,
                                           controlled ? "chance_looting_me" : "chance_looting_match", false,
                                           static_cast<ePopupOpenActionType>(kDefaultOpenAction)))
        return false;
    adjustUINodeToCenter();
    CCZqLayer* slot = getControlAsCCZqLayer("<_layer>chance_card1");
    if (!slot) {
        // Returns before a face is made, so m_face stays null and this timer closes the popup for
        // controlling clients too.
        runAction(engine::Sequence::create(engine::DelayTime::create(kNoSlotSeconds),
                                           engine::CallFuncN::create(this, &CUIPopUp::autoClose), nullptr));
        return true;
    }
    // Started before the face is looked up, so a watching client's popup goes away even when the
    // card has no face.
    if (!controlled)
        runAction(engine::Sequence::create(engine::DelayTime::create(kClosedFaceSeconds),
                                           engine::CallFuncN::create(this, &CUIPopUp::autoClose), nullptr));
    const stGoldenKeyInfo* type = chancecard::typeOf(card);
    const char* scene = type ? chancecard::faceScene(*type, controlled) : nullptr;
    m_face = scene ? CCZqPopupEx::simplePopupForIngame(chancecard::kFile, scene, false,
                                                       static_cast<ePopupOpenActionType>(kDefaultOpenAction))
                   : nullptr;
    if (!m_face) return true;  // a card without a face leaves the popup empty
    chancecard::fillFace(m_face, card);
    // The buttons belong to the face, so the handler is registered on it and not on this frame.
    m_face->setCommandTarget(this, &CChanceCardLootingPopUp::onCommand);
    const engine::Size slotSize = slot->getContentSize();
    const engine::Size faceSize = m_face->getUIRect().size;
    // Each axis is scaled by itself to fill the slot: a face 300 wide in a slot 150 wide gets 0.5.
    // A zero size keeps scale 1 and avoids a division by zero.
    m_face->setScaleX(faceSize.width > 0 ? slotSize.width / faceSize.width : 1.0f);
    m_face->setScaleY(faceSize.height > 0 ? slotSize.height / faceSize.height : 1.0f);
    // The face is a child of the popup, not of the slot, so the slot's centre goes through world
    // space into the popup's own.
    m_face->setPosition(
        convertToNodeSpace(slot->convertToWorldSpace(engine::Vec2(slotSize.width / 2, slotSize.height / 2))));
    addChild(m_face);
    return true;
}

void CChanceCardLootingPopUp::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    playCommandSound(command);
    if (cMapBase* map = popupquery::mapProcess()) {
        if (is(command, "<btn>use") || is(command, "<btn>get"))
            map->NET_CHANCE_CARD_CHECK(0, nullptr, true, true);
        else if (is(command, "<btn>pass") || is(command, "<btn>ok") || is(command, "<btn>close"))
            map->NET_CHANCE_CARD_CHECK(0, nullptr, false, false);
    }
    // Reached by every non-null command, even when there is no map process to send an answer
    // through.
    closeUiPopUp();
}
