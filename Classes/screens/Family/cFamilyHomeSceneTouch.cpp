// What a touch on the family home's room does: characters first, then the floor with its move
// mark.
#include "screens/Family/Home/cFamilyHomePopups.h"
#include "cFamilyHomeScene.h"
#include "cFamilyManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cPopUpManager.h"

bool cFamilyHomeScene::touchRoom(engine::Vec2 point) {
    cFamilyHomeBackground* room = this->room();
    if (!room) return false;
    FamilyHomeTouchState state;
    state.ownHome = isOwnHome();
    // Only the user's own walking character counts; others may move without blocking the touch.
    forEachPlayer([&state](cFamilyPlayer* p) {
        if (p->isMyself() && p->isMoving()) state.ownCharacterMoving = true;
    });
    state.manageMenuOpen = getManageUI() != nullptr;
    state.messageBoxOpen = cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyManager::kTagGeneral) != nullptr;
    if (!cFamilyHomeBackground::touchOpen(state, room->canRequestMove())) return false;
    // A uid of 0 means no character was hit. Any hit ends in false, so a touch on a character
    // never becomes a move request.
    if (const int64_t uid = room->getTouchFamilyPlayerUid(point)) {
        cFamilyPlayer* player = getFamilyPlayerByUserUID(uid);
        if (player && player->isMyself()) player->playAnimation("Dice", false, 0);
        if (const stFAM_HOME_PLAYER_INFO* record = cFamilyManager::sharedClass()->getPlayerInfoInHome(uid))
            cFamilyHomeCharacterInfoPopup::show(uid, engine::Vec2(record->pos_X, record->pos_Y));
        return false;
    }
    eHomeMoveMark mark = eHomeMoveMark::None;
    const bool inside = room->isFloorInside(point);
    // The effect runs before touchFloor because its return value is the delay passed on. Outside
    // the floor, or with x or y at 0 or below, no effect plays and the delay stays 0.
    const float delay = inside && point.x > 0 && point.y > 0 ? room->playMoveArrivalEffect(point, true) : 0.f;
    const bool taken = room->touchFloor(point, state, delay, &mark);
    // touchFloor reports through mark whether the refusing variant of the effect has to be played.
    if (mark == eHomeMoveMark::Refused) room->playMoveArrivalEffect(point, false);
    return taken;
}

