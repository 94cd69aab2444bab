/*
 * Draws a temple square and moves it between its resting and its raised height. Telegrams or
 * direct calls reach the BLOCK_ methods, which post themselves when delayed and otherwise act at
 * once. applyRise and applyFall set the z-orders and change the state, and Enter then starts the
 * movement for the square, the board nodes that belong to it and the pieces on it. m_bLandUp is
 * the square's raised state, while m_drawnRaised records whether that has been drawn. The land
 * effects must run before the state change, because they set the duration that the movement uses.
 */
#include "cTempleBlock.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstdio>
#include <new>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CTemplePlayer.h"
#include "TempleRecords.h"
#include "TempleSupport.h"
#include "cTempleBoard.h"
#include "cTempleMap.h"
#include "ui/CCZqSprite.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace skillmsg;
using namespace temple;
using namespace templeart;

namespace {

constexpr int kAckDelayMs = 300;
constexpr int kBlackHole = 5443, kWhiteHoleA = 5447, kWhiteHoleB = 5445;
constexpr int kTagProtect = 5483;
// Each of these bases is added to the square's index. They lie 33 apart, so indexes up to 32 keep
// the ranges separate: 5578 + 32 = 5610, just below 5611.
constexpr int kTagCurrency[] = {5578, 5611, 5644, 5677};
constexpr int kActionTint = 100;

// The one-byte payload of the square telegrams. For rise and fall it asks for an acknowledgement;
// for the statue and the start rule it says that the sender passed a length pointer.
struct Flag {
    uint8_t on = 0;
};
struct OutFlag {
    uint8_t withOut = 0;
};

// A script info of the sprite's own multi-scene in ms, or 0.
int scriptMs(CCZqSpriteACT* sprite, const char* name) {
    if (!sprite) return 0;
    const XSCRIPTINFO* info = sprite->getScriptInfo(sprite->aniGetDrawingNo(), name);
    return info ? static_cast<int>(info->dwDelay) : 0;
}

engine::FiniteTimeAction* tagged(engine::FiniteTimeAction* action, int tag) {
    action->setTag(tag);
    return action;
}

}  // namespace

cTempleBlock::~cTempleBlock() = default;

cTempleBlock* cTempleBlock::node() { return mapfactory::initialised(new (std::nothrow) cTempleBlock()); }

// Kind and index are set after node() has returned, so nothing that runs inside node() can rely on
// them.
CObjectBlock* cTempleBlock::createBlock(int mapKind, int index) {
    cTempleBlock* block = node();
    if (!block) return nullptr;
    block->m_mapKind = mapKind;
    block->m_index = index;
    return block;
}

bool cTempleBlock::init() {
    const bool ok = CObjectBlock::init();
    // A missing data file manager, or an option of 0 or below, leaves the default height in use.
    const int64_t option = gDataFileMan ? gDataFileMan->getClientOption(kClientOptionLandUpHeight) : 0;
    m_iLandUpHeight = option > 0 ? static_cast<int>(option) : kDefaultLandUpHeight;
    return ok;
}

int cTempleBlock::landArtNumber() const {
    // Corner squares use art 5 and the others the number of their side from 1 up. With 8 squares
    // per side, index 8 gives 5 and index 10 gives 10 / 8 + 1 = 2. An unknown side length gives 1.
    const int perSide = blocksPerSide();
    if (perSide > 0 && m_index % perSide == 0) return 5;
    return (perSide > 0 ? m_index / perSide : 0) + 1;
}

bool cTempleBlock::IsSpecialRgn() const { return getRgnType() == PosType_Temple; }

// ---- states ----

void cTempleBlock::Enter() {
    // The base enters the state first, then the temple's own states add their look or movement. A
    // change to kStateRising or kStateFalling is thus what starts the animation.
    CObjectBlock::Enter();
    switch (getState()) {
    case kStateLandUpChoice:
    case kStateBuildUpChoice:
        blockOpacityNormal(0.25f);
        blockTintNormal(0.25f);
        blockUp(true, false);
        return;
    case kStateRising: return riseAction();
    case kStateFalling: return fallAction();
    default: return;
    }
}

// A raised square keeps its place, since the base's return to the origin would drop it while it
// still counts as raised.
void cTempleBlock::blockPosOrigin() {
    if (!m_bLandUp) CObjectBlock::blockPosOrigin();
}

// A raised square is not lifted a second time. It gets the selection mark instead, and the mark's
// arrow on the board is moved up by the land height so that it points at the raised surface.
// Lowering does nothing here.
void cTempleBlock::blockUp(bool raise, bool mark) {
    if (!m_bLandUp) return CObjectBlock::blockUp(raise, mark);
    if (!raise || !GetIsShowPossibleSelectBlockMark()) return;
    BLOCK_EFFECT_POSSIBLE_SELECT_MARK();
    if (engine::Node* stage = board())
        if (engine::Node* arrow = stage->getChildByTag(m_index + kTagPossibleSelect))
            arrow->setPositionY(arrow->getPositionY() + static_cast<float>(m_iLandUpHeight));
}

void cTempleBlock::refresh() {
    CObjectBlock::refresh();
    cTempleBoard* stage = cTempleMap::getMapBoard();
    // The null length asks for the standing statue alone, without the appearance effects, since a
    // refresh restores a look and does not play an event.
    if (getRgnType() == PosType_Temple && stage && stage->getLandUpPossible()) BLOCK_CREATE_TEMPLE_GARGOYLE(0, this, nullptr);
}

void cTempleBlock::refreshLandUp() {
    // Draws a rise that the square's state already has but the screen does not. The effect comes
    // first because it sets m_fLandUpDuration, which riseAction reads as soon as applyRise changes
    // the state. No acknowledgement is sent, and the piece in slot 0 is sorted again afterwards.
    if (!m_bLandUp || m_drawnRaised) return;
    BLOCK_LAND_UP_EFFECT(0, this);
    applyRise(false);
    if (auto* mine = dynamic_cast<CTemplePlayer*>(pieceOf(0))) mine->setPlayerReZoder();
}

// ---- telegrams ----

void cTempleBlock::OnMessage(defaulTel* tel) {
    if (!tel) return;
    CStateMachine* from = tel->sender;
    Flag flag;
    // The handlers get a delay of 0 because the telegram has already waited; passing a delay of 1
    // or more would post it again. Ids not listed go to the base.
    switch (tel->msgId) {
    case BLOCK_TEL_EFFECT_ISLAND: return BLOCK_EFFECT_ISLAND(0, from);
    case TEL_BLOCK_LAND_UP:
        tel->get(0, &flag);
        return BLOCK_LAND_UP(0, from, flag.on != 0);
    case TEL_BLOCK_LAND_DOWN:
        tel->get(0, &flag);
        return BLOCK_LAND_DOWN(0, from, flag.on != 0);
    case TEL_BLOCK_LAND_UP_EFFECT: return BLOCK_LAND_UP_EFFECT(0, from);
    case TEL_BLOCK_LAND_DOWN_EFFECT:
        tel->get(0, &flag);
        return BLOCK_LAND_DOWN_EFFECT(0, from, flag.on != 0);
    case TEL_BLOCK_CREATE_GARGOYLE: {
        tel->get(0, &flag);
        // A pointer cannot travel in the telegram, so the flag byte stands for it and this local
        // takes its place. Its being non-null selects the appearance branch, and the length
        // written into it is dropped.
        int length = 0;
        return BLOCK_CREATE_TEMPLE_GARGOYLE(0, from, flag.on != 0 ? &length : nullptr);
    }
    case TEL_BLOCK_START_RULE_EFFECT: {
        tel->get(0, &flag);
        int length = 0;
        return BLOCK_START_RULE_EFFECT(0, from, flag.on != 0 ? &length : nullptr);
    }
    case TEL_BLOCK_REMOTE_BUILD_EFFECT: return BLOCK_REMOTE_BUILD_EFFECT(0, from);
    default: return CObjectBlock::OnMessage(tel);
    }
}

void cTempleBlock::BLOCK_LAND_UP(int delayMs, CStateMachine* sender, bool ack) {
    // From 1 ms on the call turns into a telegram to be handled later, with the acknowledgement
    // wish packed into the flag. At 0 or below it acts now. The other BLOCK_ methods follow the
    // same pattern.
    if (delayMs >= 1) return post(delayMs, sender, TEL_BLOCK_LAND_UP, Flag{uint8_t(ack ? 1 : 0)});
    applyRise(ack);
}

void cTempleBlock::BLOCK_LAND_DOWN(int delayMs, CStateMachine* sender, bool ack) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_BLOCK_LAND_DOWN, Flag{uint8_t(ack ? 1 : 0)});
    applyFall(ack);
}

void cTempleBlock::BLOCK_LAND_UP_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_BLOCK_LAND_UP_EFFECT, Flag{});
    const int art = landArtNumber();
    CCZqSpriteACT* up = sprite(kRaiseFile, named("%d_land_up", art));
    if (!up) return;
    // The script time is in milliseconds and the actions need seconds, so 800 becomes 0.8. If the
    // rising sprite cannot be made, the method has already returned and the previous duration
    // stays.
    m_fLandUpDuration = static_cast<float>(scriptMs(up, "land_up")) / 1000.0f;
    CCZqSpriteACT* idle = sprite(kRaiseFile, named("%d_land_idle", art));
    BlockEffectEndAniLoop(m_baseZorder - 1, m_baseZorder - 1, getBlockOriginByBoard(), {up, idle});
}

void cTempleBlock::BLOCK_LAND_DOWN_EFFECT(int delayMs, CStateMachine* sender, bool ack) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_BLOCK_LAND_DOWN_EFFECT, Flag{uint8_t(ack ? 1 : 0)});
    if (engine::Node* stage = board()) {
        // Takes away the raised land art, which is found by the tag m_baseZorder - 1, before the
        // falling art is put in.
        stage->removeChildByTag(m_baseZorder - 1, true);
        if (CCZqSpriteACT* down = sprite(kRaiseFile, named("%d_land_down", landArtNumber()))) {
            down->setPosition(getBlockOriginByBoard() - engine::Vec2(0, static_cast<float>(m_iLandUpHeight)));
            down->playAnimationVisible(true, false);
            m_fLandUpDuration = static_cast<float>(scriptMs(down, "land_down")) / 1000.0f;
            stage->addChild(down, restingZorder() - 2);
        }
    }
    // Stands outside the board check, so the square's state and the acknowledgement are handled
    // even when there is no board to draw on. It comes after the duration has been read, because
    // fallAction needs it.
    applyFall(ack);
}

void cTempleBlock::BLOCK_CREATE_TEMPLE_GARGOYLE(int delayMs, CStateMachine* sender, int* lengthMs) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_BLOCK_CREATE_GARGOYLE, Flag{uint8_t(lengthMs ? 1 : 0)});
    const int perSide = blocksPerSide();
    const int number = (perSide > 0 ? m_index / perSide : 0) + 1;
    const int tag = m_baseZorder + 9;
    // The old statue goes first, so repeated calls, such as those from refresh, leave one statue
    // and not a stack of them.
    removeChildByTag(tag, true);
    CCZqSpriteACT* idle = sprite(kStatueFile, named("idle_0%d", number));
    CCZqSpriteACT* first = idle;
    if (lengthMs) {
        if (CCZqSpriteACT* appear = sprite(kGodFile, "god_appear")) {
            // A caller that already has a length of 1 ms or more keeps it; otherwise the
            // appearance effect's length is filled in, so 1.5 s becomes 1500.
            if (*lengthMs < 1) *lengthMs = static_cast<int>(appear->aniGetLength() * 1000.0f);
            BlockInstantEffect(tag, getBlockOriginByBoard(), {appear});
        }
        if (CCZqSpriteACT* start = sprite(kStatueFile, named("start_0%d", number))) {
            if (idle) {
                idle->playAnimationVisible(false, true);
                start->addNextSpr(idle, nullptr, 0);
            }
            // With a start scene the idle one is chained behind it. If the start scene is missing,
            // first still points at the idle sprite, which is then looped directly below.
            first = start;
        }
    }
    if (!first) return;
    if (first == idle) {
        idle->aniSetPlayLoop(true);
        idle->playAnimation();
    } else {
        first->playAnimationVisible(true, false);
    }
    // Remembered because fallAction moves the statue back to exactly this point.
    m_vStatuePos = onSquare(getBlockOriginByBoard());
    first->setPosition(m_vStatuePos);
    addChild(first, tag, tag);
}

void cTempleBlock::BLOCK_START_RULE_EFFECT(int delayMs, CStateMachine* sender, int* lengthMs) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_BLOCK_START_RULE_EFFECT, Flag{uint8_t(lengthMs ? 1 : 0)});
    CCZqSpriteACT* effect = sprite(kGodFile, "start_eff");
    if (!effect) return;
    if (lengthMs && *lengthMs < 1) *lengthMs = static_cast<int>(effect->aniGetLength() * 1000.0f);
    BlockInstantEffect(m_baseZorder + 9, getBlockOriginByBoard(), {effect});
}

void cTempleBlock::BLOCK_REMOTE_BUILD_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return post(delayMs, sender, TEL_BLOCK_REMOTE_BUILD_EFFECT, Flag{});
    BlockInstantEffect(kRemoteBuildZ, getBlockCenterByBoard(), {sprite(kRemoteBuildFile, "buildEff")});
}

// ---- the island ----

void cTempleBlock::BLOCK_EFFECT_ISLAND(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return post(delayMs, sender, BLOCK_TEL_EFFECT_ISLAND, Flag{});
    if (!board()) return;
    const int back = m_baseZorder + 2, front = m_baseZorder + 3;
    showIslandLook(back, back, front, front);
    // The island's back and front parts have just been placed at new depths, so the temple pieces
    // standing on the island are sorted again to fit between the other nodes.
    const stMapRgnInfo* map = CInGameData::getMapData();
    for (int slot = 0; map && slot < cInGameHelper::kSlots; ++slot)
        if (helper()->CheckPlayer(slot, false))
            if (auto* piece = dynamic_cast<CTemplePlayer*>(pieceOf(slot)))
                if (piece->getCurBlockNum() == map->iIslandPos) piece->setPlayerReZoder();
}

void cTempleBlock::BLOCK_DELETE_EFFECT_ISLAND(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return CObjectBlock::BLOCK_DELETE_EFFECT_ISLAND(delayMs, sender);
    const stMapRgnInfo* map = CInGameData::getMapData();
    // The island look stays as long as a seated piece is still there, so the first piece to leave
    // does not take it away from the others.
    if (!board() || !map || seatedPiecesOn(map->iIslandPos) > 0) return;
    const int back = m_baseZorder + 2, front = m_baseZorder + 3;
    BlockEffectNotLoop(back, back, getBlockOriginByBoard(), {sprite(kIslandFile, "island_c_back")});
    BlockEffectNotLoop(front, front, getBlockOriginByBoard(), {sprite(kIslandFile, "island_c_front")});
}

// ---- the tap ----

void cTempleBlock::clickBlock() {
    // Read before the base handles the tap, so that a state change made there cannot hide which
    // choice was open.
    const int state = getState();
    CObjectBlock::clickBlock();
    // While an in-game script runs, the tap ends with the base's handling and no choice is sent.
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) return;
    if (!sceneLink() || !CInGameData::getMapData()) return;
    cTempleMap* map = cTempleMap::getMapProcess();
    if (!map) return;
    if (state == kStateLandUpChoice) {
        map->SEND_NET_LAND_UP_OR_BUILD_UP_SELECT_RGN(0, this, m_index, ETCT_LAND_UP);
        // With every square back to normal, this one included, another tap finds no choice state
        // and sends no second answer.
        allSquaresTo(kStateNormal);
    } else if (state == kStateBuildUpChoice) {
        cTempleBoard* stage = cTempleMap::getMapBoard();
        if (!stage) return;
        map->SEND_NET_LAND_UP_OR_BUILD_UP_SELECT_RGN(0, this, m_index, ETCT_BUILD_UP);
        stage->removeChildWithZorderTag(kLayerTurnPopup, kNoticeBuildUp);
        allSquaresTo(kStateNormal);
    }
}

// ---- the rise and the fall ----

engine::Node* cTempleBlock::drawnNode(int tag) const {
    // A node may hang on the square itself or on the board, so the square's children are searched
    // first and the board's after them. The result is null when neither has the tag.
    if (engine::Node* own = getChildByTag(tag)) return own;
    engine::Node* stage = board();
    return stage ? stage->getChildByTag(tag) : nullptr;
}

void cTempleBlock::reorderNode(int tag, int zorder) {
    engine::Node* node = drawnNode(tag);
    if (node && node->getParent()) node->getParent()->reorderChild(node, zorder);
}

// On the temple square the hole goes to 10, above the statue at 9; elsewhere 1 is enough.
int cTempleBlock::holeZorder() const { return m_baseZorder + (getRgnType() == PosType_Temple ? 10 : 1); }

void cTempleBlock::reorderForRise(bool raised) {
    const int z = m_baseZorder;
    engine::Node* stage = board();
    if (stage && getParent() == stage) {
        // The resting z-order is saved on the way up and used on the way down, so a call with
        // false must follow one with true. The m_drawnRaised checks in applyRise and applyFall
        // keep that order.
        if (raised) m_restingZ = getLocalZOrder();
        stage->reorderChild(this, raised ? z + 1 : m_restingZ);
    }
    // The three nodes are found before any of them moves, so that no reorder is found twice.
    engine::Node* landmark = drawnNode(z + kTagLandmark);
    engine::Node* nightBack = drawnNode(z + kTagNightBack);
    engine::Node* nightFront = drawnNode(z + kTagNightFront);
    // Landmark and night nodes go one step up with the raised square and return to their plain
    // offsets on the fall, where the lift is 0.
    const int lift = raised ? 1 : 0;
    if (landmark && landmark->getParent()) landmark->getParent()->reorderChild(landmark, z + kTagLandmark + lift);
    if (nightBack && nightBack->getParent()) nightBack->getParent()->reorderChild(nightBack, z + kTagNightBack + lift);
    if (nightFront && nightFront->getParent())
        nightFront->getParent()->reorderChild(nightFront, z + kTagNightFront + lift);
    if (raised) reorderNode(z + 9, z + 9);
    if (stage) {
        // Value 1 has one hole node to reorder and value 2 has two; other values have none.
        if (m_structInfo.cBlackHole == 1) reorderNode(kBlackHole, holeZorder());
        if (m_structInfo.cBlackHole == 2) {
            reorderNode(kWhiteHoleA, holeZorder());
            reorderNode(kWhiteHoleB, holeZorder());
        }
        if (m_structInfo.bOwnerFlag != 0) reorderNode(m_index + kTagProtect, z + 1);
        reorderNode(m_index + kTagStunTrap, z + 8);
    }
}

void cTempleBlock::applyRise(bool ack) {
    // A repeated rise changes nothing on screen, so the square cannot climb twice. The z-orders
    // are set before the state change, because that change starts the movement at once.
    if (!m_drawnRaised) {
        m_drawnRaised = true;
        reorderForRise(true);
        changeState(kStateRising);
    }
    // Sent even when the square was already up, since the request for an acknowledgement stands
    // apart from whether something had to be drawn.
    if (ack) acknowledge();
}

void cTempleBlock::applyFall(bool ack) {
    // Mirrors applyRise: a square that was never drawn raised does not fall, yet a requested
    // acknowledgement still goes out.
    if (m_drawnRaised) {
        m_drawnRaised = false;
        reorderForRise(false);
        changeState(kStateFalling);
    }
    if (ack) acknowledge();
}

void cTempleBlock::acknowledge() {
    // The reply goes out through the map process after 300 ms; without a map process none is sent.
    if (cTempleMap* map = cTempleMap::getMapProcess()) map->SEND_NET_LAND_UP_DOWN_EFFECT(kAckDelayMs, this);
}

std::vector<engine::Node*> cTempleBlock::riseBoardNodes() const {
    std::vector<int> tags;
    const int z = m_baseZorder, f = m_frontZorder;
    for (int t : {z + 1, f + 1, z + 3, z + 6, z + 5, z + 4, z + 7, z + 9, z + 20, z + 8, z + 21, f + 2}) tags.push_back(t);
    tags.push_back(m_index + kTagFestivalStart);
    // On the island square z + 3 is now listed twice, so its node can come back twice. The callers
    // stop the old action before they start a new one, so such a node still moves by one height
    // and not by two.
    if (getRgnType() == PosType_DesertedIsland) {
        tags.push_back(z + 2);
        tags.push_back(z + 3);
    }
    if (m_structInfo.cBlackHole == 1) tags.push_back(kBlackHole);
    if (m_structInfo.cBlackHole == 2) {
        tags.push_back(kWhiteHoleA);
        tags.push_back(kWhiteHoleB);
    }
    if (m_structInfo.bOwnerFlag != 0) tags.push_back(m_index + kTagProtect);
    tags.push_back(m_index + kTagStunTrap);
    for (int t : kTagCurrency) tags.push_back(m_index + t);
    // The square's own children ride with it; only the board's own nodes move on their own.
    std::vector<engine::Node*> out;
    engine::Node* stage = board();
    // Tags without a node on the board are skipped, and so is the square itself, which the callers
    // move separately.
    for (int t : tags)
        if (engine::Node* node = stage ? stage->getChildByTag(t) : nullptr)
            if (node != this) out.push_back(node);
    return out;
}

std::vector<CObjectPlayer*> cTempleBlock::piecesOnSquare() const {
    std::vector<CObjectPlayer*> out;
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
        if (helper()->CheckPlayer(slot, false))
            if (CObjectPlayer* piece = pieceOf(slot))
                if (piece->getCurBlockNum() == m_index) out.push_back(piece);
    return out;
}

// A piece rides the square's move; a floating stun bubble or hold restarts once the move ends,
// else the shadow rides along with shadowMove.
void cTempleBlock::pieceRideAction(CObjectPlayer* piece, engine::FiniteTimeAction* move, float seconds) {
    (void)seconds;
    // Both floats are looked up before anything is stopped, because stopping one removes the
    // action that this test looks for.
    const bool stun = piece->getActionByTag(CObjectPlayer::tagACTION_STUN_FLOAT) != nullptr;
    const bool hold = piece->getActionByTag(CObjectPlayer::tagACTION_HOLD_FLOAT) != nullptr;
    piece->stopActionByTag(kPieceRiseTag);
    if (stun || hold) {
        // The float moves the piece as well and would work against the ride. It is stopped here
        // and started anew by the callback at the end of the sequence.
        piece->stopActionByTag(stun ? CObjectPlayer::tagACTION_STUN_FLOAT : CObjectPlayer::tagACTION_HOLD_FLOAT);
        engine::FiniteTimeAction* restart =
            stun ? engine::CallFuncN::create(piece, &CObjectPlayer::startStunBubbleUpDownAction)
                 : engine::CallFuncN::create(piece, &CObjectPlayer::startUserHoldingAction);
        piece->runAction(tagged(engine::Sequence::create(move, restart, nullptr), kPieceRiseTag));
    } else {
        piece->runAction(tagged(move, kPieceRiseTag));
    }
}

// The owned square's flag fades and a select effect in the owner's colour fades in on it.
void cTempleBlock::ownerSelectEffect() {
    // Opacity 64 of 255 leaves the flag at about a quarter of its strength, so the coloured effect
    // stands out over it.
    if (engine::Node* flag = drawnNode(m_index + kTagProtect)) flag->runAction(engine::FadeTo::create(0.5f, 64));
    removeChildByTag(kTagEdge, true);
    CCZqSpriteACT* select = getEffectKeepSpr(ZqString("Select"), 0, -1);
    if (!select) return;
    static const uint8_t kColours[6][3] = {{247, 66, 66},  {90, 123, 231}, {239, 214, 41},
                                           {107, 181, 49}, {247, 82, 198}, {0, 198, 255}};
    const int slot = helper()->GetPNum_ByServPN(m_structInfo.OwnerServPNum);
    const cPlayer* owner = slot >= 0 && slot <= 3 ? helper()->GetPlayerInfo(slot) : nullptr;
    const int colour = owner ? owner->GetPlayerColor() : 0;
    // An owner that is not found gives colour 0, and a colour outside 1 to 5 also takes row 0.
    // Colour 2, for example, gives the third row, 239, 214, 41.
    const uint8_t* rgb = kColours[colour >= 1 && colour <= 5 ? colour : 0];
    select->setColor(engine::Color3B(rgb[0], rgb[1], rgb[2]));
    select->setOpacity(0);
    select->runAction(engine::FadeTo::create(1.0f, 255));
    addChild(select, m_frontZorder, kTagEdge);
}

void cTempleBlock::riseAction() {
    const float d = m_fLandUpDuration;
    const float h = static_cast<float>(m_iLandUpHeight);
    if (m_structInfo.bOwnerFlag != 0) ownerSelectEffect();
    // Saved before the move starts, because fallAction returns the square to this exact point.
    // Taken later, it would already contain part of the rise.
    m_restPosition = getPosition();
    stopActionByTag(kActionRise);
    runAction(tagged(engine::MoveBy::create(d, engine::Vec2(0, h)), kActionRise));
    for (engine::Node* node : riseBoardNodes()) {
        // An earlier rise or fall still running on the node is ended first, so that two moves do
        // not add up.
        node->stopActionByTag(kActionRise);
        node->runAction(tagged(engine::MoveBy::create(d, engine::Vec2(0, h)), kActionRise));
    }
    for (CObjectPlayer* piece : piecesOnSquare()) {
        // Has to be read before pieceRideAction, which stops a running float and would make this
        // come out false. The shadow rides along only for a piece that is not floating.
        const bool floating = piece->getActionByTag(CObjectPlayer::tagACTION_STUN_FLOAT) ||
                              piece->getActionByTag(CObjectPlayer::tagACTION_HOLD_FLOAT);
        pieceRideAction(piece, engine::MoveBy::create(d, engine::Vec2(0, h)), d);
        if (!floating)
            if (CCZqSpriteACT* shadow = piece->getShadow())
                shadow->runAction(tagged(engine::MoveBy::create(d, engine::Vec2(0, h)), kPieceRiseTag));
    }
    if (m_blockSprite) {
        // The square flashes yellow twice in 4 * 0.5 = 2 s and ends at white, which shows the
        // sprite in its own colours. Stopping the tagged action first keeps two flashes from
        // mixing.
        m_blockSprite->stopActionByTag(kActionTint);
        m_blockSprite->runAction(tagged(
            engine::Sequence::create(engine::TintTo::create(0.5f, 255, 247, 0), engine::TintTo::create(0.5f, 255, 255, 255),
                                     engine::TintTo::create(0.5f, 255, 247, 0), engine::TintTo::create(0.5f, 255, 255, 255),
                                     nullptr),
            kActionTint));
    }
}

void cTempleBlock::fallAction() {
    const float d = m_fLandUpDuration;
    const float h = static_cast<float>(m_iLandUpHeight);
    if (engine::Node* edge = getChildByTag(kTagEdge)) {
        // The select effect loses its tag while it fades, so a new rise can add its own under
        // kTagEdge without touching this one. It is invisible after 0.3 s and removed at 0.4 s.
        edge->setTag(-1);
        edge->runAction(engine::Spawn::create(
            engine::FadeTo::create(0.3f, 0),
            engine::Sequence::create(engine::DelayTime::create(0.4f), engine::RemoveSelf::create(true), nullptr), nullptr));
    }
    stopActionByTag(kActionRise);
    // Moves to the saved point and not down by the height, so the square lands exactly at rest
    // even if its rise was cut short.
    runAction(tagged(engine::MoveTo::create(d, m_restPosition), kActionRise));
    if (engine::Node* statue = getChildByTag(m_baseZorder + 9)) {
        statue->stopActionByTag(kActionRise);
        statue->runAction(tagged(engine::MoveTo::create(d, m_vStatuePos), kActionRise));
    }
    for (engine::Node* node : riseBoardNodes()) {
        node->stopActionByTag(kActionRise);
        // These nodes have no saved resting point, so the target comes from where they are now: a
        // node at y 130 with a height of 30 goes to 100.
        node->runAction(tagged(engine::MoveTo::create(d, node->getPosition() - engine::Vec2(0, h)), kActionRise));
    }
    for (CObjectPlayer* piece : piecesOnSquare()) {
        const bool floating = piece->getActionByTag(CObjectPlayer::tagACTION_STUN_FLOAT) ||
                              piece->getActionByTag(CObjectPlayer::tagACTION_HOLD_FLOAT);
        // The target is the square's own standing point for pieces, so a piece ends there wherever
        // the ride up had left it.
        pieceRideAction(piece, engine::MoveTo::create(d, getBlockPositionByPlayer()), d);
        if (!floating)
            if (CCZqSpriteACT* shadow = piece->getShadow())
                shadow->runAction(tagged(engine::MoveBy::create(d, engine::Vec2(0, -h)), kPieceRiseTag));
    }
}
