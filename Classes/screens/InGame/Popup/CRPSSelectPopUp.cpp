/*
 * Lets a duelling player pick one of three cards and sends the pick to the server. initRPSPopUp
 * works out whether this device takes part, builds the cards through ShowCardSelectLayer and dims
 * the board. A card press then reaches onCommand, which accepts one pick, sends it and marks the
 * cards. m_IsSpectator and m_SelectedCard bar that path to watchers and to second presses, and the
 * popup stays open after the pick.
 */
#include "CRPSSelectPopUp.h"

#include <strings.h>

#include "screens/InGame/MapProcess/cMapBase.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/cGlobal.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
constexpr int kOpenAction = 1;

struct CardScene {
    const char* scene;
    const char* button;
};
// Index 0 is card 1 (scissors); the button names are also the commands of a pick.
constexpr CardScene kCards[3] = {
    {"Card_Scissors_B", "<btn>Scissors_B"},
    {"Card_Rock_B", "<btn>Rock_B"},
    {"Card_Paper_B", "<btn>Paper_B"},
};

std::string cardLayerName(int i) { return std::string("<layer>card") + cUtil::NumToString(i, -1, "_").c_str(); }

CCZqUILayer* cardsLayer(CCZqPopup* popup) {
    CCZqLayer* holder = popup->getControlAsCCZqLayer("<layer>GameRPS");
    return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(CRPSSelectPopUp::kCardsTag)) : nullptr;
}
}  // namespace

CRPSSelectPopUp* CRPSSelectPopUp::node() { return finishNode(new CRPSSelectPopUp); }

bool CRPSSelectPopUp::initRPSPopUp(int userSlot, int targetSlot) {
    if (!popupquery::matchSceneRuns()) return false;
    m_PopupKind = kKind;
    if (!initWithMultiSceneOfFileForIngame(kFile, "GameRPS", false, static_cast<ePopupOpenActionType>(kOpenAction)))
        return false;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const bool controlsTarget = helper->IsEnableControlByClientPnum(targetSlot);
    // Must be settled before the card layer is built, because ShowCardSelectLayer chooses its info
    // text by this flag.
    if (!helper->IsEnableControlByClientPnum(userSlot) && !controlsTarget) m_IsSpectator = true;
    if (!ShowCardSelectLayer() || !helper->CheckPlayer(userSlot, false) || !helper->CheckPlayer(targetSlot, false))
        return false;
    // If this device controls both slots, the target's is used. A spectator ends up with userSlot,
    // which is never sent because onCommand returns first.
    m_ChooserSlot = controlsTarget ? targetSlot : userSlot;
    if (m_IsSpectator) ShowCardSelectEffect(RPS_CARD_NONE);
    EnableDimmed();
    return true;
}

bool CRPSSelectPopUp::ShowCardSelectLayer() {
    CCZqLayer* holder = getControlAsCCZqLayer("<layer>GameRPS");
    if (!holder) return false;
    CCZqUILayerEx* cards = CCZqUILayerEx::simpleUI(kFile, "GameRPS_Card");
    if (!cards) return false;
    cards->setTag(kCardsTag);
    holder->addChild(cards);
    for (int i = 1; i <= 3; ++i) {
        CCZqLayer* slot = cards->getControlAsCCZqLayer(cardLayerName(i).c_str());
        if (!slot) return false;
        CCZqAnimationUILayerEx* card = CCZqAnimationUILayerEx::simpleUI(kFile, kCards[i - 1].scene);
        if (!card) return false;
        if (CCZqMenuItemSprite* button = card->getControlAsCCZqMenuItemSprite(kCards[i - 1].button))
            if (CCZqSprite* normal = button->getNormalSprite()) normal->aniSetPlayLoop(false);
        // Each card is a layout of its own, so its button has to be pointed at this popup
        // separately.
        card->setCommandTarget(this, &CRPSSelectPopUp::onCommand);
        card->setTag(i);
        slot->addChild(card);
    }
    CCZqFont* info = cards->getControlAsCCZqFont("<_text>info1");
    if (!info) return false;
    const bool watching = cGlobal::sharedClass()->getWatchingObserveGame() || m_IsSpectator;
    info->setText(popupquery::text(watching ? "v69_1040" : "v69_1033").c_str());
    return true;
}

void CRPSSelectPopUp::ShowCardSelectEffect(eCardSeq card) {
    if (!popupquery::mapProcess()) return;
    CCZqUILayer* cards = cardsLayer(this);
    if (!cards) return;
    for (int i = 1; i <= 3; ++i) {
        CCZqLayer* slot = cards->getControlAsCCZqLayer(cardLayerName(i).c_str());
        if (!slot) continue;
        // i runs from 1 like the card values: rock, value 2, puts the mark on the middle card and
        // blinds 1 and 3. RPS_CARD_NONE is 0 and matches none of them.
        CCZqUILayerEx* mark = CCZqUILayerEx::simpleUI(kFile, i == card ? "Select" : "Blind");
        if (!mark) continue;
        if (i == card) mark->setTag(1);
        slot->addChild(mark);
    }
}

void CRPSSelectPopUp::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command || m_IsSpectator || m_SelectedCard != RPS_CARD_NONE) return;
    int pick = RPS_CARD_NONE;
    for (int i = 0; i < 3; ++i)
        if (strcasecmp(command, kCards[i].button) == 0) pick = i + 1;
    // A command that names no card leaves before the sound and the lock, so a pick can still be
    // made.
    if (pick == RPS_CARD_NONE) return;
    playCommandSound(command);
    m_SelectedCard = static_cast<eCardSeq>(pick);
    // The server has its own player numbers, so the client slot is translated first; the pick goes
    // out as 1, 2 or 3.
    if (cNet* net = cNet::sharedClass())
        net->SendCS_SKILL_ANSWER_CHOICE_DONE(cInGameHelper::sharedClass()->GetServPNum_ByPN(m_ChooserSlot), pick,
                                             kSkillType);
    ShowCardSelectEffect(m_SelectedCard);
}
