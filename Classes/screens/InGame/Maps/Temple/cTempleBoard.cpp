/*
 * Runs the board side of the temple map: it marks squares for the land-up and build-up choices,
 * and shows the rule-change effects, notices, pointing hand, arrival mark and hole effects. Most
 * BOARD_ methods post themselves as a telegram when given a delay of 1 ms or more, and OnMessage
 * later calls the same method with delay 0, which does the work. The arrival mark leaves its delay
 * to the base class. A square is raised in two steps: BOARD_SELECT_LAND_UP_EFFECT starts the hand,
 * and the hand's script event reaches handOnEvent, which tells the cTempleBlock to rise.
 */
#include "cTempleBoard.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CTemplePlayer.h"
#include "CTemplePopups.h"
#include "CTempleUIHud.h"
#include "TempleRecords.h"
#include "TempleSupport.h"
#include "cTempleBlock.h"
#include "cTempleMap.h"
#include "screens/InGame/Popup/CUIPopUp.h"
#include "ui/CCZqSprite.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace skillmsg;
using namespace temple;
using namespace templeart;

namespace {

constexpr float kPanelFadeSeconds = 0.2f;
constexpr float kArrivalFadeSeconds = 0.1f;

// These structs are the telegram payloads. A sender fills them by position in braces and OnMessage
// reads them back into the same type, so field order must agree with the braces:
// GargoyleArgs{slot, square} would swap its values if the two fields changed places.
struct SquareArgs {
    int32_t square;
};
struct GargoyleArgs {
    int32_t slot, square;
};
struct KindArgs {
    int32_t kind;
};
struct HermesArgs {
    int32_t serverPnum, card, square, attackerCard;
};
struct PossibleArgs {
    int32_t kind;
    uint8_t withOut;
};

// Integer division numbers the sides from 0: with 8 squares per side, square 7 is on side 0 and
// square 17 on side 2. The test on perSide avoids dividing by zero when no side length is known.
int sideOf(int square) {
    const int perSide = blocksPerSide();
    return perSide > 0 ? square / perSide : 0;
}

}  // namespace

cTempleBoard::~cTempleBoard() = default;

cTempleBoard* cTempleBoard::node() { return mapfactory::initialised(new (std::nothrow) cTempleBoard()); }

// Returns null both when the board cannot be created and when initBoard fails, so the caller has
// to check the result.
CObjectBoard* cTempleBoard::createBoard(int mapKind) {
    cTempleBoard* board = node();
    if (!board) return nullptr;
    if (!board->initBoard(mapKind)) {
        engine::logError("cTempleBoard: the board of map kind %d was not built", mapKind);
        return nullptr;  // autoreleased: the pool frees it
    }
    return board;
}

// These four factories return the temple's own types through base pointers. Code here that needs
// temple behaviour gets it back with dynamic_cast and skips whatever fails the cast.
CUIHud* cTempleBoard::createUIHudByMap() { return CTempleUIHud::creatUIHud(); }
CObjectPlayer* cTempleBoard::createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) {
    return CTemplePlayer::createPlayer(item, colour, slot);
}
CObjectBlock* cTempleBoard::createObjectBlock(int mapKind, int index) { return cTempleBlock::createBlock(mapKind, index); }
CCityInfoPopUp* cTempleBoard::createCityInfoPopUp() { return CTempleCityInfoPopUp::node(); }

// ---- telegrams ----

void cTempleBoard::OnMessage(defaulTel* tel) {
    // The base class sees the telegram first, then the temple's own ids are matched. A payload
    // that cannot be read drops the telegram without running its effect. The handlers pass delay
    // 0; passing a positive delay would post the telegram again instead of running it.
    if (!tel) return;
    CObjectBoard::OnMessage(tel);
    CStateMachine* from = tel->sender;
    switch (tel->msgId) {
    case TEL_BOARD_SELECT_LAND_UP_EFFECT: {
        SquareArgs a{};
        if (tel->get(0, &a)) BOARD_SELECT_LAND_UP_EFFECT(0, from, a.square);
        return;
    }
    case TEL_BOARD_GARGOYLE_EFFECT: {
        GargoyleArgs a{};
        if (tel->get(0, &a)) BOARD_SELECT_RGN_GARGOYLE_EFFECT(0, from, a.slot, a.square, nullptr);
        return;
    }
    case TEL_BOARD_POSSIBLE_UI_EFFECT: {
        KindArgs a{};
        if (tel->get(0, &a)) BOARD_LAND_UP_POSSIOBLE_UI_EFFECT(0, from, a.kind);
        return;
    }
    case TEL_BOARD_NOTICE_POPUP: {
        KindArgs a{};
        if (tel->get(0, &a)) BOARD_TEMPLE_NOTICE_POPUP(0, from, a.kind);
        return;
    }
    case TEL_BOARD_LAND_PASS_USE_CARD: {
        HermesArgs a{};
        if (tel->get(0, &a)) BOARD_POP_LAND_PASS_USE_CARD(0, from, a.serverPnum, a.card, a.square, a.attackerCard);
        return;
    }
    case TEL_BOARD_SHAKE: {
        KindArgs a{};
        if (tel->get(0, &a)) BOARD_LAND_UP_SHAKE(0, from, a.kind);
        return;
    }
    case TEL_BOARD_POSSIBLE_EFFECT: {
        PossibleArgs a{};
        if (!tel->get(0, &a)) return;
        // When it falls due the effect runs with an out-value of its own.
        int delay = 0;
        BOARD_LAND_UP_POSSIOBLE_EFFECT(0, from, a.kind, &delay);
        return;
    }
    default: return;
    }
}

// ---- the square choices ----

template <class Visit>
void cTempleBoard::walkRange(int from, int forward, int backward, Visit visit) {
    // Visits the squares ahead of the start, then those behind it, wrapping at both ends. With 32
    // squares, from 30, forward 3 and backward 2, the order is 31, 0, 1, then 29, 28. A range
    // below 1 still visits one square in that direction. Long ranges can reach the same square
    // twice or come back to the start, so the visitor must tolerate repeats.
    const int count = squareCount();
    if (count <= 0) return;
    int at = from;
    for (int i = 0; i < (forward > 1 ? forward : 1); ++i) {
        at = at + 1 >= count ? 0 : at + 1;
        visit(at);
    }
    at = from;
    for (int i = 0; i < (backward > 1 ? backward : 1); ++i) {
        at = at - 1 < 0 ? count - 1 : at - 1;
        visit(at);
    }
}

// Does nothing when the player in control has no position (-1). The whole board is dimmed before
// the offers are made, since dimming afterwards would wipe them out. The player's own square is
// offered as well, which walkRange does not do by itself.
void cTempleBoard::LandUp(int forward, int backward) {
    const int from = getMyControlPlayerPositionByNowTurn();
    if (from == -1) return;
    allSquaresTo(kStateDimmed);
    auto offer = [](int square) {
        if (CObjectBlock* block = squareOf(square)) block->changeState(kStateLandUpChoice);
    };
    offer(from);
    walkRange(from, forward, backward, offer);
}

// Unlike LandUp, this leaves out the square the player stands on. The check inside the visitor is
// needed because a long walk wraps: 32 steps on a 32-square board end on the start again.
void cTempleBoard::BuildUp(int forward, int backward, int remoteBuildWay) {
    const int from = getMyControlPlayerPositionByNowTurn();
    if (from == -1) return;
    allSquaresTo(kStateDimmed);
    walkRange(from, forward, backward, [&](int square) {
        if (square != from) BuildAvailableStateChange(square, remoteBuildWay);
    });
}

void cTempleBoard::BuildAvailableStateChange(int square, int remoteBuildWay) {
    CObjectBlock* block = squareOf(square);
    if (!block) return;
    const stSTRUCT_INFO& info = block->getStructInfo();
    const int owner = info.OwnerServPNum;
    const bool owned = info.bOwnerFlag != 0;
    // The enemy check runs only for an owned square, so the owner number of an unowned one is not
    // looked up. Friendly covers any owner who is not an enemy of the player in control, not just
    // that player.
    const bool friendly = owned && !helper()->checkEnemyBySvrPnum(helper()->GetMyControlPlayerServerPnumByNowTurn(), owner);
    const bool landmark = CObjectBlock::IsStructBuild(info, 4);
    const int type = block->getRgnType();
    // In this mode an unowned square is refused: it must be friendly, not of type 1 or 2, and not
    // a landmark. The early return also means the type list further down does not apply here.
    if (remoteBuildWay == 1) {
        if (friendly && type != 1 && type != 2 && !landmark) block->changeState(kStateBuildUpChoice);
        else block->BLOCK_DONT_TOUCH_ME(0, this);
        return;
    }
    // In the other modes an unowned square qualifies too, as does a friendly one without a
    // landmark. An enemy's square or a finished landmark does not.
    if (!owned || (friendly && !landmark)) block->changeState(kStateBuildUpChoice);
    else block->BLOCK_DONT_TOUCH_ME(0, this);
    // This pass comes after the ownership choice so that the square's type has the last word: an
    // unowned square of type 3 is first offered by the line above and then gets
    // BLOCK_DONT_TOUCH_ME.
    static const int kNeverBuilt[] = {1, 2, 3, 4, 5, 6, 7, 20, 9};
    for (int never : kNeverBuilt)
        if (type == never) block->BLOCK_DONT_TOUCH_ME(0, this);
}

// ---- the rule change ----

void cTempleBoard::BOARD_LAND_UP_POSSIOBLE_EFFECT(int delayMs, CStateMachine* sender, int kind, int* delayOut) {
    // The wait is worked out before any posting, so a caller that asks for a delayed effect learns
    // it at once. A delay of 500 ms with a script StartDelay of 1.5 s gives 2000. The sprite is
    // made only to read that value and is not added to the board. For another kind, or if the art
    // is missing, the caller's value is left as it was.
    if (delayOut) {
        CCZqSpriteACT* first = kind == ETCRT_LAND_UP_POSSIBLE ? sprite(kStatueFile, "start_01")
                               : kind == ETCRT_START_CHANGE   ? sprite(kGodFile, "start_eff")
                                                              : nullptr;
        if (first) *delayOut = delayMs + static_cast<int>(first->getScriptDelay(first->aniGetDrawingNo(), "StartDelay") * 1000.0f);
    }
    if (delayMs >= 1) return post(delayMs, sender, TEL_BOARD_POSSIBLE_EFFECT, PossibleArgs{kind, uint8_t(delayOut ? 1 : 0)});
    // Which squares react depends on both the kind and the square type: temple squares for
    // ETCRT_LAND_UP_POSSIBLE, start squares for ETCRT_START_CHANGE.
    for (int i = 0; i < squareCount(); ++i) {
        auto* block = dynamic_cast<cTempleBlock*>(squareOf(i));
        if (!block) continue;
        const int type = block->getRgnType();
        if (type == PosType_Temple && kind == ETCRT_LAND_UP_POSSIBLE) block->BLOCK_CREATE_TEMPLE_GARGOYLE(0, this, delayOut);
        if (type == PosType_Start && kind == ETCRT_START_CHANGE) block->BLOCK_START_RULE_EFFECT(0, this, delayOut);
    }
    // Set when the effect runs, not when it is posted, so during the delay the flag keeps its
    // earlier value.
    m_bLandUpPossible = true;
}

void cTempleBoard::BOARD_LAND_UP_SHAKE(int delayMs, CStateMachine* sender, int amplitude) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_BOARD_SHAKE, KindArgs{amplitude});
    // The offsets are added to the rest position, not to the previous step, so they do not
    // accumulate and the board ends exactly at rest.
    const ShakeOffsets o = drawShakeOffsets(amplitude);
    const engine::Vec2 rest = getRestPosition();
    auto move = [](float seconds, const engine::Vec2& to) -> engine::FiniteTimeAction* {
        return engine::EaseExponentialOut::create(engine::MoveTo::create(seconds, to));
    };
    static const float kSteps[4] = {0.03f, 0.04f, 0.04f, 0.03f};
    // Stops everything the board is running, including an earlier shake or zoom. Since that can
    // leave the board between positions, the new sequence first restores the rest zoom and moves
    // back to rest. The moves take 0.01 + 0.03 + 0.04 + 0.04 + 0.03 + 0.01 = 0.16 seconds.
    stopAllActions();
    std::vector<engine::FiniteTimeAction*> moves{engine::ScaleTo::create(0.0f, getRestZoom()), move(0.01f, rest)};
    for (int i = 0; i < 4; ++i)
        moves.push_back(move(kSteps[i], rest + engine::Vec2(static_cast<float>(o.x[i]), static_cast<float>(o.y[i]))));
    moves.push_back(move(0.01f, rest));
    runAction(engine::Sequence::create(moves));
}

void cTempleBoard::BOARD_LAND_UP_POSSIOBLE_UI_EFFECT(int delayMs, CStateMachine* sender, int kind) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_BOARD_POSSIBLE_UI_EFFECT, KindArgs{kind});
    if (kind != ETCRT_LAND_UP_POSSIBLE && kind != ETCRT_START_CHANGE) return;
    CStateMachine* scene = sceneNode();
    // The popup hangs on the scene rather than the board, so the board's shake and zoom do not
    // move it.
    IngameNoticeAutoClosePopup* popup = scene ? IngameNoticeAutoClosePopup::node() : nullptr;
    if (popup && popup->initPopup(kind == ETCRT_LAND_UP_POSSIBLE ? "buff_message" : "start_buff_message"))
        scene->addChildWithZorderTag(popup, kLayerTurnPopup, 0);
}

// ---- notices and popups ----

void cTempleBoard::BOARD_TEMPLE_NOTICE_POPUP(int delayMs, CStateMachine* sender, int kind) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_BOARD_NOTICE_POPUP, KindArgs{kind});
    if (CStateMachine* scene = sceneNode()) scene->removeChildByFrontBitTag(kLayerEmoticon);
    // The kind doubles as the tag, so a repeated notice replaces the one of its own kind, while a
    // notice of another kind is not removed by this call.
    removeChildWithZorderTag(kLayerTurnPopup, kind);
    CTempleNoticeChoosePopUp* popup = CTempleNoticeChoosePopUp::node();
    if (popup && popup->initTempleNoticeChoosePopUp(kind)) addChildWithZorderTag(popup, kLayerTurnPopup, kind);
    if (CCZqPopupX* panel = getGameInfoPanel()) panel->runAction(engine::FadeTo::create(kPanelFadeSeconds, 0));
    BOARD_DEFAULT_FOCUS(0, this);
    // The old backdrop is removed first so that repeated notices do not stack several under the
    // same tag.
    removeChildByTag(kTagCenterBack, true);
    if (CCZqSpriteACT* back = sprite(kNoticeFile, "centerPopupBack")) {
        back->playAnimation();
        addChild(back, kTagCenterBack, kTagCenterBack);
    }
}

void cTempleBoard::BOARD_POP_LAND_PASS_USE_CARD(int delayMs, CStateMachine* sender, int serverPnum, int card, int square,
                                                int attackerCard) {
    if (delayMs >= 1)
        return post(delayMs, sender, TEL_BOARD_LAND_PASS_USE_CARD, HermesArgs{serverPnum, card, square, attackerCard});
    CStateMachine* scene = sceneNode();
    if (!scene) return;
    CTempleHermesUsePopUp* popup = CTempleHermesUsePopUp::node();
    if (popup && popup->initTempleHermesUsePopUp(serverPnum, card)) scene->addChildWithZorderTag(popup, kLayerTurnPopup, kTagHermesPopup);
}

// ---- the pointing hand and the gargoyle effect ----

void cTempleBoard::BOARD_SELECT_LAND_UP_EFFECT(int delayMs, CStateMachine* sender, int square) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_BOARD_SELECT_LAND_UP_EFFECT, SquareArgs{square});
    CObjectBlock* block = squareOf(square);
    if (!block) return;
    CCZqSpriteACT* hand = sprite(kFingerFile, named("hand_%d", sideOf(square) + 1));
    if (!hand) hand = sprite(kFingerFile, "hand");
    if (!hand) {
        // Without the hand's art the square rises at once, so the acknowledgement still goes out.
        XQUERYMSCENE_SCRIPT landUp;
        std::strncpy(landUp.szName, "LandUp", sizeof landUp.szName - 1);
        m_handSquare = square;
        return handOnEvent(nullptr, &landUp);
    }
    // The square number itself is stored in the pointer-sized user data, so nothing is allocated
    // or freed; handOnEvent converts it back. It must be set, along with the script target, before
    // the animation starts and can fire events.
    hand->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(square)));
    hand->scriptTarget(this, &cTempleBoard::handOnEvent);
    hand->setPosition(block->getBlockCenterByBoard());
    hand->playAnimationVisible(true, false);
    addChild(hand, kEffectZ);
}

// The hand raises the square it points at while that square is raised, else the first raised
// square, so that a second raised square on the board never takes its place.
void cTempleBoard::handOnEvent(engine::Node* hand, void* info) {
    const auto* script = static_cast<const XQUERYMSCENE_SCRIPT*>(info);
    if (!script) return;
    if (std::strcmp(script->szName, "LandUp") == 0) {
        // A null hand means the call came from the path without art, which left the square in
        // m_handSquare.
        const int square = hand ? static_cast<int>(reinterpret_cast<intptr_t>(hand->getUserData())) : m_handSquare;
        auto* pointed = dynamic_cast<cTempleBlock*>(squareOf(square));
        // The square's raised flag has to be set before the hand's event arrives, because this
        // only looks for a square already marked as raised and does not mark one.
        cTempleBlock* raised = pointed && pointed->getLandUp() ? pointed : cTempleMap::GetMapLandUpBlock();
        auto* mine = dynamic_cast<CTemplePlayer*>(pieceOf(0));
        if (!raised || !mine) return;
        raised->BLOCK_LAND_UP_EFFECT(0, this);
        raised->BLOCK_LAND_UP(0, this, true);
        // The order of the piece in slot 0 is renewed after the rise has been started on the
        // square, not before.
        mine->setPlayerReZoder();
    } else if (std::strcmp(script->szName, "LandEnd") == 0) {
        // Only the hand's own script gives this event; the path without art sends just LandUp, so
        // it does not reset the focus.
        BOARD_DEFAULT_FOCUS(0, this);
    }
}

void cTempleBoard::BOARD_SELECT_RGN_GARGOYLE_EFFECT(int delayMs, CStateMachine* sender, int slot, int square,
                                                    int* lengthMs) {
    // The length is written only when the effect is created during this very call. A delayed call
    // posts no pointer, so the caller's value stays untouched and must not be read as a length.
    if (delayMs >= 1) return post(delayMs, sender, TEL_BOARD_GARGOYLE_EFFECT, GargoyleArgs{slot, square});
    CObjectPlayer* piece = pieceOf(slot);
    // The side is taken from where the piece stands when the effect runs, so a delayed effect
    // follows a piece that has moved on. A piece on a start square gets no effect.
    CObjectBlock* under = piece ? squareOf(piece->getCurBlockNum()) : nullptr;
    if (!under || under->getRgnType() == PosType_Start) return;
    const int side = sideOf(under->getBlockIndex());
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* temple = squareOf(i);
        // The first temple square found on the piece's side carries the effect and ends the
        // search. Art numbers start at 1, so side 2 uses god_eff_3.
        if (!temple || sideOf(i) != side || temple->getRgnType() != PosType_Temple) continue;
        CCZqSpriteACT* effect = sprite(kGodFile, named("god_eff_%d", side + 1));
        if (!effect) return;
        effect->setPosition(temple->getBlockCenterByBoard());
        effect->playAnimationVisible(true, false);
        addChild(effect, kEffectZ);
        if (lengthMs) *lengthMs = static_cast<int>(effect->aniGetLength() * 1000.0f);
        return;
    }
}

// ---- the arrival mark ----

void cTempleBoard::BOARD_ARRIVAL_MARK(int delayMs, CStateMachine* sender, int square, int show, int slot,
                                      CCZqSpriteACT* mark) {
    if (delayMs > 0) return CObjectBoard::BOARD_ARRIVAL_MARK(delayMs, sender, square, show, slot, mark);
    const int count = squareCount();
    bool crossing = false;
    CObjectPlayer* piece = pieceOf(slot);
    // The path is examined only for a valid target and a piece that is not moving fast; otherwise
    // the ordinary mark is used.
    if (cTempleMap::getMapProcess() && square >= 0 && piece && !piece->isFastMove()) {
        const int from = piece->getCurBlockNum();
        // An invalid piece position leaves the whole method, so the mark stays as it was and the
        // script is not stopped.
        if (from < 0 || from >= count || count <= 0) return;
        // Brings a target past the end back onto the board: with 32 squares, 33 becomes 1. From 30
        // going forward, the walk then tests 31, 0 and 1. The piece's own square is not tested,
        // but the target is.
        if (square >= count) square %= count;
        const bool backward = piece->getReverse();
        // The walk stops after the square count of steps, so a target off the path ends it too.
        int at = from;
        for (int step = 0; step < count && at != square; ++step) {
            at = backward ? (at - 1 < 0 ? count - 1 : at - 1) : (at + 1 >= count ? 0 : at + 1);
            if (auto* block = dynamic_cast<cTempleBlock*>(squareOf(at)))
                if (block->getLandUp()) crossing = true;
        }
    }
    const char* scene = crossing ? "Temple_mark" : "arrival mark";
    // The mark is created once and reused by later calls. It starts at opacity 0 so that its first
    // showing fades in instead of popping up.
    if (!m_arrivalMark) {
        m_arrivalMark = sprite(kArrivalFile, scene);
        if (m_arrivalMark) {
            m_arrivalMark->playAnimation();
            m_arrivalMark->setVolatilize(false);
            m_arrivalMark->setOpacity(0);
            addChild(m_arrivalMark);
        }
    }
    if (m_arrivalMark) {
        m_arrivalMark->setMultiSceneWithName(scene, true);
        // The previous fade is stopped by its tag, since a fade-in and a fade-out running together
        // would both write the opacity.
        m_arrivalMark->stopActionByTag(tagARRIVAL_FADE);
        engine::Action* fade = engine::FadeTo::create(kArrivalFadeSeconds, show != 0 ? 255 : 0);
        fade->setTag(tagARRIVAL_FADE);
        m_arrivalMark->runAction(fade);
        // Position and drawing order are updated even when the mark is being hidden. On a path
        // across a raised square the mark lies one above the square's base order; otherwise it is
        // placed relative to the pieces' order.
        if (CObjectBlock* block = squareOf(square)) {
            m_arrivalMark->setPosition(block->getBlockPositionByPlayer());
            if (m_arrivalMark->getParent())
                m_arrivalMark->getParent()->reorderChild(
                    m_arrivalMark, crossing ? block->getBaseZorder() + 1 : block->getPlayerZorder() + kArrivalMarkAbovePiece);
        }
    }
    if (CScriptMgr::sharedClass()->GetUseInGameScript() && g_pScriptSystem) g_pScriptSystem->StopProcess();
}

// ---- hole effects ----

void cTempleBoard::placeHoleEffect(CCZqSpriteACT* sprite, int square) {
    auto* block = dynamic_cast<cTempleBlock*>(squareOf(square));
    if (!block || !sprite) return;
    // A temple square needs nine more levels: with a base order of 20, the effect is drawn at 21
    // on an ordinary square and at 30 on a temple square.
    const int z = block->getBaseZorder() + 1 + (block->getRgnType() == PosType_Temple ? 9 : 0);
    addChild(sprite, z, sprite->getTag());
    block->reOrderBlockEffect(sprite);
    // The order is applied again after reOrderBlockEffect so that the value computed here wins,
    // but only while the board is still the parent, because reorderChild works on a node's own
    // children.
    if (sprite->getParent() == this) reorderChild(sprite, z);
}

void cTempleBoard::AddBlackHoleEffect(CCZqSpriteACT* sprite, int square) { placeHoleEffect(sprite, square); }
void cTempleBoard::AddWhiteHoleEffect(CCZqSpriteACT* sprite, int square) { placeHoleEffect(sprite, square); }

// ---- decision popups held back behind the serialized animations ----

