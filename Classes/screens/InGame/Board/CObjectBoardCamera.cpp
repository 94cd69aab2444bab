// The board's one-finger camera: a drag past 20 units pans and zooms the board (the zoom latches
// at its cap for the rest of the touch) without ever uncovering a window edge, and the release
// eases it back to rest. The alarm board follows every zoom, pan and camera action.
#include <cmath>

#include "CAlarmBoard.h"
#include "CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RgnRecords.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Event.h"

namespace {
// While a script layer is up, onTouchBegan refuses new touches and onTouchMoved ignores the
// current one.
bool scriptHoldsTouches() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }
engine::Size windowSize() { return engine::Director::getInstance()->getWinSize(); }

// The square's region record (its user data, set by the board).
const stRgnInfo* regionOf(const CObjectBlock* square) {
    // The cast is unchecked, so the user data must be a stMapRgnInfo or null. A null result, here
    // or for an index outside the table, makes dragFadeSquares pass over the square.
    const auto* map = static_cast<const stMapRgnInfo*>(square->getUserData());
    if (!map) return nullptr;
    const int index = square->getBlockIndex();
    if (index < 0 || index >= RGN_MAX_SQUARES) return nullptr;
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    // A missing room or a seed outside the table falls back to seed 0, which keeps the array index
    // below in range.
    int seed = room ? room->seedType : 0;
    if (seed < 0 || seed >= RGN_SEED_COUNT) seed = 0;
    return &map->stBlock[seed][index];
}
}  // namespace

// This override and the next three repeat the call on the alarm board, so the two stay aligned as
// long as callers go through them. Calling the CStateMachine version directly changes this board
// alone, which the two distance methods rely on for their trial zoom.
void CObjectBoard::setScale(float scale) {
    CStateMachine::setScale(scale);
    if (g_pAlarmBoard) g_pAlarmBoard->setScale(scale);
}

void CObjectBoard::setPosition(const engine::Vec2& position) {
    CStateMachine::setPosition(position);
    if (g_pAlarmBoard) g_pAlarmBoard->setPosition(position);
}

engine::Action* CObjectBoard::runAction(engine::Action* action) {
    if (!action) return nullptr;
    // The alarm board gets its own clone, because a running action holds one target and its own
    // progress.
    if (g_pAlarmBoard) g_pAlarmBoard->runAction(action->clone());
    return CStateMachine::runAction(action);
}

void CObjectBoard::stopAllActions() {
    CStateMachine::stopAllActions();
    if (g_pAlarmBoard) g_pAlarmBoard->stopAllActions();
}

bool CObjectBoard::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // The m_touchDown test turns a second finger away, so the anchor and the flags belong to one
    // touch until it ends or is cancelled.
    if (!touch || !CInGameData::sharedClass()->getSceneGame() || !CInGameData::getMapData() || scriptHoldsTouches() || m_touchDown) return false;
    m_touchAnchor = touch->getLocation();
    m_cameraMoved = false;
    m_zoomCapped = false;
    m_touchDown = true;
    return true;
}

void CObjectBoard::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // A script that starts in mid-drag freezes the camera here, while onTouchEnded still eases it
    // back.
    if (!touch || !m_touchDown || scriptHoldsTouches()) return;
    const engine::Vec2 c = touch->getLocation();
    engine::Vec2 d = c - m_touchAnchor;
    if (!m_cameraMoved) {
        if (d.length() <= kDragThreshold) return;
        dragFadeSquares(true);
        dragFadePopups(true);
        // The anchor moves to where the threshold was crossed and d is zeroed, so zoom and pan
        // start from rest instead of jumping by the distance already dragged.
        m_touchAnchor = c;
        m_cameraMoved = true;
        // Ends an ease still running from the previous release, which would otherwise keep
        // overwriting the position and scale set below.
        stopAllActions();
        setOpacityBlackWhiteHoleEffect(75);
        setOpacityByZoom(75);
        d = engine::Vec2(0, 0);
    }
    // Distance from the anchor counts in any direction: 30 units add 0.3 to the rest zoom. Moving
    // back towards the anchor lowers the zoom again until the cap has latched.
    float zoom = m_restZoom + d.length() / 100.0f;
    // The cap latches once the zoom reaches it (a 55-unit drag), not only past it.
    if (zoom >= kZoomCap - kZoomEpsilon) m_zoomCapped = true;
    if (m_zoomCapped) zoom = kZoomCap;
    // The scale has to be set before the clamp, which measures the bounding box at the current
    // scale.
    setScale(zoom);
    clampToWindow(m_restPosition + d * kDragGain);
}

// Places the board first so that the box describes the wanted position, then shifts it by whatever
// gap shows. With a window 1280 wide and a box from x 30 to 1400, the board moves 30 to the left
// and its right edge ends at 1370. The box is measured once, so the sums rely on a board at least
// as large as the window, where at most one correction per axis applies.
void CObjectBoard::clampToWindow(engine::Vec2 position) {
    setPosition(position);
    const engine::Rect box = getBoundingBox();
    const engine::Size window = windowSize();
    if (box.origin.x > 0) position.x -= box.origin.x;
    if (box.origin.x + box.size.width < window.width) position.x += window.width - (box.origin.x + box.size.width);
    if (box.origin.y > 0) position.y -= box.origin.y;
    if (box.origin.y + box.size.height < window.height)
        position.y += window.height - (box.origin.y + box.size.height);
    setPosition(position);
}

void CObjectBoard::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    (void)touch, (void)event;
    if (!m_touchDown) return;
    ResetMoveCamera();
    m_touchDown = false;
}

void CObjectBoard::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    (void)touch, (void)event;
    ResetMoveCamera();
    m_touchDown = false;
}

void CObjectBoard::ResetMoveCamera() {
    // A touch that stayed within the threshold moved and faded nothing, so there is nothing to
    // undo.
    if (!m_cameraMoved) return;
    // One ease around both actions makes the move and the zoom finish together, and the override
    // passes a clone to the alarm board.
    runAction(engine::EaseSineInOut::create(
        engine::Spawn::createWithTwoActions(engine::MoveTo::create(kResetSeconds, m_restPosition),
                                            engine::ScaleTo::create(kResetSeconds, m_restZoom))));
    dragFadeSquares(false);
    dragFadePopups(false);
    setOpacityBlackWhiteHoleEffect(255);
    setOpacityByZoom(255);
    m_cameraMoved = false;
}

// Squares that show tolls fade their structures and texts while the camera is dragged.
void CObjectBoard::dragFadeSquares(bool fadeOut) {
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks()) {
        if (!square) continue;
        const stRgnInfo* region = regionOf(square);
        if (!region || region->cOwnClass == 0) continue;
        const uint8_t textAlpha = square->getTextColor()[3];
        const bool owned = square->getStructInfo().bOwnerFlag != 0;
        if (fadeOut) {
            square->changeStructOpacity(kDragFadeMask, kResetSeconds, 75);
            square->changeStructOpacity(kMaskMultiplierText, kResetSeconds, 0);
            // During a drag the toll text of an owned square comes up at the text's own alpha
            // while the multiplier text goes; the other branch swaps them back.
            if (owned) square->changeStructOpacity(kMaskTollText, kResetSeconds, textAlpha);
        } else {
            square->changeStructOpacity(kDragFadeMask, kResetSeconds, 255);
            square->changeStructOpacity(kMaskMultiplierText, kResetSeconds, textAlpha);
            if (owned && (square->getTollMultiple() > 1.0f || square->getStructInfo().bFestivalFlag != 0))
                square->changeStructOpacity(kMaskTollText, kResetSeconds, 0);
        }
    }
}

// The decision and information popups on the match scene fade while the camera is dragged.
void CObjectBoard::dragFadePopups(bool fadeOut) {
    CStateMachine* scene = stageScene();
    if (!scene) return;
    for (engine::Node* child : scene->getChildren()) {
        const int tag = child->getTag();
        if (tag < 0 || (tag & kPopupFadeBits) == 0 || !isInGamePopup(child)) continue;
        if (fadeOut) {
            // The tag lets a new fade replace a running one instead of competing with it.
            child->stopActionByTag(tagPOPUP_FADE_ACTION);
            engine::Action* fade = engine::FadeTo::create(kResetSeconds, 20);
            fade->setTag(tagPOPUP_FADE_ACTION);
            child->runAction(fade);
        } else {
            // This also ends a fade to 20 that is still running, as after a very short drag.
            child->stopAllActions();
            child->runAction(engine::FadeTo::create(kResetSeconds, 255));
        }
    }
}

// Tries the zoom on this board alone, reads where the point and two opposite corners land, and
// restores the old scale before returning. The result is an offset from the current position,
// limited at the window edges, plus the rest position.
engine::Vec2 CObjectBoard::getDistanceByPoint(float zoom, const engine::Vec2& point) {
    const float before = getScale();
    CStateMachine::setScale(zoom);
    const engine::Vec2 w = convertToWorldSpace(point);
    const engine::Vec2 o = convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 e = convertToWorldSpace(engine::Vec2(kBoardWidth, kBoardHeight));
    CStateMachine::setScale(before);
    const engine::Size window = windowSize();
    engine::Vec2 r(getPositionX() - w.x, getPositionY() - w.y);
    // With the corners at x -100 and 1400 and a window 1280 wide, r.x ends between -120 and 100.
    // The far edge is tested last.
    if (r.x + o.x > 0) r.x = -o.x;
    if (r.y + o.y > 0) r.y = -o.y;
    if (window.width > r.x + e.x) r.x += window.width - (r.x + e.x);
    if (window.height > r.y + e.y) r.y += window.height - (r.y + e.y);
    return r + m_restPosition;
}

// Same measurement as getDistanceByPoint, but it starts from the rest position instead of the
// current one and returns the limited offset without adding the rest position.
engine::Vec2 CObjectBoard::getDistanceByPoint1(float zoom, const engine::Vec2& point) {
    const float before = getScale();
    CStateMachine::setScale(zoom);
    const engine::Vec2 w = convertToWorldSpace(point);
    const engine::Vec2 o = convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 e = convertToWorldSpace(engine::Vec2(kBoardWidth, kBoardHeight));
    CStateMachine::setScale(before);
    const engine::Size window = windowSize();
    engine::Vec2 r(m_restPosition.x - w.x, m_restPosition.y - w.y);
    if (r.x + o.x > 0) r.x = -o.x;
    if (r.y + o.y > 0) r.y = -o.y;
    if (window.width > r.x + e.x) r.x += window.width - (r.x + e.x);
    if (window.height > r.y + e.y) r.y += window.height - (r.y + e.y);
    return r;
}
