/*
 * Shows the aim popup and answers its cancel button, while the tap on a target square is handled
 * by the square itself. The init method has to store the item type, because the cancel later uses
 * it to choose between a travel reply and a throw reply.
 */
#include "CSlimeAttackChoicePopup.h"

#include "screens/InGame/CObjectPlayer.h"
#include "CSlimeMap.h"
#include "CSlimePopups.h"
#include "SlimeRecords.h"
#include "screens/InGame/Popup/ChoiceNotice.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Script/cScriptSystem.h"

using namespace slime;

CSlimeAttackChoicePopup* CSlimeAttackChoicePopup::node() { return finishNode(new CSlimeAttackChoicePopup()); }
CSlimeAttackChoicePopup::~CSlimeAttackChoicePopup() = default;

bool CSlimeAttackChoicePopup::initSlimeAttackChoicePopup(int itemType, int value, bool) {
    m_PopupKind = kKind;
    if (!slime::buildChoice(this, "fs_pop_itemuse")) return false;
    setCommandTarget(this, &CSlimeAttackChoicePopup::onCommand);
    slime::putItemUi(this, "<layer>item", kMapNoticeFile, "itemuse_", itemType, value);
    m_itemType = itemType;
    return true;
}

void CSlimeAttackChoicePopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    // Played before the tutorial check, so a tap that the script blocks is still heard.
    slime::commandSound();
    if (g_pScriptSystem && g_pScriptSystem->IsScriptLayer()) return;
    // Commands other than the cancel leave the popup open.
    if (!choicenotice::exactly(command, "<btn>cancel")) return;
    if (CSlimeMap* map = CSlimeMap::getMapProcess()) {
        if (m_itemType == FLYING_TYPE_TRAVLE_MOVE) map->NET_SPACE_TRAVEL(0, nullptr, 0, false);
        else map->SEND_NET_SLIME_THROW(0, nullptr, 0, 1);
    }
    choicenotice::squaresToNormal();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // Slots without a piece are skipped; the others get their scale action switched off.
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
        if (CObjectPlayer* piece = helper->GetPlayer(slot, false)) piece->scaleAction(false, 0);
    closeUiPopUp();
}

