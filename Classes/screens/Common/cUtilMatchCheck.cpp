// Checks of the running match used by the match screens and scripts; they ask the match scene
// and its helper, so they build with the screens.
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/TurnStates.h"
#include "model/cUtil.h"

namespace {
constexpr int kSlots = 4;
}  // namespace

bool cUtil::IsTurnToCanThrowDice() {
    auto* game = dynamic_cast<CSceneGame*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_INGAME));
    auto* map = game ? dynamic_cast<cMapBase*>(game->getMapProcess()) : nullptr;
    if (!map) return false;
    const int state = map->getTurnState();
    return state == TURN_STATE_THROW_DICE || state == TURN_STATE_BASECAMP_ATTACK ||
           state == TURN_STATE_ZOMBIKING_ATTACK || state == TURN_STATE_JUST_ONE_THROW_DICE;
}

int cUtil::isDualControlConvertPossible() {
    cGlobal* global = cGlobal::sharedClass();
    const ROOMINFO* room = global->getRoomInfo();
    if (!room) return 4;
    if (room->cTeamFlag != 1) return 1;
    if (!isPossiblePlayMainDualDeck()) return 2;
    cPlayer* me = global->GetMyPlayerInfoInLobby();
    if (!me) return 4;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int team = me->GetTeamNum();
    int sameTeam = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        cPlayer* player = helper->GetPlayerInfo(slot);
        if (player && team != 0 && player->GetTeamNum() == team) ++sameTeam;
    }
    if (sameTeam > 1) return 3;
    // Seats pair up 0 with 1 and 2 with 3.
    const int partner = helper->getMyPosPNum() ^ 1;
    cPlayer* other = helper->GetPlayerInfo(helper->GetPNum_ByServPN(partner));
    if (!other) return 4;
    return other->GetUserInfo()->userUID != 0 ? 3 : 0;
}

bool cUtil::getEquipSkillItemSkillType(int playerNumber, int skillType) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!helper->GetPlayerInfo(playerNumber)) return false;
    return helper->getApplySkillValue(skillType, playerNumber, 0) > 0;
}
