/*
 * Extends the player HUD with the control map's scene names, an information button and the
 * forced-move mark. doHud lets the base run first, because the button and the mark's layer are
 * looked up in the HUD popup, then settles the button for client player 0 and empties the mark
 * layer. A tap passes through the base's handler before it can open the information page.
 */
#include "CControlUIHud.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstdio>
#include <new>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Popup/ChoiceNotice.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/cOption.h"

CControlUIHud* CControlUIHud::node() { return mapfactory::initialised(new (std::nothrow) CControlUIHud()); }

CControlUIHud::~CControlUIHud() = default;

void CControlUIHud::doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) {
    CUIHud::doHud(card, serverPNum, position, noPopup);
    CCZqPopupX* popup = getHudPopup();
    if (popup && getClientPNum() == 0) {
        engine::Node* button = popup->getControlX(kInfoButton);
        if (button) button->setVisible(false);
        cOption* options = cGlobal::sharedClass()->getOption();
        const bool scriptLayer = g_pScriptSystem && g_pScriptSystem->IsScriptLayer();
        // The count is tested before it is raised, so a stored count of exactly 3 still shows the
        // button. While a script layer is up the button stays hidden and the count is not used up.
        if (options && options->GetMapGuideCount(kMapKind) <= kGuideShows && !scriptLayer) {
            options->AddMapGuideCount(kMapKind);
            options->SaveData();
            if (button) button->setVisible(true);
        }
    }
    showForceMoveHudUI(false);
}

void CControlUIHud::onCommand(engine::Node* sender, void* name) {
    CUIHud::onCommand(sender, name);
    if (g_pObjBoard && g_pObjBoard->getTurnStarted() && choicenotice::is(name, kInfoButton))
        g_pObjBoard->BOARD_POP_BLACKHOLE_INFO(0, nullptr);
}

ZqString CControlUIHud::getHudMSceneName(int position) {
    char name[32];
    std::snprintf(name, sizeof name, "hud_%d_Budoo", position + 1);
    return ZqString(name);
}

void CControlUIHud::showForceMoveHudUI(bool on) {
    CCZqPopupX* popup = getHudPopup();
    engine::Node* layer = popup ? popup->getControlX(kForceMoveLayer) : nullptr;
    if (!layer) return;
    // Emptying comes before the test of the flag: off is finished after it, and a repeated on
    // replaces the mark instead of stacking a second one.
    layer->removeAllChildren();
    if (!on) return;
    char first[32];
    char second[32];
    std::snprintf(first, sizeof first, "HUD_budoo_%d_1", getHudPosition() + 1);
    std::snprintf(second, sizeof second, "HUD_budoo_%d_2", getHudPosition() + 1);
    CCZqSpriteACT* mark = CCZqSpriteACT::spriteMultiSceneWithFile(kBudooHudFile, first);
    if (!mark) return;
    mark->playAnimationVisible(true, false);
    // The first scene hands over to this looping one; HUD position 0 plays HUD_budoo_1_1, then
    // HUD_budoo_1_2. If the second is missing, the first is still shown alone.
    if (CCZqSpriteACT* loop = CCZqSpriteACT::spriteMultiSceneWithFile(kBudooHudFile, second)) {
        loop->setVolatilize(false);
        loop->aniSetPlayLoop(true);
        mark->addNextSpr(loop, nullptr, 0);
    }
    layer->addChild(mark);
}
