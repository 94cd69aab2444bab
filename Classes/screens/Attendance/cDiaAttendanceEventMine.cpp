// The mine of the diamond attendance popup: the diamond gauge that empties with the hour of the
// server day, and the stream of friends (messenger friends, topped up with dummies) who pop up
// one after another at random spots to mine a random amount.
#include <algorithm>
#include <cstring>
#include <ctime>

#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/cImgNumber.h"
#include "AttendanceUi.h"
#include "cDiaAttendanceEvent.h"
#include "cDiaAttendanceFriendSlot.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/MathUtil.h"
#include "model/cUtil.h"

namespace {

constexpr int kFriendEffectZ = 5;

cDataFileManager* tables() { return cDataFileManager::sharedClass(); }

// A missing row reads as a full 1000, that is, everything mined. UpdateMiningGauge asks for hour +
// 1, so at 23 it looks up hour 24, and without such a row the gauge runs down to empty by
// midnight.
int gaugeAmount(int hour) {
    const stDiaAttendanceGauge* row = tables()->GetstDiaAttendanceGauge(hour);
    if (!row) return cDiaAttendanceEvent::kGaugeFull;
    int32_t amount = 0;
    // The amount is a signed 32-bit value inside the raw row; memcpy reads it whatever its
    // alignment.
    std::memcpy(&amount, row->raw + 4, sizeof amount);
    return amount;
}

}  // namespace

// ---- the gauge ----

void cDiaAttendanceEvent::InitMiningGauge() {
    // Starts full without animation, so that the animated update 0.3 s later visibly drains the
    // gauge to the current level.
    UpdateMiningGaugeObject(kGaugeFull, false);
    scheduleOnce(&cDiaAttendanceEvent::InitMiningGaugeEnd, kFocusInterval);
}

void cDiaAttendanceEvent::InitMiningGaugeEnd(float) {
    unschedule(&cDiaAttendanceEvent::InitMiningGaugeEnd);
    UpdateMiningGauge();
}

// Adds up frame time and refreshes after 10 s. UpdateMiningGauge clears the timer itself, so a
// refresh caused by a friend also puts off the next periodic one.
void cDiaAttendanceEvent::AutoUpdateMiningGauge(float dt) {
    m_gaugeTimer += dt;
    if (m_gaugeTimer >= kGaugeRefresh) UpdateMiningGauge();
}

// Interpolates by minute between the mined amounts of this hour and the next, then shows what is
// left. With 400 for this hour and 460 for the next, at half past: 400 + 60 * 30 / 60 = 430 mined,
// so the gauge goes to 570 of 1000, or 0.57.
void cDiaAttendanceEvent::UpdateMiningGauge() {
    m_gaugeTimer = 0;
    const tm* now = cGlobal::sharedClass()->getNowTime();
    if (!now) return;
    const int a = gaugeAmount(now->tm_hour);
    const int b = gaugeAmount(now->tm_hour + 1);
    // A next amount below the current one counts as no progress, so the gauge does not refill
    // within the hour.
    const int mined = a + static_cast<int>(std::max(0, b - a) * now->tm_min / 60);
    UpdateMiningGaugeObject(kGaugeFull - mined, true);
}

void cDiaAttendanceEvent::UpdateMiningGaugeObject(int perMille, bool animate) {
    CCZqUILayer* ui = content();
    CCZqLayer* holder = ui ? ui->getControlAsCCZqLayer("<layer>gauge_20") : nullptr;
    auto* gauge = holder ? dynamic_cast<CCZqSprite*>(holder->getChildByTag(kGaugeTag)) : nullptr;
    if (!gauge) return;
    cUtil::UpdateGauge(holder, gauge, static_cast<float>(perMille) / kGaugeFull, animate);
}

// Reads m_now.value, so it has to run before SetShowFriendSlotComplete resets m_now. Rewinding to
// 0 lets the same effect node play again for the next friend.
void cDiaAttendanceEvent::PlayMiningGaugeAnimation() {
    CCZqUILayer* ui = content();
    auto* effect = ui ? dynamic_cast<CCZqAnimationUILayerEx*>(ui->getChildByTag(kGaugeEffectTag)) : nullptr;
    if (!effect) return;
    if (cImgNumber* number = effect->getControlAsImgNumber("<_imgNum>num"))
        number->SetText(ZqString(("-" + std::to_string(m_now.value)).c_str()), false);
    effect->setVisible(true);
    effect->aniSetCurrentTime(0);
    effect->playAnimation();
}

void cDiaAttendanceEvent::EndMiningGaugeAnimation(engine::Node* node) {
    if (node) node->setVisible(false);
}

// ---- the friends ----

void cDiaAttendanceEvent::InitFriendList() {
    m_friends.clear();
    SetRealFriendList();
    SetDummyFriendList();
}

void cDiaAttendanceEvent::SetRealFriendList() {
    cSNSManager::FriendMap* map = cSNSManager::getInstance()->getFriendMap();
    for (const auto& entry : *map) {
        const cFriendInfo* f = entry.second;
        if (!f || !f->checkSnsFriendInfo() || f->getQuiescence()) continue;
        stMiningFriendData data;
        // Only the uid is kept, not the pointer; the slot looks the friend up again when his turn
        // comes, and he is skipped if that finds nobody.
        data.uid = f->getUID();
        m_friends.push_back(data);
    }
}

// Draws dummies without repeats until the list reaches the minimum: with a minimum of 10 and 7
// real friends, 3 are added. Enough real friends means no dummies, and a short dummy table leaves
// the list below the minimum.
void cDiaAttendanceEvent::SetDummyFriendList() {
    const auto& dummies = tables()->getDiaAttendanceDummyFriend();
    const int minimum = tables()->getDiaAttendanceSet().extraValue[2];
    std::vector<int> left;
    for (int i = 0; i < static_cast<int>(dummies.size()); ++i) left.push_back(i);
    while (static_cast<int>(m_friends.size()) < minimum && !left.empty()) {
        const int pick = GetRandomValue(0, static_cast<int>(left.size()) - 1);
        stMiningFriendData data;
        data.dummy = true;
        data.dummyIndex = left[static_cast<size_t>(pick)];
        m_friends.push_back(data);
        left.erase(left.begin() + pick);
    }
}

// Schedules the next friend after a random wait. The two limits may stand in either order in the
// table and are in milliseconds, so 2500 gives 2.5 s. An empty list ends the stream, as nothing is
// scheduled.
void cDiaAttendanceEvent::SetFriendSlot() {
    if (m_friends.empty()) return;
    const stDiaAttendanceSet& set = tables()->getDiaAttendanceSet();
    const int shortest = std::min(set.extraValue[0], set.extraValue[1]);
    const int longest = std::max(set.extraValue[0], set.extraValue[1]);
    const int waitMs = GetRandomValue(shortest, longest);
    scheduleOnce(&cDiaAttendanceEvent::SetFriendSlotStart, static_cast<float>(std::max(0, waitMs)) / 1000.0f);
}

// Picks one of spots 1 to 5 other than the last one, so two friends in a row don't share a spot:
// after 3 the choice is 1, 2, 4 or 5. The initial 0 matches no spot, which leaves all five open at
// first.
int cDiaAttendanceEvent::GetFriendSlotPosition() {
    std::vector<int> spots;
    for (int spot = 1; spot <= kPhotoSpots; ++spot)
        if (spot != m_lastSpot) spots.push_back(spot);
    m_lastSpot = spots[static_cast<size_t>(GetRandomValue(0, static_cast<int>(spots.size()) - 1))];
    return m_lastSpot;
}

int cDiaAttendanceEvent::GetFriendMiningValue() const {
    return tables()->getDiaAttendanceSet().dayValue[GetRandomValue(0, 6)];
}

// Places the slot, draws the friend and his amount, and hands both to the slot. A real friend
// appears later, when the slot's picture check succeeds; a dummy is shown at once.
void cDiaAttendanceEvent::SetFriendSlotStart(float) {
    unschedule(&cDiaAttendanceEvent::SetFriendSlotStart);
    CCZqUILayer* ui = content();
    cDiaAttendanceFriendSlot* slot = friendSlot();
    if (!ui || !slot || m_friends.empty()) return;
    const int spot = GetFriendSlotPosition();
    if (engine::Node* photo = ui->getControl(attendance::numbered("<layer>photo_%02d", spot).c_str()))
        slot->setPosition(photo->getPosition());
    // m_now is set before the slot is filled, since a failure goes straight to
    // SetShowFriendSlotComplete, which removes the entry at m_now.index.
    m_now.index = GetRandomValue(0, static_cast<int>(m_friends.size()) - 1);
    m_now.value = GetFriendMiningValue();
    const stMiningFriendData& chosen = m_friends[static_cast<size_t>(m_now.index)];
    if (!chosen.dummy) {
        if (!slot->SetRealFriendSlot(chosen.uid, m_now.value)) SetShowFriendSlotComplete();
        return;
    }
    const auto& dummies = tables()->getDiaAttendanceDummyFriend();
    if (chosen.dummyIndex < 0 || chosen.dummyIndex >= static_cast<int>(dummies.size())) return;
    const cDataFileManager::DummyFriend& dummy = dummies[static_cast<size_t>(chosen.dummyIndex)];
    // A dummy without a card is skipped, so that the stream goes on.
    const _ITEM_INFO* card = cUtil::GetCardItemInfoByCharacterType(dummy.characterType);
    const std::string file = card ? "spr/" + attendance::field(card->lobbySpr, sizeof card->lobbySpr) : std::string();
    if (card && slot->SetDummyFriendSlot(file, dummy.name, m_now.value))
        slot->ShowFriendSlot();
    else
        SetShowFriendSlotComplete();
}

// Plays a one-shot effect where the friend stands. It is a child of the content, not of the slot,
// so hiding the slot doesn't cut it short; removeNode is its end target.
void cDiaAttendanceEvent::SetShowFriendSlot() {
    CCZqUILayer* ui = content();
    cDiaAttendanceFriendSlot* slot = friendSlot();
    if (ui && slot)
        if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(attendance::kFile, "friend_end")) {
            effect->setPosition(slot->getPosition());
            effect->aniSetPlayLoop(false);
            effect->playEndTarget(this, &cDiaAttendanceEvent::removeNode);
            effect->playAnimation();
            ui->addChild(effect, kFriendEffectZ);
        }
    UpdateMiningGauge();
    PlayMiningGaugeAnimation();
}

// Takes the finished or skipped friend off the list and schedules the next, so each entry gets one
// turn. With index -1 nothing is erased.
void cDiaAttendanceEvent::SetShowFriendSlotComplete() {
    if (m_now.index >= 0 && m_now.index < static_cast<int>(m_friends.size()))
        m_friends.erase(m_friends.begin() + m_now.index);
    m_now.InitData();
    SetFriendSlot();
}
