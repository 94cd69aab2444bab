// Touches on the family home's room: characters first, then the floor with its move mark.
#include "RenderBridge/CCZqSprite.h"
#include "RenderBridge/CCZqUILayerEx.h"
#include "Scene/Family/Home/cFamilyHomePopups.h"
#include "Scene/Family/cFamilyHomeScene.h"
#include "Scene/Family/cFamilyManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/cPopUpManager.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "zqrender/XSprAniData.h"

// Touches are converted to the layer's own space, the one in which characters and floor are
// tested. The result of touchRoom decides whether the listener claims the touch.
void cFamilyHomeScene::listenRoomTouches(engine::Node* layer) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    if (!listener) return;
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this, layer](engine::Touch* touch, engine::Event*) {
        return touchRoom(layer->convertToNodeSpace(touch->getLocation()));
    };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
}

// Of overlapping characters the one with the smallest y wins, as it stands furthest to the front:
// hits at y 120 and y 80 give the user at 80. On equal y the first one in the player list stays. 0
// means that nobody was hit.
int64_t cFamilyHomeScene::getTouchFamilyPlayerUid(engine::Vec2 point) {
    int64_t uid = 0;
    // Also an upper bound: a character at y 1000 or above is never picked.
    float lowest = 1000.f;
    for (const auto& kv : cFamilyManager::sharedClass()->getPlayerListInHome()) {
        cFamilyPlayer* player = getFamilyPlayerByPlayerIndex(kv.second.slotIndex);
        if (!player || !player->checkTouchPlayer(point)) continue;
        const float y = player->position().y;
        if (y < lowest) {
            lowest = y;
            uid = player->userUID();
        }
    }
    return uid;
}

bool cFamilyHomeScene::touchRoom(engine::Vec2 point) {
    FamilyHomeTouchState state;
    state.ownHome = isOwnHome();
    forEachPlayer([&state](cFamilyPlayer* p) {
        if (p->isMyself() && p->isMoving()) state.ownCharacterMoving = true;
    });
    state.manageMenuOpen = getManageUI() != nullptr;
    state.messageBoxOpen = cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyManager::kTagGeneral) != nullptr;
    // The state gathered above and the room's own readiness gate both characters and floor, so a
    // closed room reacts to neither.
    if (!cFamilyHomeBackground::touchOpen(state, m_room.canRequestMove())) return false;
    // Characters come before the floor, so touching one never starts a move to the spot behind it.
    if (const int64_t uid = getTouchFamilyPlayerUid(point)) {
        cFamilyPlayer* player = getFamilyPlayerByUserUID(uid);
        if (player && player->isMyself()) player->playAnimation("Dice", false, 0);
        // The popup is placed by the manager's record of the player, not by the sprite, and is
        // left out when there is no record.
        if (const stFAM_HOME_PLAYER_INFO* record = cFamilyManager::sharedClass()->getPlayerInfoInHome(uid))
            cFamilyHomeCharacterInfoPopup::show(uid, engine::Vec2(record->pos_X, record->pos_Y));
        return false;
    }
    eHomeMoveMark mark = eHomeMoveMark::None;
    const bool inside = cFamilyHomeBackground::isFloorInside(m_room.floor(), point);
    // The accepting mark is played before the room decides, because its script supplies the delay
    // that touchFloor needs. Outside the floor, or at an x or y of 0 or less, no mark is played
    // and the delay is 0.
    const float delay =
        inside && point.x > 0 && point.y > 0 ? playMoveArrivalEffect(point, true) : 0.f;
    const bool taken = m_room.touchFloor(point, state, delay, &mark);
    // A refusal replaces the accepting mark just added, since both use the same tag.
    if (mark == eHomeMoveMark::Refused) playMoveArrivalEffect(point, false);
    return taken;
}

float cFamilyHomeScene::playMoveArrivalEffect(engine::Vec2 point, bool canMove) {
    engine::Node* layer = roomLayer();
    if (!layer) return 0;
    // Only one move mark exists at a time; a new touch cuts off the one still playing.
    layer->removeChildByTag(cFamilyHomeBackground::kTagMoveMark);
    const char* name = canMove ? cFamilyHomeBackground::kMoveMarkScene : cFamilyHomeBackground::kRefusedMarkScene;
    CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(cFamilyHomeBackground::kSpriteFile, name, false);
    if (!mark) return 0;
    mark->setPosition(point);
    // Looping is off so that the animation reaches its end and the callback can remove the mark.
    mark->aniSetPlayLoop(false);
    mark->playAnimation();
    mark->playEndTarget(this, &cFamilyHomeScene::callbackEndMoveArrivalEffect);
    layer->addChild(mark, cFamilyHomeBackground::kMoveMarkZOrder, cFamilyHomeBackground::kTagMoveMark);
    // The delay comes from the text of the "player_move_start" script in the played scene; without
    // that script null is passed along with the scene's length.
    const XSCRIPTINFO* script = mark->getScriptInfo(name, "player_move_start");
    return cFamilyHomeBackground::moveStartDelay(script ? script->szText : nullptr, mark->getMultiSceneLength(name));
}

void cFamilyHomeScene::callbackEndMoveArrivalEffect(engine::Node* mark) {
    if (mark) mark->removeFromParent();
}
