/*
 * Dresses the base HUD popup in its zombie look and runs the two touch panels. doHud lets the base
 * set up the popup and then resets the zombie state and the damage; later changes arrive through
 * setZombieState and setZombieKingAttackDamage, which compare the new value with the stored one to
 * decide whether an effect plays. Panels and effects are kept as tagged children, so a new one
 * replaces the old one under its tag and can be found again for closing. HUD positions count from
 * zero, while scene names usually count from one.
 */
#include "CZombieUIHud.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Popup/ChoiceNotice.h"
#include "ZombieLooks.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "ui/Text/StringUtil.h"
#include "model/cOption.h"
#include "zqrender/XSprAniData.h"

using zombielooks::named;

namespace {

// Fills the placeholder with the one-based position: position 0 turns the first format below into
// hud_watch_eft_1_Type_2.
ZqString withPosition(const char* format, int position) {
    std::string name = format;
    STRINGUTIL::replace(name, "##POSITION##", position + 1);
    return ZqString(name.c_str());
}

}  // namespace

CZombieUIHud* CZombieUIHud::node() { return mapfactory::initialised(new (std::nothrow) CZombieUIHud()); }

CZombieUIHud::~CZombieUIHud() = default;

bool CZombieUIHud::init() {
    m_zombie = false;
    m_attackDamage = 0;
    return CUIHud::init();
}

// True only for HUD position 2 in dual control mode; that HUD takes the dual scenes for its
// buttons and its toll-up panel.
bool CZombieUIHud::dualSecond() const {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper && helper->IsDualControlMode() && getHudPosition() == 2;
}

ZqString CZombieUIHud::getHudMSceneName(int position) { return ZqString(named("hud_%d_zombie", position + 1).c_str()); }

ZqString CZombieUIHud::getHudBtnMSceneName() {
    return ZqString(dualSecond() ? "hud_btn_zombie_dual" : "hud_btn_zombie");
}

ZqString CZombieUIHud::getPopularPointRecvEffect(int position) {
    return withPosition("hud_watch_eft_##POSITION##_Type_2", position);
}

ZqString CZombieUIHud::getPopularPointBubble(int position) {
    return withPosition("hud_watch_bubble_##POSITION##_Type_2", position);
}

void CZombieUIHud::doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) {
    CUIHud::doHud(card, serverPNum, position, noPopup);
    if (CCZqPopupX* popup = getHudPopup()) {
        // HUDs of client slots other than 0 get their background button disabled, so a touch there
        // cannot open the attack tip.
        if (getClientPNum() != 0) {
            if (auto* bg = dynamic_cast<engine::MenuItem*>(popup->getControlX("<_btn>bg"))) bg->setEnabled(false);
        } else if (engine::Node* guide = popup->getControlX("<btn>zombieMap")) {
            cOption* options = cGlobal::sharedClass()->getOption();
            const bool scriptLayer = g_pScriptSystem && g_pScriptSystem->IsScriptLayer();
            // A guide count of 12 still shows the button and 13 hides it. While a script layer is
            // up the button is hidden without counting a show.
            if (options && options->GetMapGuideCount(kMapKind) <= kGuideShows && !scriptLayer) {
                options->AddMapGuideCount(kMapKind);
                options->SaveData();
            } else {
                guide->setVisible(false);
            }
        }
    }
    // A HUD that is set up again starts as human with no damage, so a player who is already a
    // zombie needs setZombieState after doHud.
    setZombieState(false, false);
    setZombieKingAttackDamage(0);
}

// Without a popup only the flag is stored and nothing is redrawn.
void CZombieUIHud::setZombieState(bool zombie, bool animate) {
    if (CCZqPopupX* popup = getHudPopup()) {
        if (CCZqSprite* icon = popup->getControlAsCCZqSprite("<_scene>zombie_icon")) {
            icon->setVisible(zombie);
            if (zombie) {
                if (XOVERRIDELAYERINFO* layer = icon->aniGetOverrideLayerInfo(0)) {
                    // The sheet entry is the base entry plus the player's colour index, so index 2
                    // gives 198. The flag is or-ed in to keep the layer's other override flags.
                    layer->nSheet = static_cast<int16_t>(kIconColourEntry + getPlayerColorIndex());
                    layer->byFlags |= kOverrideImage;
                }
            }
        }
        if (CCZqSprite* bankrupt = popup->getControlAsCCZqSprite("<_scene>bankruptcy"))
            bankrupt->setSceneWithName(zombie ? "zombie_bankruptcy" : "bankruptcy", true);
        cInGameHelper* helper = cInGameHelper::sharedClass();
        // The zombie button is switched only on a HUD this client controls. Turning human also
        // removes an open toll-up panel, which is meant for zombies alone.
        if (helper && helper->IsEnableControlByClientPnum(getClientPNum())) {
            CCZqPopupX* buttons = GetHudButton();
            if (engine::Node* button = buttons ? buttons->getControlX("<btn>zombie") : nullptr) button->setVisible(zombie);
            if (!zombie) removeTollUpUI();
        }
        changeZombieHudEffect(zombie, animate);
    }
    // Stored last, because changeZombieHudEffect returns early when m_zombie already equals the
    // requested state.
    m_zombie = zombie;
}

void CZombieUIHud::changeZombieHudEffect(bool zombie, bool animate) {
    if (zombie == m_zombie) return;
    CCZqPopupX* popup = getHudPopup();
    engine::Node* layer = popup ? popup->getControlX("<_layer>zombie_change") : nullptr;
    if (!layer) return;
    layer->removeChildByTag(kTagChange, true);
    const int p = getHudPosition();
    // The last number picks the phase: 1 turns into a zombie, 2 is the loop and 3 turns back.
    // Position 0 therefore uses HUD_zombie_1_1, HUD_zombie_1_2 and HUD_zombie_1_3.
    const std::string first = named("HUD_zombie_%d_%d", p + 1, zombie ? 1 : 3);
    const std::string loop = named("HUD_zombie_%d_%d", p + 1, 2);
    // The back pictures count from zero, unlike the turn colours: position 0 pairs back0_zombie
    // with turnColot1_zombie.
    const std::string back = zombie ? named("back%d_zombie", p) : named("back%d", p);
    const std::string turn = zombie ? named("turnColot%d_zombie", p + 1) : named("turnColot%d", p + 1);
    if (CCZqSprite* colour = popup->getControlAsCCZqSprite("<_scene>hudTurnColor")) colour->setSceneWithName(turn.c_str(), true);
    if (CCZqMenuItemSprite* button = popup->getControlAsCCZqMenuItemSprite("<btn>back")) {
        if (CCZqSprite* picture = CCZqSprite::spriteSceneWithFile(kHudFile, back.c_str())) {
            button->setNormalImage(picture);
            // Order -1 keeps the new picture behind the button's children of order 0 and above.
            button->reorderChild(picture, -1);
        }
    }
    auto loopLook = [&]() -> CCZqSpriteACT* {
        CCZqSpriteACT* look = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, loop.c_str());
        if (look) look->aniSetPlayLoop(true);
        return look;
    };
    // Without animation a zombie gets the loop at once; a human needs nothing more, as the old
    // effect has been removed above.
    if (!animate) {
        if (!zombie) return;
        if (CCZqSpriteACT* look = loopLook()) {
            look->playAnimation();
            layer->addChild(look, 0, kTagChange);
        }
        return;
    }
    CCZqSpriteACT* change = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, first.c_str());
    if (!change) return;
    change->setVolatilize(true);
    change->playAnimationVisible(true, false);
    if (zombie) {
        if (CCZqSpriteACT* look = loopLook()) {
            look->setVolatilize(false);
            look->pauseAnimation();
            // The loop joins as the next sprite of the change animation and not through addChild,
            // so it needs the tag set here for a later change to find and remove it.
            look->setTag(kTagChange);
            change->addNextSpr(look, nullptr, true);
        }
    }
    layer->addChild(change, 0, kTagChange);
}

void CZombieUIHud::viewTollUpUI(bool raised) {
    if (!m_zombie) return;
    std::string scene = "tollupui";
    if (dualSecond()) scene += "_dual_b";
    CCZqPopupX* panel = CCZqPopupX::simplePopup(kFile, scene.c_str(), false);
    if (!panel) return;
    panel->enableAutoCloseByTouch(true, true);
    panel->adjustUINodeToPivot(true);
    // The normal panel keeps the x of its scene and changes only its height; the raised one takes
    // both coordinates from the constants.
    panel->setPosition(raised ? engine::Vec2(kRaisedX, kRaisedY) : engine::Vec2(panel->getPositionX(), kTollUpY));
    // Done only once the new panel exists, so a failed load leaves the open one in place.
    removeChildByTag(kTagTollUp, true);
    addChild(panel, 1, kTagTollUp);
}

void CZombieUIHud::viewAttackUpUI() {
    CCZqPopupX* tip = CCZqPopupX::simplePopup(kFile, "hud_tip", false);
    if (!tip) return;
    tip->enableAutoCloseByTouch(true, true);
    tip->adjustUINodeToPivot(true);
    removeChildByTag(kTagAttackTip, true);
    addChild(tip, 1, kTagAttackTip);
}

void CZombieUIHud::removeTollUpUI() {
    if (getHudPopup()) removeChildByTag(kTagTollUp, true);
}

void CZombieUIHud::removeAttackUpUI() {
    if (getHudPopup()) removeChildByTag(kTagAttackTip, true);
}

// Closes through the popup's own closePopup, while the remove methods drop the child directly. An
// empty tag is ignored.
void CZombieUIHud::closePanel(int tag) {
    if (auto* panel = dynamic_cast<CCZqPopup*>(getChildByTag(tag))) panel->closePopup(nullptr);
}

void CZombieUIHud::onCommand(engine::Node* sender, void* name) {
    CUIHud::onCommand(sender, name);
    // The base has already handled the command; the zombie buttons stay idle until the board
    // reports a started turn.
    if (!g_pObjBoard || !g_pObjBoard->getTurnStarted()) return;
    if (choicenotice::is(name, "<btn>zombie")) {
        if (!getHudPopup()) return;
        // The button toggles its own panel and closes the other, so the two are not left open
        // together by touch.
        if (getChildByTag(kTagTollUp)) closePanel(kTagTollUp);
        else viewTollUpUI(false);
        closePanel(kTagAttackTip);
    } else if (choicenotice::is(name, "<_btn>bg")) {
        if (!getHudPopup()) return;
        if (getChildByTag(kTagAttackTip)) closePanel(kTagAttackTip);
        else viewAttackUpUI();
        closePanel(kTagTollUp);
    } else if (choicenotice::is(name, "<btn>zombieMap")) {
        g_pObjBoard->BOARD_POP_BLACKHOLE_INFO(0, nullptr);
    }
}

void CZombieUIHud::setZombieKingAttackDamage(int damage) {
    CUIHud::setZombieKingAttackDamage(damage);
    // Compared before the new value is stored: going from 0 to 3 flashes, while 3 to 3 or 3 to 1
    // does not.
    if (m_attackDamage < damage) ShowZombieKingAttackDamageEffect();
    m_attackDamage = damage;
}

void CZombieUIHud::ShowZombieKingAttackDamageEffect() {
    CCZqPopupX* popup = getHudPopup();
    engine::Node* layer = popup ? popup->getControlX("<layer>attack_effect") : nullptr;
    if (!layer) return;
    // Removing a flash that is still there lets a quick second rise start afresh instead of
    // stacking.
    layer->removeChildByTag(kTagDamageFlash, true);
    CCZqSpriteACT* flash = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, named("electro_0%d", getHudPosition() + 1).c_str());
    if (!flash) return;
    flash->playAnimation();
    layer->addChild(flash, 0, kTagDamageFlash);
}
