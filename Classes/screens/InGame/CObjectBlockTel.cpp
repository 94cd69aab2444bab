// The square's telegrams: each delayed handler copies its arguments by value into the
// telegram's own argument record; OnMessage reads that record back and calls the handler at once.
#include "CObjectBlock.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "cInGameHelper.h"
#include "model/Account/cPlayer.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {
// Reads the argument record in the layout the handler expects. On failure it logs the message
// number with both sizes and returns false, and OnMessage then drops the telegram without calling
// the handler.
template <class Args>
bool argsOf(const defaulTel* tel, Args* out) {
    if (tel->get(0, out)) return true;
    engine::logError("CObjectBlock: telegram %d with %zu argument bytes, %zu expected; ignored", tel->msgId,
                     tel->argSize(), sizeof(Args));
    return false;
}
}  // namespace

// Runs a delivered telegram by calling the matching handler with a delay of 0. That 0 matters: a
// positive delay would make the handler post the same telegram again instead of acting.
void CObjectBlock::OnMessage(defaulTel* tel) {
    if (!tel) return;
    CStateMachine* from = tel->sender;
    // Zeroed records for the three argument layouts that several messages share. A case must read
    // the same type that its handler posts, since the bytes carry no field names to check against.
    BlockArgsColourMode cm{};
    BlockArgsTwoWords two{};
    BlockArgsOne one{};
    switch (tel->msgId) {
    // Handlers without arguments post a dummy BlockArgsOne, which is not read back here.
    case BLOCK_TEL_INIT: return BLOCK_INIT(0, from);
    case BLOCK_TEL_IDLE: return BLOCK_IDLE(0, from);
    // The return stands outside the condition, so a telegram with unreadable arguments ends here
    // and does not fall into the next case.
    case BLOCK_TEL_BUILD_LAND: if (argsOf(tel, &cm)) BLOCK_BUILD_LAND(0, from, cm.colour, cm.mode); return;
    case BLOCK_TEL_BUILD_VILLA: if (argsOf(tel, &cm)) BLOCK_BUILD_VILLA(0, from, cm.colour, cm.mode); return;
    case BLOCK_TEL_BUILD_BUILDING: if (argsOf(tel, &cm)) BLOCK_BUILD_BUILDING(0, from, cm.colour, cm.mode); return;
    case BLOCK_TEL_BUILD_HOTEL: if (argsOf(tel, &cm)) BLOCK_BUILD_HOTEL(0, from, cm.colour, cm.mode); return;
    case BLOCK_TEL_BUILD_LANDMARK: if (argsOf(tel, &cm)) BLOCK_BUILD_LANDMARK(0, from, cm.colour, cm.mode); return;
    case BLOCK_TEL_DESTROY_LAND: if (argsOf(tel, &cm)) BLOCK_DESTROY_LAND(0, from, cm.colour, cm.mode); return;
    case BLOCK_TEL_DESTROY_VILLA: if (argsOf(tel, &cm)) BLOCK_DESTROY_VILLA(0, from, cm.colour, cm.mode); return;
    case BLOCK_TEL_DESTROY_BUILDING: if (argsOf(tel, &cm)) BLOCK_DESTROY_BUILDING(0, from, cm.colour, cm.mode); return;
    case BLOCK_TEL_DESTROY_HOTEL: if (argsOf(tel, &cm)) BLOCK_DESTROY_HOTEL(0, from, cm.colour, cm.mode); return;
    case BLOCK_TEL_DESTROY_LANDMARK: if (argsOf(tel, &cm)) BLOCK_DESTROY_LANDMARK(0, from, cm.colour, cm.mode); return;
    case BLOCK_TEL_BUILD_NEUTRALITY: if (argsOf(tel, &two)) BLOCK_BUILD_NEUTRALITY(0, from, two.word0, two.word1); return;
    case BLOCK_TEL_DESTROY_NEUTRALITY:
        if (argsOf(tel, &two)) BLOCK_DESTROY_NEUTRALITY(0, from, two.word0, two.word1);
        return;
    case BLOCK_TEL_BASECAMP_HP_CHANGE: {
        BlockArgsHpChange hp{};
        // The two flags travel as numbers in the record and are turned back into booleans here.
        if (argsOf(tel, &hp)) BLOCK_BASECAMP_HP_CHANGE(0, from, hp.hp, hp.damaged != 0, hp.healed != 0);
        return;
    }
    case BLOCK_TEL_EFFECT_TOLLS: {
        BlockArgsTolls tolls{};
        // The last argument does not come from the telegram: a toll effect that arrives this way
        // runs with false.
        if (argsOf(tel, &tolls)) BLOCK_EFFECT_TOLLS(0, from, tolls.payerSlot, tolls.paidToll, tolls.defaultToll, false);
        return;
    }
    case BLOCK_TEL_EFFECT_TOLLS_UP: return BLOCK_EFFECT_TOLLS_UP(0, from);
    case BLOCK_TEL_MONOPOLY: return BLOCK_MONOPOLY(0, from);
    case BLOCK_TEL_BUILD_TOWER: if (argsOf(tel, &cm)) BLOCK_BUILD_TOWER(0, from, cm.colour, cm.mode); return;
    case BLOCK_TEL_DESTROY_TOWER: if (argsOf(tel, &cm)) BLOCK_DESTROY_TOWER(0, from, cm.colour, cm.mode); return;
    case BLOCK_TEL_OPEN_FESTIVAL: return BLOCK_OPEN_FESTIVAL(0, from);
    case BLOCK_TEL_OPEN_OLYMPIC: return BLOCK_OPEN_OLYMPIC(0, from);
    case BLOCK_TEL_OPEN_BIGFESTIVAL: return BLOCK_OPEN_BIGFESTIVAL(0, from);
    case BLOCK_TEL_DELETE_FESTIVAL_OLYMPIC: return BLOCK_DELETE_FESTIVAL_OLYMPIC(0, from);
    case BLOCK_TEL_OPEN_ATTACK_INCREASE: if (argsOf(tel, &one)) BLOCK_OPEN_ATTACK_INCREASE(0, from, one.value); return;
    case BLOCK_TEL_OPEN_ATTACK_AND_FESTIVAL:
        if (argsOf(tel, &one)) BLOCK_OPEN_ATTACK_AND_FESTIVAL(0, from, one.value);
        return;
    case BLOCK_TEL_DELETE_EFFECT_ISLAND: return BLOCK_DELETE_EFFECT_ISLAND(0, from);
    case BLOCK_TEL_EFFECT_TOUR: return BLOCK_EFFECT_TOUR(0, from);
    case BLOCK_TEL_BUILD_BASECAMP_BASE: return BLOCK_BUILD_BASECAMP_BASE(0, from);
    case BLOCK_TEL_EFFECT_STUNBUBBLE_TRAP: if (argsOf(tel, &one)) BLOCK_EFFECT_STUNBUBBLE_TRAP(0, from, one.value); return;
    case BLOCK_TEL_SELECT_FREE_BUILD: return BLOCK_SELECT_FREE_BUILD(0, from);
    case BLOCK_TEL_DONT_TOUCH_ME: return BLOCK_DONT_TOUCH_ME(0, from);
    case BLOCK_TEL_SELECT_CHANCECARD_ATTACK:
        if (argsOf(tel, &two)) BLOCK_SELECT_CHANCECARD_ATTACK(0, from, two.word0, two.word1);
        return;
    case BLOCK_TEL_SELECT_CHANCECARD_TRANSFERCITY:
        if (argsOf(tel, &two)) BLOCK_SELECT_CHANCECARD_TRANSFERCITY(0, from, two.word0, two.word1);
        return;
    case BLOCK_TEL_SELECT_CHANCECARD_CHANGECITY:
        if (argsOf(tel, &two)) BLOCK_SELECT_CHANCECARD_CHANGECITY(0, from, two.word0, two.word1);
        return;
    case BLOCK_TEL_SELECT_RGN_CHANGE_SKILL:
        if (argsOf(tel, &two)) BLOCK_SELECT_RGN_CHANGE_SKILL(0, from, two.word0, two.word1);
        return;
    case BLOCK_TEL_SPACE_TRAVEL_SELECT: return BLOCK_SPACE_TRAVEL_SELECT(0, from);
    case BLOCK_TEL_UPDATE_STRUCT_COLOR: if (argsOf(tel, &one)) BLOCK_UPDATE_STRUCT_COLOR(0, from, one.value); return;
    case BLOCK_TEL_TINT_TO: {
        BlockArgsTint tint{};
        if (argsOf(tel, &tint)) BLOCK_TINT_TO(0, from, tint.durationMs, tint.rgb[0], tint.rgb[1], tint.rgb[2]);
        return;
    }
    case BLOCK_TEL_OPCITY_TO: {
        // The fade borrows the tint record. Only the first colour slot is read, as the target
        // opacity, and the other two are ignored.
        BlockArgsTint fade{};
        if (argsOf(tel, &fade)) BLOCK_OPCITY_TO(0, from, fade.durationMs, fade.rgb[0]);
        return;
    }
    case BLOCK_TEL_GAMEOVER_WARNING: if (argsOf(tel, &one)) BLOCK_GAMEOVER_WARNING(0, from, one.value); return;
    case BLOCK_TEL_ALARM: {
        BlockArgsAlarm alarm{};
        if (argsOf(tel, &alarm)) BLOCK_ALARM(0, from, alarm.alarm, alarm.timeMs);
        return;
    }
    case BLOCK_TEL_REFRESH: return BLOCK_REFRESH(0, from);
    case BLOCK_TEL_LANDMARK_NIGHTOPEN: return BLOCK_LANDMARK_NIGHTOPEN(0, from);
    case BLOCK_TEL_CHANGE_STRUCT_MSG: {
        BlockArgsStruct record{};
        if (argsOf(tel, &record)) BLOCK_CHANGE_STRUCT_MSG(0, from, record.info);
        return;
    }
    default:
        // Message numbers not listed above are offered to the other dispatchers in turn, and the
        // first one that returns true ends the search. The result of the last is not used, so a
        // number that nobody knows passes silently.
        if (OnEffectMessage(tel)) return;
        if (OnLuckyEffectMessage(tel)) return;
        OnMotionSelectMessage(tel);
        return;
    }
}

// The choice belongs to a player this device controls: the tap that completes it sends the
// attack request in that player's name.
bool CObjectBlock::takeAttackChoice(int serverPnum, int card) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* player = helper ? helper->GetControlledPlayerInfoByServerPnum(serverPnum) : nullptr;
    // Returning false leaves the four attack fields as they were, and the callers then keep the
    // square in its present state.
    if (!player) return false;
    // The user number is taken from the player found, while the server number and the card are
    // stored as passed in. The flag goes back to 0 so that a new choice does not inherit the
    // previous one's value.
    m_AttackUserNum = player->GetUserInfo()->UNum;
    m_AttackerSvrPNum = serverPnum;
    m_AttackGKNum = card;
    m_AttackFlag = 0;
    return true;
}

// Shows the pattern of the handlers below: a positive delay posts a telegram and leaves, and
// OnMessage later calls the same handler with 0. A delay of zero or less acts at once. The value
// in BlockArgsOne is only a filler here.
void CObjectBlock::BLOCK_INIT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_INIT, BlockArgsOne{0});
    changeState(0);
}

void CObjectBlock::BLOCK_IDLE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_IDLE, BlockArgsOne{0});
    changeState(1);
}

// Note the swapped order: the handler and its record carry colour before mode, but manageStruct
// takes mode before colour.
void CObjectBlock::BLOCK_BUILD_TOWER(int delayMs, CStateMachine* sender, int colour, int mode) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_BUILD_TOWER, BlockArgsColourMode{colour, mode});
    manageStruct("Tower", m_baseZorder + kTagTower, 0, true, mode, colour);
}

// Uses the same name and tag as BLOCK_BUILD_TOWER, with false in place of true. Change the tag in
// both or the two will no longer refer to the same node.
void CObjectBlock::BLOCK_DESTROY_TOWER(int delayMs, CStateMachine* sender, int colour, int mode) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_DESTROY_TOWER, BlockArgsColourMode{colour, mode});
    manageStruct("Tower", m_baseZorder + kTagTower, 0, false, mode, colour);
}

void CObjectBlock::BLOCK_SELECT_FREE_BUILD(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_SELECT_FREE_BUILD, BlockArgsOne{0});
    changeState(4);
}

void CObjectBlock::BLOCK_DONT_TOUCH_ME(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_DONT_TOUCH_ME, BlockArgsOne{0});
    changeState(20);
}

// Here a is the server player number and b the card. Whether this device controls the player is
// tested on delivery, not on posting, so a delayed choice follows the situation at that later
// moment. On other devices nothing changes.
void CObjectBlock::BLOCK_SELECT_CHANCECARD_ATTACK(int delayMs, CStateMachine* sender, int a, int b) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_SELECT_CHANCECARD_ATTACK, BlockArgsTwoWords{a, b});
    if (takeAttackChoice(a, b)) changeState(5);
}

// Follows the same path as the attack choice but enters state 6. The state number is what tells
// the kinds of choice apart, since takeAttackChoice fills the same fields for all of them.
void CObjectBlock::BLOCK_SELECT_CHANCECARD_TRANSFERCITY(int delayMs, CStateMachine* sender, int a, int b) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_SELECT_CHANCECARD_TRANSFERCITY, BlockArgsTwoWords{a, b});
    if (takeAttackChoice(a, b)) changeState(6);
}

void CObjectBlock::BLOCK_SELECT_CHANCECARD_CHANGECITY(int delayMs, CStateMachine* sender, int a, int b) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_SELECT_CHANCECARD_CHANGECITY, BlockArgsTwoWords{a, b});
    if (takeAttackChoice(a, b)) changeState(7);
}

// Enters state 9, not the 8 that the sequence of the three choices above would suggest.
void CObjectBlock::BLOCK_SELECT_RGN_CHANGE_SKILL(int delayMs, CStateMachine* sender, int a, int b) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_SELECT_RGN_CHANGE_SKILL, BlockArgsTwoWords{a, b});
    if (takeAttackChoice(a, b)) changeState(9);
}

void CObjectBlock::BLOCK_SPACE_TRAVEL_SELECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_SPACE_TRAVEL_SELECT, BlockArgsOne{0});
    changeState(3);
}

void CObjectBlock::BLOCK_UPDATE_STRUCT_COLOR(int delayMs, CStateMachine* sender, int colour) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_UPDATE_STRUCT_COLOR, BlockArgsOne{colour});
    changeStructColor(colour);
}

void CObjectBlock::BLOCK_GAMEOVER_WARNING(int delayMs, CStateMachine* sender, int kind) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_GAMEOVER_WARNING, BlockArgsOne{kind});
    // The kind is stored before the logic runs, so code reached from that call already sees the
    // new value in the field.
    m_nGameOverWarning = kind;
    BlockGameoverWarningLogic(kind);
}

void CObjectBlock::BLOCK_REFRESH(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_REFRESH, BlockArgsOne{0});
    refresh();
}

void CObjectBlock::BLOCK_CHANGE_STRUCT_MSG(int delayMs, CStateMachine* sender, const stSTRUCT_INFO& info) {
    if (delayMs > 0) {
        BlockArgsStruct record{};
        // The caller's structure is only a reference and may be gone or changed when the telegram
        // arrives, so its bytes are copied into the record now. The square therefore receives the
        // state as it was at posting time.
        std::memcpy(&record.info, &info, sizeof(record.info));
        return post(delayMs, sender, BLOCK_TEL_CHANGE_STRUCT_MSG, record);
    }
    setStructInfo(info);
}

// Lays a back and a front animation around an existing landmark, then schedules
// addEffectToLandMark for when the front one has run its length.
void CObjectBlock::BLOCK_LANDMARK_NIGHTOPEN(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_LANDMARK_NIGHTOPEN, BlockArgsOne{0});
    engine::Node* landmark = getChildByTag(m_baseZorder + kTagLandmark);
    // The landmark is looked up at delivery, so if it was not built or has been removed by then,
    // no animation is added.
    if (!landmark) return;
    char scene[32];
    // Scene names count sides from 1: side 0 uses Block_1_B for the back and Block_1_T for the
    // front. Even the longest int fits in the 32 characters.
    std::snprintf(scene, sizeof scene, "Block_%d_B", m_side + 1);
    // The back layer is optional, and a failed load merely skips it. The front layer is required,
    // because its length sets the time of the follow-up.
    if (auto* back = CCZqSpriteACT::spriteWithFile("spr/GameStructLandMark.zqspr")) {
        back->setSceneWithName(scene, true);
        // The same number serves as depth and tag, so the layer can later be found with
        // getChildByTag, as the landmark is above.
        addChild(back, m_baseZorder + kTagNightBack, m_baseZorder + kTagNightBack);
    }
    std::snprintf(scene, sizeof scene, "Block_%d_T", m_side + 1);
    auto* front = CCZqSpriteACT::spriteWithFile("spr/GameStructLandMark.zqspr");
    if (!front || !front->setSceneWithName(scene, true)) return;
    front->setPosition(landmark->getPosition());
    addChild(front, m_baseZorder + kTagNightFront, m_baseZorder + kTagNightFront);
    // The length is read after the scene has been chosen, because it is the chosen scene's
    // duration that the delay must match.
    const float length = front->aniGetLength();
    // The sequence runs on the front sprite itself, and CallFuncN hands that sprite to
    // addEffectToLandMark. The closing nullptr marks the end of the action list and must stay
    // last.
    front->runAction(engine::Sequence::create(engine::DelayTime::create(length),
                                              engine::CallFuncN::create(this, &CObjectBlock::addEffectToLandMark), nullptr));
}

