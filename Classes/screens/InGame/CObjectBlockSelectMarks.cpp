// The square's marks that invite a choice, its alarm bubbles and the paint alarm shown while
// another player's paint covers it.
#include <cstdio>
#include <cstring>

#include "screens/InGame/Board/CAlarmBoard.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "model/Data/PosType.h"
#include "CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Popup/CSlimeWarningPopup.h"
#include "cInGameHelper.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/cImgNumber.h"
#include "model/Account/cPlayer.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"

namespace {
constexpr const char* kPaintFile = "spr/GameEffectBoardLuckyitem.zqspr";

// The match scene (a state machine holding the popups and the map process).
CStateMachine* matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
}


// Does nothing if the node is not an animation layer or lacks the named number control, so callers
// need not test first.
void setTurnNumber(engine::Node* layer, const char* name, int turns) {
    auto* ui = dynamic_cast<CCZqAnimationUILayerEx*>(layer);
    if (!ui) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", turns);
    if (cImgNumber* number = ui->getControlAsImgNumber(name)) number->SetNumber(ZqString(text), 0, false, nullptr, false);
}

// A looping sprite of a player's colour painted into a layer control of the paint alarm.
void paintInto(CCZqAnimationUILayerEx* alarm, const char* layer, const char* scene, int colour) {
    // A missing control or scene leaves the alarm without this coat of paint but otherwise usable.
    engine::Node* slot = alarm ? alarm->getControl(layer) : nullptr;
    if (!slot) return;
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteSceneWithFile(kPaintFile, scene);
    if (!sprite) return;
    // The colour is applied to a track of the sprite, so one scene serves the different players.
    sprite->setTrackColor("tcv", colour);
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    slot->addChild(sprite);
}

int colourOfServer(int serverPnum) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper ? helper->GetColorBySvrPNum(serverPnum) : 0;
}
}  // namespace

// ---- marks ----

bool CObjectBlock::GetIsShowPossibleSelectBlockMark() {
    // Narrower than the set of states that clickBlock acts on: 3, 10, 25 and 27, for example,
    // accept a tap but get no mark.
    switch (getState()) {
    case 2: case 4: case 5: case 6: case 7: case 8: case 9: case 19: case 22: case 23: case 24: case 26: case 28:
    case 29: case 34: case 35:
        return true;
    default:
        return false;
    }
}

void CObjectBlock::BLOCK_EFFECT_POSSIBLE_SELECT_MARK() {
    engine::Node* stage = board();
    if (!stage) return;
    // The tag contains the square's index, so squares can show arrows side by side, and removing
    // the old one first keeps a repeated call from stacking two.
    stage->removeChildByTag(m_index + kTagPossibleSelect, true);
    CCZqSpriteACT* arrow = CCZqSpriteACT::spriteSceneWithFile("spr/GameCharTurn.zqspr", "Start_arrow");
    if (!arrow) return;
    arrow->aniSetPlayLoop(true);
    arrow->playAnimation();
    arrow->setPosition(getBlockPositionByPlayer() + engine::Vec2(0, kRiseHeight));
    stage->addChild(arrow, m_baseZorder + 19, m_index + kTagPossibleSelect);
}

void CObjectBlock::BLOCK_DELETE_EFFECT_POSSIBLE_SELECT_MARK() {
    if (engine::Node* stage = board()) stage->removeChildByTag(m_index + kTagPossibleSelect, true);
}

void CObjectBlock::BLOCK_ATTACK_RECOM(int delayMs, CStateMachine* sender, int kind) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_ATTACK_RECOM, BlockArgsOne{kind});
    engine::Node* stage = board();
    if (!stage) return;
    // The scene is chosen by number, with kind counted from scene 6: kind 0 plays scene 6 and kind
    // 2 plays scene 8.
    CCZqSpriteACT* mark = CCZqSpriteACT::spriteSceneWithFile("spr/Block_Recom.zqspr", kind + 6);
    if (!mark) return;
    mark->aniSetPlayLoop(true);
    mark->playAnimation();
    mark->setPosition(getBlockCenterByBoard());
    // The tag is the same for the different squares, and no earlier mark is removed here, so
    // several recommendations can stand at once.
    stage->addChild(mark, CObjectBoard::m_blockEffectTopZorder, kTagAttackRecom);
}

void CObjectBlock::BLOCK_EASY_RECOM(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EASY_RECOM, BlockArgsOne{0});
    engine::Node* stage = board();
    if (!stage) return;
    // Unlike the attack recommendation, this one is unique: the shared tag is cleared first, so
    // calling it on another square moves the mark there.
    stage->removeChildByTag(kTagEasyRecom, true);
    // The corner test comes first because a corner also has a side. Otherwise sides 1 and 3 use
    // the second shape and sides 0 and 2 the first.
    const char* scene = isCorner(m_index, m_lineBlockNum) ? "RecomEasy_Block3"
                        : (m_side == 1 || m_side == 3) ? "RecomEasy_Block2"
                                                       : "RecomEasy_Block1";
    CCZqSpriteACT* mark = CCZqSpriteACT::spriteSceneWithFile("spr/Block_RecomEasymode.zqspr", scene);
    if (!mark) return;
    mark->aniSetPlayLoop(true);
    mark->setVisible(true);
    mark->playAnimation();
    mark->setPosition(getBlockOriginByBoard() + engine::Vec2(0, kRiseHeight));
    stage->addChild(mark, CObjectBoard::m_blockEffectTopZorder, kTagEasyRecom);
}

// The popup is returned just for an immediate call. With a delay the result is null, because the
// popup is not built until the telegram arrives.
CCZqPopupX* CObjectBlock::BLOCK_EFFECT_REPAIR_RECOM(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        post(delayMs, sender, BLOCK_TEL_EFFECT_REPAIR_RECOM, BlockArgsOne{0});
        return nullptr;
    }
    engine::Node* stage = board();
    if (!stage) return nullptr;
    CCZqPopupX* popup = CCZqPopupX::simplePopup(false, "spr/GameEffectBuff.zqspr", "repair", false);
    if (!popup) return nullptr;
    // The popup floats over the square, so it must not take touches itself.
    popup->setTouchEnabled(false);
    popup->setPosition(getBlockCenterByBoard() + engine::Vec2(0, 60));
    if (auto* cost = dynamic_cast<CCZqFont*>(popup->getControlX("<text>1")))
        cost->setText(cUtil::NumToMoney(RepairMoney(0), 4).c_str());
    // One key serves as z order and as tag. It does not contain the index, so it does not tell one
    // square's popup from another's.
    const int key = 0x4000 | CObjectBoard::m_blockEffectTopZorder;
    stage->addChild(popup, key, key);
    return popup;
}

// ---- alarm bubbles ----

engine::Node* CObjectBlock::alarmMessage(int value, int kind) {
    (void)value;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CCZqResizablePopupEx* bubble = helper ? helper->makeAlarmPopup(kind, -1) : nullptr;
    if (!bubble) return nullptr;
    // A default place taken from another effect's record; BLOCK_ALARM replaces it through
    // SetAlarmPosition.
    if (const _stateSprite* at = getEffect(ZqString("OlympicInit"), ZqString("effectStart")))
        bubble->setPosition(at->linkBound.origin);
    return bubble;
}

void CObjectBlock::BLOCK_ALARM(int delayMs, CStateMachine* sender, int alarm, int timeMs) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_ALARM, BlockArgsAlarm{alarm, timeMs});
    m_nAlarmKind = alarm;
    m_nAlarmTime = timeMs;
    // The square's previous alarm goes before the new bubble is made, so it disappears even if
    // makeAlarmPopup yields nothing.
    if (g_pAlarmBoard) g_pAlarmBoard->ALARM_DELETE(CAlarmBoard::kKindSquare, m_index, false);
    engine::Node* bubble = alarmMessage(0, alarm);
    if (!bubble) return;
    // Placed before it is handed to the alarm board, so it does not enter at the default position.
    SetAlarmPosition(bubble);
    if (g_pAlarmBoard) g_pAlarmBoard->ALARM_CREATE(bubble, CAlarmBoard::kKindSquare, m_index, timeMs);
}

// Keeps the bubble within the visible part of the board. The x position is treated as the bubble's
// middle and y as its lower edge; the lower border of the view is not checked.
void CObjectBlock::SetAlarmPosition(engine::Node* bubble) {
    if (!bubble) return;
    engine::Vec2 at = getBlockCenterByBoard();
    const engine::Size size = bubble->getContentSize();
    if (engine::Node* stage = board()) {
        const engine::Rect visible = engine::Director::getInstance()->getVisibleRect();
        // The visible area is converted to board coordinates because the bubble's position is
        // given in them.
        const engine::Vec2 low = stage->convertToNodeSpace(visible.origin);
        const engine::Vec2 high =
            stage->convertToNodeSpace(visible.origin + engine::Vec2(visible.size.width, visible.size.height));
        if (at.y + size.height > high.y) at.y = high.y - size.height;
        // With a view from 0 to 800 and a bubble 200 wide, a centre at 50 moves to 100 and one at
        // 750 to 700. The right border is tested last, so it wins if the bubble is wider than the
        // view.
        if (at.x < low.x + size.width / 2) at.x = low.x + size.width / 2;
        if (at.x + size.width / 2 > high.x) at.x = high.x - size.width / 2;
    }
    bubble->setPosition(at);
}

// ---- the paint alarm ----

void CObjectBlock::checkPaint() {
    // Compares the square's present paint with what the previous call stored, so the alarm changes
    // on a difference and repeated calls with the same data do nothing.
    const stSTRUCT_INFO& s = m_structInfo;
    const bool painted = s.bBackOwnerType == 4;
    const bool wasPainted = m_paintType == 4;
    bool checkWarning = false;
    // The owner is tested before the count because a new owner rebuilds the whole alarm, number
    // included, while a changed count needs just the number.
    if (wasPainted) {
        if (!painted) {
            hidePaintAlarm();
        } else if (s.OwnerServPNum != m_paintOwner) {
            showPaintAlarm();
            checkWarning = true;
        } else if (s.cOwnerRollbackCnt != m_paintCount) {
            changePaintAlarmTurn();
            checkWarning = true;
        }
    } else if (painted) {
        showPaintAlarm();
        checkWarning = true;
    }
    // Warns when something changed and one turn remains: going from 2 to 1 warns, a further call
    // at 1 does not. It has to follow the updates above because the warning is attached to the
    // alarm they create.
    if (checkWarning && s.cOwnerRollbackCnt == 1) addPaintAlarmWarning();
    // Stored last, since the comparisons above need the previous values.
    m_paintType = s.bBackOwnerType;
    m_paintOwner = s.OwnerServPNum;
    m_paintCount = s.cOwnerRollbackCnt;
}

engine::Vec2 CObjectBlock::getPaintAlarmPosition() {
    engine::Vec2 at = getBlockOriginByBoard();
    // The effect record shifts the alarm from the square's origin; without a record the origin
    // itself is used.
    if (const _stateSprite* keep = getEffect(ZqString("Buff_Paint"), ZqString("KeepEffect"))) at += keep->linkBound.origin;
    return at;
}

void CObjectBlock::showPaintAlarm() {
    engine::Node* stage = board();
    if (!stage) return;
    // The old alarm may still be fading out from hidePaintAlarm. Removing it with cleanup also
    // drops its pending callback, which looks up by tag and would otherwise take away the new
    // alarm.
    stage->removeChildByTag(m_index + kTagPaintAlarm, true);
    CCZqAnimationUILayerEx* alarm = CCZqAnimationUILayerEx::createGameUI(kPaintFile, "paint");
    if (!alarm) return;
    alarm->aniSetPlayLoop(true);
    alarm->setPosition(getPaintAlarmPosition());
    // The first layer takes the present owner's colour and the second that of the back owner, so
    // both sides of the paint can be told apart.
    paintInto(alarm, "<layer>Paint1", "paint_color", colourOfServer(m_structInfo.OwnerServPNum));
    paintInto(alarm, "<layer>Paint2", "circle_color", colourOfServer(m_structInfo.bBackOwnerPNum));
    setTurnNumber(alarm, "<imgNum>turn", m_structInfo.cOwnerRollbackCnt);
    int z = m_baseZorder + 18;
    // On side 2 the alarm borrows the base z of the next square, so that it is layered relative to
    // that square and not this one; without a next square its own value stands.
    if (m_side == 2) {
        CInGameData* data = CInGameData::instanceIfAny();
        if (CObjectBlock* next = data ? data->getObjectBlock(m_index + 1) : nullptr) z = next->getBaseZorder() + 18;
    }
    stage->addChild(alarm, z, m_index + kTagPaintAlarm);
}

// Sets the new number but hides it while a separate animation of the same number plays in the turn
// layer; the callback swaps them back.
void CObjectBlock::changePaintAlarmTurn() {
    engine::Node* stage = board();
    auto* alarm = dynamic_cast<CCZqAnimationUILayerEx*>(stage ? stage->getChildByTag(m_index + kTagPaintAlarm) : nullptr);
    if (!alarm) return;
    const int turns = m_structInfo.cOwnerRollbackCnt;
    setTurnNumber(alarm, "<imgNum>turn", turns);
    if (engine::Node* number = alarm->getControl("<imgNum>turn")) number->setVisible(false);
    engine::Node* slot = alarm->getControl("<layer>turn");
    CCZqAnimationUILayerEx* ani = slot ? CCZqAnimationUILayerEx::createGameUI(kPaintFile, "paint_turn_ani") : nullptr;
    if (!ani) {
        // Without an animation nothing would call back later, so the callback runs at once;
        // otherwise the number would stay hidden.
        callback_changePaintAlarmTurn(alarm);
        return;
    }
    setTurnNumber(ani, "<_imgNum>num", turns);
    ani->playEndTarget(this, &CObjectBlock::callback_changePaintAlarmTurn);
    slot->addChild(ani);
}

void CObjectBlock::callback_changePaintAlarmTurn(engine::Node* sender) {
    (void)sender;
    // Looks the alarm up again by tag because it may have been removed or replaced while the
    // animation ran.
    engine::Node* stage = board();
    auto* alarm = dynamic_cast<CCZqAnimationUILayerEx*>(stage ? stage->getChildByTag(m_index + kTagPaintAlarm) : nullptr);
    if (!alarm) return;
    if (engine::Node* number = alarm->getControl("<imgNum>turn")) number->setVisible(true);
    if (engine::Node* slot = alarm->getControl("<layer>turn")) {
        slot->setVisible(true);
        // The animation is removed once its callback has returned.
        for (engine::Node* child : slot->getChildren()) {
            // Hidden at once, so the animated number does not overlap the static one until it is
            // removed.
            child->setVisible(false);
            // Queued as an action, which also keeps the child list unchanged while this loop walks
            // it.
            child->runAction(engine::RemoveSelf::create(true));
        }
    }
}

// The alarm stays on the board, under its tag, for the half second of the fade, although
// checkPaint already counts the square as unpainted.
void CObjectBlock::hidePaintAlarm() {
    engine::Node* stage = board();
    engine::Node* alarm = stage ? stage->getChildByTag(m_index + kTagPaintAlarm) : nullptr;
    if (!alarm) return;
    alarm->runAction(engine::Sequence::create(engine::FadeTo::create(0.5f, 0),
                                              engine::CallFuncN::create(this, &CObjectBlock::callback_hidePaintAlarm),
                                              nullptr));
}

void CObjectBlock::callback_hidePaintAlarm(engine::Node* sender) {
    (void)sender;
    engine::Node* stage = board();
    engine::Node* alarm = stage ? stage->getChildByTag(m_index + kTagPaintAlarm) : nullptr;
    // Removed after its own action has finished.
    if (alarm) alarm->runAction(engine::RemoveSelf::create(true));
}

// Expects the alarm to exist for the layers, but the monopoly check and the popup below run even
// without it.
void CObjectBlock::addPaintAlarmWarning() {
    engine::Node* stage = board();
    auto* alarm = dynamic_cast<CCZqAnimationUILayerEx*>(stage ? stage->getChildByTag(m_index + kTagPaintAlarm) : nullptr);
    if (alarm) {
        for (const char* name : {"paint_warning_back", "paint_warning_front"}) {
            // The control and the scene share a name: "<layer>paint_warning_back" receives the
            // scene "paint_warning_back". If one of the pair is missing, the other is still tried.
            std::string layer = std::string("<layer>") + name;
            engine::Node* slot = alarm->getControl(layer.c_str());
            CCZqAnimationUILayerEx* warning = slot ? CCZqAnimationUILayerEx::createGameUI(kPaintFile, name) : nullptr;
            if (!warning) continue;
            warning->playAnimation();
            slot->addChild(warning);
        }
    }
    // Tested for the back owner, not the present owner. The result decides both the game-over
    // warning and which variant the popup opens with.
    const bool monopoly = checkMonopolyfinish(m_structInfo.bBackOwnerPNum, m_index);
    if (monopoly) BLOCK_GAMEOVER_WARNING(0, this, 1);
    CStateMachine* scene = matchScene();
    // A child with this front bit suppresses just the popup; the layers and the game-over warning
    // are already in place by now.
    if (!scene || scene->getChildByFrontBitTag(0x800000)) return;
    CSlimeWarningPopup* popup = CSlimeWarningPopup::node();
    if (popup && popup->initSlimeWarningPopup(monopoly ? 1 : 0)) scene->addChildWithZorderTag(popup, 0x4000, 76);
}

// ---- selection frame and edge ----

void CObjectBlock::renderBlockSelect(bool point) {
    engine::Node* stage = board();
    // The corner test depends on the number of squares per line, so nothing is drawn until that is
    // set.
    if (m_lineBlockNum <= 0 || !stage) return;
    char scene[32];
    const int n = m_side + 1;
    const bool corner = isCorner(m_index, m_lineBlockNum);
    // A base camp has its own frame and is tested before the corner case. Elsewhere, side 1 gives
    // "Corner_2" or "Block_2" for a tap, and "Point_Corner_2" or "Point_Block_2" for a pointing
    // mark.
    if (getRgnType() == PosType_BaseCamp) std::snprintf(scene, sizeof scene, point ? "_basecamp_%d" : "basecamp_%d", n);
    else if (point) std::snprintf(scene, sizeof scene, corner ? "Point_Corner_%d" : "Point_Block_%d", n);
    else std::snprintf(scene, sizeof scene, corner ? "Corner_%d" : "Block_%d", n);
    // This value matters for pointing marks alone; the tap mark uses the current z order plus 3.
    // Special squares on map kind 6 count from the fixed base z, so a temporary change of the
    // square's z order does not carry over.
    const int loopZ = m_mapKind == 6 && IsSpecialRgn() ? m_baseZorder + 2 : getLocalZOrder() + 2;
    addSelectMark(scene, point, loopZ, getLocalZOrder() + 3);
}

void CObjectBlock::addSelectMark(const char* scene, bool point, int loopZ, int onceZ) {
    engine::Node* stage = board();
    if (!stage) return;
    // A quick second tap replaces the mark of the first. A pointing mark is not cleared here; it
    // loops under a tag shared by the squares.
    if (!point) stage->removeChildByTag(m_index + kTagSelectMark, true);
    CCZqSpriteACT* mark = CCZqSpriteACT::spriteSceneWithFile("spr/Block_Select.zqspr", scene);
    if (!mark) return;
    mark->setPosition(getBlockOriginByBoard());
    if (point) {
        mark->aniSetPlayLoop(true);
        mark->playAnimation();
        stage->addChild(mark, loopZ, kTagPointSelect);
    } else {
        mark->setVolatilize(true);
        mark->playAnimation();
        stage->addChild(mark, onceZ, m_index + kTagSelectMark);
    }
}

// The edge is a child of the square itself, unlike the selection marks on the board, so it moves
// along when the square rises.
void CObjectBlock::BlockUpAddBlockEdge(float delay, float fade) {
    removeChildByTag(kTagEdge, true);
    CCZqSpriteACT* edge = getEffectKeepSpr(ZqString("Select"), 0, -1);
    if (!edge) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int ownerSlot = helper ? helper->GetPNum_ByServPN(m_structInfo.OwnerServPNum) : -1;
    cPlayer* owner = helper ? helper->GetPlayerInfo(ownerSlot) : nullptr;
    static const uint8_t colours[6][3] = {{247, 66, 66},  {90, 123, 231}, {239, 214, 41},
                                          {107, 181, 49}, {247, 82, 198}, {0, 198, 255}};
    const int colour = owner ? owner->GetPlayerColorIndex() : 0;
    // Colours 1 to 5 pick their own row; others fall back to row 0, as does a square without an
    // owner. Colour 3 gives (107, 181, 49), while 6 gives (247, 66, 66).
    const uint8_t* rgb = colours[colour >= 1 && colour <= 5 ? colour : 0];
    edge->setColor(engine::Color3B(rgb[0], rgb[1], rgb[2]));
    // Starts invisible, so that nothing shows during the delay before the fade.
    edge->setOpacity(0);
    edge->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeTo::create(fade, 255), nullptr));
    addChild(edge, m_frontZorder, kTagEdge);
}

// ---- telegrams ----

bool CObjectBlock::OnMotionSelectMessage(defaulTel* tel) {
    BlockArgsOne one{};
    // Receiving end of the delayed calls: each handler is called again with delay 0, so it acts at
    // once instead of posting another telegram. False means that the message belongs to another
    // handler.
    switch (tel->msgId) {
    case BLOCK_TEL_ATTACK_RECOM:
        // Unreadable arguments skip the effect, but the telegram still counts as handled.
        if (tel->get(0, &one)) BLOCK_ATTACK_RECOM(0, tel->sender, one.value);
        return true;
    case BLOCK_TEL_EASY_RECOM: BLOCK_EASY_RECOM(0, tel->sender); return true;
    case BLOCK_TEL_EFFECT_REPAIR_RECOM: BLOCK_EFFECT_REPAIR_RECOM(0, tel->sender); return true;
    case BLOCK_TEL_EFFECT_STRUCTURE_DECO_CREATE: BLOCK_EFFECT_STRUCTURE_DECO_CREATE(0, tel->sender); return true;
    case BLOCK_TEL_EFFECT_STRUCTURE_DECO_DESTORY: BLOCK_EFFECT_STRUCTURE_DECO_DESTORY(0, tel->sender); return true;
    case BLOCK_TEL_EFFECT_STRUCTURE_DECO: {
        BlockArgsDeco deco{};
        if (!tel->get(0, &deco)) return true;
        // Ends the name within its array before it is read as a string, whatever bytes the
        // telegram held.
        deco.name[sizeof deco.name - 1] = '\0';
        BLOCK_EFFECT_STRUCTURE_DECO(0, tel->sender, deco.tag, deco.name, deco.scene, deco.colour, deco.mode, deco.add != 0);
        return true;
    }
    default:
        return false;
    }
}
