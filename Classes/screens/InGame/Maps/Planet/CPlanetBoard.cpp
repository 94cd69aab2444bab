/*
 * Runs the board of the planet map, whose squares lie on a main orbit or a sub orbit and whose
 * centre gear animates along with them. A call with a positive delay posts a message to the board,
 * and OnMessage calls the same method again with delay 0 to do the work. Gear and special-square
 * states have no fields of their own: they are values on tagged child sprites, so replacing a
 * sprite replaces its state, and a missing one counts as 0. Most square methods look the square up
 * as a CPlanetBlock first and leave squares of another class to CObjectBoard or skip them.
 */
#include "CPlanetBoard.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "CPlanetBlock.h"
#include "CPlanetCityInfoPopUp.h"
#include "CPlanetMap.h"
#include "CPlanetPlayer.h"
#include "CPlanetUIHud.h"
#include "screens/InGame/Popup/cInGameNoticePopup.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/Account/cGlobal.h"

using namespace planet;

namespace {

constexpr float kNoticeSeconds = 1.4f;
constexpr int kRetintAfterStructMs = 1000;
constexpr int kDicePreviewSquares = 12;

// Payload of a delayed orbit change. The entries sit inline, so the change does not depend on the
// caller's array still existing when the delay runs out.
struct OrbitTel {
    int32_t svrPnum;
    int32_t count;
    stRGN_DISABLE_INFO entries[CPlanetBoard::kMaxEntries];
};

struct NoArgs {
    int32_t unused = 0;
};

// Gives null when there is no game data or when the block is not a planet square, so each caller
// must test the result before using it.
CPlanetBlock* planetSquare(int square) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CPlanetBlock*>(data->getObjectBlock(square)) : nullptr;
}

// The map record's block count wins, capped at 40; without a positive count the number of created
// blocks is used, and without game data the result is 0. A count of 32 stays 32, while 50 becomes
// 40.
int boardSquares() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (map && map->i64BlockCount > 0) return static_cast<int>(std::min<int64_t>(map->i64BlockCount, 40));
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? static_cast<int>(data->getObjectBlocks().size()) : 0;
}

// Corrects by a single lap, so i must be less than one lap outside the board. With 32 squares, -2
// becomes 30 and 33 becomes 1.
int wrapSquare(int i, int count) {
    if (i < 0) return i + count;
    if (i >= count) return i - count;
    return i;
}

// The whole milliseconds of a script delay in seconds, its fraction dropped.
int wholeSecondsMs(float seconds) { return static_cast<int>(seconds) * 1000; }

// A slot counts only if it has a piece and passes CheckPlayer, so a piece belonging to a slot that
// fails the check does not occupy its square.
bool anyPieceOn(int square) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CInGameData* data = CInGameData::instanceIfAny();
    if (!data) return false;
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
        CObjectPlayer* piece = data->getObjectPlayer(slot);
        if (piece && helper->CheckPlayer(slot, false) && piece->getCurBlockNum() == square) return true;
    }
    return false;
}

}  // namespace

// The watched squares decide the resting zoom in UpdateDefaultBoardScale. On a board of 32 squares
// they are neighbours, since 31 comes just before 0.
CPlanetBoard::CPlanetBoard() : m_watchedSquares{0, 1, 31} {}
CPlanetBoard::~CPlanetBoard() = default;

CPlanetBoard* CPlanetBoard::node() { return mapfactory::initialised(new (std::nothrow) CPlanetBoard()); }

CPlanetBoard* CPlanetBoard::createBoard(int kind) {
    CPlanetBoard* board = node();
    if (!board) return nullptr;
    if (!board->initBoard(kind)) {
        engine::logError("CPlanetBoard: the board of map kind %d was not built", kind);
        return nullptr;  // autoreleased: the pool frees it
    }
    return board;
}

CUIHud* CPlanetBoard::createUIHudByMap() { return CPlanetUIHud::creatUIHud(); }
CObjectPlayer* CPlanetBoard::createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) {
    return CPlanetPlayer::createPlayer(item, colour, slot);
}
// planetSquare finds only blocks of the class made here; a block of another class would drop out
// of the planet handling in this board.
CObjectBlock* CPlanetBoard::createObjectBlock(int mapKind, int index) { return CPlanetBlock::createBlock(mapKind, index); }
CCityInfoPopUp* CPlanetBoard::createCityInfoPopUp() { return CPlanetCityInfoPopUp::node(); }

bool CPlanetBoard::initBoard(int mapKind) {
    // The base class goes first because the code below looks up a background and squares that this
    // method does not create itself.
    if (!CObjectBoard::initBoard(mapKind)) return false;
    if (CCZqSpriteACT* glow = CCZqSpriteACT::spriteMultiSceneWithFile(kBlockSprFile, "game_bg_effect")) {
        glow->setAnchorPoint(engine::Vec2(0, 0));
        glow->setPosition(engine::Vec2(0, 0));
        glow->aniSetPlayLoop(true);
        glow->playAnimation();
        addChild(glow, kBackgroundEffectZ);
    }
    auto* background = dynamic_cast<CCZqSprite*>(getChildByTag(tagBACKGROUND));
    // A missing background does not fail the board. It is still built, but its squares are given
    // no sub-orbit position here.
    if (!background) return true;
    const int count = boardSquares();
    for (int i = 0; i < count; ++i) {
        CPlanetBlock* square = planetSquare(i);
        if (!square) continue;
        // Each square has its own track in the background script, so square 5 reads
        // "<_layer>suborbit_5". Only the origin of the rectangle is used.
        const std::string track = "<_layer>suborbit_" + std::to_string(i);
        square->InitSubOrbitPos(background->getScriptRect("game_bg", track.c_str()).origin);
    }
    return true;
}

void CPlanetBoard::Enter() {
    CObjectBoard::Enter();
    // The gear and the special squares are set up only when the board is entered in state 0; in
    // any other state the existing effects are left as they are.
    if (getState() == 0) BoardSpecialEffectStateInit();
}

// A tap on the board goes to the first planet square whose touch quad holds it. A square that
// took the touch itself is skipped: its own touch end runs its tap.
void CPlanetBoard::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    CObjectBoard::onTouchEnded(touch, event);
    if (!touch) return;
    // The touch is converted to the board's own space, so the hit test still matches when the
    // board is moved or scaled.
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks()) {
        auto* planet = dynamic_cast<CPlanetBlock*>(square);
        if (!planet || planet->isPressed() || !planet->CheckTouchBoarcBaseColl(point)) continue;
        planet->clickBlock();
        return;
    }
}

void CPlanetBoard::OnMessage(defaulTel* tel) {
    CPopupHoldingBoard::OnMessage(tel);
    if (!tel) return;
    switch (tel->msgId) {
    case TEL_CHANGE_PLANET_ORBIT: {
        OrbitTel args{};
        tel->get(0, &args);
        // The count comes from the message, so it is clamped to the array size before anything
        // loops over the entries. A negative count becomes 0, which the orbit change ignores.
        const int count = std::max(0, std::min<int>(args.count, kMaxEntries));
        // Delay 0 makes the method act now; passing a positive delay here would only post the
        // message again.
        return BOARD_CHANGE_PLANET_ORBIT(0, tel->sender, args.svrPnum, args.entries, count);
    }
    case TEL_PLANET_OPENING_START: return BOARD_PLANET_OPENING_START(0, tel->sender);
    case TEL_PLANET_OPENING_BLOCK_MOVE: return BOARD_PLANET_OPENING_BLOCK_MOVE(0, tel->sender);
    case TEL_PLANET_OPENING_BLOCK_EFFECT: return BOARD_PLANET_OPENING_BLOCK_EFFECT(0, tel->sender);
    default: return;
    }
}

// ---- the orbit ----

void CPlanetBoard::UpdateDefaultBoardScale() {
    if (!CPlanetMap::getMapProcess() || !CInGameData::getMapData()) return;
    // One watched square on the sub orbit is enough to choose the sub-orbit scale. Only the
    // resting zoom is stored here; nothing is moved or scaled.
    bool sub = false;
    for (int square : m_watchedSquares)
        if (CPlanetBlock* block = planetSquare(square)) sub = sub || block->isOnSubOrbit();
    m_restZoom = sub ? kScaleSubOrbit : kScaleMainOrbit;
}

void CPlanetBoard::BOARD_CHANGE_PLANET_ORBIT(int delayMs, CStateMachine* sender, int svrPnum,
                                             const stRGN_DISABLE_INFO* entries, int count) {
    if (delayMs > 0) {
        OrbitTel args{};
        args.svrPnum = svrPnum;
        args.count = std::max(0, std::min(count, static_cast<int>(kMaxEntries)));
        // Copies no more than kMaxEntries entries. With a null array the count may stay positive,
        // but the entries are then all zero from the initialiser.
        if (entries && args.count > 0) std::memcpy(args.entries, entries, sizeof(stRGN_DISABLE_INFO) * args.count);
        return post(delayMs, sender, TEL_CHANGE_PLANET_ORBIT, args);
    }
    if (!entries || count <= 0 || !CPlanetMap::getMapProcess() || !CInGameData::getMapData()) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // The server's player number is turned into a local slot. If that gives no usable piece, the
    // squares still change orbit, but without the gear launch and the square effect, and with the
    // default delays.
    const int slot = helper->GetPNum_ByServPN(svrPnum);
    CObjectPlayer* piece = slot >= 0 && slot < kSlots && helper->CheckPlayer(slot, false)
                               ? CInGameData::sharedClass()->getObjectPlayer(slot)
                               : nullptr;
    LaunchDelays delays;
    if (piece) {
        // Only a single square returning to the main orbit uses the small launch. One entry with
        // iDisabled 1, or two entries of either kind, makes it wide.
        const bool wide = !(count == 1 && entries[0].iDisabled == 0);
        delays = BoardSpecialEffectStateLaunch(piece->getCurBlockNum(), wide);
    }
    const int squares = boardSquares();
    for (int i = 0; i < count; ++i) {
        const int pos = entries[i].pos;
        const bool toSub = entries[i].iDisabled != 0;
        if (pos < 0 || pos >= squares) continue;
        CPlanetBlock* block = planetSquare(pos);
        if (!block) continue;
        // The flag changes at once although the visible move may wait for its delay.
        // UpdateDefaultBoardScale after the loop relies on this, as it reads the flags and not the
        // positions.
        block->setOnSubOrbit(toSub);
        if (piece) block->PLANET_BLOCK_CHANGE_ORBIT_EFFECT(toSub ? delays.effectSub : delays.effectBack, this, toSub);
        block->PLANET_BLOCK_CHANGE_ORBIT_PROCESS(toSub ? delays.moveSub : delays.moveBack, this, toSub);
    }
    UpdateDefaultBoardScale();
}

bool CPlanetBoard::ChangeOrbitBlockUp(int back, int ahead) {
    const int p = getMyControlPlayerPositionByNowTurn();
    const int count = boardSquares();
    if (!CInGameData::instanceIfAny() || !stageScene() || !CInGameData::getMapData() || p < 0 || count <= 0) return false;
    // Dimming the whole board first clears marks from an earlier choice; the loop then opens only
    // the squares in the window.
    SetAllBlockState(kStateDimmed);
    // The window runs from back squares behind the player to ahead squares in front, across the
    // start if needed. With p 30, back 2, ahead 4 and 32 squares it covers 28 to 31 and then 0 to
    // 2.
    for (int i = p - back; i <= p + ahead; ++i) {
        CPlanetBlock* block = planetSquare(wrapSquare(i, count));
        if (!block) continue;
        // Special squares and squares with a piece on them cannot be chosen, which also rules out
        // the player's own square while the piece stands there.
        const bool closed = block->IsSpecialRgn() || anyPieceOn(block->getBlockIndex());
        block->changeState(closed ? kStateDimmed : kStateOrbitChoice);
    }
    return true;
}

// Walks step by step from start and lists the squares reached, without start itself unless the
// walk comes round to it. A disabled square still uses up a step. With 32 squares, start 30, 4
// steps and square 0 disabled, the list is 31, 1, 2; with mark set it is 31, -1, 1, 2, so that the
// index still tells the number of steps.
void CPlanetBoard::GetPlayerMovableBlockByDiceNumOnlyMove(std::vector<int>* out, bool mark, int start, int steps,
                                                          bool reverse) {
    if (!out) return;
    out->clear();
    const int count = boardSquares();
    out->reserve(2 * static_cast<size_t>(std::max(count, 0)));
    if (count <= 0) return;
    int at = start;
    for (int n = 0; n < steps; ++n) {
        if (reverse) at = at - 1 < 0 ? count - 1 : at - 1;
        else at = (at + 1) % count;
        CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(at);
        if (block && block->getStructInfo().bDisable != 0) {
            if (mark) out->push_back(-1);
            continue;
        }
        out->push_back(at);
    }
}

// ---- remote building ----

bool CPlanetBoard::BuildUp(int back, int ahead, bool check) {
    // With check set this is a dry run that changes no square and only tells whether the window
    // holds one that can be built on. Without it, the board is dimmed and every fitting square in
    // the window is marked.
    const int p = getMyControlPlayerPositionByNowTurn();
    const int count = boardSquares();
    if (p < 0 || !CInGameData::getMapData() || count <= 0) return false;
    if (!check) SetAllBlockState(kStateDimmed);
    bool any = false;
    for (int i = p - back; i <= p + ahead; ++i) {
        if (!BuildUpBlockStateChange(wrapSquare(i, count), check)) continue;
        // One fitting square answers the question, so a dry run stops here.
        if (check) return true;
        any = true;
    }
    return any;
}

// Tells whether one square may be built on remotely, and marks it unless this is a dry run.
bool CPlanetBoard::BuildUpBlockStateChange(int square, bool check) {
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(square);
    if (!block) return false;
    // These region types are refused whoever owns them, before ownership is looked at.
    switch (block->getRgnType()) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 9:
    case 20:
    case 26: return false;
    default: break;
    }
    const stSTRUCT_INFO& info = block->getStructInfo();
    // An unowned square passes straight away. An owned one must not belong to an enemy of the
    // player whose turn it is, and must not already carry a landmark.
    if (info.bOwnerFlag != 0) {
        cInGameHelper* helper = cInGameHelper::sharedClass();
        if (helper->checkEnemyBySvrPnum(info.OwnerServPNum, helper->GetMyControlPlayerServerPnumByNowTurn())) return false;
        if (CObjectBlock::IsStructBuild(info, PROPERTY_LANDMARK)) return false;
    }
    if (!check) block->changeState(kStateRemoteBuild);
    return true;
}

void CPlanetBoard::changeStructMsg(int square, int unused, stSTRUCT_INFO newInfo, int delayMs, int cause) {
    CPlanetMap* map = CPlanetMap::getMapProcess();
    CPlanetBlock* block = planetSquare(square);
    if (!map || !block) return CObjectBoard::changeStructMsg(square, unused, newInfo, delayMs, cause);
    // The pending remote build is cleared before its effect starts, so a later change to the same
    // square does not play the effect again.
    if (map->getRemoteBuildBlock() == square) {
        map->setRemoteBuildBlock(-1);
        block->BLOCK_REMOTE_BUILD_EFFECT(0, this);
    }
    CObjectBoard::changeStructMsg(square, unused, newInfo, delayMs, cause);
    // The tint is refreshed after a fixed wait counted from this call, regardless of delayMs,
    // which goes to the base class only.
    block->PLANET_BLOCK_UPDATE_TINT_BY_ORBIT(kRetintAfterStructMs, this);
}

// ---- the dice-number preview ----

void CPlanetBoard::BOARD_ARRIVAL_POSISTION(int delayMs, CStateMachine* sender, bool show, int square, bool reverse,
                                           bool twice, SKILL_TYPE skill) {
    if (delayMs > 0) return CObjectBoard::BOARD_ARRIVAL_POSISTION(delayMs, sender, show, square, reverse, twice, skill);
    // The old preview goes before any of the checks, so a call with show false simply clears it,
    // and a new preview never stacks on an old one.
    removeChildByTag(tagDICE_INFO, true);
    const CRgnInfo* rgn = gGlobal ? gGlobal->getRgnInfo() : nullptr;
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    if (!show || !rgn || !room || !rgn->GetMapRgnInfo(room->mapKind)) return;
    CCZqUILayerEx* preview = CCZqUILayerEx::simpleUI(kDiceInfoSprFile, "num_info2");
    if (!preview) return;
    addChild(preview, ZORDER_DICE_INFO, tagDICE_INFO);
    std::vector<int> walk;
    // With twice set, the walk is 24 steps long and each number takes every second entry: number 1
    // reads index 1 and number 12 reads index 23. Otherwise number 12 reads index 11.
    GetPlayerMovableBlockByDiceNum(&walk, false, square, twice ? 2 * kDicePreviewSquares : kDicePreviewSquares, reverse);
    for (int i = 1; i <= kDicePreviewSquares; ++i) {
        const size_t at = static_cast<size_t>(twice ? 2 * i - 1 : i - 1);
        // The walk can be shorter than asked for; numbers beyond its end are left out.
        if (at >= walk.size()) continue;
        const int s = walk[at];
        // The layers have no num_0: square 0 uses num_32, while square 5 uses num_5.
        const std::string layerName = "<layer>num_" + std::to_string(s == 0 ? 32 : s);
        CCZqLayer* layer = preview->getControlAsCCZqLayer(layerName.c_str());
        CCZqAnimationUILayerEx* number = CCZqAnimationUILayerEx::createGameUI(kDiceInfoSprFile, "dice_num");
        if (!layer || !number) return;
        const std::string control = "<scene>" + std::to_string(i);
        number->setUseControl(control.c_str(), nullptr);
        number->aniSetPlayLoop(true);
        number->playAnimation();
        layer->addChild(number, 0, ZORDER_DICE_INFO);
    }
}

// ---- the gear and the special squares ----

void CPlanetBoard::setGear(int z, int tag, const std::vector<std::string>& scenes, int state) {
    // Replaces whatever holds this tag with a chain of scenes played one after another. Only the
    // first part becomes a child here; each later part is linked to the one before it, and scenes
    // that fail to load are skipped.
    removeChildByTag(tag, true);
    CCZqSpriteACT* first = nullptr;
    CCZqSpriteACT* last = nullptr;
    for (size_t i = 0; i < scenes.size(); ++i) {
        CCZqSpriteACT* part = CCZqSpriteACT::spriteMultiSceneWithFile(kPlanetFile, scenes[i].c_str());
        if (!part) continue;
        // Every part carries the state, not just the first, so the closing idle scene of a launch
        // still belongs to the launch state.
        setNodeValue(part, state);
        // Only the last scene loops. The earlier ones play once and are volatile, which lets the
        // chain move on to its end.
        const bool looping = i + 1 == scenes.size();
        part->aniSetPlayLoop(looping);
        part->setVolatilize(!looping);
        if (!first) {
            first = part;
        } else {
            last->addNextSpr(part, nullptr, 0);
        }
        last = part;
    }
    // If no scene loaded, the tag stays empty and the state counts as 0.
    if (!first) return;
    first->playAnimation();
    addChild(first, z, tag);
}

// Only the front gear is read, so front and back must be changed together with the same state, as
// the callers here do.
int CPlanetBoard::GetBoardEffectState() const { return nodeValue(getChildByTag(kTagGearFront)); }

void CPlanetBoard::ChangeSpecialBoardEffectNormal() {
    // Leaves a gear that is already idle alone, so its loop does not start over.
    if (GetBoardEffectState() == kGearIdle) return;
    setGear(kZGearFront, kTagGearFront, {"boardgear_idle"}, kGearIdle);
    setGear(kZGearBack, kTagGearBack, {"boardgear_idle_back"}, kGearIdle);
}

// Removing both gears brings the state back to 0, which is what makes the turn update build the
// idle gear. Effects already on special squares are kept.
void CPlanetBoard::BoardSpecialEffectStateInit() {
    removeChildByTag(kTagGearFront, true);
    removeChildByTag(kTagGearBack, true);
    BoardSpecialEffectStateTurnUpdate();
}

void CPlanetBoard::BOARD_PLANET_OPENING_START(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_PLANET_OPENING_START, NoArgs{});
    BoardSpecialEffectStateOpening();
}

void CPlanetBoard::BoardSpecialEffectStateOpening() {
    if (GetBoardEffectState() == kGearOpening) return;
    // The idle scene at the end of this chain also counts as kGearOpening. The gear therefore
    // leaves that state only when another call replaces it, which is why an arrival can still
    // switch it to the plain idle gear.
    setGear(kZGearFront, kTagGearFront, {"boardgear_opening", "boardgear_idle"}, kGearOpening);
    setGear(kZGearBack, kTagGearBack, {"boardgear_opening_back", "boardgear_idle_back"}, kGearOpening);
    // This sprite is never added to the board; it serves only to read the timing tracks of the
    // opening.
    CCZqSpriteACT* script = CCZqSpriteACT::spriteWithFile(kPlanetFile);
    const float swing = script ? script->getScriptDelay("boardgear_opening", "<layer>time") : 0.0f;
    const float special = script ? script->getScriptDelay("boardgear_opening", "<layer>special_block") : 0.0f;
    // The fraction of a second is dropped: 2.7 seconds gives 2000 ms. At 0.8 seconds the delay is
    // 0, and the step runs immediately instead of being posted.
    BOARD_PLANET_OPENING_BLOCK_MOVE(wholeSecondsMs(swing), this);
    BOARD_PLANET_OPENING_BLOCK_EFFECT(wholeSecondsMs(special), this);
}

void CPlanetBoard::BOARD_PLANET_OPENING_BLOCK_MOVE(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_PLANET_OPENING_BLOCK_MOVE, NoArgs{});
    // The opening movement leaves out the special squares and the start square. The special ones
    // get their own effect in BOARD_PLANET_OPENING_BLOCK_EFFECT.
    for (int i = 0; i < boardSquares(); ++i)
        if (CPlanetBlock* block = planetSquare(i))
            if (!block->IsSpecialRgn() && block->getRgnType() != PosType_Start) block->OpeningEffect();
}

void CPlanetBoard::BOARD_PLANET_OPENING_BLOCK_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_PLANET_OPENING_BLOCK_EFFECT, NoArgs{});
    for (int i = 0; i < boardSquares(); ++i)
        if (CPlanetBlock* block = planetSquare(i))
            if (block->IsSpecialRgn()) ChangeSpecialBlockEffectState(i, kSpecialActivated);
}

// Fills in idle effects only where the state is 0, so it can be called repeatedly without cutting
// off a launch or an activation in progress.
void CPlanetBoard::BoardSpecialEffectStateTurnUpdate() {
    if (GetBoardEffectState() == 0) ChangeSpecialBoardEffectNormal();
    for (int i = 0; i < boardSquares(); ++i)
        if (CPlanetBlock* block = planetSquare(i))
            if (block->IsSpecialRgn() && GetSpecialBlockEffectState(i) == 0) ChangeSpecialBlockEffectState(i, kSpecialIdle);
}

void CPlanetBoard::BoardSpecialEffectStateArrivalSpecialBlock(int square) {
    // Ends a launch: the gear and the square return to idle before the arrival is shown with a
    // bounce and a light.
    ChangeSpecialBoardEffectNormal();
    ChangeSpecialBlockEffectState(square, kSpecialIdle);
    CPlanetBlock* block = planetSquare(square);
    if (!block) return;
    block->blockBounce();
    // The light is chosen by the side of the board, so side 2 plays "back_light_start2". It has no
    // tag and is volatile, as nothing here removes it later.
    const std::string scene = "back_light_start" + std::to_string(block->getSide());
    if (CCZqSpriteACT* light = CCZqSpriteACT::spriteMultiSceneWithFile(kPlanetFile, scene.c_str())) {
        light->setVolatilize(true);
        light->playAnimation();
        addChild(light, kZGearBack);
    }
}

// Starts the launch on the gear and returns the delays after which the squares should follow. If a
// launch is already showing, or the square is not a planet square, nothing is started and the
// default delays come back.
CPlanetBoard::LaunchDelays CPlanetBoard::BoardSpecialEffectStateLaunch(int square, bool wide) {
    LaunchDelays out;
    CPlanetBlock* block = planetSquare(square);
    if (GetBoardEffectState() == kGearLaunch || !block) return out;
    const std::string k = std::to_string(block->getSide());
    const std::string front = wide ? "boardgear_launch" + k : "boardgear_launch_below" + k;
    const std::string back = wide ? "boardgear_launch_back" : "boardgear_launch_below_back";
    removeChildByTag(kTagGearFront, true);
    removeChildByTag(kTagGearBack, true);
    CCZqSpriteACT* script = CCZqSpriteACT::spriteWithFile(kPlanetFile);
    if (script) {
        // The launch scene plays only after the work scene, so the work scene's length is added to
        // each delay. With 1.5 seconds of work and a track at 0.25 the delay is 1750 ms; unlike in
        // the opening, the fraction is kept.
        const float w = script->getMultiSceneLength("boardgear_work");
        auto delay = [&](const char* scene, const char* track) {
            return static_cast<int>(1000.0f * (w + script->getScriptDelay(scene, track)));
        };
        // Both pairs are worked out whichever launch plays, because one orbit change can send some
        // squares out and bring others back.
        out.effectBack = delay("boardgear_launch_below_back", "<layer>launch_below start");
        out.moveBack = delay("boardgear_launch_below_back", "<layer>launch_below blockstart");
        out.effectSub = delay("boardgear_launch_back", "<layer>launch_below start");
        out.moveSub = delay("boardgear_launch_back", "<layer>launch_below blockstart");
    }
    setGear(kZGearFront, kTagGearFront, {"boardgear_work", front, "boardgear_end", "boardgear_idle"}, kGearLaunch);
    setGear(kZGearBack, kTagGearBack, {"boardgear_work_back" + k, back, "boardgear_end_back", "boardgear_idle_back"},
            kGearLaunch);
    if (block->IsSpecialRgn()) ChangeSpecialBlockEffectState(square, kSpecialWorking);
    return out;
}

int CPlanetBoard::GetSpecialBlockEffectState(int square) const {
    CPlanetBlock* block = planetSquare(square);
    if (!block || !block->IsSpecialRgn()) return 0;
    // The effect is stored under the square's side, so there is room for one special effect per
    // side.
    return nodeValue(getChildByTag(kTagSpecialEffect + block->getSide()));
}

void CPlanetBoard::ChangeSpecialBlockEffectState(int square, int state) {
    CPlanetBlock* block = planetSquare(square);
    if (!CInGameData::getMapData() || square < 0 || square >= boardSquares() || !block || block->getSide() > 4) return;
    // Asking for the state already shown must not restart its animation.
    if (state == GetSpecialBlockEffectState(square)) return;
    const int side = block->getSide();
    // The old effect goes first, so a state that matches none of the three below leaves the square
    // without an effect.
    removeChildByTag(kTagSpecialEffect + side, true);
    // Scene names use a number worked out from the side: side 0 gives 4, side 1 gives 12 and side
    // 3 gives 28.
    const std::string n = std::to_string(8 * side + 4);
    std::vector<std::string> scenes;
    if (state == kSpecialIdle) scenes = {"idle_" + n};
    else if (state == kSpecialWorking) scenes = {"work_start_" + n, "idle_" + n};
    else if (state == kSpecialActivated) scenes = {"activated_" + n, "idle_" + n};
    else return;
    // The square's own z-order is used so that the effect is layered with its square and not with
    // the gear.
    setGear(block->getBaseZorder(), kTagSpecialEffect + side, scenes, state);
}

// ---- the disabled squares ----

void CPlanetBoard::GameNoticeDisableBlock(const std::vector<int>* squares, bool show) {
    CStateMachine* scene = stageScene();
    if (!scene || !CInGameData::getMapData()) return;
    // Hiding clears the mark on every square and ignores the list, so the caller need not remember
    // which squares were marked.
    if (!show) {
        for (int i = 0; i < boardSquares(); ++i)
            if (CPlanetBlock* block = planetSquare(i)) block->GameNoticeDisableBlockMark(false);
        return;
    }
    // While the other notice is open the popup is held back, but the squares below are still
    // marked.
    if (!scene->getChildWithZorderTag(kPopupZ, kTagNoticeOpen)) {
        cInGameNoticePopup* notice = cInGameNoticePopup::node();
        if (notice) {
            notice->setAutoCloseDelay(kNoticeSeconds);
            if (notice->initNoticePopUp("pt_pop_func_merong")) scene->addChildWithZorderTag(notice, kPopupZ, kTagDisableNotice);
        }
    }
    if (!squares) return;
    for (int square : *squares)
        if (CPlanetBlock* block = planetSquare(square)) block->GameNoticeDisableBlockMark(true);
}

// ---- holes, magnets and money ----

void CPlanetBoard::GetBlackHoleStartEffectSprInfo(int square, std::string& file, std::string& scene) {
    CObjectBoard::GetBlackHoleStartEffectSprInfo(square, file, scene);
    // The base class decides whether there is an effect at all. An empty file name means none and
    // is left empty; otherwise only the artwork is replaced.
    if (!planetSquare(square) || file.empty()) return;
    file = kLuckyFile;
    scene = "blackhole_6_a";
}

void CPlanetBoard::GetWhiteHoleStartEffectSprInfo(int square, std::string& file, std::string& scene) {
    CObjectBoard::GetWhiteHoleStartEffectSprInfo(square, file, scene);
    if (!planetSquare(square) || file.empty()) return;
    file = kLuckyFile;
    scene = "whitehole_6_a";
}

void CPlanetBoard::GetWhiteHoleBlockEffectSprInfo(int square, std::string& file, std::string& scene) {
    CObjectBoard::GetWhiteHoleBlockEffectSprInfo(square, file, scene);
    // Unlike the start effects, this one is set for any planet square, even if the base class
    // named no file.
    if (!planetSquare(square)) return;
    file = kLucky2File;
    scene = "whitehole_bg_p_" + std::to_string(quarterIndex(square));
}

void CPlanetBoard::GetBlackHoleEndEffect(int square, std::string& file, std::string& scene) {
    CObjectBoard::GetBlackHoleEndEffect(square, file, scene);
    if (!planetSquare(square)) return;
    file = kLuckyFile;
    scene = "blackhole_6_c";
}

void CPlanetBoard::GetWhiteHoleEndEffect(int square, std::string& file, std::string& scene) {
    CObjectBoard::GetWhiteHoleEndEffect(square, file, scene);
    if (!planetSquare(square)) return;
    file = kLuckyFile;
    scene = "whitehole_6_c";
}

// Places the hole at the square's hole anchor, one layer above the square, and keeps the tag the
// sprite already has so it can still be found by it. The white hole shares this code.
void CPlanetBoard::AddBlackHoleEffect(CCZqSpriteACT* sprite, int square) {
    CPlanetBlock* block = planetSquare(square);
    if (!block) return CObjectBoard::AddBlackHoleEffect(sprite, square);
    if (!sprite) return;
    sprite->setPosition(block->GetBlockObjectPosition(CPlanetBlock::kAnchorHole));
    sprite->setScale(kHoleScale);
    addChild(sprite, block->getBaseZorder() + 1, sprite->getTag());
    // Must follow addChild, since the order among the square's effects is settled once the sprite
    // is on the board.
    block->reOrderBlockEffect(sprite);
}

void CPlanetBoard::AddWhiteHoleEffect(CCZqSpriteACT* sprite, int square) { AddBlackHoleEffect(sprite, square); }

void CPlanetBoard::AddWhiteHoleBlockEffect(CCZqSpriteACT* sprite, int square) {
    CPlanetBlock* block = planetSquare(square);
    if (!block) return CObjectBoard::AddWhiteHoleBlockEffect(sprite, square);
    if (!sprite) return;
    // Both scales come from the quarter the square lies in, matching the scene picked by quarter
    // in GetWhiteHoleBlockEffectSprInfo.
    sprite->setScaleX(quarterSignX(square));
    sprite->setScaleY(quarterSignY(square));
    sprite->setPosition(block->GetBlockObjectPosition(CPlanetBlock::kAnchorMonopolyOnBoard));
    addChild(sprite, block->getBaseZorder() + 1, sprite->getTag());
    block->reOrderBlockEffect(sprite);
}

namespace {
// Plays the closing scene of a hole once. An empty file name or a scene that fails to load adds
// nothing; the sprite is volatile and untagged, so no caller has to track it.
void addHoleEnd(CPlanetBoard* board, CPlanetBlock* block, const std::string& file, const std::string& scene) {
    CCZqSpriteACT* end = file.empty() ? nullptr : CCZqSpriteACT::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
    if (!end) return;
    end->setScale(CPlanetBoard::kHoleScale);
    end->setPosition(block->GetBlockObjectPosition(CPlanetBlock::kAnchorHole));
    end->setVolatilize(true);
    end->playAnimation();
    board->addChild(end, block->getBaseZorder() + 1);
}
}  // namespace

void CPlanetBoard::AddBlackHoleEndEffect(int square) {
    CPlanetBlock* block = planetSquare(square);
    if (!block) return CObjectBoard::AddBlackHoleEndEffect(square);
    std::string file, scene;
    // The names come from the getter, so changing the artwork there is enough.
    GetBlackHoleEndEffect(square, file, scene);
    addHoleEnd(this, block, file, scene);
}

void CPlanetBoard::AddWhiteHoleEndEffect(int square) {
    CPlanetBlock* block = planetSquare(square);
    if (!block) return CObjectBoard::AddWhiteHoleEndEffect(square);
    std::string file, scene;
    GetWhiteHoleEndEffect(square, file, scene);
    addHoleEnd(this, block, file, scene);
}

CCZqSpriteACT* CPlanetBoard::GetMagnetBlockSpr(CObjectBlock* block, int skill) {
    auto* planetBlock = dynamic_cast<CPlanetBlock*>(block);
    if (!planetBlock) return CObjectBoard::GetMagnetBlockSpr(block, skill);
    // The scene depends on the square's index, while the horizontal scale below depends on its
    // side.
    const std::string scene = "magnet_bg_p" + std::to_string(halfIndex(planetBlock->getBlockIndex()));
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kLucky2File, scene.c_str());
    if (sprite) sprite->setScaleX(halfSign(planetBlock->getSide()));
    return sprite;
}

// For a planet square the position passed in is ignored and the square's own anchor is used; other
// blocks go to the base class.
engine::Vec2 CPlanetBoard::GetMagnetBlocPos(CObjectBlock* block, const engine::Vec2& at) {
    auto* planetBlock = dynamic_cast<CPlanetBlock*>(block);
    if (!planetBlock) return CObjectBoard::GetMagnetBlocPos(block, at);
    return planetBlock->GetBlockObjectPosition(CPlanetBlock::kAnchorMonopolyOnBoard);
}

void CPlanetBoard::GetNowMoneyOffsetPos(int corner, float& scale, engine::Vec2& offset) {
    // A corner without a row in the table falls back to the base class placement.
    const stNowMoneyOffset* row = cDataFileManager::sharedClass()->getNowMoneyOffset(corner);
    if (!row) return CObjectBoard::GetNowMoneyOffsetPos(corner, scale, offset);
    // The row starts with three 32-bit integers: the scale in percent, then the x and y offset.
    // Values of 80, 10 and -5 give a scale of 0.8 and an offset of (10, -5). Copying the bytes
    // avoids any demand on the alignment of the raw data.
    int32_t values[3] = {};
    std::memcpy(values, row->raw, sizeof values);
    scale = static_cast<float>(values[0]) / 100.0f;
    offset = engine::Vec2(static_cast<float>(values[1]), static_cast<float>(values[2]));
}
