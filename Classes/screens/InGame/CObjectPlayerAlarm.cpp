// The bubbles above a piece: alarms kept by the alarm board, the island notices, the adventure
// level-up and attack bubbles; and the portrait frame the HUD and result screens show.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "screens/InGame/Board/CAlarmBoard.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "CObjectPlayer.h"
#include "CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqFontEx.h"
#include "ui/CCZqResizablePopupEx.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/MathUtil.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "zqrender/XSprAniData.h"
#include "ui/Text/UiText.h"

namespace {
constexpr const char* kGradeUpSpr = "spr/GradeUp.zqspr";
constexpr const char* kNoticeSpr = "spr/pop_notice.zqspr";
constexpr const char* kCardBuffSpr = "spr/cardbuff.zqspr";
constexpr const char* kCardHudSpr = "spr/CardHudEffect.zqspr";

using uitext::text;

// A table text used as a format of one integer; any other text is shown as it is.
std::string formatOne(const char* key, int value) {
    std::string format = text(key);
    std::string out;
    if (SafeFormat::format(out, format.c_str(), "i", value)) return out;
    return format;
}
}  // namespace

// Gives 0 when no alarm is recorded; PLAYER_ALARM therefore checks m_currentAlarm before it relies
// on the age.
int64_t CObjectPlayer::getAlarmAge() const {
    if (m_currentAlarm <= 0) return 0;
    return CMessenger::currentTime() - m_alarmStartMs;
}

// Replaces the bubble above the piece with the given alarm. The bubble goes to the alarm board
// under this piece's tag, while the piece records only its number and start time.
void CObjectPlayer::PLAYER_ALARM(int delayMs, CStateMachine* sender, int alarm, int durationMs) {
    if (alarm == 1 && m_currentAlarm > 0) {
        // A shown alarm stays at least one second before this one replaces it.
        const int64_t age = getAlarmAge();
        // Stretches the wait to fill the second: at age 300 a delay of 200 makes 500, so it
        // becomes 700, while a delay of 800 already reaches 1100 and stays. The check runs again
        // when the message arrives, so an alarm shown in between gets its second too.
        if (age + delayMs < 1000) delayMs = static_cast<int>(1000 - age);
    }
    if (delayMs > 0) {
        PlayerArgs_ALARM r{};
        r.alarm = alarm;
        r.durationMs = durationMs;
        return post(delayMs, sender, PLAYER_TEL_ALARM, r);
    }
    // This clears the record as well, so if no bubble can be made below, the piece is left with no
    // current alarm.
    PLAYER_DELETE_ALARM(0, sender, false);
    engine::Node* bubble = alarmMessage(m_curBlock, alarm);
    if (!bubble) return;
    if (g_pAlarmBoard)
        g_pAlarmBoard->ALARM_CREATE(bubble, kAlarmKind, CAlarmBoard::GetTagConvertPNum(m_Pnum), durationMs);
    m_currentAlarm = alarm;
    // Stamped from the messenger's clock because getAlarmAge subtracts from that same clock.
    m_alarmStartMs = CMessenger::currentTime();
}

// Builds the popup through the helper and places it over the piece. Returns null when there is no
// helper or it makes no popup, and then nothing is positioned.
engine::Node* CObjectPlayer::alarmMessage(int value, int alarmId) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    engine::Node* bubble = helper ? helper->makeAlarmPopup(alarmId, value) : nullptr;
    if (bubble) SetAlarmPosition(bubble);
    return bubble;
}

void CObjectPlayer::PLAYER_DELETE_ALARM(int delayMs, CStateMachine* sender) { PLAYER_DELETE_ALARM(delayMs, sender, false); }

// Clears both places a bubble can live: the popup the piece holds itself and the entry on the
// alarm board. The record is reset even if an unforced delete leaves the popup up.
void CObjectPlayer::PLAYER_DELETE_ALARM(int delayMs, CStateMachine* sender, bool force) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_DELETE_ALARM, PlayerArgs_DELETE_ALARM{uint8_t(force ? 1 : 0)});
    delAlarmMessage(force);
    if (g_pAlarmBoard) g_pAlarmBoard->ALARM_DELETE(kAlarmKind, CAlarmBoard::GetTagConvertPNum(m_Pnum), force);
    m_currentAlarm = 0;
    m_alarmStartMs = 0;
}

// Holds one reference to the popup, so the pointer stays valid even after a parent has removed the
// node. Passing null gives the reference up.
void CObjectPlayer::setAlarmPopup(engine::Node* popup) {
    // Setting the same popup again must change nothing, or the reference count would be touched
    // for no reason.
    if (popup == m_alarmPopup) return;
    if (popup) popup->retain();
    if (m_alarmPopup) m_alarmPopup->release();
    m_alarmPopup = popup;
}

// Takes down the popup held by the piece. One that has no parent any more, or was never shown,
// just has its reference released.
void CObjectPlayer::delAlarmMessage(bool force) {
    engine::Node* popup = m_alarmPopup;
    if (!popup) return;
    if (popup->getParent()) {
        auto* resizable = dynamic_cast<CCZqResizablePopupEx*>(popup);
        // A popup already timed to leave is allowed to finish unless the delete is forced; the
        // piece goes on holding it in that case.
        if (resizable && resizable->getTimeSayGoodByeEnabled() && !force) return;
        popup->removeFromParentAndCleanup(true);
    }
    setAlarmPopup(nullptr);
}

void CObjectPlayer::PLAYER_ALARM_MOVE_SPECIALRGN_CHOICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_ALARM_MOVE_SPECIALRGN_CHOICE, PlayerArgsNone{});
    PLAYER_ALARM(0, sender, 58, 0);
}

// ---- the island notices ----

void CObjectPlayer::PLAYER_ISLAND_ALARM(int delayMs, CStateMachine* sender, int turns) {
    // The turn count travels inside the message, and m_islandTurns is not changed until the delay
    // is over.
    if (delayMs > 0) {
        PlayerArgs_ISLAND_ALARM r{};
        r.turns = turns;
        return post(delayMs, sender, PLAYER_TEL_ISLAND_ALARM, r);
    }
    m_islandTurns = turns;
    showIslandAlarm(turns);
}

// Builds the notice from a background sprite, up to two texts and a number, then hands it to the
// alarm board. It forces the old popup out first, so two notices never overlap.
void CObjectPlayer::showIslandAlarm(int turns) {
    delAlarmMessage(true);
    CCZqSpriteACT* bubble = getEffectStartSpr(ZqString("islandNotice"), 0, -1);
    if (!bubble) return;
    bubble->setVolatilize(false);
    const char* scene = "pop_Island_1";
    for (const char* entry : {"smallText", "largeText"}) {
        const XSCRIPTINFO* info = bubble->getScriptInfo(scene, entry);
        // An entry missing from the scene, or a text without a font, is skipped and the rest of
        // the notice still appears.
        if (!info) continue;
        const engine::Rect box = bubble->getScriptRect(scene, entry);
        CCZqFontEx* font = gStrTable ? gStrTable->getFont(info->szText, box.size, 0, 1.0f) : nullptr;
        if (!font) continue;
        // Text and digits are centred in boxes read from the scene, so moving a box in the sprite
        // file moves them without a change here.
        font->setPosition(engine::Vec2(box.getMidX(), box.getMidY()));
        bubble->addChild(font, 1);
    }
    char number[32];
    // The number is a scene of its own, so 3 turns gives "islandnum_3"; a count with no such scene
    // leaves the notice without digits.
    std::snprintf(number, sizeof number, "islandnum_%d", turns);
    if (CCZqSpriteACT* digits = CCZqSpriteACT::spriteMultiSceneWithFile(bubble->getResolvedFileName().c_str(), number)) {
        const engine::Rect box = bubble->getScriptRect(scene, "num");
        digits->setPosition(engine::Vec2(box.getMidX(), box.getMidY()));
        digits->playAnimationVisible(false, true);
        // Order 2 puts the digits above the texts, which are added at 1.
        bubble->addChild(digits, 2);
    }
    bubble->playAnimationVisible(false, true);
    // Held before the map check, so a bubble that is not put on the board is still owned and gets
    // released by the next delAlarmMessage.
    setAlarmPopup(bubble);
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!map || !CInGameData::sharedClass()->getObjectBlock(map->iIslandPos)) return;
    setWorldPosition(bubble);
    if (g_pAlarmBoard) g_pAlarmBoard->ALARM_CREATE(bubble, kAlarmKind, CAlarmBoard::GetTagConvertPNum(m_Pnum), 0);
}

void CObjectPlayer::PLAYER_ESCAPE_ISLAND_ALARM(int delayMs, CStateMachine* sender, bool cardBuff) {
    if (delayMs > 0) {
        PlayerArgs_ESCAPE_ISLAND_ALARM r{};
        r.cardBuff = static_cast<uint8_t>(cardBuff ? 1 : 0);
        return post(delayMs, sender, PLAYER_TEL_ESCAPE_ISLAND_ALARM, r);
    }
    showIslandEscapeAlarm(cardBuff);
}

// Shows the release notice on the board itself, not on the piece, and lets it leave after two
// seconds. The card effect is added only when cardBuff is set and the popup has a holder for it.
void CObjectPlayer::showIslandEscapeAlarm(bool cardBuff) {
    delAlarmMessage(true);
    CCZqPopupX* popup = CCZqPopupX::simplePopup(kNoticeSpr, "pop_Island_2", false);
    if (!popup) return;
    const _stateSprite* point = getEffect(ZqString("islandNotice"), ZqString("ReleaseEffect"));
    // At this point the position is only an offset from the piece; without a link point it is
    // zero.
    popup->setPosition(point ? point->linkBound.origin : engine::Vec2());
    if (cardBuff)
        if (engine::Node* holder = popup->getControl("<layer>cardbuff"))
            if (CCZqSpriteACT* buff = CCZqSpriteACT::spriteMultiSceneWithFile(kCardBuffSpr, "cardeffect_escapeIsland")) {
                buff->playAnimationVisible(false, false);
                holder->addChild(buff);
            }
    setAlarmPopup(popup);
    popup->timeToSayGoodbye(2.0f, nullptr);
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!map || !CInGameData::sharedClass()->getObjectBlock(map->iIslandPos) || !g_pObjBoard) return;
    // The popup becomes a child of the board, so the piece's own position is added: an offset of
    // (0, 80) with the piece at (300, 200) gives (300, 280). It won't follow the piece if that
    // moves.
    popup->setPosition(popup->getPosition() + getPosition());
    g_pObjBoard->addChild(popup, 3104);
}

// ---- adventure level-up and attack ----

float CObjectPlayer::alarmLowering() const {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!map) return 0.0f;
    const int distance = std::abs(m_curBlock - 2 * map->iLineBlockCount);
    static const float kLower[3] = {100.0f, 65.0f, 30.0f};
    return distance < 3 ? kLower[distance] : 0.0f;
}

// Puts the bubble on the piece, so it moves along with it. A link height of 120 on a square with a
// lowering of 65 gives y 55; a missing link point counts as height 0.
void CObjectPlayer::placeLevelBubble(engine::Node* bubble) {
    const _stateSprite* point = getEffect(ZqString("alarm"), ZqString("effectStart"));
    bubble->setPosition(engine::Vec2(0, (point ? point->linkBound.origin.y : 0.0f) - alarmLowering()));
    addChild(bubble, ZORDER_BUBBLE);
}

namespace {
// The "<scene>bg" track of the bubble's multi-scene, or null.
const XTrackData* bgTrack(CCZqSpriteACT* bubble) { return bubble->aniGetTrack("<scene>bg"); }

// Hides the node at once and shows it after the delay, so it can wait for a part of the animation
// around it.
void showLater(engine::Node* node, float delay) {
    if (!node) return;
    node->setVisible(false);
    node->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(delay), engine::Show::create()));
}
}  // namespace

void CObjectPlayer::PLAYER_ADVENTURE_LEVELUP_ALARM(int delayMs, CStateMachine* sender, int level, int gain) {
    if (delayMs > 0) {
        PlayerArgs_ADVENTURE_LEVELUP_ALARM r{};
        r.level = level;
        r.gain = gain;
        return post(delayMs, sender, PLAYER_TEL_ADVENTURE_LEVELUP_ALARM, r);
    }
    std::string scene = m_adventureIcon ? "adventure_level_icon" : "adventure_level";
    // The two flags combine, giving for example "adventure_level_icon_max".
    if (m_adventureMax) scene += "_max";
    m_adventureLevel = level;
    // The icon scene is used for one level-up only. The flag is read above, so it has to be
    // cleared after the name is built.
    m_adventureIcon = false;
    // The HUD gets the new level before the bubble is made, so it is right even if the sprite
    // can't be loaded.
    if (CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(m_Pnum) : nullptr) hud->setAdventureLevel(level);
    CCZqSpriteACT* bubble = CCZqSpriteACT::spriteUILayerMultiSceneWithFile(kGradeUpSpr, scene.c_str());
    if (!bubble) return;
    const XTrackData* bg = bgTrack(bubble);
    // The track's start time is in milliseconds: 500 becomes 0.5 s. Without the track the text
    // waits one second.
    const float appear = bg ? static_cast<float>(bg->GetStartTime()) / 1000.0f : 1.0f;
    if (CCZqFont* text = bubble->getControlAsCCZqFont("<_text>level")) {
        text->setText(formatOne("s4219", level).c_str());
        showLater(text, appear);
    }
    char plus[32];
    std::snprintf(plus, sizeof plus, "plus_%d", gain);
    const int track = bubble->aniGetTrackNo("<scene>plus_level");
    const int plusScene = bubble->getSceneNo(plus);
    // Swaps the scene in the "plus_level" track for the one matching the gain, such as "plus_2".
    // If either the track or the scene is missing, the bubble keeps what its file shows.
    if (track >= 0 && plusScene >= 0) bubble->SetTrackSceneChangeScene(track, plusScene);
    bubble->playAnimationVisible(false, false);
    placeLevelBubble(bubble);
    // With a background track the bubble stays for the length of its animation, otherwise for a
    // fixed time.
    bubble->timeToSayGoodbye(bg ? bubble->aniGetLength() : 2.0f);
}

void CObjectPlayer::PLAYER_ATTACK_ALARM(int delayMs, CStateMachine* sender, int oldValue, int newValue) {
    if (delayMs > 0) {
        PlayerArgs_ATTACK_ALARM r{};
        r.oldValue = oldValue;
        r.newValue = newValue;
        return post(delayMs, sender, PLAYER_TEL_ATTACK_ALARM, r);
    }
    // The stored value and the HUD are updated before the comparison, so an unchanged value still
    // reaches the HUD but raises no bubble.
    m_attackValue = newValue;
    if (CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(m_Pnum) : nullptr) hud->setAttackValue(newValue);
    if (newValue == oldValue) return;
    const bool up = newValue > oldValue;
    CCZqSpriteACT* bubble = CCZqSpriteACT::spriteUILayerMultiSceneWithFile(kGradeUpSpr, up ? "attack_up" : "attack_down");
    if (!bubble) return;
    if (CCZqFont* text = bubble->getControlAsCCZqFont("<_text>message"))
        text->setText(formatOne(up ? "s4256" : "s4257", up ? newValue - oldValue : oldValue - newValue).c_str());
    bubble->playAnimationVisible(false, false);
    placeLevelBubble(bubble);
    bubble->timeToSayGoodbye(bgTrack(bubble) ? bubble->aniGetLength() : 1.25f);
}

// ---- the portrait ----

CCZqSpriteACT* CObjectPlayer::getFaceSpr(engine::Node* frame, const ZqString& scene) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* player = helper ? helper->GetPlayerInfo(m_Pnum) : nullptr;
    RondelItemManager* items = gGlobal ? gGlobal->getRondelItemManager() : nullptr;
    if (!frame || !player || !items) return nullptr;
    const stCHARINFO* card = player->getCardOwnedItemInfo();
    const _ITEM_INFO* item = items->GetItemInfo(card->itemInfoUID);
    if (!item) return nullptr;
    // strnlen stops at the size of the field, so a name that fills it without a closing zero is
    // not read past its end.
    const std::string file = std::string("spr/") + std::string(item->lobbySpr, strnlen(item->lobbySpr, sizeof(item->lobbySpr)));
    CCZqSpriteACT* face = CCZqSpriteACT::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
    char grade[16] = "Default";
    switch (card->gradeType) {
    case 4: std::snprintf(grade, sizeof grade, "S_1"); break;
    case 5: std::snprintf(grade, sizeof grade, "S+_1"); break;
    // This grade has several borders, so the same card can get a different one at each call.
    case 3: std::snprintf(grade, sizeof grade, "A+_%d", static_cast<int>(RANDOM_VALUE::generate(1, 3, -1))); break;
    default: break;
    }
    CCZqSpriteACT* border = CCZqSpriteACT::spriteMultiSceneWithFile(kCardHudSpr, grade);
    if (!border) {
        // The name itself is reset, not just the sprite, because it is passed on with the border
        // further down and must match the scene in use.
        std::snprintf(grade, sizeof grade, "Default");
        border = CCZqSpriteACT::spriteMultiSceneWithFile(kCardHudSpr, grade);
    }
    if (!border) return nullptr;
    tintSprite(border, kFigureTint, m_colour);
    border->playAnimationVisible(false, true);
    // A character sprite that can't be loaded leaves the frame without a face, but the border is
    // still returned.
    if (face) {
        face->playAnimationVisible(false, true);
        frame->addChild(face, 1);
    }
    const engine::Size size = frame->getContentSize();
    cUtil::updateSpriteUseClipBoxInfo(engine::Size(size.width - 1, size.height - 1), border, grade, false, -1);
    return border;
}
