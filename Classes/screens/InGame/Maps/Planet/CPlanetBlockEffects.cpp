// The planet square's positions, effect sprites and board effects.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "screens/InGame/Board/BlockTelegrams.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "CPlanetMap.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "CPlanetBlock.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqUILayer.h"
#include "model/Data/MissionTableRecords.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace planet;

namespace {

// The mark waits 1 s and fades for 1 s, so it is gone when the 2 s of the cancel effect run out.
constexpr float kDisableMarkFadeDelay = 1.0f, kDisableMarkFade = 1.0f, kCancelEffectSeconds = 2.0f;

// The format must contain exactly one int conversion. Text beyond 63 characters is cut off, not
// written past the buffer.
std::string formatted(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

CCZqSpriteACT* sprite(const char* file, const std::string& scene) {
    return CCZqSpriteACT::spriteMultiSceneWithFile(file, scene.c_str());
}

}  // namespace

// ---- positions ----

engine::Vec2 CPlanetBlock::boundCentre(const char* bound, bool* found) const {
    const engine::Rect box = CCZqSpriteACT::getTrigerRectFromScriptTrack(kSprFile, m_multiScene.c_str(), bound);
    // An empty rectangle counts as a missing bound. The answer goes through found because (0, 0)
    // could also be a real centre; callers content with zero pass null.
    const bool has = box.size.width != 0 || box.size.height != 0;
    if (found) *found = has;
    if (!has) return engine::Vec2();
    // An origin of (10, 20) with size 40 by 30 gives the centre (30, 35), measured inside the
    // square.
    return engine::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
}

engine::Vec2 CPlanetBlock::getBlockCenterByBlock() {
    bool found = false;
    const engine::Vec2 centre = boundCentre("<bound>block_center", &found);
    return found ? centre : CObjectBlock::getBlockCenterByBlock();
}

engine::Vec2 CPlanetBlock::getBlockCenterByBoard() {
    bool found = false;
    const engine::Vec2 centre = boundCentre("<bound>block_center", &found);
    // The local centre is added to the square's place on its current orbit, so effects put on the
    // board land where the square rests even while it is still moving.
    if (found) return GetBlockObjectPosition(0) + centre;
    return GetBlockObjectPosition(0) + CObjectBlock::getBlockCenterByBlock();
}

// Pieces stand at the character bound of the square's rest place on its orbit.
engine::Vec2 CPlanetBlock::getBlockPositionByPlayer() {
    const engine::Vec2& character = m_anchors[kAnchorCharacter];
    // A zero character anchor is taken as a missing bound, and the piece then stands at the
    // square's centre.
    if (character == engine::Vec2()) return getBlockCenterByBoard();
    return GetBlockObjectPosition(0) + character;
}

engine::Vec2 CPlanetBlock::GetCurrencyEventEffectPos() { return boundCentre("<bound>block_top", nullptr); }

CCZqUILayer* CPlanetBlock::GetCurrencyEventBarLayer(const MAP_EVENT_INFO* event, int which) {
    if (!event || (which != 0 && which != 1)) return nullptr;
    const char* field = which == 0 ? event->cCurrencyImg1 : event->cCurrencyImg2;
    // strnlen stops at the end of the field, so a name that fills it without a terminator is still
    // read within bounds. A field holding "gold" on square 5 gives "gold_bar_5".
    const std::string name = std::string(field, strnlen(field, sizeof(event->cCurrencyImg1))) + "_bar_" +
                             std::to_string(m_index);
    CCZqUILayer* bar = CCZqUILayer::simpleUI("spr/EventMap.zqspr", name.c_str());
    if (bar) bar->setPosition(boundCentre("<bound>block_bottom", nullptr));
    return bar;
}

// A row of the square's text table: rotation, skew and horizontal scale in hundredths.
void CPlanetBlock::UpdateBlockTextFontRotation(engine::Node* font) const {
    const stBlockTextDegree* row = cDataFileManager::sharedClass()->getBlockTextDegree(m_index);
    // A square without a table row keeps the base's text layout.
    if (!row) return CObjectBlock::UpdateBlockTextFontRotation(font);
    if (!font) return;
    int32_t values[3] = {};
    // Copying the bytes avoids reading the raw row through a pointer of another type. Stored
    // values of -1250, 300 and 95 become a rotation of -12.5, a skew of 3 and a horizontal scale
    // of 0.95.
    std::memcpy(values, row->raw, sizeof values);
    font->setSkewX(static_cast<float>(values[1]) / 100.0f);
    font->setRotation(static_cast<float>(values[0]) / 100.0f);
    font->setScaleX(static_cast<float>(values[2]) / 100.0f);
}

void CPlanetBlock::initBlockObjPosition() {
    // The base goes first because the anchors read below are expected to be filled by then.
    CObjectBlock::initBlockObjPosition();
    const engine::Vec2 base = getAnchor(0);
    const engine::Vec2 character = m_anchors[kAnchorCharacter];
    // Without a character bound the hole effects sit on the square's own anchor.
    m_followingAnchors[kAnchorHole] = character == engine::Vec2() ? base : base + character;
    const engine::Vec2 monopoly = boundCentre("<bound>Monopoly", nullptr);
    // The same centre is kept twice: bare for sprites placed inside the square, and with the base
    // added for sprites placed on the board. Mixing up the two kinds would add the square's
    // position twice or not at all.
    m_fixedAnchors[kAnchorMonopoly] = monopoly;
    m_followingAnchors[kAnchorMonopolyOnBoard] = base + monopoly;
    const _stateSprite* olympic = getEffect(ZqString("Olympic"), ZqString("effectStart"));
    // Without an Olympic start effect the anchor falls back to the square's base.
    m_followingAnchors[kAnchorOlympic] = base + (olympic ? olympic->linkBound.origin : engine::Vec2());
    const float* xs = getCollisionX();
    const float* ys = getCollisionY();
    for (int i = 0; i < kCorners; ++i) {
        // Adding the base turns the collision corners into board coordinates, the form in which
        // CheckTouchBoarcBaseColl receives its point.
        m_quadX[i] = xs[i] + base.x;
        m_quadY[i] = ys[i] + base.y;
    }
}

void CPlanetBlock::GetInitBlockMultiSceneSprInfo(ZqString& file, ZqString& multiScene) {
    file = ZqString(kSprFile);
    // Only the four corner squares carry a suffix: index 8 gives "8_island", index 9 just "9".
    // boundCentre looks up its bounds under m_multiScene.
    const char* suffix = "";
    if (m_index == 0) suffix = "_start";
    else if (m_index == 8) suffix = "_island";
    else if (m_index == 16) suffix = "_olympic";
    else if (m_index == 24) suffix = "_worldtour";
    multiScene = ZqString((std::to_string(m_index) + suffix).c_str());
}

// ---- effect sprites ----

CCZqSpriteACT* CPlanetBlock::halfSprite(CCZqSpriteACT* made, int anchor) const {
    if (!made) return nullptr;
    // Both scales and the position are overwritten, so values set by whoever made the sprite are
    // lost. The anchor kind must suit the future parent: kAnchorMonopoly inside the square,
    // kAnchorMonopolyOnBoard on the board.
    made->setScaleX(halfSign(m_side));
    made->setScaleY(1.0f);
    made->setPosition(GetBlockObjectPosition(anchor));
    return made;
}

CCZqSpriteACT* CPlanetBlock::quarterSprite(CCZqSpriteACT* made, int anchor) const {
    if (!made) return nullptr;
    // Unlike halfSprite, this can mirror vertically too, and its signs come from the square's
    // index rather than its side.
    made->setScaleX(quarterSignX(m_index));
    made->setScaleY(quarterSignY(m_index));
    made->setPosition(GetBlockObjectPosition(anchor));
    return made;
}

CCZqSpriteACT* CPlanetBlock::GetOneMomentStopStartSprite() {
    CCZqSpriteACT* start = sprite(kLucky2File, "Stop_start");
    if (start) start->setVolatilize(true);
    return start;
}
CCZqSpriteACT* CPlanetBlock::GetOneMomentStopIdleSprite() { return sprite(kLucky2File, "Stop_idle"); }
CCZqSpriteACT* CPlanetBlock::GetOneMomentStopEndSprite() { return sprite(kLucky2File, "Stop_end"); }

std::string CPlanetBlock::oneMomentStopGetScene() const {
    const int i = m_index;
    if (i == 4 || i == 12 || i == 20 || i == 28) return "Stop_";
    const char* direction = "";
    // The left range wraps past square 0: indices 29 and up join 0 to 3. The squares next to a
    // side's middle have ranges of their own, so 5 gives "Stop_get_left_top" and 6 gives
    // "Stop_get_top".
    if (i <= 3 || i >= 29) direction = "get_left";
    else if (i == 5) direction = "get_left_top";
    else if (i >= 6 && i <= 10) direction = "get_top";
    else if (i == 11) direction = "get_right_top";
    else if (i >= 13 && i <= 19) direction = "get_right";
    else if (i == 21) direction = "get_right_bottom";
    else if (i >= 22 && i <= 26) direction = "get_bottom";
    else if (i == 27) direction = "get_left_bottom";
    return std::string("Stop_") + direction;
}

CCZqSpriteACT* CPlanetBlock::GetOneMomentStopGetSprite() { return sprite(kLucky2File, oneMomentStopGetScene()); }

CCZqSpriteACT* CPlanetBlock::GetMultiStealLockStartSprite() { return sprite(kLucky2File, "Lock_build_01_start"); }
CCZqSpriteACT* CPlanetBlock::GetMultiStealLockIdleSprite() { return sprite(kLucky2File, "Lock_build_01_idle"); }
CCZqSpriteACT* CPlanetBlock::GetMultiStealLockEndSprite() { return sprite(kLucky2File, "Lock_build_01_end"); }

// The front layer has an idle and a destroy scene only: the install shows the idle one.
CCZqSpriteACT* CPlanetBlock::GetGamblerOlimInstallFrontSprite() {
    return halfSprite(sprite(kLucky2File, formatted("gambler_olim_idle_p%d_front", m_index)), kAnchorMonopoly);
}
CCZqSpriteACT* CPlanetBlock::GetGamblerOlimIdleFrontSprite() {
    return halfSprite(sprite(kLucky2File, formatted("gambler_olim_idle_p%d_front", m_index)), kAnchorMonopoly);
}
CCZqSpriteACT* CPlanetBlock::GetGamblerOlimDestroyFrontSprite() {
    return halfSprite(sprite(kLucky2File, formatted("gambler_olim_destroy_p%d_front", m_index)), kAnchorMonopoly);
}
CCZqSpriteACT* CPlanetBlock::GetGamblerOlimInstallBackSprite() {
    return halfSprite(sprite(kLucky2File, formatted("gambler_olim_start_p%d_back", m_index)), kAnchorMonopoly);
}
CCZqSpriteACT* CPlanetBlock::GetGamblerOlimIdleBackSprite() {
    return halfSprite(sprite(kLucky2File, formatted("gambler_olim_idle_p%d_back", m_index)), kAnchorMonopoly);
}
CCZqSpriteACT* CPlanetBlock::GetGamblerOlimDestroyBackSprite() {
    return halfSprite(sprite(kLucky2File, formatted("gambler_olim_destroy_p%d_back", m_index)), kAnchorMonopoly);
}

CCZqSpriteACT* CPlanetBlock::GetGamblerHiddenTicketOepnFrontSprite() { return sprite(kLucky2File, "HiddenTicket_Open_front"); }
CCZqSpriteACT* CPlanetBlock::GetGamblerHiddenTicketIdleFrontSprite() { return sprite(kLucky2File, "HiddenTicket_Idle_front"); }
CCZqSpriteACT* CPlanetBlock::GetGamblerHiddenTicketCloseFrontSprite() {
    return sprite(kLucky2File, "HiddenTicket_Closed_front");
}
CCZqSpriteACT* CPlanetBlock::GetGamblerHiddenTicketOepnBackSprite() { return sprite(kLucky2File, "HiddenTicket_Open_back"); }
CCZqSpriteACT* CPlanetBlock::GetGamblerHiddenTicketIdleBackSprite() { return sprite(kLucky2File, "HiddenTicket_Idle_back"); }
CCZqSpriteACT* CPlanetBlock::GetGamblerHiddenTicketCloseBackSprite() {
    return sprite(kLucky2File, "HiddenTicket_Closed_back");
}

CCZqSpriteACT* CPlanetBlock::GetMonopolyStartSprite() {
    // The base chooses the picture; only its mirroring and place are replaced here. The monopoly
    // and festival getters that follow work the same way.
    return halfSprite(CObjectBlock::GetMonopolyStartSprite(), kAnchorMonopoly);
}
CCZqSpriteACT* CPlanetBlock::GetMonopolyKeepSprite() { return halfSprite(CObjectBlock::GetMonopolyKeepSprite(), kAnchorMonopoly); }
CCZqSpriteACT* CPlanetBlock::GetMonopolyWithFestivalKeepSprite() {
    return halfSprite(CObjectBlock::GetMonopolyWithFestivalKeepSprite(), kAnchorMonopoly);
}
CCZqSpriteACT* CPlanetBlock::GetFestivalStartSprite() {
    return halfSprite(CObjectBlock::GetFestivalStartSprite(), kAnchorMonopoly);
}
CCZqSpriteACT* CPlanetBlock::GetFestivalKeepSprite() { return halfSprite(CObjectBlock::GetFestivalKeepSprite(), kAnchorMonopoly); }
CCZqSpriteACT* CPlanetBlock::GetBlockSelectKeepSprite() {
    CCZqSpriteACT* made = CObjectBlock::GetBlockSelectKeepSprite();
    // Only the position changes here; the scale stays as the base made it.
    if (made) made->setPosition(GetBlockObjectPosition(kAnchorMonopoly));
    return made;
}

CCZqSpriteACT* CPlanetBlock::GetBlockWarningYellowSprite() {
    // The scene is chosen by quarter while the mirror signs come from the full index. The
    // animation is started here, so a caller gets a sprite that is already playing.
    CCZqSpriteACT* made = quarterSprite(sprite(kWarningFile, formatted("Eft_Block_Yellow_p%d", quarterIndex(m_index))),
                                        kAnchorMonopoly);
    if (made) made->playAnimation();
    return made;
}
CCZqSpriteACT* CPlanetBlock::GetBlockWarningRedSprite() {
    CCZqSpriteACT* made =
        quarterSprite(sprite(kWarningFile, formatted("Eft_Block_Red_p%d", quarterIndex(m_index))), kAnchorMonopoly);
    if (made) made->playAnimation();
    return made;
}

// ---- the selection frame ----

void CPlanetBlock::renderBlockSelect(bool keep) {
    engine::Node* stage = board();
    // A line length below 1 would make the remainder taken for the corner test a division by zero.
    if (m_lineBlockNum < 1 || !stage) return;
    const int half = halfIndex(m_index);
    CCZqSpriteACT* frame = nullptr;
    // The orbit choice has one scene per half, used for both the lasting frame and the single one.
    if (getState() == kStateOrbitChoice) {
        frame = sprite(kPlanetFile, "select_" + std::to_string(half));
    } else {
        // With 8 squares to a line, indices 0, 8, 16 and 24 are corners. For half 2 a corner then
        // uses "_planet_corner_2" when kept and "planet_corner_2" otherwise.
        const bool corner = m_index % m_lineBlockNum == 0;
        const char* format = corner ? (keep ? "_planet_corner_%d" : "planet_corner_%d") : (keep ? "_planet_%d" : "planet_%d");
        frame = CCZqSpriteACT::spriteSceneWithFile("spr/Block_Select.zqspr", formatted(format, half).c_str());
    }
    if (!frame) return;
    frame->setScaleX(halfSign(m_side));
    // The frame becomes a child of the board, so it needs the anchor that includes the square's
    // position and orbit offset.
    frame->setPosition(GetBlockObjectPosition(kAnchorMonopolyOnBoard));
    if (keep) {
        frame->aniSetPlayLoop(true);
        frame->playAnimation();
        stage->addChild(frame, getLocalZOrder() + 2, kTagSelectKeep);
        return;
    }
    // The tag holds the square's index, so a repeated selection replaces this square's frame and
    // leaves the others alone.
    stage->removeChildByTag(kTagSelectFrame + m_index, true);
    frame->setVolatilize(true);
    frame->playAnimation();
    stage->addChild(frame, getFrontZorder() + 3, kTagSelectFrame + m_index);
}

// ---- square effects ----

void CPlanetBlock::BLOCK_BUILD_LANDMARK(int delayMs, CStateMachine* sender, int colour, int mode) {
    // A delayed call is left wholly to the base; the alarm belongs to the immediate build.
    if (delayMs > 0) return CObjectBlock::BLOCK_BUILD_LANDMARK(delayMs, sender, colour, mode);
    // The base has to build first, because the landmark is then looked up by tag to place the
    // alarm on it.
    CObjectBlock::BLOCK_BUILD_LANDMARK(0, sender, colour, mode);
    if (mode == 4) return;
    engine::Node* landmark = getChildByTag(m_baseZorder + kTagLandmark);
    if (!landmark) return;
    // The index is padded to two digits, so square 5 plays "05_BuildAlarm".
    CCZqSpriteACT* alarm = sprite("spr/GameStructLandMark.zqspr", formatted("%02d_BuildAlarm", m_index));
    if (!alarm) return;
    alarm->setVolatilize(true);
    alarm->setPosition(landmark->getPosition());
    alarm->playAnimation();
    addChild(alarm, m_baseZorder + kTagLandmark);
}

void CPlanetBlock::BLOCK_EFFECT_ISLAND(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return CObjectBlock::BLOCK_EFFECT_ISLAND(delayMs, sender);
    // One layer below the pieces and one above them let a piece stand inside the island effect.
    showIslandLook(getPlayerZorder() - 1, kTagIslandBack, getPlayerZorder() + 1, kTagIslandFront);
}

void CPlanetBlock::BLOCK_DELETE_EFFECT_ISLAND(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return CObjectBlock::BLOCK_DELETE_EFFECT_ISLAND(delayMs, sender);
    const stMapRgnInfo* map = CInGameData::getMapData();
    engine::Node* stage = board();
    // The effect stays while a piece is still seated on the island square.
    if (!stage || !map || seatedPiecesOn(map->iIslandPos) > 0) return;
    // This must be read before the removal: the closing scenes play only if an island effect was
    // showing, so a repeated delete with nothing on the board stays silent.
    const bool had = stage->getChildByTag(kTagIslandBack) || stage->getChildByTag(kTagIslandFront);
    stage->removeChildByTag(kTagIslandBack, true);
    stage->removeChildByTag(kTagIslandFront, true);
    if (!had) return;
    BlockEffectNotLoop(kTagIslandBack, getPlayerZorder() - 1, getBlockOriginByBoard(), {sprite(kIslandFile, "island_c_back")});
    BlockEffectNotLoop(kTagIslandFront, getPlayerZorder() + 1, getBlockOriginByBoard(),
                       {sprite(kIslandFile, "island_c_front")});
}

void CPlanetBlock::AddFestivealEffect() {
    CCZqSpriteACT* start = GetFestivalStartSprite();
    if (!start || !board()) return;
    const engine::Vec2 at = GetBlockObjectPosition(kAnchorMonopolyOnBoard);
    start->setVolatilize(true);
    // The getter placed the sprite at the anchor inside the square; as a child of the board it
    // needs the board position instead.
    start->setPosition(at);
    start->playAnimationVisible(true, false);
    // An existing keep sprite is left in place, so a second festival start plays its opening
    // without adding another loop.
    if (!m_festivalKeep) {
        if (CCZqSpriteACT* keep = GetFestivalKeepSprite()) {
            keep->setPosition(at);
            keep->aniSetPlayLoop(true);
            start->addNextSpr(keep, &m_festivalKeep, 0);
            // The member is set at once, before the start scene has finished, so another call in
            // the meantime already sees the loop.
            m_festivalKeep = keep;
            m_festivalOff = false;
        }
    }
    board()->addChild(start, m_baseZorder + 1, m_index + kTagFestivalStart);
}

void CPlanetBlock::BlockEffectTollMultiStealLockLogic(int type) {
    engine::Node* stage = board();
    if (type == 0 || !stage) return;
    const int tag = kTagStealLock + m_index, z = m_baseZorder + 8;
    const engine::Vec2 at = getBlockCenterByBoard();
    // Type 1 plays the start scene and goes on to the idle loop, type 2 plays the end scene, and
    // type 0 has already returned.
    if (type == 1) return BlockEffectEndAniLoop(tag, z, at, {GetMultiStealLockStartSprite(), GetMultiStealLockIdleSprite()});
    if (type == 2) return BlockEffectNotLoop(tag, z, at, {GetMultiStealLockEndSprite()});
    stage->removeChildByTag(tag, true);
    // Other types clear the lock picture. Type 3 then restores the idle loop without its start
    // scene, provided the record still has the lock set.
    if (type != 3 || m_structInfo.bMultiStealLock == 0) return;
    if (CCZqSpriteACT* idle = GetMultiStealLockIdleSprite()) {
        idle->setPosition(at);
        idle->aniSetPlayLoop(true);
        idle->playAnimation();
        stage->addChild(idle, z, tag);
    }
}

void CPlanetBlock::BLOCK_SELECT_OLYMPIC(int delayMs, CStateMachine* sender) {
    CObjectBlock::BLOCK_SELECT_OLYMPIC(delayMs, sender);
    // A delayed call has only been queued so far, so the re-tints are kept until the choice really
    // runs.
    if (delayMs > 0) return;
    // A re-tint still queued for the map process could repaint squares after the choice has set
    // their look.
    if (CPlanetMap* map = CPlanetMap::getMapProcess())
        CMessenger::sharedClass()->removeMessage(PLANET_BLOCK_TEL_UPDATE_TINT_BY_ORBIT, map);
}

// ---- the bonus-game square ----

int CPlanetBlock::BLOCK_MINIGAME_OPEN_EFFECT() {
    engine::Node* stage = board();
    if (!stage) return 0;
    // An earlier effect under this tag goes first, so repeated openings do not pile up.
    stage->removeChildByTag(kTagBonusTop, true);
    CCZqSpriteACT* open = sprite(kBonusFile, "bonus_board_in");
    if (!open) return 0;
    open->setVolatilize(true);
    open->setPosition(getBlockPositionByPlayer());
    open->playAnimation();
    stage->addChild(open, getPlayerZorder() + 1, kTagBonusTop);
    // The length is returned in whole milliseconds: 1.5 s gives 1500. A result of 0 means that
    // nothing was started.
    return static_cast<int>(open->aniGetLength() * 1000.0f);
}

int CPlanetBlock::GetAniTimeBonusGameBlockOpenEff() {
    engine::Node* stage = board();
    // A sprite already on the board under this tag is measured first. Otherwise one is made just
    // to read its length and is never added to the board.
    if (auto* running = dynamic_cast<CCZqSpriteACT*>(stage ? stage->getChildByTag(kTagBonusTop) : nullptr))
        return static_cast<int>(running->aniGetLength() * 1000.0f);
    CCZqSpriteACT* open = sprite(kBonusFile, "bonus_board_in");
    return open ? static_cast<int>(open->aniGetLength() * 1000.0f) : 0;
}

int CPlanetBlock::BLOCK_MINIGAME_END_EFFECT() {
    engine::Node* stage = board();
    if (!stage) return 0;
    float longest = 0;
    const engine::Vec2 at = getBlockPositionByPlayer();
    // The number beside each scene is its layer relative to the pieces and also picks its tag: 1
    // is in front, -1 behind.
    for (const auto& part : {std::make_pair("minigame_out_T", 1), std::make_pair("minigame_out_B", -1)}) {
        const int tag = part.second > 0 ? kTagBonusTop : kTagBonusBottom;
        stage->removeChildByTag(tag, true);
        CCZqSpriteACT* out = sprite(kBonusFile, part.first);
        // A part that cannot be made is skipped; the other still plays and sets the returned time.
        if (!out) continue;
        out->setVolatilize(true);
        out->setPosition(at);
        out->playAnimation();
        stage->addChild(out, getPlayerZorder() + part.second, tag);
        longest = std::max(longest, out->aniGetLength());
    }
    return static_cast<int>(longest * 1000.0f);
}

float CPlanetBlock::MacaoRewardForceMove() {
    engine::Node* stage = board();
    if (!stage) return 0.0f;
    // Each side has one scene, numbered by its middle square: side 0 gives 4, side 2 gives 2 * 8 +
    // 4 = 20.
    CCZqSpriteACT* effect = sprite(kBonusFile, "bonus_board_out" + std::to_string(m_side * 8 + 4));
    if (!effect) return 0.0f;
    effect->setVolatilize(true);
    effect->playAnimation();
    stage->addChild(effect, m_frontZorder, GetTagSpaceTravelFront());
    // This length is in seconds, while the open and end effects return milliseconds.
    return effect->aniGetLength();
}

// ---- marks ----

void CPlanetBlock::BLOCK_REMOTE_BUILD_EFFECT(int, CStateMachine*) {
    engine::Node* stage = board();
    CCZqSpriteACT* mark = stage ? sprite(kPlanetFile, "buildEff") : nullptr;
    if (!mark) return;
    mark->setVolatilize(true);
    mark->setPosition(getBlockCenterByBoard());
    mark->playAnimation();
    stage->addChild(mark, getPlayerZorder() + 1, kTagRemoteBuildMark + m_side);
}

void CPlanetBlock::GameNoticeDisableBlockMark(bool show) {
    engine::Node* stage = board();
    if (!stage) return;
    engine::Node* mark = stage->getChildByTag(kTagDisableMark + m_index);
    if (!show) {
        // The mark is hidden rather than removed, so the next notice can use the same node again.
        if (mark) mark->setVisible(false);
        return;
    }
    if (!mark) {
        CCZqSpriteACT* made = sprite(kPlanetFile, "cancel_p1");
        if (!made) return;
        made->aniSetPlayLoop(true);
        made->playAnimation();
        stage->addChild(made, getPlayerZorder() + 8, kTagDisableMark + m_index);
        mark = made;
    }
    // A mark used before may still be fading or be fully transparent, and the square may have
    // changed orbit since. Actions, visibility, position and opacity are therefore all reset
    // before the new fade.
    mark->stopAllActions();
    mark->setVisible(true);
    mark->setPosition(GetBlockObjectPosition(kAnchorMonopolyOnBoard));
    mark->setOpacity(255);
    mark->runAction(engine::Sequence::create(engine::DelayTime::create(kDisableMarkFadeDelay),
                                             engine::FadeTo::create(kDisableMarkFade, 0), nullptr));
    // The layer is set again because a reused mark keeps the one it was added with.
    stage->reorderChild(mark, getPlayerZorder() + 8);
    if (CCZqSpriteACT* cancel = sprite(kPlanetFile, "Block_cancel_p" + std::to_string(quarterIndex(m_index)))) {
        // The sprite is changed in place, so the returned pointer is not needed. It is added to
        // the square below, which is why it takes the anchor without the board position.
        quarterSprite(cancel, kAnchorMonopoly);
        cancel->playAnimation();
        cancel->timeToSayGoodbye(kCancelEffectSeconds);
        addChild(cancel, m_frontZorder + 1);
    }
}

// ---- magnets ----

void CPlanetBlock::BLOCK_MAGNET_SHOW_EFFECT(int delayMs, CStateMachine* sender, int type, bool trap, int count) {
    if (delayMs > 0)
        return post(delayMs, sender, PLANET_BLOCK_TEL_MAGNET_SHOW_EFFECT, BlockArgsTwoWords{type, trap ? 1 : 0});
    engine::Node* stage = board();
    if (!stage) return;
    // Picture and bubble are cleared before the type is examined, so each type replaces what an
    // earlier one left, even if it shows nothing itself.
    stage->removeChildByTag(kTagMagnet + m_index, true);
    stage->removeChildByTag(kTagMagnetBubble + m_index, true);
    CCZqSpriteACT* script = CCZqSpriteACT::spriteWithFile(kLucky2File);
    // The scale is stored as a script delay in tenths: 0.12 gives 1.2. A missing script or a value
    // that is not positive gives 1.
    float scale = script ? 10.0f * script->getScriptDelay("script_value", "magnet_scale") : 0.0f;
    if (!(scale > 0)) scale = 1.0f;
    const int circle = circleIndex(m_index);
    std::string scene;
    const char* bubble = "magnetic_start";
    bool once = false;
    // Type 0 starts the magnet whatever the trap flag says. Type 2 ends it without a trap and
    // shows nothing with one. Type 1 with a trap plays the trap scene, and the remaining cases,
    // such as type 1 without a trap, play a single planet scene.
    if (type == 0) {
        scene = formatted("magnet_start_p%d", circle);
    } else if (type == 2 && !trap) {
        scene = formatted("magnet_end_p%d", circle);
        bubble = "magnetic_end";
    } else if (type == 1 && trap) {
        scene = formatted("magnet_trap_p%d", circle);
        bubble = "magnetic_trap_idle";
    } else if (type == 2 && trap) {
        return;
    } else {
        scene = formatted("magnet_planet_%d", circle);
        once = true;
    }
    CCZqSpriteACT* magnet = sprite(kLucky2File, scene);
    if (!magnet) return;
    magnet->setPosition(getBlockCenterByBoard());
    // The sign mirrors the picture to its side and the factor sizes it, so both go into the
    // horizontal scale.
    magnet->setScaleX(scale * halfSign(m_side));
    magnet->setScaleY(scale);
    // The count travels on the node itself, since the end callback receives nothing but that node.
    setNodeValue(magnet, count);
    if (type == 0) magnet->playEndTarget(this, &CPlanetBlock::callback_magnetic_start_effect_end);
    if (once) magnet->setVolatilize(true);
    magnet->playAnimation();
    stage->addChild(magnet, getPlayerZorder() + 2, kTagMagnet + m_index);
    // Without a positive count the magnet is shown without its bubble.
    if (count <= 0) return;
    if (CCZqSpriteACT* label = sprite(kLuckyFile, bubble)) {
        label->setPosition(getBlockCenterByBoard());
        setNodeValue(label, count);
        label->playAnimation();
        stage->addChild(label, getPlayerZorder() + 3, kTagMagnetBubble + m_index);
    }
}

void CPlanetBlock::callback_magnetic_start_effect_end(engine::Node* node) {
    engine::Node* stage = board();
    if (!stage) return;
    // The count is read before the start sprite is taken off the board.
    const int count = nodeValue(node);
    if (node) {
        // The sprite is still inside its own end callback, and removing it from the board may drop
        // the last reference. This pair keeps it alive until the autorelease pool is next drained.
        node->retain();
        node->autorelease();
    }
    stage->removeChildByTag(kTagMagnet + m_index, true);
    CCZqSpriteACT* idle = sprite(kLucky2File, formatted("magnet_idle_p%d", circleIndex(m_index)));
    if (!idle) return;
    idle->setPosition(getBlockCenterByBoard());
    idle->setScaleX(halfSign(m_side));
    setNodeValue(idle, count);
    idle->aniSetPlayLoop(true);
    idle->playAnimation();
    // The idle loop takes over the start sprite's tag, so a later BLOCK_MAGNET_SHOW_EFFECT finds
    // and removes it.
    stage->addChild(idle, getPlayerZorder() + 2, kTagMagnet + m_index);
    // The start bubble makes way for a looping idle one that carries the same count.
    stage->removeChildByTag(kTagMagnetBubble + m_index, true);
    if (CCZqSpriteACT* label = sprite(kLuckyFile, "magnetic_idle")) {
        label->setPosition(getBlockCenterByBoard());
        setNodeValue(label, count);
        label->aniSetPlayLoop(true);
        label->playAnimation();
        stage->addChild(label, getPlayerZorder() + 3, kTagMagnetBubble + m_index);
    }
}

void CPlanetBlock::BLOCK_MAGNET_SHOW_FLOOR_EFFECT(int delayMs, CStateMachine* sender, int type, int) {
    if (delayMs > 0) return post(delayMs, sender, PLANET_BLOCK_TEL_MAGNET_SHOW_FLOOR_EFFECT, BlockArgsOne{type});
    engine::Node* stage = board();
    if (!stage) return;
    const int half = halfIndex(m_index);
    stage->removeChildByTag(kTagMagnetFloor + m_index, true);
    // Type 0 installs and type 2 removes; other types show the plain floor. For half 3 the names
    // are "magnetbg_install_p3", "magnetbg_remove_p3" and "magnetbg_p3".
    const char* format = type == 0 ? "magnetbg_install_p%d" : (type == 2 ? "magnetbg_remove_p%d" : "magnetbg_p%d");
    CCZqSpriteACT* floor = sprite(kLucky2File, formatted(format, half));
    if (!floor) return;
    floor->setPosition(GetBlockObjectPosition(kAnchorMonopolyOnBoard));
    floor->setScaleX(halfSign(m_side));
    if (type == 0) {
        if (CCZqSpriteACT* loop = sprite(kLucky2File, formatted("magnetbg_p%d", half))) {
            loop->setPosition(floor->getPosition());
            loop->setScaleX(halfSign(m_side));
            loop->aniSetPlayLoop(true);
            // The plain floor is chained behind the install scene as a loop, with the same
            // position and mirroring so the change does not show as a jump.
            floor->addNextSpr(loop, nullptr, 0);
        }
    } else {
        floor->setVolatilize(true);
    }
    floor->playAnimation();
    stage->addChild(floor, getPlayerZorder() + 2, kTagMagnetFloor + m_index);
}
