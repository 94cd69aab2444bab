// The slime square beyond the launcher: state entry and update, the paint alarm, the world-tour
// free pass, the desert island, the bonus-game effects, the selection marker and the way a
// launcher's layers follow the square.
#include <cstdio>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "CSlimeBlock.h"
#include "SlimeRecords.h"
#include "screens/InGame/Popup/CSlimeWarningPopup.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/cImgNumber.h"
#include "model/Account/cGlobal.h"
#include "model/Data/PosType.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace slime;

namespace {

// These are base tags: the board child of a launcher is found under base + m_side, so the four
// sides keep separate layers. The catapult is left out of kLayerTags, the list blockBounce walks,
// while raising, lowering and tinting use the full list.
constexpr int kLauncherTags[] = {kTagCatapult, kTagLoading, kTagIdle, kTagEquip, kTagCancel, kTagUse};
constexpr int kLayerTags[] = {kTagLoading, kTagIdle, kTagEquip, kTagCancel, kTagUse};
constexpr int kBoardSquares = 32;
constexpr int kTourSide = 6;  // FLYING_TYPE_TRAVLE_MOVE

// Null means there is no game data or the game scene is not a state machine. Callers take that as
// no match to act on and leave early.
CStateMachine* matchSceneNode() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
}

// Does nothing when the layer is not an animation layer or has no such number control, so callers
// need not test either. The buffer holds the longest 32-bit value, 11 characters with its sign,
// plus the terminator.
void setNumber(engine::Node* layer, const char* name, int value) {
    auto* ui = dynamic_cast<CCZqAnimationUILayerEx*>(layer);
    cImgNumber* number = ui ? ui->getControlAsImgNumber(name) : nullptr;
    if (!number) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    number->SetNumber(ZqString(text), 0, false, nullptr, false);
}

// Walks down the whole subtree and gives every node its own tint action, so nested sprites such as
// an item inside a launcher layer change colour too, without relying on the parent passing its
// colour on.
void tintTree(engine::Node* node, float seconds, uint8_t r, uint8_t g, uint8_t b) {
    if (!node) return;
    node->runAction(engine::TintTo::create(seconds, r, g, b));
    for (engine::Node* child : node->getChildren()) tintTree(child, seconds, r, g, b);
}

CSlimeBlock* slimeSquare(int index) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSlimeBlock*>(data->getObjectBlock(index)) : nullptr;
}

}  // namespace

// ---- state ----

void CSlimeBlock::Enter() {
    CObjectBlock::Enter();
    const int state = getState();
    // The grey states stop here with a half-bright tint (128 of 255). A target square gets the
    // reverse below: full opacity, normal colour and a raise, which clears a grey left by an
    // earlier state.
    if (state == kStatePreviewGrey || state == kStateBeyondKing) return blockTint(0.25f, 128, 128, 128, true);
    if (state == kStateTarget) {
        blockOpacityNormal(0.25f);
        blockTintNormal(0.25f);
        blockUp(true, false);
    }
}

void CSlimeBlock::checkPaint() { checkSlimePaint(); }

void CSlimeBlock::Execute() {
    // The base update runs the paint check of this map every tenth update.
    CObjectBlock::Execute();
    if (!matchSceneNode() || getFrameCounter() % 10 != 0) return;
    const int state = getState();
    if (state != kStateNormal && state != 3 && state != kStatePreviewGrey && state != kStateBeyondKing) return;
    // Takes the free pass away once no seated piece stands on this launcher. m_itemType stays as
    // it is, so the removal is simply asked for again at later checks while the condition holds.
    if (IsSpecialRgn() && m_itemType == kTourSide && seatedPiecesOn(m_index) == 0) BLOCK_SLIME_EFFECT_WORLDTOUR_DELETE();
}

// ---- the paint alarm ----

void CSlimeBlock::checkSlimePaint() {
    // Compares the square's record with what was last shown and does the smallest update. With the
    // same owner, a count going from 3 to 2 only replays the number, and from 2 to 1 also adds the
    // warning. A new owner rebuilds the alarm; that test comes before the turn test because
    // rebuilding writes the current count as well.
    const stSTRUCT_INFO& s = m_structInfo;
    const bool painted = s.bBackOwnerType == 4;
    const bool lastTurn = s.cOwnerRollbackCnt == 1;
    if (m_shownPainted != 0) {
        if (!painted) {
            hideSlimePaintAlarm();
        } else if (s.OwnerServPNum != m_shownOwner) {
            showSlimePaintAlarm();
            if (lastTurn) addSlimePaintAlarmWarning();
        } else if (s.cOwnerRollbackCnt != m_shownTurns) {
            changeSlimePaintAlarmTurn();
            if (lastTurn) addSlimePaintAlarmWarning();
        }
    } else if (painted) {
        showSlimePaintAlarm();
        if (lastTurn) addSlimePaintAlarmWarning();
    }
    // The shown values are stored after the comparison; storing them earlier would make every
    // change look already shown. They are stored for an unpainted square too, so the next paint
    // takes the first-show branch.
    m_shownPainted = painted ? 1 : 0;
    m_shownOwner = s.OwnerServPNum;
    m_shownTurns = s.cOwnerRollbackCnt;
}

engine::Vec2 CSlimeBlock::getSlimePaintAlarmPosition() { return getPaintAlarmPosition(); }

void CSlimeBlock::showSlimePaintAlarm() {
    engine::Node* stage = board();
    if (!stage) return;
    // The tag includes the square index, so each square owns one alarm. Removing the old one first
    // lets an owner change rebuild it, and also drops an alarm that is still fading out after a
    // hide.
    stage->removeChildByTag(kTagSlimePaintAlarm + m_index, true);
    CCZqAnimationUILayerEx* alarm = CCZqAnimationUILayerEx::createGameUI(kDebuffFile, "paint");
    if (!alarm) return;
    alarm->aniSetPlayLoop(true);
    alarm->playAnimation();
    alarm->setPosition(getSlimePaintAlarmPosition());
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const struct {
        const char* control;
        const char* scene;
        int server;
    } parts[] = {{"<layer>Paint1", "paint_color", m_structInfo.OwnerServPNum},
                 {"<layer>Paint2", "circle_color", m_structInfo.bBackOwnerPNum}};
    // The first part takes the colour of OwnerServPNum and the second that of bBackOwnerPNum, so
    // the two can differ. A missing control or scene skips just that part, and the alarm still
    // appears with its turn number.
    for (const auto& part : parts) {
        engine::Node* slot = alarm->getControl(part.control);
        CCZqSpriteACT* colour = slot ? CCZqSpriteACT::spriteMultiSceneWithFile(kDebuffFile, part.scene) : nullptr;
        if (!colour) continue;
        colour->setTrackColor("tcv", helper->GetColorBySvrPNum(part.server));
        colour->aniSetPlayLoop(true);
        colour->playAnimation();
        slot->addChild(colour);
    }
    setNumber(alarm, "<imgNum>turn", m_structInfo.cOwnerRollbackCnt);
    stage->addChild(alarm, getBaseZorder() + 8, kTagSlimePaintAlarm + m_index);
}

void CSlimeBlock::changeSlimePaintAlarmTurn() {
    engine::Node* stage = board();
    auto* alarm = dynamic_cast<CCZqAnimationUILayerEx*>(stage ? stage->getChildByTag(kTagSlimePaintAlarm + m_index) : nullptr);
    if (!alarm) return;
    const int turns = m_structInfo.cOwnerRollbackCnt;
    setNumber(alarm, "<imgNum>turn", turns);
    // The plain number already holds the new value but stays hidden while the count animation
    // plays over it; the callback shows it again.
    if (engine::Node* number = alarm->getControl("<imgNum>turn")) number->setVisible(false);
    engine::Node* slot = alarm->getControl("<layer>turn");
    // Clears a count still running from an earlier change, so two counts never overlap in the
    // slot.
    if (slot) slot->removeAllChildrenWithCleanup(true);
    CCZqAnimationUILayerEx* count = slot ? CCZqAnimationUILayerEx::createGameUI(kDebuffFile, "paint_turn_ani") : nullptr;
    // Without a count animation nothing would call back later, so the callback is run at once;
    // otherwise the number would stay hidden.
    if (!count) return callback_changeSlimePaintAlarmTurn(alarm);
    setNumber(count, "<_imgNum>num", turns);
    count->playEndTarget(this, &CSlimeBlock::callback_changeSlimePaintAlarmTurn);
    count->playAnimation();
    slot->addChild(count);
}

void CSlimeBlock::callback_changeSlimePaintAlarmTurn(engine::Node*) {
    // The alarm is looked up again by tag and the argument is ignored, because the caller may be
    // the count animation or the alarm itself, and the alarm may have been removed while the count
    // was playing.
    engine::Node* stage = board();
    auto* alarm = dynamic_cast<CCZqAnimationUILayerEx*>(stage ? stage->getChildByTag(kTagSlimePaintAlarm + m_index) : nullptr);
    if (!alarm) return;
    if (engine::Node* number = alarm->getControl("<imgNum>turn")) number->setVisible(true);
    // The count animation calling back is removed once its callback has returned.
    if (engine::Node* slot = alarm->getControl("<layer>turn"))
        for (engine::Node* child : slot->getChildren()) {
            // Hidden at once so the count does not cover the number that has just returned.
            // Removal through an action also leaves the child list unchanged while this loop walks
            // it.
            child->setVisible(false);
            child->runAction(engine::RemoveSelf::create(true));
        }
}

void CSlimeBlock::addSlimePaintAlarmWarning() {
    engine::Node* stage = board();
    auto* alarm = dynamic_cast<CCZqAnimationUILayerEx*>(stage ? stage->getChildByTag(kTagSlimePaintAlarm + m_index) : nullptr);
    // A missing alarm skips the two warning layers but not the rest: the monopoly check and the
    // popup below still run.
    if (alarm)
        for (const char* name : {"paint_warning_back", "paint_warning_front"}) {
            const std::string control = std::string("<layer>") + name;
            engine::Node* slot = alarm->getControl(control.c_str());
            if (!slot) continue;
            // Emptying the slot first keeps a repeated warning from stacking a second looping
            // layer on the first.
            slot->removeAllChildrenWithCleanup(true);
            if (CCZqAnimationUILayerEx* warning = CCZqAnimationUILayerEx::createGameUI(kDebuffFile, name)) {
                warning->aniSetPlayLoop(true);
                warning->playAnimation();
                slot->addChild(warning);
            }
        }
    // Asks whether the owner in bBackOwnerPNum would finish a monopoly with this square. If so,
    // the square also gets the game-over warning, and the popup is opened with 1 instead of 0.
    const bool monopoly = checkMonopolyfinish(m_structInfo.bBackOwnerPNum, m_index);
    if (monopoly) BLOCK_GAMEOVER_WARNING(0, this, 1);
    CStateMachine* scene = matchSceneNode();
    // The square's own game-over warning has been sent by now, so leaving here holds back the
    // popup alone.
    if (!scene || scene->getChildByFrontBitTag(0x800000)) return;
    CSlimeWarningPopup* popup = CSlimeWarningPopup::node();
    if (popup && popup->initSlimeWarningPopup(monopoly ? 1 : 0)) scene->addChildWithZorderTag(popup, kPopupZ, kTagWarning);
}

void CSlimeBlock::hideSlimePaintAlarm() {
    engine::Node* stage = board();
    engine::Node* alarm = stage ? stage->getChildByTag(kTagSlimePaintAlarm + m_index) : nullptr;
    if (!alarm) return;
    // The alarm keeps its tag during the half-second fade, so a new paint in that time finds and
    // replaces it. The callback then ends the fade by taking the node off the board.
    alarm->runAction(engine::Sequence::create(engine::FadeTo::create(0.5f, 0),
                                              engine::CallFuncN::create(this, &CSlimeBlock::callback_hideSlimePaintAlarm),
                                              nullptr));
}

void CSlimeBlock::callback_hideSlimePaintAlarm(engine::Node* sender) {
    if (!sender) return;
    // The tag is dropped first so that a lookup between now and the removal does not find a layer
    // about to go. The removal is a new action because this callback runs inside the node's own
    // running sequence.
    sender->setTag(-1);
    sender->runAction(engine::RemoveSelf::create(true));
}

// ---- the world-tour free pass ----

void CSlimeBlock::BLOCK_SLIME_EFFECT_WORLDTOUR_START() {
    engine::Node* stage = board();
    if (!stage) return;
    // Both the pass and the start sprite of this side are cleared, so switching between ready,
    // idle and start leaves no earlier stage behind. Names count sides from 1: side 0 loads
    // "worldtour_freepass_ready_01" and continues with "worldtour_freepass_idle_01".
    stage->removeChildByTag(kTagTourPass + m_side, true);
    stage->removeChildByTag(kTagTourStart + m_side, true);
    char ready[48], idle[48];
    std::snprintf(ready, sizeof ready, "%s_ready_%02d", "worldtour_freepass", m_side + 1);
    std::snprintf(idle, sizeof idle, "%s_idle_%02d", "worldtour_freepass", m_side + 1);
    CCZqSpriteACT* start = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, ready);
    CCZqSpriteACT* loop = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, idle);
    if (!start) return;
    start->setPosition(getBlockOriginByBoard());
    start->playAnimationVisible(true, false);
    // The loop is optional: without it the ready animation still plays. It is chained to the ready
    // sprite instead of being added to the board here, so only the ready sprite gets the pass tag
    // in this method.
    if (loop) {
        loop->setPosition(getBlockOriginByBoard());
        loop->aniSetPlayLoop(true);
        loop->playAnimationVisible(false, true);
        start->addNextSpr(loop, nullptr, 0);
    }
    stage->addChild(start, getFrontZorder(), kTagTourPass + m_side);
}

void CSlimeBlock::BLOCK_SLIME_EFFECT_WORLDTOUR_IDLE(int delayMs, CStateMachine* sender) {
    // A positive delay posts the request to the square and changes nothing yet; the board is
    // touched only when the call comes with no delay.
    if (delayMs > 0) return post(delayMs, sender, TEL_WORLDTOUR_IDLE, int32_t{0});
    engine::Node* stage = board();
    if (!stage) return;
    stage->removeChildByTag(kTagTourPass + m_side, true);
    stage->removeChildByTag(kTagTourStart + m_side, true);
    char idle[48];
    std::snprintf(idle, sizeof idle, "worldtour_freepass_idle_%02d", m_side + 1);
    CCZqSpriteACT* loop = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, idle);
    if (!loop) return;
    loop->setPosition(getBlockOriginByBoard());
    loop->aniSetPlayLoop(true);
    loop->playAnimation();
    stage->addChild(loop, getFrontZorder(), kTagTourPass + m_side);
}

void CSlimeBlock::BLOCK_SLIME_EFFECT_WORLDTOUR_DELETE() {
    // Removes the pass alone. A start animation placed by BLOCK_SLIME_EFFECT_WORLDTOUR_END has its
    // own tag and plays on.
    if (engine::Node* stage = board()) stage->removeChildByTag(kTagTourPass + m_side, true);
}

void CSlimeBlock::BLOCK_SLIME_EFFECT_WORLDTOUR_END() {
    engine::Node* stage = board();
    if (!stage) return;
    stage->removeChildByTag(kTagTourPass + m_side, true);
    stage->removeChildByTag(kTagTourStart + m_side, true);
    char name[48];
    std::snprintf(name, sizeof name, "worldtour_freepass_start_%02d", m_side + 1);
    if (CCZqSpriteACT* start = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, name)) {
        start->setPosition(getBlockOriginByBoard());
        start->playAnimationVisible(true, false);
        stage->addChild(start, getFrontZorder(), kTagTourStart + m_side);
    }
    // Ending the pass also plays the launcher's use effect, even if the start scene could not be
    // loaded. Without a board the method has already returned and neither happens.
    BLOCK_SLIME_USE_EFFECT();
}

// ---- the desert island ----

void CSlimeBlock::BLOCK_EFFECT_ISLAND(int delayMs, CStateMachine* sender) {
    // The base handles the delayed case. The immediate case is done here in full, with the back
    // look one step below the pieces' z-order and the front look one step above, so a piece stands
    // between the two.
    if (delayMs > 0) return CObjectBlock::BLOCK_EFFECT_ISLAND(delayMs, sender);
    const int z = getPlayerZorder();
    showIslandLook(z - 1, kTagIslandBack, z + 1, kTagIslandFront);
}

void CSlimeBlock::BLOCK_DELETE_EFFECT_ISLAND(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return CObjectBlock::BLOCK_DELETE_EFFECT_ISLAND(delayMs, sender);
    const stMapRgnInfo* map = CInGameData::getMapData();
    // The look stays while any seated piece is on the island. The count is taken at the map's
    // island position, not at m_index.
    if (!map || seatedPiecesOn(map->iIslandPos) > 0) return;
    const int z = getPlayerZorder();
    closeShownIslandLook(z - 1, kTagIslandBack, z + 1, kTagIslandFront);
}

// ---- the bonus-game square ----

int CSlimeBlock::minigameEffect(const char* top, const char* bottom) {
    // Plays a pair of scenes around the piece, top one step above it and bottom one below, and
    // returns the longer length in milliseconds so the caller can wait for both. Lengths of 1.5 s
    // and 0.75 s give 1500; no board or no loadable scene gives 0.
    engine::Node* stage = board();
    if (!stage) return 0;
    int longest = 0;
    const struct {
        const char* scene;
        int z;
        int tag;
    } parts[] = {{top, getPlayerZorder() + 1, kTagBonusTop}, {bottom, getPlayerZorder() - 1, kTagBonusBottom}};
    for (const auto& part : parts) {
        // The opening and closing effects share these two tags, so a closing effect replaces an
        // opening one that is still on the board.
        stage->removeChildByTag(part.tag, true);
        CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kBonusFile, part.scene);
        if (!sprite) continue;
        sprite->setPosition(getBlockPositionByPlayer());
        sprite->playAnimation();
        stage->addChild(sprite, part.z, part.tag);
        const int length = static_cast<int>(sprite->aniGetLength() * 1000.0f);
        if (length > longest) longest = length;
    }
    return longest;
}

int CSlimeBlock::BLOCK_MINIGAME_OPEN_EFFECT() { return minigameEffect("minigame_in_T", "minigame_in_B"); }
int CSlimeBlock::BLOCK_MINIGAME_PERFECT_END_EFFECT() { return minigameEffect("minigame_out_T", "minigame_out_B"); }
int CSlimeBlock::BLOCK_MINIGAME_END_EFFECT() { return minigameEffect("minigame_out_T", "minigame_out_B"); }

int CSlimeBlock::GetAniTimeBonusGameBlockOpenEff() {
    engine::Node* stage = board();
    int longest = 0;
    const struct {
        int tag;
        const char* scene;
    } parts[] = {{kTagBonusTop, "minigame_in_T"}, {kTagBonusBottom, "minigame_in_B"}};
    for (const auto& part : parts) {
        auto* sprite = dynamic_cast<CCZqSpriteACT*>(stage ? stage->getChildByTag(part.tag) : nullptr);
        // With no sprite on the board, the scene is loaded just to read its length and is not
        // added anywhere, so the time can be asked for before the effect starts. This also works
        // without a board.
        if (!sprite) sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kBonusFile, part.scene);
        if (!sprite) continue;
        const int length = static_cast<int>(sprite->aniGetLength() * 1000.0f);
        if (length > longest) longest = length;
    }
    return longest;
}

// ---- the selection marker ----

void CSlimeBlock::renderBlockSelect(bool highlight) {
    engine::Node* stage = board();
    if (m_lineBlockNum <= 0 || !stage) return;
    const char* pattern = nullptr;
    // The launcher test comes first, so a launcher keeps its own marker wherever it lies. The
    // number is the side counted from 1: a highlighted launcher on side 2 loads "_slime_3", a
    // plain corner on side 0 loads "Corner_1".
    if (IsSpecialRgn()) pattern = highlight ? "_slime_%d" : "slime_%d";
    else if (isCorner(m_index, m_lineBlockNum)) pattern = highlight ? "Point_Corner_%d" : "Corner_%d";
    else pattern = highlight ? "Point_Block_%d" : "Block_%d";
    char scene[32];
    std::snprintf(scene, sizeof scene, pattern, m_side + 1);
    CCZqSpriteACT* mark = CCZqSpriteACT::spriteMultiSceneWithFile(kSelectFile, scene);
    if (!mark) return;
    mark->playAnimation();
    mark->setPosition(getBlockOriginByBoard());
    if (highlight) {
        mark->aniSetPlayLoop(true);
        // The highlight tag has no square index, unlike the plain mark below, which is tagged per
        // square and replaces the earlier mark of the same square.
        stage->addChild(mark, getLocalZOrder() + 2, kTagPointSelect);
        return;
    }
    stage->removeChildByTag(kTagSelectMark + m_index, true);
    mark->setVolatilize(true);
    stage->addChild(mark, getLocalZOrder() + 3, kTagSelectMark + m_index);
}

// ---- following the square ----

void CSlimeBlock::moveLaunchersBy(const engine::Vec2& by) {
    engine::Node* stage = board();
    if (!stage) return;
    auto raise = [&](engine::Node* node) {
        if (!node) return;
        // The target is computed from where the node is now, so a second call would lift it
        // further: from y 200 to 210, then towards 220. blockUp therefore calls this only on the
        // first raise. The action tag lets blockPosOrigin stop it midway.
        engine::Action* up = engine::Sequence::create(engine::DelayTime::create(0.0f),
                                                      engine::MoveTo::create(0.3f, node->getPosition() + by), nullptr);
        up->setTag(kActionRaise);
        node->runAction(up);
    };
    // The paint alarm follows any square; the launcher layers move only when this square is a
    // launcher.
    raise(stage->getChildByTag(kTagSlimePaintAlarm + m_index));
    if (!IsSpecialRgn()) return;
    for (int tag : kLauncherTags) raise(stage->getChildByTag(tag + m_side));
}

void CSlimeBlock::raiseNeighbour(bool up) {
    // The board is a ring: square 0 has 31 before it, and square 31 has 0 after it.
    const int previous = m_index == 0 ? kBoardSquares - 1 : m_index - 1;
    const int next = m_index == kBoardSquares - 1 ? 0 : m_index + 1;
    // The squares' region types come from the room map's region record.
    CSlimeBlock* launcher = slimeSquare(previous);
    // A launcher lifts and lowers along with a square next to it. The square before is tried first
    // and the one after only if that is no launcher, so at most one launcher follows.
    if (!launcher || !launcher->IsSpecialRgn()) launcher = slimeSquare(next);
    if (launcher && !launcher->IsSpecialRgn()) launcher = nullptr;
    // Skipping a launcher already in the wanted state ends the mutual calls, since blockUp and
    // blockPosOrigin both come back here for their own neighbours.
    if (!launcher || launcher->m_raised == up) return;
    // The false arguments go to the base raise. The launcher's own layers still go up, because
    // blockUp moves them whatever raise says.
    if (up) launcher->blockUp(false, false);
    else launcher->blockPosOrigin();
}

void CSlimeBlock::blockUp(bool raise, bool mark) {
    CObjectBlock::blockUp(raise, mark);
    const bool first = !m_raised;
    // Must be set before raiseNeighbour: two launchers side by side would otherwise keep raising
    // each other.
    m_raised = true;
    if (first) moveLaunchersBy(engine::Vec2(0, 10));
    raiseNeighbour(true);
}

void CSlimeBlock::blockPosOrigin() {
    CObjectBlock::blockPosOrigin();
    engine::Node* stage = board();
    if (!stage || !matchSceneNode() || !CInGameData::getMapData()) return;
    // Cleared before the neighbour is lowered, for the same reason as in blockUp. The early return
    // above leaves the flag set, so without a board, scene or map the square still counts as
    // raised.
    m_raised = false;
    auto home = [](engine::Node* node, const engine::Vec2& to) {
        if (!node) return;
        // The raise takes 0.3 s and may still be running; left alone, both moves would set the
        // position at once. The way back goes to a fixed point rather than 10 down, so a raise
        // stopped at 4 still ends exactly at home.
        node->stopActionByTag(kActionRaise);
        node->runAction(engine::MoveTo::create(0.25f, to));
    };
    home(stage->getChildByTag(kTagSlimePaintAlarm + m_index), getSlimePaintAlarmPosition());
    home(stage->getChildByTag(CObjectBlock::kTagPaintAlarm + m_index), getPaintAlarmPosition());
    if (IsSpecialRgn())
        for (int tag : kLauncherTags) home(stage->getChildByTag(tag + m_side), getBlockOriginByBoard());
    raiseNeighbour(false);
}

void CSlimeBlock::blockBounce() {
    CObjectBlock::blockBounce();
    engine::Node* stage = board();
    if (!stage || !IsSpecialRgn()) return;
    // The three steps add up to zero (-15 + 20 - 5), so the layers end where they began after 0.24
    // s. Relative moves keep this true for a raised launcher as well.
    for (int tag : kLayerTags)
        if (engine::Node* layer = stage->getChildByTag(tag + m_side))
            layer->runAction(engine::Sequence::create(engine::MoveBy::create(0.08f, engine::Vec2(0, -15)),
                                                      engine::MoveBy::create(0.08f, engine::Vec2(0, 20)),
                                                      engine::MoveBy::create(0.08f, engine::Vec2(0, -5)), nullptr));
}

void CSlimeBlock::tintLaunchers(float seconds, uint8_t r, uint8_t g, uint8_t b) {
    engine::Node* stage = board();
    if (!stage || !IsSpecialRgn()) return;
    for (int tag : kLauncherTags) tintTree(stage->getChildByTag(tag + m_side), seconds, r, g, b);
}

void CSlimeBlock::blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) {
    CObjectBlock::blockTint(seconds, r, g, b, withStructs);
    // The gate is a child of the square itself, found by a tag made from the base z-order, while
    // the launcher layers are children of the board and are tinted separately.
    if (engine::Node* gate = getChildByTag(getBaseZorder() + 10)) gate->runAction(engine::TintTo::create(seconds, r, g, b));
    tintLaunchers(seconds, r, g, b);
}

void CSlimeBlock::blockTintNormal(float seconds) {
    CObjectBlock::blockTintNormal(seconds);
    engine::Node* gate = getChildByTag(getBaseZorder() + 10);
    // The highlight is stopped before the status test, so it ends even on a square that keeps its
    // tint.
    if (gate) gate->stopActionByTag(kActionHighlight);
    const stSTRUCT_INFO& s = m_structInfo;
    // While any of these three counters runs, the gate and launcher layers keep their present
    // colour; full colour (255) returns to them only when all are zero. The base call above has
    // run in either case.
    if (s.cYellowSandCnt != 0 || s.cBlackOutCnt != 0 || s.cDiseaseWideCnt != 0) return;
    if (gate) gate->runAction(engine::TintTo::create(seconds, 255, 255, 255));
    tintLaunchers(seconds, 255, 255, 255);
}
