/*
 * Takes a drawn penalty card through a chain of timed layers inside one popup. InitBokbulbok
 * stores the card record and shows the first layer, and step0_End replaces it with the waiting
 * layer and its start button. playRoulette may cut in at either stage: it cancels the pending
 * timers, drops both layers and shows the wheel, after which bokbulbokEnd shrinks the popup away.
 * The stored record and the client slot in m_Pnum are shared by all the steps, so InitBokbulbok
 * has to run first. Requests go out through the map process, and only from a client that controls
 * the player.
 */
#include "cBokbulbok.h"

#include <cstdlib>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqFontEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/LayerColor.h"

namespace {

// Null while there is no in-game scene, so callers test the result before sending a request.
cMapBase* mapProcess() {
    CInGameSceneLink* scene = CInGameData::sharedClass()->getSceneGame();
    return scene ? scene->getMapProcess() : nullptr;
}

// Gives null for a slot outside 0 to 3 or when the board does not exist, so a failed slot lookup
// never reaches getUIHud.
CUIHud* hudOf(int slot) { return g_pObjBoard && slot >= 0 && slot < 4 ? g_pObjBoard->getUIHud(slot) : nullptr; }

// Shows a scene of the roulette file in a "<scene>" control (nothing for a missing one).
void showScene(engine::Node* control, int scene) {
    // The cast turns a null control or another node type into null, and the -1 that cardScene
    // returns on failure is dropped here as well, so callers pass both on unchecked.
    auto* sprite = dynamic_cast<CCZqSprite*>(control);
    if (sprite && scene >= 0 && sprite->isValidScene(scene)) sprite->setScene(scene, true);
}

}  // namespace

// The popup comes back autoreleased: the caller has to add it to a parent or retain it to keep it
// alive.
cBokbulbok* cBokbulbok::node() {
    auto* popup = new cBokbulbok();
    if (!popup->init()) {
        popup->release();
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cBokbulbok::~cBokbulbok() = default;

bool cBokbulbok::init() {
    if (!CCZqPopupEx::init()) return false;
    // Touches stay with the popup; a touch outside does not close it.
    preventTouchOutside(true);
    enableAutoCloseByTouch(false, false);
    adjustUINodeToPivot(false);
    // The backdrop starts fully transparent and sits at order -1, behind the step layers, which
    // are added at the default order.
    if (engine::LayerColor* backdrop = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0))) {
        addChild(backdrop, -1);
        backdrop->runAction(engine::FadeTo::create(kBackdropFade, kBackdropAlpha));
    }
    return true;
}

// The table is indexed by the card number itself, so its order must follow the BokbulbokCard enum,
// with a null in slot 0. Cards 7, 8 and 9 share one text. The range check comes before the lookup
// because the number arrives in a server record.
const char* cBokbulbok::infoTextKey(int card) {
    static const char* const kKeys[MAX_BokbulbokCard] = {
        nullptr, "s2625", "s2626", "s2624", "s2623", "s2622", "s2621",
        "s2616", "s2616", "s2616", "s2620", "s2619", "s2618", "s2617"};
    return card >= BokbulbokCard_Move_Prison && card <= BokbulbokCard_Move_Start ? kKeys[card] : nullptr;
}

engine::Node* cBokbulbok::getInfoText(const engine::Size& size) {
    const char* key = infoTextKey(m_BokbulbokData.iBokbulbokCardNO);
    if (!key) return nullptr;
    return cStringTable::sharedClass()->getFont(key, size, 0, 1.0f);
}

// A client that is watching a match gets false even if the slot itself counts as controllable, so
// it neither enables the start button nor sends the card answer.
bool cBokbulbok::controlsPlayer() const {
    return cInGameHelper::sharedClass()->IsEnableControlByClientPnum(m_Pnum) &&
           !cGlobal::sharedClass()->getWatchingObserveGame();
}

// Relies on the file holding one scene per card, in card order, starting at the named one: if that
// is scene 20, card 4 gives 20 + 4 - 1 = 23. There is no upper limit on the card here; showScene
// rejects a number that the file does not have.
int cBokbulbok::cardScene(const char* first) const {
    const int card = m_BokbulbokData.iBokbulbokCardNO;
    if (card < 1) return -1;
    CCZqSpriteACT* file = CCZqSpriteACT::spriteWithFile(kFile);
    const int base = file ? file->getSceneNo(first) : -1;
    return base < 0 ? -1 : base + card - 1;
}

CCZqAnimationUILayerEx* cBokbulbok::addStepLayer(const char* multiScene, bool commands) {
    CCZqAnimationUILayerEx* layer = CCZqAnimationUILayerEx::createGameUI(kFile, multiScene);
    if (!layer) return nullptr;
    // Only the waiting step passes commands as true, so its buttons are the ones that reach
    // OnCommand.
    if (commands) layer->setCommandTarget(this, &cBokbulbok::OnCommand);
    if (engine::Node* root = layer->getUINode()) root->stopAllActions();
    layer->setScale(1.0f);
    layer->setOpacity(255);
    addChild(layer);
    return layer;
}

// The control's own text is emptied first, otherwise it would show through the explanation added
// as its child. The size comes from the rectangle in the animation script, and a card without a
// text leaves the control blank.
void cBokbulbok::fillInfoText(engine::Node* control, const char* multiScene, const char* rectName) {
    if (!control) return;
    if (auto* font = dynamic_cast<CCZqFont*>(control)) font->setText("");
    const engine::Rect box = CCZqSpriteACT::getTrigerRectFromScriptTrack(kFile, multiScene, rectName);
    if (engine::Node* text = getInfoText(box.size)) control->addChild(text);
}

// ---- step 1 ----

void cBokbulbok::InitBokbulbok(const SScBokbulbokCardOpen* card) {
    if (!card) return;
    // 1.
    m_BokbulbokData = *card;
    // The record carries the server's player number, while the HUD, player and control lookups of
    // the later steps take the client's slot.
    m_Pnum = cInGameHelper::sharedClass()->GetPNum_ByServPN(m_BokbulbokData.iSvrPNum);
    // 2.
    m_PopStart = addStepLayer("Step_01", false);
    if (!m_PopStart) return;
    // 3.
    if (CCZqSprite* effect = m_PopStart->getEffectSpriteContainingTrack("panaltyTextani")) {
        const int scene = effect->getSceneNo("PenaltyTextani_01");
        XOVERRIDETRACKINFO* info = effect->aniGetOverrideTrackInfo("panaltyTextani");
        if (info && scene >= 0) {
            info->byFlags |= kOverrideScene;
            info->nScene = static_cast<int16_t>(scene + m_BokbulbokData.iBokbulbokCardNO - 1);
        }
    }
    // 4.
    const int text = cardScene("PanaltyText_01");
    showScene(m_PopStart->getControl("<scene>panaltyText1"), text);
    showScene(m_PopStart->getControl("<scene>panaltyText2"), text);
    // 5.
    engine::Node* info = m_PopStart->getControl("<_text>iteminfo");
    if (!info) return;
    fillInfoText(info, "Step_01", "<_text>iteminfo");
    // The explanation stays hidden until the delay the script gives for its track, then appears
    // and fades in over 0.3 s, in time with the rest of the layer.
    const float wait = CCZqAnimationUILayerEx::getScriptDelay(kFile, "Step_01", "<_text>iteminfo", false);
    info->runAction(engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(wait),
                                             engine::Show::create(), engine::ScaleTo::create(0, 1.0f),
                                             CCZqRecurseFadeTo::create(0.3f, 255, false), nullptr));
    // 6.
    const float length = CCZqSpriteACT::getAniLengthZqUILayer(kFile, "Step_01");
    if (length <= 0) return;
    // Step 2 takes over half a second before the animation ends: a 3 s animation is replaced after
    // 2.5 s.
    scheduleOnce(&cBokbulbok::step0_End, length - 0.5f);
}

// ---- step 2 ----

void cBokbulbok::step0_End(float elapsed) {
    unschedule(&cBokbulbok::step0_End);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // 1.
    if (m_PopStart) m_PopStart->removeFromParentAndCleanup(true);
    m_PopStart = nullptr;
    const bool controls = controlsPlayer();
    // 2.
    if (!controls) {
        if (CCZqPopupX* who = CCZqPopupX::simplePopup(kFile, "user_ID", false)) {
            who->adjustUINodeToPivot(false);
            const cPlayer* player = helper->GetPlayerInfo(m_Pnum);
            const char* nick = player ? player->GetUserInfo()->NickName : "";
            const ZqString format = cStringTable::sharedClass()->getText("s2708");
            std::string shown;
            if (!SafeFormat::format(shown, format.c_str(), "s", nick)) shown = format.c_str();
            if (auto* label = dynamic_cast<CCZqFont*>(who->getControlX("<text>ID"))) label->setText(shown.c_str());
            addChild(who, kUserIdOrder);
        }
    }
    // 3.
    m_PopIdle = addStepLayer("Step_02", true);
    if (!m_PopIdle) return;
    showScene(m_PopIdle->getControl("<scene>panaltyText"), cardScene("PanaltyText_01"));
    fillInfoText(m_PopIdle->getControl("<text>iteminfo"), "Step_02", "<text>iteminfo");
    // 4.
    if (auto* start = dynamic_cast<CCZqMenuItemSprite*>(m_PopIdle->getControl("<btn>start"))) start->setEnabled(controls);
    // 5.
    CUIHud* hud = hudOf(m_Pnum);
    float left = 0;
    if (hud) {
        // The time handed in as elapsed is taken off the turn time, so that step 1 counts against
        // the player's turn. This must come before getTurnTimeLeft, whose result sets the start of
        // the ring.
        hud->setTurn(static_cast<int64_t>(hud->getTurnTime() - elapsed));
        left = hud->getTurnTimeLeft();
    }
    // 6.
    if (!controls || !m_PopIdle->getControl("<layer>dTimer") || left <= 0) return;
    // With 20 s left the ring starts in 11 s. With 5 s left the delay is -4, so the ring starts at
    // once and approchTimer skips its first 4 s. As left is above 0 here, the delay stays above
    // -9.
    m_TimerDelay = left - kTimerLead;
    if (m_TimerDelay > 0) scheduleOnce(&cBokbulbok::approchTimer, m_TimerDelay);
    else if (m_TimerDelay > -10) approchTimer(0);
}

void cBokbulbok::approchTimer(float) {
    unschedule(&cBokbulbok::approchTimer);
    engine::Node* layer = m_PopIdle ? m_PopIdle->getControl("<layer>dTimer") : nullptr;
    if (!layer) return;
    layer->removeAllChildrenWithCleanup(true);
    CCZqSpriteACT* ring = CCZqSpriteACT::spriteMultiSceneWithFile(kTimerFile, "BgTimer");
    if (!ring) return;
    engine::Rect box;
    // The ring is stretched to fill the layer, each axis on its own: a 120 wide layer and a 60
    // wide ring give a scale of 2. An empty box is skipped because it would divide by zero.
    if (ring->aniGetBoundingRect(&box, false) && box.size.width > 0 && box.size.height > 0)
        ring->setScale(layer->getContentSize().width / box.size.width, layer->getContentSize().height / box.size.height);
    ring->playAnimation();
    if (m_TimerDelay <= 0) ring->aniSetCurrentTime(-m_TimerDelay);
    layer->addChild(ring, 0, kTimerTag);
}

// The button stays enabled: every press sends the card answer again.
void cBokbulbok::OnCommand(engine::Node*, void* name) {
    // A null name becomes an empty string, which matches no button. Control is tested again here
    // and not left to the disabled state of the button.
    const char* command = name ? static_cast<const char*>(name) : "";
    if (std::string(command) != "<btn>start" || !controlsPlayer()) return;
    if (cMapBase* map = mapProcess()) map->NET_BOKBULBOK_CARD_OK(0, nullptr);
}

// ---- step 3 ----

void cBokbulbok::playRoulette(const SScBokbulbokTargetMakeStart* start) {
    if (!start) return;
    // 1.
    if (CUIHud* hud = hudOf(m_Pnum)) hud->setTurn(-2);
    // 2.
    unschedule(&cBokbulbok::step0_End);
    unschedule(&cBokbulbok::approchTimer);
    if (m_PopStart) m_PopStart->removeFromParentAndCleanup(true);
    m_PopStart = nullptr;
    if (m_PopIdle) m_PopIdle->removeFromParentAndCleanup(true);
    m_PopIdle = nullptr;
    // 3. Groups outside 1-5 name no roulette; the popup still closes.
    const int group = m_BokbulbokData.iBokbulbokTargetNo;
    float length = 0;
    CCZqSpriteACT* file = CCZqSpriteACT::spriteWithFile(kFile);
    const int first = file ? file->getMultiSceneNo("Step_03_Usertype1") : -1;
    // The five group layers must follow one another in the file: with the first at 7, group 3
    // gives 9. The number is used only after the checks on first and group below have passed.
    const int number = first + group - 1;
    const char* name = first >= 0 && group >= BokbulbokTarget_Except_Me && group < MAX_BokbulbokTarget &&
                               file->isValidMultiScene(number)
                           ? file->getMultiSceneName(number)
                           : nullptr;
    if (name) {
        const std::string multiScene = name;
        m_PopEnd = addStepLayer(multiScene.c_str(), false);
        if (m_PopEnd) {
            // Drawn locally, so clients may show different motions; the target group itself comes
            // from the server's record.
            const int kind = static_cast<int>(lrand48() % 3);  // the same for the wheel and the pointer
            const int wheel = file->getSceneNo("Roulette_Anitype_1");
            const int point = file->getSceneNo("Point_Anitype_1");
            if (wheel >= 0) showScene(m_PopEnd->getControl("<scene>Anitype_Roulette"), wheel + kind);
            if (point >= 0) showScene(m_PopEnd->getControl("<scene>Anitype_Point"), point + kind);
            showScene(m_PopEnd->getControl("<scene>panaltyText"), cardScene("PanaltyText_01"));
            fillInfoText(m_PopEnd->getControl("<text>iteminfo"), multiScene.c_str(), "<text>iteminfo");
            length = CCZqSpriteACT::getAniLengthZqUILayer(kFile, multiScene.c_str());
        }
    }
    // 4.
    scheduleOnce(&cBokbulbok::bokbulbokEnd, length > 1.0f ? length - 1.0f : 0);
}

// ---- step 4 ----

void cBokbulbok::bokbulbokEnd(float) {
    unschedule(&cBokbulbok::bokbulbokEnd);
    // 1.
    SetHideAction();
    // 2.
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const cPlayer* mine = helper->GetMyControlPlayerInfoByNowTurn();
    // A player on auto play sends no answer from here, though the popup closes all the same.
    if (!mine || mine->GetAutoPlay() != 0 || !helper->IsEnableControlByClientPnum(m_Pnum)) return;
    if (cMapBase* map = mapProcess()) map->NET_BOKBULBOK_TARGET_MAKE_OK(0, nullptr);
}

// The popup grows for 0.2 s, shrinks to nothing in 0.1 s and is then removed. Removal has to come
// last, since it takes the popup and its step layers off the screen and may free them.
void cBokbulbok::SetHideAction() {
    runAction(engine::Sequence::create(engine::DelayTime::create(0), engine::ScaleTo::create(0.2f, 1.2f),
                                       engine::ScaleTo::create(0.1f, 0.0f), engine::Hide::create(),
                                       engine::CallFunc::create(this, &cBokbulbok::CloseRemoveFromParent), nullptr));
}

void cBokbulbok::CloseRemoveFromParent() { removeFromParentAndCleanup(true); }
