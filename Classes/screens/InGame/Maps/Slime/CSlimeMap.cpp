/*
 * Turns the slime map's match messages into board marks, popups and effects, and sends the
 * players' answers back. OnReceive lets the base read a message first, then hands it to
 * receiveSlime if slimeBodySize knows its id. Operations with a telegram of their own post
 * themselves when the delay is above zero, and OnMessage calls them again with a delay of zero, so
 * the real work sits in the undelayed path. When a choice turns out to be impossible, the client
 * in control sends a cancel itself instead of waiting for the player.
 */
#include "CSlimeMap.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstring>
#include <new>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "screens/InGame/MapProcess/VariantRecords.h"
#include "CSlimeAttackChoicePopup.h"
#include "CSlimeBlock.h"
#include "CSlimeBoard.h"
#include "CSlimeMiniGame.h"
#include "CSlimePlayer.h"
#include "CSlimePopups.h"
#include "CSlimeResult.h"
#include "CSlimeUIHud.h"
#include "SlimeRecords.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "engine/ActionInstant.h"

using namespace skillmsg;
using namespace slime;

namespace {

constexpr int kSlots = cInGameHelper::kSlots;

// The arguments of the map's telegrams, in the order of the operation's parameters.
struct TelArgs {
    // Six values fit the longest list, that of the attack choice: player, start, end, item type,
    // value and the double flag.
    int32_t v[6] = {};
};

// The body size of each message the map reads itself; -1 for the others.
int slimeBodySize(int id) {
    // A message handled in receiveSlime needs a size here, or OnReceive returns before reaching
    // it. A size of 0 still counts as handled, since just negative sizes are dropped.
    switch (id) {
    case netid::SC_TURN_CHANGED: return static_cast<int>(sizeof(SScTurnChanged));
    case netid::SC_SPACE_TRAVEL_CHOOSE: return static_cast<int>(sizeof(SScSpaceTravelChoose));
    case netid::SC_CHANCE_CARD_OWNER_CHANGE: return kMomentStopBody;
    case netid::SC_BETTING_MACAU: return static_cast<int>(sizeof(SScBettingMacau));
    case netid::SC_BETTING_MACAU_RESULT: return static_cast<int>(sizeof(SScBettingMacauResult));
    case netid::SC_FROZEN_REMOTE_BUILD_CHOICE: return static_cast<int>(sizeof(SScRemoteBuildChoice));
    case netid::SC_FLYING_RULE_CHANGE: return static_cast<int>(sizeof(SScFlyingRuleNotice));
    case netid::SC_FLYING_FUNCTION_CHOICE: return static_cast<int>(sizeof(SScFlyingFunctionChoice));
    case netid::SC_FLYING_CHOICE: return static_cast<int>(sizeof(SScFlyingChoice));
    case netid::SC_FLYING_EFFECT: return static_cast<int>(sizeof(SScFlyingEffect));
    case netid::SC_FLYING_RGN_INFO: return static_cast<int>(sizeof(stFlyingRgnInfo));
    case netid::SC_TURN_STATE: return 0;
    default: return -1;
    }
}

// The range test comes first, so CheckPlayer is not asked about a slot outside the table, such as
// -1.
bool present(int slot) { return slot >= 0 && slot < kSlots && helper()->CheckPlayer(slot, false); }

// The piece of a server player who is in the match, or null.
CObjectPlayer* pieceOfServer(int svrPnum) {
    // Null covers both a player number without a valid slot and a slot whose player is not in the
    // match.
    const int slot = helper()->GetPNum_ByServPN(svrPnum);
    return present(slot) ? pieceOf(slot) : nullptr;
}

bool landSquare(const CObjectBlock* block) { return block && block->getRgnType() == PosType_State; }

bool landmarked(const stSTRUCT_INFO& info) { return CObjectBlock::IsStructBuild(info, PROPERTY_LANDMARK); }

}  // namespace

CSlimeMap::~CSlimeMap() = default;

CSlimeMap* CSlimeMap::node() { return mapfactory::initialised(new (std::nothrow) CSlimeMap()); }

CSlimeMap* CSlimeMap::getMapProcess() { return mapProcessAs<CSlimeMap>(); }
CSlimeBoard* CSlimeMap::GetMapBoard() { return dynamic_cast<CSlimeBoard*>(g_pObjBoard); }
CSlimeBlock* CSlimeMap::GetMapBlock(int index) { return dynamic_cast<CSlimeBlock*>(squareOf(index)); }
CSlimePlayer* CSlimeMap::GetSLIMEPlayer(int slot) {
    CInGameData* data = CInGameData::instanceIfAny();
    if (!data || slot < 0 || slot >= kSlots) return nullptr;
    return dynamic_cast<CSlimePlayer*>(data->getObjectPlayer(slot));
}
CSlimeUIHud* CSlimeMap::GetMapUIHud(int slot) {
    if (slot < 0 || slot >= kSlots || !g_pObjBoard) return nullptr;
    return dynamic_cast<CSlimeUIHud*>(g_pObjBoard->getUIHud(slot));
}

int CSlimeMap::controlledServer() {
    // The player is looked up by whose turn it is now, so the answer can change from turn to turn.
    // The throw requests are not sent when it is -1.
    cPlayer* player = helper()->GetMyControlPlayerInfoByNowTurn();
    return player ? player->GetPlayerNum() : -1;
}

// ---- availability ----

bool CSlimeMap::canUseBuild() {
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        // This is the same condition as the board's RULE_BUILD, asked for the whole map. The throw
        // range is not considered, so a true here does not promise a target within a given range.
        if (landSquare(block) && block->getStructInfo().bOwnerFlag == 0) return true;
    }
    return false;
}

bool CSlimeMap::canUseLandMark() {
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        // Owned land counts too, as long as it has no landmark, which matches the board's
        // RULE_LANDMARK.
        if (landSquare(block) && !landmarked(block->getStructInfo())) return true;
    }
    return false;
}

bool CSlimeMap::canUseBlackHole(int svrPnum) {
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        if (!block) continue;
        const stSTRUCT_INFO& info = block->getStructInfo();
        // Any square the player owns will do, whatever its region type and whatever is built on
        // it.
        if (info.bOwnerFlag != 0 && info.OwnerServPNum == svrPnum) return true;
    }
    return false;
}

bool CSlimeMap::canUsePaintBoll(int svrPnum) {
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        if (!block) continue;
        const stSTRUCT_INFO& info = block->getStructInfo();
        // Enmity is judged from svrPnum, so the answer also holds for a player who is not the
        // local one.
        if (info.bOwnerFlag != 0 && helper()->checkEnemyBySvrPnum(info.OwnerServPNum, svrPnum)) return true;
    }
    return false;
}

bool CSlimeMap::canUseItem(int svrPnum, int itemType, int value) {
    // For a building item the value is the structure kind, which decides between the landmark
    // search and the search for unowned land. Item types without a case need no particular square
    // and are usable at any time.
    switch (itemType) {
    case FLYING_TYPE_BLACKHOLE: return canUseBlackHole(svrPnum);
    case FLYING_TYPE_PAINT_BOLL: return canUsePaintBoll(svrPnum);
    case FLYING_TYPE_BUILD_LANDMARK:
        if (value == PROPERTY_LANDMARK) return canUseLandMark();
        if (value >= 0 && value < PROPERTY_LANDMARK) return canUseBuild();
        return canUseBlackHole(svrPnum);
    default: return true;
    }
}

bool CSlimeMap::canRemoteBuild(int svrPnum, int side) {
    if (svrPnum < 0 || svrPnum > 3 || side < 0 || side > 3) return false;
    const int perSide = squareCount() / 4;
    // The loop leaves out the corners at both ends of the side. With 32 squares a side has 8, so
    // side 1 runs from 9 to 15 and skips 8 and 16.
    for (int i = side * perSide + 1; i <= (side + 1) * perSide - 1; ++i) {
        CObjectBlock* block = squareOf(i);
        if (!landSquare(block)) continue;
        const stSTRUCT_INFO& info = block->getStructInfo();
        if (info.bOwnerFlag == 0) return true;
        // An owned square qualifies when its owner is not an enemy and it can still be raised to a
        // landmark.
        if (!helper()->checkEnemyBySvrPnum(info.OwnerServPNum, svrPnum) && !landmarked(info)) return true;
    }
    return false;
}

// Counts the squares to the next corner and back to the last one. On 32 squares, square 10 lies on
// side 1, so forward is 16 - 10 = 6 and backward is 10 - 8 = 2. Both results start at 0 and stay
// so for a square off the ring or a board of fewer than 4 squares.
void CSlimeMap::remoteBuildReach(int square, int count, int* forward, int* backward) {
    const int perSide = count / 4;
    *forward = *backward = 0;
    if (perSide <= 0 || square < 0) return;
    const int side = square / perSide;
    if (side > 3) return;
    *forward = (side + 1) * perSide - square;
    *backward = square - side * perSide;
}

// ---- messages ----

void CSlimeMap::OnReceive(int id, char* data, int length) {
    // The scene, the board and the map data must exist before a message is read, because
    // receiveSlime uses the first two without testing them again.
    if (!sceneNode() || !GetMapBoard() || !CInGameData::getMapData()) return;
    // The base gets each message that passes the check above, including those this map has no size
    // for.
    cMapBase::OnReceive(id, data, length);
    const int need = slimeBodySize(id);
    if (need < 0) return;
    const char* at = nullptr;
    // The expected size goes along with the received length, and a false from takeBody ends the
    // message here. The handlers then read their records from the body without further length
    // checks.
    if (!takeBody("CSlimeMap", id, data, length, need, &at)) return;
    receiveSlime(id, at);
}

void CSlimeMap::receiveSlime(int id, const char* body) {
    CSlimeBoard* board = GetMapBoard();
    CStateMachine* scene = sceneNode();
    switch (id) {
    case netid::SC_TURN_STATE:
        board->removeChildWithZorderTag(kBoardPanelZ, kTagBoardPanel);
        board->removeChildWithZorderTag(kPopupZ, kTagAttackChoice);
        scene->removeChildWithZorderTag(kPopupZ, kTagAlarm);
        return;
    case netid::SC_TURN_CHANGED:
        // The player number has no effect in updateTurnChange, which removes the travel effects
        // from all slime squares.
        board->updateTurnChange(recordOf<SScTurnChanged>(body).iSvrPNum);
        scene->removeChildWithZorderTag(kPopupZ, kTagTurnCover);
        return;
    case netid::SC_SPACE_TRAVEL_CHOOSE: {
        const int chooser = recordOf<SScSpaceTravelChoose>(body).iSvrPNum;
        // The squares beyond the king slime are tinted just on the client that controls the
        // chooser.
        if (!helper()->IsEnableControlByServerPnum(chooser)) return;
        if (CObjectPlayer* piece = pieceOfServer(chooser)) board->kingSlimeNextblockTint(piece->getCurBlockNum());
        return;
    }
    case netid::SC_CHANCE_CARD_OWNER_CHANGE: return momentStop(body);
    case netid::SC_BETTING_MACAU: return bonusGame(recordOf<SScBettingMacau>(body));
    case netid::SC_BETTING_MACAU_RESULT: {
        if (invisibleProcess()) return;
        const auto result = recordOf<SScBettingMacauResult>(body);
        // A result that arrives while no bonus game is on the scene is dropped.
        if (auto* game = dynamic_cast<CSlimeMiniGame*>(scene->getChildWithZorderTag(kMiniGameZ, 0)))
            game->SetBettingResult(&result);
        return;
    }
    case netid::SC_FROZEN_REMOTE_BUILD_CHOICE: {
        const int svrPnum = recordOf<SScRemoteBuildChoice>(body).iSvrPNum;
        // The client in control of the player gets the choice itself, and the others show an alarm
        // on that player's piece.
        if (helper()->IsEnableControlByServerPnum(svrPnum)) showRemoteBuildChoice(svrPnum);
        else alarm(svrPnum, kAlarmAiming);
        board->deleteTourEffect();
        return;
    }
    case netid::SC_FLYING_RULE_CHANGE: return ruleChange(body);
    case netid::SC_FLYING_FUNCTION_CHOICE: return functionChoice(body);
    case netid::SC_FLYING_CHOICE: return aiming(body);
    case netid::SC_FLYING_EFFECT: {
        const auto m = recordOf<SScFlyingEffect>(body);
        // The aim popup is taken off before the throw starts, so it does not stay up during the
        // flight.
        board->removeChildWithZorderTag(kPopupZ, kTagAttackChoice);
        return RECV_NET_SLIME_ATTACK_EFFECT(0, this, m.iSvrPNum, m.iRgnNum);
    }
    case netid::SC_FLYING_RGN_INFO: return launcherState(body);
    default: return;
    }
}

void CSlimeMap::alarm(int svrPnum, int kind) {
    if (CObjectPlayer* piece = pieceOfServer(svrPnum)) piece->PLAYER_ALARM(0, this, kind, 0);
}

void CSlimeMap::ruleChange(const char* body) {
    if (recordOf<SScFlyingRuleNotice>(body).iValue[1] != 0) return;
    CSlimeBoard* board = GetMapBoard();
    board->BOARD_DEFAULT_FOCUS(0, this);
    board->BOARD_CHAGE_RULE_EFFECT();
    CMessenger::sharedClass()->removeMessage(139, nullptr);
    // An earlier notice is removed before the new one opens, so two rule changes in a row do not
    // leave both on the screen.
    if (CStateMachine* scene = sceneNode()) scene->removeChildWithZorderTag(kPopupZ, kTagRuleNotice);
    board->BOARD_POP_CHANGE_RULE_NOTICE(0, this, "pop_alram_01");
}

void CSlimeMap::launcherState(const char* body) {
    const stFlyingRgnInfo info = recordOf<stFlyingRgnInfo>(body);
    const CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    const ROOMINFO* roomInfo = room();
    const stMapRgnInfo* map = rgn && roomInfo ? rgn->GetMapRgnInfo(roomInfo->mapKind) : nullptr;
    // The square number comes from the message, so it is checked against the block count of the
    // map record. Without a room or a map record the message is dropped.
    if (!map || info.iRgnNum < 0 || info.iRgnNum >= map->i64BlockCount) return;
    CSlimeBlock* launcher = GetMapBlock(info.iRgnNum);
    if (!launcher) return;
    // An item type above 0 loads the launcher with that item, and 0 or less puts it back to its
    // initial state.
    if (info.iItemType > 0) launcher->BLOCK_SLIME_THROW_INIT(0, this, info.iItemType, info.iRangeValue);
    else launcher->BLOCK_SLIME_LAUNCHER_INIT(0, this);
}

// ---- the function choice and the aim ----

void CSlimeMap::functionChoice(const char* body) {
    const auto m = recordOf<SScFlyingFunctionChoice>(body);
    CObjectPlayer* piece = pieceOfServer(m.iSvrPNum);
    // The launcher is taken from where the player's piece stands, not from the message, so the
    // piece's position must be up to date when this runs.
    CSlimeBlock* launcher = piece ? GetMapBlock(piece->getCurBlockNum()) : nullptr;
    if (!launcher) return;
    const int side = launcher->getSide();
    // A popup type without a case below stays allowed. For the normal type one usable option,
    // build or item, is enough.
    bool ok = true;
    switch (m.iPopupType) {
    case FLYING_POPUP_TYPE_BUILD_ONLY: ok = canRemoteBuild(m.iSvrPNum, side); break;
    case FLYING_POPUP_TYPE_ITEM_ONLY: ok = canUseItem(m.iSvrPNum, m.iItemType, m.iValue); break;
    case FLYING_POPUP_TYPE_NORMAL:
        ok = canRemoteBuild(m.iSvrPNum, side) || canUseItem(m.iSvrPNum, m.iItemType, m.iValue);
        break;
    default: break;
    }
    const bool controlled = helper()->IsEnableControlByServerPnum(m.iSvrPNum);
    if (ok) {
        // The launcher shows the item on all clients. The popup that follows opens just where the
        // player is controlled, and the others see an alarm.
        launcher->BLOCK_SLIME_THROW_EQUIP(0, this, m.iItemType, m.iValue);
        if (controlled) RECV_NET_FLYING_FUNCTION_CHOICE(0, this, m.iSvrPNum, m.iPopupType, m.iItemType, m.iValue,
                                                        m.iDiceDoubleFlag);
        else piece->PLAYER_ALARM(0, this, kAlarmFunctionChoice, 0);
        return;
    }
    launcher->BLOCK_SLIME_EFFECT_WORLDTOUR_DELETE();
    launcher->BLOCK_SLIME_CHOICE_CANCEL();
    if (!controlled) return piece->PLAYER_ALARM(0, this, kAlarmNoChoice, 0);
    // With nothing to choose, the client in control answers at once with choice -1 and the cancel
    // flag. The other clients have left above, so the answer is sent by the controlling side
    // alone.
    SEND_NET_FLYING_FUNCTION_CHOICE(0, this, m.iSvrPNum, -1, true);
    static const char* const kNotices[] = {"pop_choicenot_01", "pop_choicenot_02", "pop_choicenot_03"};
    // The popup type is the index into the table of notices, so it is tested against 0 to 2 before
    // the lookup.
    if (m.iPopupType >= 0 && m.iPopupType <= 2) GetMapBoard()->BOARD_POP_CHANCECARD_NOTICE(0, this, kNotices[m.iPopupType]);
}

void CSlimeMap::aiming(const char* body) {
    const auto m = recordOf<SScFlyingChoice>(body);
    CObjectPlayer* piece = pieceOfServer(m.iSvrPNum);
    if (!piece) return;
    if (!helper()->IsEnableControlByServerPnum(m.iSvrPNum)) return piece->PLAYER_ALARM(0, this, kAlarmAiming, 0);
    RECV_NET_SLIME_ATTACK_CHOICE(0, this, m.iSvrPNum, m.iChoiceStartPos, m.iChoiceEndPos, m.iItemType, m.iValue,
                                 m.iDiceDoubleFlag);
}

void CSlimeMap::RECV_NET_FLYING_FUNCTION_CHOICE(int delayMs, CStateMachine* sender, int svrPnum, int popupType,
                                               int itemType, int value, int diceDouble) {
    // The values are posted in the order in which OnMessage reads them back as v[0] to v[4].
    // Changing the order on one side alone would mix them up.
    if (delayMs > 0)
        return postArgs(delayMs, sender, TEL_RECV_FLYING_FUNCTION_CHOICE, svrPnum, popupType, itemType, value,
                        diceDouble);
    showFunctionChoicePopup(popupType, itemType, value, diceDouble != 0);
}

void CSlimeMap::showFunctionChoicePopup(int popupType, int itemType, int value, bool diceDouble) {
    CStateMachine* scene = sceneNode();
    if (!scene || !getMapProcess()) return;
    // Whatever is in the popup layer is removed first, so the function choice does not open on top
    // of another popup.
    scene->removeChildByFrontBitTag(kPopupZ);
    CSlimeFunctionChoicePopup* popup = CSlimeFunctionChoicePopup::node();
    if (popup && popup->initSlimeFunctionChoicePopup(popupType, itemType, value, diceDouble))
        scene->addChildWithZorderTag(popup, kPopupZ, kTagFunctionChoice);
}

void CSlimeMap::RECV_NET_SLIME_ATTACK_CHOICE(int delayMs, CStateMachine* sender, int svrPnum, int start, int end,
                                            int itemType, int value, int diceDouble) {
    if (delayMs > 0)
        return postArgs(delayMs, sender, TEL_RECV_SLIME_ATTACK_CHOICE, svrPnum, start, end, itemType, value,
                        diceDouble);
    CSlimeBoard* board = GetMapBoard();
    CObjectPlayer* piece = pieceOfServer(svrPnum);
    if (!sceneNode() || !board || !piece) return;
    CSlimeAttackChoicePopup* popup = CSlimeAttackChoicePopup::node();
    if (popup && popup->initSlimeAttackChoicePopup(itemType, value, diceDouble != 0))
        board->addChildWithZorderTag(popup, kPopupZ, kTagAttackChoice);
    // The square under the piece is passed as the launcher. The board keeps it, and
    // UpdateSelectRgnNo later takes the cursor's direction from its side.
    if (board->ThrowBlockUp(start, end, piece->getCurBlockNum(), svrPnum, itemType, value)) {
        board->BOARD_DEFAULT_FOCUS(0, this);
        return;
    }
    // Nothing can be aimed at: the throw is answered as cancelled here and the aim closes.
    SEND_NET_SLIME_THROW(0, this, 0, 1);
    board->removeChildWithZorderTag(kPopupZ, kTagAttackChoice);
}

// ---- the throw and the items ----

void CSlimeMap::RECV_NET_SLIME_ATTACK_EFFECT(int, CStateMachine* sender, int svrPnum, int square) {
    if (!CInGameData::getMapData() || square < 0 || square >= squareCount()) return;
    CObjectPlayer* piece = pieceOfServer(svrPnum);
    if (!piece || !onMap(piece->getCurBlockNum())) return;
    // The given square is where the slime lands, while the launcher that throws it is found from
    // the thrower's piece.
    if (CSlimeBlock* launcher = GetMapBlock(piece->getCurBlockNum())) launcher->BLOCK_SLIME_THROW_FLYING(0, sender, square);
}

void CSlimeMap::callBackAttackEffectEnd(engine::Node*) {
    CSlimeBoard* board = GetMapBoard();
    if (!board) return;
    // Whichever of the two layers ends first removes both; the other then finds nothing.
    auto* throwLayer = dynamic_cast<CCZqAnimationUILayerEx*>(board->getChildByTag(kTagThrow));
    auto* flying = dynamic_cast<CCZqAnimationUILayerEx*>(board->getChildByTag(kTagFlyingSlime));
    if (!throwLayer && !flying) return;
    for (engine::Node* layer : {static_cast<engine::Node*>(throwLayer), static_cast<engine::Node*>(flying)}) {
        if (!layer) continue;
        layer->setVisible(false);
        layer->runAction(engine::RemoveSelf::create(true));
        // RemoveSelf takes effect when the action runs and not at this point, so the layer is
        // hidden and loses its tag now. If it kept the tag, the callback of the second layer could
        // find it again and report the end of the throw twice.
        layer->setTag(-1);
    }
    SEND_NET_SLIME_THROW_EFFECT_DONE(0, this);
}

void CSlimeMap::RECV_NET_ITEM_INSTALL(int delayMs, int svrPnum, int square, int itemType, int range) {
    RECV_NET_SLIME_ITEM_INSTALL(delayMs, this, svrPnum, square, itemType, range);
}

void CSlimeMap::RECV_NET_ITEM_DELETE(int delayMs, int svrPnum, int square, int itemType, int range, bool trap) {
    RECV_NET_SLIME_ITEM_DELETE(delayMs, this, svrPnum, square, itemType, range, trap);
}

void CSlimeMap::RECV_NET_SLIME_ITEM_INSTALL(int, CStateMachine*, int, int square, int itemType, int range) {
    CSlimeBoard* board = GetMapBoard();
    if (!board || !CInGameData::getMapData() || square < 0 || square >= squareCount()) return;
    // The tag depends on the item type and not on the square. The board therefore holds one marker
    // per type, and installing the item elsewhere moves the marker.
    if (dynamic_cast<CCZqSpriteACT*>(board->getChildByTag(kTagItemMarker + itemType)))
        board->removeChildByTag(kTagItemMarker + itemType, true);
    CSlimeBlock* target = GetMapBlock(square);
    if (!target) return;
    if (itemType == FLYING_TYPE_KINGSLIME) {
        // All squares are cleared before the target is marked, so one king slime at most is on the
        // map and the previews do not stop at an old one.
        for (int i = 0; i < squareCount(); ++i)
            if (CSlimeBlock* block = GetMapBlock(i)) block->setSlimeLevel(0);
        target->setSlimeLevel(kMarkKingSlime);
        return target->INSTALL_ITEM_KINGSLIME(0, this, square, kMarkKingSlime, range);
    }
    // Installing the magnet passes 0 as the third argument, and removing it passes 2 to the same
    // function.
    if (itemType == FLYING_TYPE_PWERFULMAGNET) return PROCESS_MAGNET_FOR_MAP_FUNCTION(square, range, 0, false, 0);
    char scene[40];
    // Type and range name the scene: type 3 with range 2 gives fs_item_3_2. The prefix, two full
    // int values with their signs, the separator and the end mark need 32 bytes at most, so the
    // buffer holds any pair.
    std::snprintf(scene, sizeof scene, "fs_item_%d_%d", itemType, range);
    CCZqSpriteACT* marker = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, scene);
    if (!marker) return;
    marker->setPosition(target->getBlockCenterByBoard());
    marker->aniSetPlayLoop(true);
    marker->playAnimation();
    // One step above the order for players puts the marker in front of a piece on that square.
    board->addChild(marker, target->getPlayerZorder() + 1, kTagItemMarker + itemType);
}

void CSlimeMap::RECV_NET_SLIME_ITEM_DELETE(int, CStateMachine*, int svrPnum, int square, int itemType, int range,
                                          bool trap) {
    CSlimeBoard* board = GetMapBoard();
    if (!board || !CInGameData::getMapData() || square < 0 || square >= squareCount()) return;
    auto* piece = dynamic_cast<CSlimePlayer*>(pieceOfServer(svrPnum));
    CSlimeBlock* target = GetMapBlock(square);
    if (!piece || !onMap(piece->getCurBlockNum()) || !target) return;
    if (itemType == FLYING_TYPE_KINGSLIME) {
        const bool marked = target->getSlimeLevel() != 0;
        // With trap set, the piece takes on the king slime and the square keeps its mark. Without
        // it, the effect and the mark are removed and the piece's flag is cleared. On an unmarked
        // square neither case changes anything.
        if (trap) {
            if (marked) piece->setKingSlime(true);
        } else if (marked) {
            target->INSTALL_ITEM_KINGSLIME_DELETE();
            target->setSlimeLevel(0);
            piece->setKingSlime(false);
        }
        return;
    }
    if (itemType == FLYING_TYPE_PWERFULMAGNET) return PROCESS_MAGNET_FOR_MAP_FUNCTION(square, range, 2, trap, 0);
    // The marker is found by its item type alone, so the square plays no part in this removal.
    if (dynamic_cast<CCZqSpriteACT*>(board->getChildByTag(kTagItemMarker + itemType)))
        board->removeChildByTag(kTagItemMarker + itemType, true);
}

// ---- remote build ----

void CSlimeMap::RECV_NET_SLIME_REMOTE_BUILD(int delayMs, CStateMachine* sender, int svrPnum) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_RECV_SLIME_REMOTE_BUILD, svrPnum);
    showRemoteBuildChoice(svrPnum);
}

void CSlimeMap::showRemoteBuildChoice(int svrPnum) {
    CSlimeBoard* board = GetMapBoard();
    // A map object that is no longer the current process must not open a popup on the board.
    if (!board || getMapProcess() != this) return;
    int forward = 0, backward = 0;
    remoteBuildReach(board->getMyControlPlayerPositionByNowTurn(), squareCount(), &forward, &backward);
    // A false from this first BuildUp call ends the choice: square -1 is sent with the cancel flag
    // and no popup opens. The second call, with false as its last argument, follows once the popup
    // has been put up.
    if (!board->BuildUp(forward, backward, true)) return SEND_NET_SLIME_REMOTE_BUILD(0, this, svrPnum, -1, true);
    board->removeChildByFrontBitTag(kPopupZ);
    CSlimeBuildChoicePopup* popup = CSlimeBuildChoicePopup::node();
    if (popup && popup->initSlimeBuildChoicePopup()) board->addChildWithZorderTag(popup, kPopupZ, kTagBuildChoice);
    board->BuildUp(forward, backward, false);
}

// ---- the bonus game and the moment stop ----

void CSlimeMap::bonusGame(const SScBettingMacau& record) {
    CStateMachine* scene = sceneNode();
    // The old game is removed before the test for an invisible process, so it goes away even when
    // no new one is shown.
    scene->removeChildByFrontBitTag(kMiniGameZ);
    if (invisibleProcess()) return;
    CSlimeBlock* bonus = GetMapBlock(kBonusSquare);
    // The length of the opening effect becomes the delay of the game, which therefore appears as
    // the effect ends. Without the bonus square the delay is 0 and the game opens at once.
    const int lengthMs = bonus ? bonus->BLOCK_MINIGAME_OPEN_EFFECT() : 0;
    if (CObjectPlayer* piece = pieceOfServer(record.iSvrPNum)) piece->PLAYER_EFFECT_MINIGAME_IN(0, this);
    RECV_NET_SLIME_MINIGAME(lengthMs, this, &record);
}

void CSlimeMap::RECV_NET_SLIME_MINIGAME(int delayMs, CStateMachine* sender, const SScBettingMacau* record) {
    if (!record) return;
    // The telegram carries the record itself and not the pointer, since the caller's record may be
    // gone by the time the delay has passed.
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_RECV_SLIME_MINIGAME, *record);
    showSlimeMiniGame(record);
}

void CSlimeMap::showSlimeMiniGame(const SScBettingMacau* record) {
    CStateMachine* scene = sceneNode();
    if (!scene || !getMapProcess() || !record) return;
    CSlimeMiniGame* game = CSlimeMiniGame::node();
    if (!game || !game->initMiniGame()) return;
    game->setMiniGameData(record);
    scene->addChildWithZorderTag(game, kMiniGameZ, 0);
}

void CSlimeMap::momentStop(const char* body) {
    const int square = at<int32_t>(body, kMomentStopSquareAt);
    stSTRUCT_INFO cell{};
    // The structure is copied out of the raw body, because its offset there need not suit the
    // alignment a direct pointer would require.
    std::memcpy(&cell, body + kMomentStopStructAt, sizeof cell);
    const int owner = cell.OwnerServPNum;
    if (at<int32_t>(body, kMomentStopFlagAt) != 1) return;
    CObjectBlock* block = squareOf(square);
    const int slot = helper()->GetPNum_ByServPN(owner);
    CSlimeBoard* board = GetMapBoard();
    if (!block || !present(slot)) return;
    CObjectPlayer* piece = pieceOf(slot);
    // The effect holds while the owner of a landmark stands on it with one of the two skills
    // equipped. As soon as a message shows one of these conditions unmet, the effect is removed.
    const bool stop = landmarked(cell) && piece && piece->getCurBlockNum() == square &&
                      (cUtil::getEquipSkillItemSkillType(slot, 114) || cUtil::getEquipSkillItemSkillType(slot, 709));
    if (!stop) return board->removeChildByTag(kTagMomentStop + square, true);
    // An effect already on the board is left alone, so a repeated message does not start a second
    // one.
    if (!board->getChildByTag(kTagMomentStop + square))
        block->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START(kMomentStopDelayMs, block, slot);
}

// ---- requests ----

void CSlimeMap::sendRequest(int id, std::initializer_list<int32_t> values) {
    // Up to three values are sent and further ones are dropped. The size follows the number given:
    // one value makes 4 bytes and three make 12.
    int32_t body[3] = {0, 0, 0};
    size_t count = 0;
    for (int32_t value : values)
        if (count < 3) body[count++] = value;
    sendRequestBody("CSlimeMap", id, body, static_cast<int>(count * sizeof(int32_t)));
}

void CSlimeMap::SEND_NET_SLIME_THROW(int delayMs, CStateMachine* sender, int square, int cancel) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_SEND_SLIME_THROW, square, cancel);
    // The player is looked up when the request goes out and not when it was posted, as the
    // telegram carries just the square and the cancel flag. If nobody is under control at that
    // moment, nothing is sent.
    const int me = controlledServer();
    if (me >= 0) sendRequest(netid::CS_FLYING_CHOICE_DONE, {me, square, cancel});
}

void CSlimeMap::SEND_NET_SLIME_THROW_EFFECT_DONE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_SEND_SLIME_THROW_EFFECT_DONE);
    const int me = controlledServer();
    if (me >= 0) sendRequest(netid::CS_FLYING_EFFECT_DONE, {me});
}

void CSlimeMap::SEND_NET_FLYING_FUNCTION_CHOICE(int delayMs, CStateMachine* sender, int svrPnum, int choice,
                                               bool cancel) {
    if (delayMs > 0)
        return postArgs(delayMs, sender, TEL_SEND_FLYING_FUNCTION_CHOICE, svrPnum, choice, cancel ? 1 : 0);
    // The player number comes from the caller here, so this request goes out without asking whose
    // turn it is.
    sendRequest(netid::CS_FLYING_FUNCTION_CHOICE, {svrPnum, choice, cancel ? 1 : 0});
}

void CSlimeMap::SEND_NET_SLIME_REMOTE_BUILD(int delayMs, CStateMachine* sender, int svrPnum, int square,
                                           bool cancel) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_SEND_SLIME_REMOTE_BUILD, svrPnum, square, cancel ? 1 : 0);
    sendRequest(netid::CS_REMOTE_BUILD_CHOICE, {svrPnum, square, cancel ? 1 : 0});
}

// ---- telegrams and the map's setup ----

void CSlimeMap::OnMessage(defaulTel* tel) {
    if (!baseTelegram(tel)) return;
    if (tel->msgId == TEL_RECV_SLIME_MINIGAME) {
        SScBettingMacau record{};
        // This telegram holds a whole record and not a list of integers, so it is dealt with
        // before the six values are read. One too short for the record is dropped.
        if (tel->argSize() < sizeof record) return;
        tel->get(0, &record);
        return showSlimeMiniGame(&record);
    }
    TelArgs a;
    for (size_t i = 0; i < 6; ++i) tel->get(i * sizeof(int32_t), &a.v[i]);
    const int* v = a.v;
    // The wait is over at this point, so the operations are called with a delay of 0. A positive
    // delay would make them post themselves again instead of doing the work.
    switch (tel->msgId) {
    case TEL_SEND_SLIME_THROW: return SEND_NET_SLIME_THROW(0, tel->sender, v[0], v[1]);
    case TEL_SEND_SLIME_THROW_EFFECT_DONE: return SEND_NET_SLIME_THROW_EFFECT_DONE(0, tel->sender);
    case TEL_SEND_FLYING_FUNCTION_CHOICE: return SEND_NET_FLYING_FUNCTION_CHOICE(0, tel->sender, v[0], v[1], v[2] != 0);
    case TEL_SEND_SLIME_REMOTE_BUILD: return SEND_NET_SLIME_REMOTE_BUILD(0, tel->sender, v[0], v[1], v[2] != 0);
    case TEL_RECV_SLIME_ATTACK_CHOICE:
        return RECV_NET_SLIME_ATTACK_CHOICE(0, tel->sender, v[0], v[1], v[2], v[3], v[4], v[5]);
    case TEL_RECV_FLYING_FUNCTION_CHOICE:
        return RECV_NET_FLYING_FUNCTION_CHOICE(0, tel->sender, v[0], v[1], v[2], v[3], v[4]);
    case TEL_RECV_SLIME_REMOTE_BUILD: return RECV_NET_SLIME_REMOTE_BUILD(0, tel->sender, v[0]);
    default: return;
    }
}

void CSlimeMap::initMustVisibleMsg() { CMessenger::sharedClass()->clearMustProcessMsg(); }

void CSlimeMap::initSoundFileName() {
    cSoundManager* sound = cSoundManager::sharedClass();
    sound->setBGMFileNameChange(1, "Music/GamePlay16.mp3");
    sound->setBGMFileNameChange(2, "Music/GamePlayfsAfter.mp3");
    static const struct {
        int id;
        const char* file;
    } kVoices[] = {{17, "Sound/voice/fs_ChanceCardAtt_A01.mp3"}, {21, "Sound/voice/fs_ChanceCardWantCity_A01.mp3"},
                   {35, "Sound/voice/fs_TakeOver1_A01.mp3"},     {36, "Sound/voice/fs_TakeOver1_A02.mp3"},
                   {37, "Sound/voice/fs_TakeOver2_A01.mp3"},     {39, "Sound/voice/fs_WorldTour_A01.mp3"}};
    // Effects that are not in the table keep the file names they had, so a further voice needs
    // just one more row.
    for (const auto& voice : kVoices) sound->setEffectFileNameChange(static_cast<SE>(voice.id), voice.file);
}

engine::Node* CSlimeMap::createResultPopup() { return CSlimeResult::node(); }
