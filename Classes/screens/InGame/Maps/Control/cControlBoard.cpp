/*
 * Makes the shared board into the control map's: it supplies the map's own HUD, player, square and
 * city popup types, drives the dolls and opens the control popups. A delayed call is typically
 * posted as a telegram with its arguments copied behind the header, and when it arrives the call
 * is repeated with delay 0, which does the work. The base board's decision popups go through
 * holdPopup, which keeps them back while serialized telegrams are scheduled. Doll work looks the
 * control centres up afresh on each call, so no list has to be kept in step with the squares.
 */
#include "engine/ActionInstant.h"
#include "screens/InGame/MapProcess/MapFactory.h"
#include "cControlBoard.h"

#include <new>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CControlCityInfoPopUp.h"
#include "CControlNoticeChoosePopUp.h"
#include "CControlPlayer.h"
#include "CControlShowSelectPlayerPopup.h"
#include "CControlUIHud.h"
#include "ControlBoardArgs.h"
#include "cControlBlock.h"
#include "cControlMap.h"
#include "engine/Event.h"

using namespace skillmsg;
using namespace controlboard;

namespace {

constexpr float kDollFadeSeconds = 0.3f;
constexpr uint8_t kDollDragOpacity = 64;
constexpr float kPanelFadeSeconds = 0.2f;

template <class Args>
Args argsOf(const defaulTel* tel) {
    // The record starts zeroed and is filled only when the telegram carries enough bytes for it. A
    // missing or short telegram therefore gives zeros, never leftover memory.
    Args args{};
    if (tel && tel->argSize() >= sizeof(Args)) tel->get(0, &args);
    return args;
}

// The control centres of the map, in square order.
std::vector<cControlBlock*> controlCenters() {
    // Built anew on each call and used only for the caller's loop, so no pointer to a square is
    // kept here after the squares change.
    std::vector<cControlBlock*> centres;
    for (int i = 0; i < squareCount(); ++i)
        if (cControlBlock* square = cControlBoard::getControlBlock(i))
            if (square->IsSpecialRgn()) centres.push_back(square);
    return centres;
}

}  // namespace

cControlBoard* cControlBoard::node() { return mapfactory::initialised(new (std::nothrow) cControlBoard()); }

CObjectBoard* cControlBoard::createBoard(int mapKind) {
    cControlBoard* board = node();
    if (!board) return nullptr;
    if (!board->initBoard(mapKind)) {
        engine::logError("cControlBoard: the board of map kind %d was not built", mapKind);
        return nullptr;  // autoreleased: the pool frees it
    }
    return board;
}

cControlBoard::~cControlBoard() = default;

// The cast gives null for a missing square as well as for one of another class, so callers need a
// single test.
cControlBlock* cControlBoard::getControlBlock(int index) { return dynamic_cast<cControlBlock*>(squareOf(index)); }

CUIHud* cControlBoard::createUIHudByMap() { return CControlUIHud::creatUIHud(); }
CObjectPlayer* cControlBoard::createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) {
    return CControlPlayer::createPlayer(item, colour, slot);
}
// getControlBlock relies on this factory: squares made here pass its cast to cControlBlock.
CObjectBlock* cControlBoard::createObjectBlock(int mapKind, int index) { return cControlBlock::createBlock(mapKind, index); }
CCityInfoPopUp* cControlBoard::createCityInfoPopUp() { return CControlCityInfoPopUp::node(); }

bool cControlBoard::initBoard(int mapKind) {
    if (!CObjectBoard::initBoard(mapKind)) return false;
    // The gates come after the base's init, because they hang on squares that must exist by then.
    // Squares that aren't control centres return from the call unchanged.
    for (int i = 0; i < squareCount(); ++i)
        if (cControlBlock* square = getControlBlock(i)) square->BLOCK_CONTROL_CONTROL_BLOCK_BUILD_BASE(0, this);
    // The glow is optional: if its scene can't be loaded, the board still counts as built. Its
    // z-order of -100 puts it behind children with a higher one.
    if (CCZqSpriteACT* glow = CCZqSpriteACT::spriteMultiSceneWithFile(CObjectBlock::kSprFile, "game_bg_effect")) {
        glow->setAnchorPoint(engine::Vec2(0, 0));
        glow->setPosition(engine::Vec2(0, 0));
        glow->aniSetPlayLoop(true);
        glow->playAnimation();
        addChild(glow, -100);
    }
    return true;
}

void cControlBoard::OnMessage(defaulTel* tel) {
    CObjectBoard::OnMessage(tel);
    if (!tel) return;
    CStateMachine* from = tel->sender;
    // Each case unpacks the same record type that the delayed call posts under that id. The
    // telegram carries plain bytes, so both sides have to be changed together.
    switch (tel->msgId) {
    case TEL_CONTROL_VISIBLE_DICE_BTN: return BOARD_CONTROL_VISIBLE_DICE_BTN(0, from, argsOf<ArgsSvr>(tel).svr);
    case TEL_CONTROL_POSSIOBLE_EFFECT: return BOARD_CONTROL_POSSIOBLE_EFFECT(0, from);
    case TEL_CONTROL_CREATE_SELECT_POPUP: {
        const ArgsKindSvr a = argsOf<ArgsKindSvr>(tel);
        return BOARD_CONTROL_CREATE_SELECT_POPUP(0, from, a.kind, a.svr);
    }
    case TEL_CONTROL_UPDATE_SELECT_POPUP: {
        const ArgsUpdateSelect a = argsOf<ArgsUpdateSelect>(tel);
        // The four numbers are passed as a pointer into this local record, so it must not be kept
        // after the call.
        return BOARD_CONTROL_UPDATE_SELECT_POPUP(0, from, a.kind, a.svrs, a.svr, a.value);
    }
    case TEL_CONTROL_CHANGE_DICE_THROW_DONE: return BOARD_CONTROL_CHANGE_DICE_THROW_DONE(0, from);
    case TEL_CONTROL_FORCE_MOVE_ARRIVAL_MARK: {
        const ArgsArrivalMark a = argsOf<ArgsArrivalMark>(tel);
        return BOARD_CONTROL_FORCE_MOVE_ARRIVAL_MARK(0, from, a.square, a.on, a.pnum);
    }
    case TEL_CONTROL_UPDATE_BUDOO_EFFECT: {
        const ArgsBudoo a = argsOf<ArgsBudoo>(tel);
        return BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, from, a.pnum, a.kind);
    }
    case TEL_CONTROL_BUILD_BLOCK_EFFECT_START: {
        const ArgsBuildStart a = argsOf<ArgsBuildStart>(tel);
        return BOARD_CONTROL_BUILD_BLOCK_EFFECT_START(0, from, a.square, a.isFail, a.gauge);
    }
    case TEL_CONTROL_VISIBLE_RAND_BUILD_BTN: return BOARD_CONTROL_VISIBLE_RAND_BUILD_BTN(0, from);
    case TEL_CONTROL_FORCE_MOVE_ARRIVAL_POSITION: {
        const ArgsArrivalPosition a = argsOf<ArgsArrivalPosition>(tel);
        return BOARD_CONTROL_FORCE_MOVE_ARRIVAL_POSITION(0, from, a.show != 0, a.base);
    }
    default: return;
    }
}

// ---- the dolls ----

void cControlBoard::BOARD_CONTROL_POSSIOBLE_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_CONTROL_POSSIOBLE_EFFECT, BoardArgsNone{});
    if (!cControlMap::getMapProcess() || !CInGameData::getMapData()) return;
    for (cControlBlock* centre : controlCenters()) centre->BLOCK_CREATE_CONTROL_BUDOO(0, this);
}

void cControlBoard::BOARD_CONTROL_UPDATE_BUDOO_EFFECT(int delayMs, CStateMachine* sender, int pnum, int kind) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_CONTROL_UPDATE_BUDOO_EFFECT, ArgsBudoo{pnum, kind});
    if (!cControlMap::getMapProcess()) return;
    CObjectPlayer* piece = pieceOf(pnum);
    // -1 stands for no piece and matches no square, so the poses bound to the piece's square then
    // change nothing.
    const int under = piece ? piece->getCurBlockNum() : -1;
    for (cControlBlock* centre : controlCenters()) {
        // The kind decides which centres react: down takes those that aren't idle, idle and change
        // take all of them, and the other poses take only the centre under the piece. With a piece
        // on a centre at, say, square 8, ready changes that doll alone and records pose 2; a later
        // down finds it because 2 is not 0.
        const bool touched = kind == cControlBlock::kPoseDown ? centre->getBudooState() != 0
                             : kind == cControlBlock::kPoseIdle || kind == cControlBlock::kPoseChange
                                 ? true
                                 : centre->getBlockIndex() == under;
        if (touched) centre->BLOCK_UPDATE_CONTROL_BUDOO(0, nullptr, kind);
    }
}

void cControlBoard::dollsFade(uint8_t opacity, bool stopFirst) {
    for (cControlBlock* centre : controlCenters()) {
        engine::Node* doll = getChildByTag(centre->dollTag());
        if (!doll) continue;
        // Ends a drag fade that is still running, which would otherwise work against the fade back
        // to full opacity. A move of the doll in progress ends with it.
        if (stopFirst) doll->stopAllActions();
        doll->runAction(engine::FadeTo::create(kDollFadeSeconds, opacity));
    }
}

void cControlBoard::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // The base handles the touch last, so this test sees the camera flag as it stood before the
    // present move. Once the camera counts as moved, no further fades are started.
    if (touch && isTouchDown() && !isCameraMoved()) {
        // The touch points are world points already; the drag is measured from the touch start.
        if ((touch->getLocation() - touch->getStartLocation()).length() > kDragThreshold)
            dollsFade(kDollDragOpacity, false);
    }
    CObjectBoard::onTouchMoved(touch, event);
}

void cControlBoard::ResetMoveCamera() {
    // The flag is read before the base's reset, so it still tells whether the camera was moved.
    // Without a camera move the dolls are left alone.
    if (isCameraMoved()) dollsFade(255, true);
    CObjectBoard::ResetMoveCamera();
}

// ---- the gauge and the dice buttons' hiding ----

void cControlBoard::playingDiceGauge() {
    cControlMap* map = cControlMap::getMapProcess();
    // In the other dice button modes, or without a map process, the gauge starts no build button
    // effect.
    if (map && map->getDiceButtonMode() == cControlMap::kDiceModeRandBuild) showEffectRandBuildBtnPress(true);
}

void cControlBoard::BOARD_INVISIBLE_DICE_BTN(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return post(delayMs, sender, BOARD_TEL_INVISIBLE_DICE_BTN, BoardArgsNone{});
    CObjectBoard::BOARD_INVISIBLE_DICE_BTN(0, sender);
    // callChangeDiceNormalGage follows 0.2 seconds after the base's work. It runs as an action of
    // the board, so it is dropped if the board's actions are stopped or the board goes away first.
    runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(0.2f), engine::CallFuncN::create(this, &cControlBoard::callChangeDiceNormalGage)));
}

// ---- decision popups held behind the serialized telegrams ----

template <class Args>
bool cControlBoard::holdPopup(int delayMs, CStateMachine* sender, int id, const Args& args) {
    // The result tells the caller whether to stop: true when the popup was posted, held or given
    // up, false when it should open now. A positive delay is simply posted, and the test for
    // scheduled telegrams is made when the call comes back with delay 0.
    if (delayMs >= 1) {
        post(delayMs, sender, id, args);
        return true;
    }
    CMessenger* messenger = CMessenger::sharedClass();
    if (!messenger->isExistScheduledSerializable()) return false;
    // The telegram is built by hand because it goes out through sendSelectableMessage and not
    // through post. It carries the same id and record as a delayed call, so both forms can be read
    // back in the same way.
    defaulTel* tel = defaulTel::alloc(sizeof(Args));
    if (!tel) {
        engine::logError("cControlBoard: no memory for held popup %d", id);
        // Answering true keeps the popup from opening ahead of the scheduled telegrams; it is not
        // shown at all then, and the log line is the only trace of it.
        return true;
    }
    tel->put(0, args);
    CMessenger::setCommTel(tel, 0, sender, this, id);
    messenger->sendSelectableMessage(tel);
    return true;
}

void cControlBoard::BOARD_POP_STRUCT_ASK(int delayMs, CStateMachine* sender, int a, int b, int c, int d) {
    // With a delay of 500 the popup is posted first; if serialized telegrams are scheduled when it
    // returns with 0, it is held, and the base opens it only on a call that finds none. The
    // overrides below work the same way. The braces fill a record by position, so its fields have
    // to keep the order of the arguments.
    if (holdPopup(delayMs, sender, BOARD_TEL_POP_STRUCT_ASK, BoardArgs_POP_STRUCT_ASK{a, b, c, d})) return;
    CObjectBoard::BOARD_POP_STRUCT_ASK(0, sender, a, b, c, d);
}

void cControlBoard::BOARD_POP_TAKE_OVER(int delayMs, CStateMachine* sender, long long a, long long b, long long c,
                                        int d, int e, int f, long long g) {
    if (holdPopup(delayMs, sender, BOARD_TEL_POP_TAKE_OVER, BoardArgs_POP_TAKE_OVER{a, b, c, d, e, f, g})) return;
    CObjectBoard::BOARD_POP_TAKE_OVER(0, sender, a, b, c, d, e, f, g);
}

void cControlBoard::BOARD_POP_ATTACK_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c, int d) {
    if (holdPopup(delayMs, sender, BOARD_TEL_POP_ATTACK_DEFENCE, BoardArgs_POP_ATTACK_DEFENCE{a, b, c, d})) return;
    CObjectBoard::BOARD_POP_ATTACK_DEFENCE(0, sender, a, b, c, d);
}

void cControlBoard::BOARD_POP_TOLL_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c, long long d) {
    if (holdPopup(delayMs, sender, BOARD_TEL_POP_TOLL_DEFENCE, BoardArgs_POP_TOLL_DEFENCE{a, b, c, d})) return;
    CObjectBoard::BOARD_POP_TOLL_DEFENCE(0, sender, a, b, c, d);
}

void cControlBoard::BOARD_POP_SELECT_FREEBUILD_NOTICE(int delayMs, CStateMachine* sender) {
    if (holdPopup(delayMs, sender, BOARD_TEL_POP_SELECT_FREEBUILD_NOTICE, BoardArgsNone{})) return;
    CObjectBoard::BOARD_POP_SELECT_FREEBUILD_NOTICE(0, sender);
}

void cControlBoard::BOARD_POP_BANKRUPTCY(int delayMs, CStateMachine* sender, int a, long long b, int c) {
    if (holdPopup(delayMs, sender, BOARD_TEL_POP_BANKRUPTCY, BoardArgs_POP_BANKRUPTCY{a, b, c})) return;
    CObjectBoard::BOARD_POP_BANKRUPTCY(0, sender, a, b, c);
}

void cControlBoard::BOARD_POP_BANKLOANS(int delayMs, CStateMachine* sender, int a, long long b, int c) {
    if (holdPopup(delayMs, sender, BOARD_TEL_POP_BANKLOANS, BoardArgs_POP_BANKLOANS{a, b, c})) return;
    CObjectBoard::BOARD_POP_BANKLOANS(0, sender, a, b, c);
}

void cControlBoard::BOARD_POP_ISLAND_CHARGE_CHOOSE(int delayMs, CStateMachine* sender) {
    if (holdPopup(delayMs, sender, BOARD_TEL_POP_ISLAND_CHARGE_CHOOSE, BoardArgsNone{})) return;
    CObjectBoard::BOARD_POP_ISLAND_CHARGE_CHOOSE(0, sender);
}

void cControlBoard::BOARD_POP_CHANCECARD_NOTICE(int delayMs, CStateMachine* sender, const char* key) {
    // The text itself goes into the record, because a held or delayed telegram can outlive the
    // caller's string. The immediate path below still passes the original pointer.
    BoardArgs_POP_CHANCECARD_NOTICE args{};
    copyText(args.key, key);
    if (holdPopup(delayMs, sender, BOARD_TEL_POP_CHANCECARD_NOTICE, args)) return;
    CObjectBoard::BOARD_POP_CHANCECARD_NOTICE(0, sender, key);
}

void cControlBoard::BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(int delayMs, CStateMachine* sender, int a, int b) {
    if (holdPopup(delayMs, sender, BOARD_TEL_POP_CHANCECARD_NOTICE_BLOCK_SELECT,
                  BoardArgs_POP_CHANCECARD_NOTICE_BLOCK_SELECT{a, b}))
        return;
    CObjectBoard::BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(0, sender, a, b);
}

void cControlBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(int delayMs, CStateMachine* sender, int a) {
    if (holdPopup(delayMs, sender, BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER,
                  BoardArgs_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER{a}))
        return;
    CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(0, sender, a);
}

void cControlBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(int delayMs, CStateMachine* sender, int a) {
    if (holdPopup(delayMs, sender, BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE,
                  BoardArgs_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE{a}))
        return;
    CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, sender, a);
}

void cControlBoard::BOARD_POP_SELECT_OLYMPIC_NOTICE(int delayMs, CStateMachine* sender, int a) {
    if (holdPopup(delayMs, sender, BOARD_TEL_POP_SELECT_OLYMPIC_NOTICE, BoardArgs_POP_SELECT_OLYMPIC_NOTICE{a})) return;
    CObjectBoard::BOARD_POP_SELECT_OLYMPIC_NOTICE(0, sender, a);
}

void cControlBoard::BOARD_POP_MUST_SELL_FOR_TOLL(int delayMs, CStateMachine* sender, int a, long long b, int c) {
    if (holdPopup(delayMs, sender, BOARD_TEL_POP_MUST_SELL_FOR_TOLL, BoardArgs_POP_MUST_SELL_FOR_TOLL{a, b, c})) return;
    CObjectBoard::BOARD_POP_MUST_SELL_FOR_TOLL(0, sender, a, b, c);
}

void cControlBoard::BOARD_POP_CHANCECARD_OPEN(int delayMs, CStateMachine* sender, int a, int b, bool c) {
    // The flag travels as one byte of 0 or 1; the cast is needed because brace initialization
    // refuses to narrow an int.
    if (holdPopup(delayMs, sender, BOARD_TEL_POP_CHANCECARD_OPEN,
                  BoardArgs_POP_CHANCECARD_OPEN{a, b, static_cast<uint8_t>(c ? 1 : 0)}))
        return;
    CObjectBoard::BOARD_POP_CHANCECARD_OPEN(0, sender, a, b, c);
}

void cControlBoard::BOARD_SELECT_TOUR_NOTICE(int delayMs, CStateMachine* sender) {
    // This one doesn't go through holdPopup: the delay is handed to the base unchanged, with a
    // fixed 0 as the last argument.
    CObjectBoard::BOARD_SELECT_TOUR_NOTICE(delayMs, sender, 0);
}

// ---- the control popups ----

void cControlBoard::openPopupBacking() {
    // The panel is only faded to opacity 0 and stays in the scene, so it can be faded in again
    // later.
    if (m_gameInfoPanel) m_gameInfoPanel->runAction(engine::FadeTo::create(kPanelFadeSeconds, 0));
    BOARD_DEFAULT_FOCUS(0, this);
    // Each control popup opens its own backing under the same tag, so the old backdrop goes first;
    // otherwise the looping sprites would pile up.
    removeChildByTag(tagCENTER_BACKDROP);
    if (CCZqSpriteACT* back = CCZqSpriteACT::spriteMultiSceneWithFile(kCenterBackFile, kCenterBackScene)) {
        back->aniSetPlayLoop(true);
        back->playAnimation();
        addChild(back, tagCENTER_BACKDROP, tagCENTER_BACKDROP);
    }
}

void cControlBoard::BOARD_CONTROL_CREATE_SELECT_POPUP(int delayMs, CStateMachine* sender, int kind, int svrPNum) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_CONTROL_CREATE_SELECT_POPUP, ArgsKindSvr{kind, svrPNum});
    CStateMachine* scene = stageScene();
    // The popup belongs to the stage scene and not to the board, so without a scene nothing is
    // opened, the backing included.
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    // The kind serves as the popup's tag within the layer, so opening it again replaces a popup of
    // the same kind and leaves one of the other kind to its own removal.
    scene->removeChildWithZorderTag(LAYER_SELECT, kind);
    CControlShowSelectPlayerPopup* popup = CControlShowSelectPlayerPopup::node();
    if (popup && popup->initControlShowSelectPlayerPopup(kind, svrPNum)) scene->addChildWithZorderTag(popup, LAYER_SELECT, kind);
    openPopupBacking();
}

void cControlBoard::BOARD_CONTROL_NOTICE_POPUP(int, CStateMachine*, int kind) {
    // The delay is not used here, so the notice opens at once. It is a child of the board; the
    // scene is needed only to clear the transient layer, and a missing scene doesn't stop the
    // notice.
    if (CStateMachine* scene = stageScene()) scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    removeChildWithZorderTag(LAYER_DECISION, kind);
    CControlNoticeChoosePopUp* popup = CControlNoticeChoosePopUp::node();
    if (popup && popup->initControlNoticeChoosePopUp(kind)) addChildWithZorderTag(popup, LAYER_DECISION, kind);
    openPopupBacking();
}

void cControlBoard::BOARD_CONTROL_UPDATE_SELECT_POPUP(int delayMs, CStateMachine* sender, int kind, const int* svrPNums,
                                                      int svrPNum, float value) {
    if (delayMs >= 1) {
        // The picks start at -1, which means none, since a 0 would be a player number; with a null
        // array all four stay that way. The values are copied because the caller's array may be
        // gone when the telegram arrives.
        ArgsUpdateSelect args{kind, {-1, -1, -1, -1}, svrPNum, value};
        for (int i = 0; i < 4 && svrPNums; ++i) args.svrs[i] = svrPNums[i];
        return post(delayMs, sender, TEL_CONTROL_UPDATE_SELECT_POPUP, args);
    }
    CStateMachine* scene = stageScene();
    // The lookup uses the fixed watcher tag, whatever kind is handed on to updatePopup. Where no
    // such popup is open, or no picks are given, the update does nothing.
    auto* popup = scene ? dynamic_cast<CControlShowSelectPlayerPopup*>(scene->getChildWithZorderTag(LAYER_SELECT, kSelectWatcher))
                        : nullptr;
    if (popup && svrPNums) popup->updatePopup(kind, svrPNums);
}
