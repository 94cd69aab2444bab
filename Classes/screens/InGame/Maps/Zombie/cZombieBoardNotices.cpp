// The zombie board's notices of the king's events: the plain ones shown at once and the queued
// ones that play one after another on the messenger's serial queue; the decision popups the
// board holds back while they play.
#include <cstdio>
#include <string>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "cZombieBoard.h"
#include "cZombieMap.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNodeUtil.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"

namespace {

constexpr const char* kBuffFile = "spr/GameEffectBuff.zqspr";
constexpr const char* kWarningFile = "spr/GameEffectFinishWarning.zqspr";
constexpr int kEffectOrder = 0x4000;
// Far above kEffectOrder (16384), so queued notices draw over the plain ones in the same scene.
constexpr int kQueuedOrder = 134217728;
constexpr int kTagReplacedNotice = 30;

#pragma pack(push, 1)
// One payload serves several notices, and the message id decides what the ints mean: first is a
// grade or the number of turns, second is the type of the remaining-turn notice. Fields a notice
// does not use are 0.
struct QueuedArgs {
    uint8_t queued;
    int32_t first, second;
};
#pragma pack(pop)
static_assert(sizeof(QueuedArgs) == 9, "a flag and two ints");

// Fractions of a millisecond are cut off, not rounded.
int lengthMsOf(float seconds) { return static_cast<int>(seconds * 1000.0f); }

// The length of a multi-scene of a file, or -1 when it cannot be made.
int sceneLengthMs(const char* file, const char* scene) {
    // The scene pickers below return null for a grade or type without a notice, and that case ends
    // here as -1.
    if (!scene) return -1;
    // The probe is made only to be measured and is not added to any parent.
    CCZqSpriteACT* probe = CCZqSpriteACT::spriteMultiSceneWithFile(file, scene);
    return probe ? lengthMsOf(probe->aniGetLength()) : -1;
}

// Only grades 2 and 3 have a scene. For any other grade the null makes playQueuedNotice return
// without showing or queueing anything.
const char* gradeUpScene(int grade) { return grade == 2 ? "buff_message_6" : grade == 3 ? "buff_message_7" : nullptr; }
const char* remainTurnScene(int type) { return type == 1 ? "Zombie_Win" : type == 2 ? "Zombie_Winend" : nullptr; }

}  // namespace

// The text comes from the string table and is checked against a single integer before use. A text
// "%d turns" with 3 gives "3 turns", while one containing "%s" gives just "3".
std::string cZombieBoard::formatTurns(const char* key, int turns) {
    std::string shown;
    const std::string format = cStringTable::sharedClass()->getText(key).c_str();
    // A text whose conversions are not exactly one integer shows the number alone.
    if (!SafeFormat::format(shown, format.c_str(), "i", turns)) shown = std::to_string(turns);
    return shown;
}

// ---- plain notices ----

CCZqPopupX* cZombieBoard::showPlainNotice(const char* file, const char* scene) {
    // Notices hang on the stage scene, not on the board. Without that scene the result is null,
    // and callers then leave their length output alone.
    CStateMachine* match = stageScene();
    if (!match) return nullptr;
    CCZqPopupX* popup = CCZqPopupX::simplePopup(file, scene, false);
    if (!popup) return nullptr;
    popup->timeToSayGoodbye(popup->aniGetMainSprLength(), nullptr);
    match->addChild(popup, kEffectOrder);
    return popup;
}

// The length is written only when the notice is shown at once; a delayed call leaves *lengthMs as
// it was.
void cZombieBoard::BOARD_ZOMBIEKING_APPEAR_UI_EFFECT(int delayMs, CStateMachine* sender, int* lengthMs) {
    if (delayMs > 0) return post(delayMs, sender, TEL_ZOMBIEKING_APPEAR_UI_EFFECT, BoardArgsNone{});
    CCZqPopupX* popup = showPlainNotice(kBuffFile, "buff_message_4");
    if (popup && lengthMs) *lengthMs = lengthMsOf(popup->aniGetMainSprLength());
}

void cZombieBoard::BOARD_ZOMBIEKING_APPEAR_MOVE_BEGIN_UI(int delayMs, CStateMachine* sender, int* lengthMs) {
    if (delayMs > 0) {
        // The popup does not exist yet, so the scene is measured separately. The result counts
        // from now: a delay of 500 and a scene of 2000 ms give 2500.
        const int length = sceneLengthMs(kWarningFile, "Zombie_start");
        if (lengthMs && length >= 0) *lengthMs = delayMs + length;
        return post(delayMs, sender, TEL_ZOMBIEKING_APPEAR_MOVE_BEGIN_UI, BoardArgsNone{});
    }
    CCZqPopupX* popup = showPlainNotice(kWarningFile, "Zombie_start");
    if (popup && lengthMs) *lengthMs = lengthMsOf(popup->aniGetMainSprLength());
}

// Any grade other than 2 or 3 falls back to "buff_message_9", so unlike the grade-up notice this
// one has a scene for every grade.
const char* cZombieBoard::attackNoticeScene(int grade) {
    return grade == 2 ? "buff_message_10" : grade == 3 ? "buff_message_11" : "buff_message_9";
}

void cZombieBoard::BOARD_ZOMBIEKING_ATTACK_UI_EFFECT(int delayMs, CStateMachine* sender, int grade, int* lengthMs) {
    if (delayMs > 0) {
        const int length = sceneLengthMs(kBuffFile, attackNoticeScene(grade));
        if (lengthMs && length >= 0) *lengthMs = delayMs + length;
        // Only the grade matters to this notice. The queued flag is 0 because it does not go
        // through the serial queue.
        return post(delayMs, sender, TEL_ZOMBIEKING_ATTACK_UI_EFFECT, QueuedArgs{0, grade, 0});
    }
    CCZqPopupX* popup = showPlainNotice(kBuffFile, attackNoticeScene(grade));
    if (!popup) return;
    cczqRecursiveSetOpacity(popup, 0, false, true);
    if (lengthMs) *lengthMs = delayMs + lengthMsOf(popup->aniGetMainSprLength());
}

// ---- queued notices ----

void cZombieBoard::playQueuedNotice(int id, bool queued, int first, int second, const char* file, const char* scene,
                                    const char* textKey, int turns, int* lengthMs) {
    CStateMachine* match = stageScene();
    // Clears the child with this order and tag first, even if the new notice turns out to have no
    // scene.
    if (match) match->removeChildWithZorderTag(kEffectOrder, kTagReplacedNotice);
    CCZqPopupX* popup = scene ? CCZqPopupX::simplePopup(file, scene, false) : nullptr;
    if (!popup) return;
    if (textKey)
        if (auto* text = dynamic_cast<CCZqFont*>(popup->getControlX("<text>message_2")))
            text->setText(formatTurns(textKey, turns).c_str());
    // The popup is made even when it will not be shown now, because its length is needed by the
    // map and the caller.
    const float seconds = popup->aniGetMainSprLength();
    const int length = lengthMsOf(seconds);
    CMessenger* messenger = CMessenger::sharedClass();
    // A notice that is not queued shows at once. A queued one does so only while the messenger has
    // nothing scheduled in its serial queue; otherwise this popup just supplies the length and the
    // copy sent below is left to show it.
    if ((!queued || !messenger->isExistScheduledSerializable()) && match) {
        popup->timeToSayGoodbye(seconds, nullptr);
        match->addChild(popup, kQueuedOrder);
    }
    // The map is given this notice's length in milliseconds along with the dispatch, but only if
    // the messenger allows it for this flag and id.
    if (messenger->enableDispatchSerializableMessage(queued, id))
        if (cZombieMap* map = cZombieMap::getMapProcess()) map->INGAME_DISPATCH_SERIALIZABLE_MESSAGE(length, this);
    if (queued) {
        // The copy plays when it reaches the front of the queue.
        if (defaulTel* tel = defaulTel::alloc(sizeof(QueuedArgs))) {
            // The flag in the copy is 0, so on delivery it plays directly. With 1 it would queue
            // another copy of itself each time.
            tel->put(0, QueuedArgs{0, first, second});
            // The board is both sender and receiver and the id is the notice's own, so the copy
            // comes back through onNoticeMessage.
            CMessenger::setCommTel(tel, 0, this, this, id);
            messenger->sendSerializableMessage(tel);
        }
    }
    // The bare length of the notice, without any time spent waiting in the queue.
    if (lengthMs) *lengthMs = length;
}

void cZombieBoard::postQueuedNotice(int delayMs, CStateMachine* sender, int id, bool queued, int first, int second,
                                    const char* file, const char* scene, int* lengthMs) {
    // An unavailable scene gives -1 and leaves *lengthMs untouched, yet the message is still
    // posted. A delay of 300 with a scene of 1200 ms reports 1500.
    const int length = sceneLengthMs(file, scene);
    if (lengthMs && length >= 0) *lengthMs = delayMs + length;
    // The queued flag travels along, so whether to show or wait is decided by the state of the
    // queue at delivery, not now.
    post(delayMs, sender, id, QueuedArgs{static_cast<uint8_t>(queued), first, second});
}

void cZombieBoard::BOARD_ZOMBIEKING_GRADE_UP_UI(int delayMs, CStateMachine* sender, bool queued, int grade, int* lengthMs) {
    if (delayMs > 0)
        return postQueuedNotice(delayMs, sender, TEL_ZOMBIEKING_GRADE_UP_UI, queued, grade, 0, kBuffFile, gradeUpScene(grade),
                                lengthMs);
    playQueuedNotice(TEL_ZOMBIEKING_GRADE_UP_UI, queued, grade, 0, kBuffFile, gradeUpScene(grade), nullptr, 0, lengthMs);
}

void cZombieBoard::BOARD_ZOMBIEKING_DASH_READY_UI(int delayMs, CStateMachine* sender, bool queued, int* lengthMs) {
    if (delayMs > 0)
        return postQueuedNotice(delayMs, sender, TEL_ZOMBIEKING_DASH_READY_UI, queued, 0, 0, kWarningFile, "Zombie_Dash",
                                lengthMs);
    playQueuedNotice(TEL_ZOMBIEKING_DASH_READY_UI, queued, 0, 0, kWarningFile, "Zombie_Dash", nullptr, 0, lengthMs);
}

// The turns travel as the first int and the type as the second; onNoticeMessage unpacks them in
// that order.
void cZombieBoard::BOARD_GAMEEND_REMAIN_TURN_UI(int delayMs, CStateMachine* sender, bool queued, int turns, int type,
                                                int* lengthMs) {
    // The posted form measures the end warning whatever the type.
    if (delayMs > 0)
        return postQueuedNotice(delayMs, sender, TEL_GAMEEND_REMAIN_TURN_UI, queued, turns, type, kWarningFile,
                                "Zombie_EndWarning", lengthMs);
    // Type 1 with 3 turns plays "Zombie_Win" with text s7457 filled with 3; type 2 plays
    // "Zombie_Winend" with s7476. Other types also pick s7476, but have no scene and show nothing.
    playQueuedNotice(TEL_GAMEEND_REMAIN_TURN_UI, queued, turns, type, kWarningFile, remainTurnScene(type),
                     type == 1 ? "s7457" : "s7476", turns, lengthMs);
}

void cZombieBoard::BOARD_TRANS_ZOMBIE_UI(int delayMs, CStateMachine* sender, bool queued, int* lengthMs) {
    if (delayMs > 0)
        return postQueuedNotice(delayMs, sender, TEL_TRANS_ZOMBIE_UI, queued, 0, 0, kWarningFile, "zombie_infection", lengthMs);
    playQueuedNotice(TEL_TRANS_ZOMBIE_UI, queued, 0, 0, kWarningFile, "zombie_infection", nullptr, 0, lengthMs);
}

// Each case calls its method with delay 0, so it acts now instead of posting again, and passes no
// length pointer because nobody waits for the result. Ids listed here return true even when the
// payload cannot be read; false leaves the message to others.
bool cZombieBoard::onNoticeMessage(defaulTel* tel) {
    QueuedArgs a{};
    switch (tel->msgId) {
    case TEL_ZOMBIEKING_APPEAR_UI_EFFECT: BOARD_ZOMBIEKING_APPEAR_UI_EFFECT(0, tel->sender, nullptr); return true;
    case TEL_ZOMBIEKING_APPEAR_MOVE_BEGIN_UI: BOARD_ZOMBIEKING_APPEAR_MOVE_BEGIN_UI(0, tel->sender, nullptr); return true;
    case TEL_ZOMBIEKING_ATTACK_UI_EFFECT:
        if (tel->get(0, &a)) BOARD_ZOMBIEKING_ATTACK_UI_EFFECT(0, tel->sender, a.first, nullptr);
        return true;
    case TEL_ZOMBIEKING_GRADE_UP_UI:
        if (tel->get(0, &a)) BOARD_ZOMBIEKING_GRADE_UP_UI(0, tel->sender, a.queued != 0, a.first, nullptr);
        return true;
    case TEL_ZOMBIEKING_DASH_READY_UI:
        if (tel->get(0, &a)) BOARD_ZOMBIEKING_DASH_READY_UI(0, tel->sender, a.queued != 0, nullptr);
        return true;
    case TEL_GAMEEND_REMAIN_TURN_UI:
        if (tel->get(0, &a)) BOARD_GAMEEND_REMAIN_TURN_UI(0, tel->sender, a.queued != 0, a.first, a.second, nullptr);
        return true;
    case TEL_TRANS_ZOMBIE_UI:
        if (tel->get(0, &a)) BOARD_TRANS_ZOMBIE_UI(0, tel->sender, a.queued != 0, nullptr);
        return true;
    default: return false;
    }
}

// ---- the popups held back while the notices play ----

void cZombieBoard::BOARD_POP_CITY_INFO(int delayMs, CStateMachine* sender, int square) {
    // Only an immediate request can be held back; its square is packed with it. A delayed request,
    // or one that holdBack declines, goes on to the base class.
    if (delayMs <= 0 && holdBack(BOARD_TEL_POP_CITY_INFO, sender, BoardArgs_POP_CITY_INFO{square})) return;
    CPopupHoldingBoard::BOARD_POP_CITY_INFO(delayMs, sender, square);
}

void cZombieBoard::BOARD_SELECT_TOUR_NOTICE(int delayMs, CStateMachine* sender, int a) {
    // Follows the same rule as the city popup: when holdBack takes the request, the base class
    // must not run, or the popup would open while it is being held.
    if (delayMs <= 0 && holdBack(BOARD_TEL_SELECT_TOUR_NOTICE, sender, BoardArgs_SELECT_TOUR_NOTICE{a})) return;
    CPopupHoldingBoard::BOARD_SELECT_TOUR_NOTICE(delayMs, sender, a);
}
