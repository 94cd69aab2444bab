/*
 * Drives the snowball target countdown, the boarding notice, the lever squares' information and
 * the result rows. The boarding notice is a chain: initPopup picks a slot and plays the start
 * layer, whose end calls movePictogram, which starts the flight, the trail and two timers that
 * show the HUD icon and remove the notice. Slots are worked out from the tags of notices already
 * in the scene, so each notice has to be added there before the next one is initialised. The HUD
 * is looked up again at each stage and may be absent by then.
 */
#include "WinterFestivalMapPopups.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "WinterFestivalMap.h"
#include "WinterFestivalMapUIHud.h"
#include "WinterFestivalMapVehicleObject.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/CStateMachine.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "zqrender/XSprAniData.h"

namespace {

constexpr int kLeverSquareType = 26;
constexpr float kTrailTurnSeconds = 0.2f;

CStateMachine* matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
}

std::string numbered(const char* format, int n) {
    char name[48];
    // Names longer than 47 characters would be cut off, so new formats have to stay within the
    // buffer.
    std::snprintf(name, sizeof name, format, n);
    return name;
}

}  // namespace

// ---- the target choice ----

WinterFestivalMapTargetPlayerChoicePopup* WinterFestivalMapTargetPlayerChoicePopup::node() {
    return finishNode(new WinterFestivalMapTargetPlayerChoicePopup());
}

bool WinterFestivalMapTargetPlayerChoicePopup::initPopup() {
    if (!initWithMultiSceneOfFileForIngame(kFile, "pop_macao_select", false, kPopupOpenActionType_Default)) return false;
    preventTouchInside(false);
    return true;
}

void WinterFestivalMapTargetPlayerChoicePopup::approchTimer(float dt) {
    CUIPopUp::approchTimer(dt);
    CCZqLayer* layer = getControlAsCCZqLayer(kTimerLayer);
    if (!layer || layer->getChildren().empty()) return;
    engine::Node* timer = layer->getChildByTag(kTimerTag);
    // On the first tick the timer has no tag yet, so the layer's last child is taken and tagged;
    // later ticks find the same sprite even if other children have joined the layer.
    if (!timer) {
        timer = layer->getChildren().back();
        timer->setTag(kTimerTag);
    }
    auto* sprite = dynamic_cast<CCZqSprite*>(timer);
    engine::Rect box;
    if (!sprite || !sprite->getBoundingRect(sprite->aniGetDrawingType(), sprite->aniGetDrawingNo(), 0, true, &box)) return;
    // Guards the divisions below. A layer 300 wide over a box 150 wide gives an x scale of 2; each
    // axis is scaled on its own, so the proportions may change.
    if (box.size.width <= 0 || box.size.height <= 0) return;
    timer->setScaleX(layer->getContentSize().width / box.size.width);
    timer->setScaleY(layer->getContentSize().height / box.size.height);
}

// ---- the boarding notice ----

WinterFestivalMapGetInNoticePopup* WinterFestivalMapGetInNoticePopup::node() {
    auto* notice = new (std::nothrow) WinterFestivalMapGetInNoticePopup();
    if (!notice) return nullptr;
    if (!notice->init()) {
        delete notice;
        return nullptr;
    }
    notice->autorelease();
    return notice;
}

WinterFestivalMapGetInNoticePopup::~WinterFestivalMapGetInNoticePopup() = default;

engine::Node* WinterFestivalMapGetInNoticePopup::slotLayer() const {
    // Slots count from 0 and the layout's layers from 1: slot 2 uses "<layer>position3".
    return getControl(numbered("<layer>position%d", m_slot + 1).c_str());
}

bool WinterFestivalMapGetInNoticePopup::initPopup(int player, bool pilot) {
    CStateMachine* scene = matchScene();
    WinterFestivalMapVehicleObject* vehicle = WinterFestivalMap::getVehicle();
    CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(player);
    WinterFestivalMapUIHud* hud = WinterFestivalMap::getMapHud(player);
    const cPlayer* record = cInGameHelper::sharedClass()->GetPlayerInfo(player);
    // Everything is checked before the first change, so a refusal here leaves the HUD icon and the
    // members as they were.
    if (!scene || !g_pObjBoard || !vehicle || !piece || !hud || !record || !vehicle->getPassenger(player)) return false;
    m_player = player;
    m_pilot = pilot ? 1 : 0;
    const std::string file = CCZqSpriteACT::GetFileNameByMap(kFile);
    if (!initWithMultiSceneOfFile(file.c_str(), "pop_get_in_position")) return false;
    adjustUINodeToPivot(true);
    // A driver or a lone passenger takes slot 1. Otherwise the notices in the scene decide: none
    // gives slot 0 (tag 76), tag 76 gives slot 1 (tag 77), and tag 77 gives slot 2. Tag 77 is
    // tested first because tag 76 may be there as well.
    if (pilot || vehicle->getPassengerCount() == 1) m_slot = 1;
    else if (scene->getChildByTag(kTagBase + 1)) m_slot = 2;
    else if (scene->getChildByTag(kTagBase)) m_slot = 1;
    else m_slot = 0;
    // The icon is cleared for the duration of the flight; updateHUDIcon sets it again when the
    // picture arrives.
    hud->showBoardingIcon(WFHUD_ICON_NONE);
    CCZqAnimationUILayerEx* start =
        CCZqAnimationUILayerEx::createGameUI(kFile, pilot ? "pop_pilot_start" : "pop_passenger_start");
    if (!start) return false;
    if (CCZqFont* name = start->getControlAsCCZqFont("<_text>name")) {
        std::string shown = cStringTable::sharedClass()->getText(pilot ? "wf_s1333" : "wf_s1334").c_str();
        STRINGUTIL::replace(shown, "##USERNAME##", record->GetUserInfo()->NickName);
        name->setText(shown.c_str());
    }
    setTag(kTagBase + m_slot);
    engine::Node* holder = slotLayer();
    if (!holder) return false;
    // The end callback is registered before playback starts; it is the only step that leads on to
    // movePictogram and so to the notice's removal.
    start->playEndTarget(this, &WinterFestivalMapGetInNoticePopup::movePictogram);
    start->playAnimation();
    holder->addChild(start, 0, kTagPlaying);
    return true;
}

void WinterFestivalMapGetInNoticePopup::movePictogram(engine::Node*) {
    engine::Node* holder = slotLayer();
    if (!holder) return;
    // The start layer is calling back: it goes once its callback has returned.
    if (engine::Node* old = holder->getChildByTag(kTagPlaying)) {
        old->retain();
        old->autorelease();
        holder->removeChild(old, true);
    }
    WinterFestivalMapUIHud* hud = WinterFestivalMap::getMapHud(m_player);
    CCZqPopupX* hudPopup = hud ? hud->getHudPopup() : nullptr;
    engine::Node* icon = hudPopup ? hudPopup->getControlX(m_pilot ? "<_scene>icon_driver" : "<_scene>icon_passenger") : nullptr;
    const char* endScene = m_pilot ? "pop_pilot_end" : "pop_passenger_end";
    CCZqSpriteACT* end = CCZqSpriteACT::spriteMultiSceneWithFile(CCZqSpriteACT::GetFileNameByPreLoad(kFile).c_str(), endScene);
    float endLength = 0;
    if (end) {
        end->playAnimation();
        holder->addChild(end, 0, kTagPlaying);
        endLength = end->aniGetLength();
        if (icon) {
            engine::Vec2 target = icon->convertToWorldSpace(engine::Vec2(0, 0));
            // Shifts the target by the centre of the "<bound>" box, so that the picture's middle
            // rather than its origin lands on the icon. With left 10 and right 50 the target moves
            // 30 to the left.
            if (const XSCRIPTINFO* bound = end->getScriptInfo(endScene, "<bound>")) {
                target.x -= static_cast<float>(bound->rect.left + bound->rect.right) / 2.0f;
                target.y -= static_cast<float>(bound->rect.top + bound->rect.bottom) / 2.0f;
            }
            const float moveTime = end->getScriptDelay(endScene, "movetime");
            // The end picture is a child of the holder, so the world position has to be turned
            // into the holder's space.
            end->runAction(engine::MoveTo::create(moveTime, holder->convertToNodeSpace(target)));
        }
    }
    const int position = hud ? hud->getHudPosition() : 0;
    const char* trailScene = position == 1 || position == 2 ? "pop_eff_L" : "pop_eff_R";
    engine::Node* from = getControl(numbered("<layer>startposition%d", m_slot + 1).c_str());
    engine::Node* to = getControl(numbered("<layer>endposition%d", position + 1).c_str());
    // A driver's trail hangs on a layer of its own, but its angle is still measured from the
    // slot's start position.
    engine::Node* trailHolder = m_pilot ? getControl("<layer>pilot_startposition") : from;
    CCZqSpriteACT* trail =
        trailHolder ? CCZqSpriteACT::spriteMultiSceneWithFile(CCZqSpriteACT::GetFileNameByPreLoad(kFile).c_str(), trailScene)
                    : nullptr;
    if (trail) {
        trail->setVolatilize(true);
        trail->playAnimation();
        float angle = 0;
        if (from && to) {
            const engine::Vec2 a = from->convertToWorldSpace(engine::Vec2(0, 0));
            const engine::Vec2 b = to->convertToWorldSpace(engine::Vec2(0, 0));
            angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0f / 3.14159265f;
        }
        // A target straight to the right has angle 0 and gives a rotation of 270; one straight up
        // has angle 90 and gives 180. If either layer is missing the angle stays 0.
        trail->runAction(engine::RotateTo::create(kTrailTurnSeconds, 270.0f - angle));
        trailHolder->addChild(trail);
    }
    // Without an end picture both delays are 0, so the icon still appears and the notice still
    // goes. The icon's delay has to be shorter than the end length, because the cleanup in
    // selfRemove stops actions still waiting on this node.
    const float showIcon = end ? end->getScriptDelay(endScene, "show_hud_icon") : 0.0f;
    runAction(engine::Sequence::create(engine::DelayTime::create(showIcon),
                                       engine::CallFuncN::create(this, &WinterFestivalMapGetInNoticePopup::updateHUDIcon),
                                       nullptr));
    runAction(engine::Sequence::create(engine::DelayTime::create(endLength),
                                       engine::CallFuncN::create(this, &WinterFestivalMapGetInNoticePopup::selfRemove),
                                       nullptr));
}

void WinterFestivalMapGetInNoticePopup::updateHUDIcon(engine::Node*) {
    if (WinterFestivalMapUIHud* hud = WinterFestivalMap::getMapHud(m_player))
        hud->showBoardingIcon(m_pilot ? WFHUD_ICON_DRIVER : WFHUD_ICON_PASSENGER);
}

void WinterFestivalMapGetInNoticePopup::selfRemove(engine::Node*) {
    // Leaving the parent may drop the last reference while this node's own action is still
    // running, so the object is kept alive until the autorelease pool is emptied.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

// ---- the city information ----

WinterFestivalMapCityInfoPopUp* WinterFestivalMapCityInfoPopUp::node() {
    return mapfactory::initialised(new (std::nothrow) WinterFestivalMapCityInfoPopUp());
}

bool WinterFestivalMapCityInfoPopUp::OnInitSpecialRegionInfo(int squareType) {
    // Returning true without loading anything counts as success, so only square type 26 can fail
    // here.
    if (squareType != kLeverSquareType) return true;
    return initWithMultiSceneOfFileForIngame(kFile, "poptemp", false, kPopupOpenActionType_None);
}

// ---- the result ----

WinterFestivalMapResult* WinterFestivalMapResult::node() {
    return mapfactory::initialised(new (std::nothrow) WinterFestivalMapResult());
}

void WinterFestivalMapResult::setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank,
                                                bool highlight) {
    cResult::setResultCharInfo(layer, row, rank, highlight);
    // Runs after the base has filled the row, on the same layer.
    playNormalFinishBankruptcy(layer, row);
}

std::string WinterFestivalMapResult::getMonopolyMultiSceneName(EFinishType finish) {
    if (finish == FinishType_Normal) return numbered("bonus_icon_finish_%d", 0);
    return cResult::getMonopolyMultiSceneName(finish);
}
