/*
 * Fills the weekly attendance popup from an attendance record and the reward group it names, then
 * animates the newest stamp. node() only prepares the base popup, so InitPop has to follow before
 * there is any layout or content. InitPop remembers the last stamp it placed and hides it. The
 * scheduled playStampingEffect later picks up that pointer, shows the stamp and plays it from the
 * start.
 */
#include "cWeekAttendanceEvent.h"

#include <ctime>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "AttendanceUi.h"
#include "model/Account/cGlobal.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

namespace {

using attendance::numbered;

}  // namespace

cWeekAttendanceEvent* cWeekAttendanceEvent::node() {
    auto* popup = new cWeekAttendanceEvent();
    if (!popup->CCZqPopupEx::init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void cWeekAttendanceEvent::InitPop(const stAttendanceEvent& record) {
    m_record = record;
    if (!initWithMultiSceneOfFile(attendance::kFile, "LoginBonus2", true, kPopupOpenActionType_Default)) return;
    setCommandTarget(this, &cWeekAttendanceEvent::OnCommand);
    attendance::setLabel(this, "<text>date2", attendance::formatted("s3951", "i", static_cast<int>(record.leftResetDay)));
    const std::time_t reset = static_cast<std::time_t>(record.attendResetDate);
    std::tm local{};
    // The reset date is read as seconds since the epoch and shown in the device's time zone.
    // tm_mon counts from zero, so a March date gives 2 + 1 = 3.
    if (localtime_r(&reset, &local))
        attendance::setLabel(this, "<text>date3", attendance::formatted("s3952", "ii", local.tm_mon + 1, local.tm_mday));

    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const std::vector<ATTEND_REWARD_INFO>* rows = items ? items->GetAttendRewardGroup(record.attendGroupId) : nullptr;
    if (rows) {
        CCZqSprite* last = nullptr;
        const int count = static_cast<int>(rows->size());
        // Rewards are matched by joinCount, not by their position in the group, so the rows may
        // come in any order. The first match wins, and a count without a row leaves its place
        // empty.
        for (int i = 1; i <= count; ++i) {
            const ATTEND_REWARD_INFO* row = nullptr;
            for (const ATTEND_REWARD_INFO& r : *rows)
                if (r.joinCount == i) {
                    row = &r;
                    break;
                }
            if (!row) continue;
            if (CCZqLayer* icon = getControlAsCCZqLayer(numbered("<layer>reward%d", i).c_str()))
                cUtil::AddIconImage(icon, -1, row->stockID, row->skillStoreID, row->currencyType, row->currencyValue, true,
                                    false);
            if (CCZqFont* name = getControlAsCCZqFont(numbered("<text>reward%d", i).c_str()))
                cUtil::SetIconName(name, row->stockID, row->skillStoreID, row->currencyType, row->currencyValue);
            // Rewards are filled for every matched count, stamps only up to attendCount. With 7
            // rows and attendCount 3, stamps 1 to 3 are placed and stamp 3 ends up in last.
            if (i > record.attendCount) continue;
            CCZqLayer* holder = getControlAsCCZqLayer(numbered("<layer>stamp%d", i).c_str());
            if (!holder) continue;
            CCZqSprite* stamp = CCZqSprite::spriteMultiSceneWithFile(attendance::kFile, "LoginBonusEffect1");
            if (!stamp) continue;
            const engine::Size size = holder->getContentSize();
            stamp->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            attendance::fitTo(stamp, size.width, size.height);
            attendance::showLastFrame(stamp);
            holder->addChild(stamp, 0, attendance::kStampTagBase + i);
            last = stamp;
        }
        // The newest stamp stays hidden until the delayed effect reveals it; the earlier ones show
        // at once. Without any stamp a null is stored, which playStampingEffect accepts.
        if (last) last->setVisible(false);
        setSprLastStamp(last);
    }
    scheduleOnce(&cWeekAttendanceEvent::playStampingEffect, kStampDelay);
}

void cWeekAttendanceEvent::playStampingEffect(float) {
    unschedule(&cWeekAttendanceEvent::playStampingEffect);
    CCZqSprite* stamp = getSprLastStamp();
    if (!stamp) return;
    stamp->setVisible(true);
    stamp->aniSetCurrentTime(0);
    PlayAni(stamp);
}

void cWeekAttendanceEvent::PlayAni(engine::Node* node) {
    if (auto* sprite = dynamic_cast<CCZqSprite*>(node)) sprite->playAnimation();
}

void cWeekAttendanceEvent::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(attendance::kButtonSound, false);
    if (attendance::is(name, "<btn>ok")) closePopup(nullptr);
}
