/*
 * Shows the monthly login bonus: a picture and a name per day, stamps on the attended days and a
 * tool-tip for a touched day. initPop drives it after node(): it loads the layout, stores the
 * record, fills the days and puts down the finished stamps. On the first login of a day the newest
 * stamp is held back and played by a timer. Stamps are found again through tags made from the day
 * number, and the reward rows are read from the table by group and day whenever they are needed.
 */
#include "cAttendanceEvent.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "AttendanceUi.h"
#include "model/Account/cGlobal.h"
#include "model/CLocalizeManager.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Event.h"

namespace {

using attendance::numbered;

constexpr int kTooltipMaxKinds = 3;

// Takes the group first, while the table call takes the day first; both are ints, so a swap would
// compile unnoticed. Null means no item manager or no row, and callers must check it.
const MULTI_ATTEND_REWARD_INFO* dayRow(int group, int day) {
    // The day row of a group is keyed day + group × 10000.
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    return items ? items->GetMultiAttendReward(day, group) : nullptr;
}

// Lower-cased before comparing, so "AR" matches too, but a longer code such as "ar-eg" does not.
bool isArabic() {
    std::string locale = CLocalizeManager::sharedClass()->GetLocaleUserWant();
    std::transform(locale.begin(), locale.end(), locale.begin(), [](unsigned char c) { return std::tolower(c); });
    return locale == "ar";
}

}  // namespace

// Until initPop stores a record, the -1 values stand for no data: with such a count no stamp is
// placed or played.
cAttendanceEvent::cAttendanceEvent() {
    m_record.attendGroupId = -1;
    m_record.attendCount = -1;
    m_record.leftResetDay = -1;
    m_record.attendResetDate = -1;
}

cAttendanceEvent* cAttendanceEvent::node() {
    auto* popup = new cAttendanceEvent();
    if (!popup->CCZqPopupEx::init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// The order matters: the layout must be loaded before controls are looked up, and the record and
// the first-login flag must be set before rewards and stamps are drawn. If loading fails, nothing
// is stored and no timer is started.
void cAttendanceEvent::initPop(const stAttendanceEvent& record, bool isShowFirstLogin) {
    if (!initWithMultiSceneOfFile(attendance::kFile, "LoginBonus", true, kPopupOpenActionType_Default)) return;
    setCommandTarget(this, &cAttendanceEvent::OnCommand);
    setMonthAttendEvent(record);
    setIsShowFirstLogin(isShowFirstLogin);
    cGlobal::sharedClass()->setIsAttendanceEventFirstShow(false);
    if (CCZqSprite* title = getControlAsCCZqSprite("<scene>Login_title_01")) {
        const int group = m_record.attendGroupId;
        // The scene numbers do not follow the group numbers: group 2 uses title03 and group 3 uses
        // title02. Any other group gets title01.
        title->setSceneWithName(group == 2 ? "Login_title03" : group == 3 ? "Login_title02" : "Login_title01", true);
    }
    showRewardItems();
    showStampedStatus();
    if (m_isShowFirstLogin) scheduleOnce(&cAttendanceEvent::playStampingEffect, kStampDelay);
}

// Does nothing without the player's lobby data. A day whose cell or table row is missing is
// skipped, and the remaining days are still filled.
void cAttendanceEvent::showRewardItems() {
    if (!cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) return;
    for (int day = 1; day <= kDays; ++day) {
        CCZqLayer* cell = getControlAsCCZqLayer(numbered("<layer>item%d", day).c_str());
        const MULTI_ATTEND_REWARD_INFO* row = dayRow(m_record.attendGroupId, day);
        if (!cell || !row) continue;
        const std::string resource = attendance::field(row->resource, sizeof row->resource);
        // A picture named in the row takes precedence over the icon built from the reward's ids.
        // The name below follows the same rule with its text key.
        if (attendance::isNamed(resource)) attendance::addGoodsSprite(cell, resource.c_str());
        else
            cUtil::AddIconImage(cell, row->boxType, row->stockID, row->skillStoreID, row->currencyType, row->currencyValue,
                                true, false);
        CCZqFont* name = getControlAsCCZqFont(numbered("<text>item%d", day).c_str());
        if (!name) continue;
        const std::string key = attendance::field(row->rewardName, sizeof row->rewardName);
        if (attendance::isNamed(key)) name->setText(attendance::text(key.c_str()).c_str());
        else cUtil::SetIconName(name, row->stockID, row->skillStoreID, row->currencyType, row->currencyValue);
    }
}

// The stamp becomes a child of the popup's content, not of the cell, so the cell's position is
// used with its anchor offset added. The tag is base plus day, 1005 for day 5, and getStamp
// depends on it.
CCZqSprite* cAttendanceEvent::addStamp(int day) {
    engine::Node* cell = getControl(numbered("<layer>item%d", day).c_str());
    engine::Node* content = getUINode();
    if (!cell || !content) return nullptr;
    CCZqSprite* stamp = CCZqSprite::spriteMultiSceneWithFile(attendance::kFile, "LoginBonusEffect1");
    if (!stamp) return nullptr;
    stamp->setPosition(cell->getPosition() + cell->getAnchorPointInPoints());
    content->addChild(stamp, 0, attendance::kStampTagBase + day);
    return stamp;
}

CCZqSprite* cAttendanceEvent::getStamp(int day) const {
    engine::Node* content = getUINode();
    return content ? dynamic_cast<CCZqSprite*>(content->getChildByTag(attendance::kStampTagBase + day)) : nullptr;
}

void cAttendanceEvent::showStampedStatus() {
    // On a first login today's stamp is left out so that playStampingEffect can add and play it.
    // With a count of 5, days 1 to 4 are stamped at once and day 5 follows; otherwise all 5 appear
    // at rest.
    const int last = m_isShowFirstLogin ? m_record.attendCount - 1 : m_record.attendCount;
    for (int day = 1; day <= std::min(last, kDays); ++day)
        if (CCZqSprite* stamp = addStamp(day)) attendance::showLastFrame(stamp);
}

void cAttendanceEvent::playStampingEffect(float) {
    unschedule(&cAttendanceEvent::playStampingEffect);
    // The count may lie outside the days of the layout, in which case there is no cell to stamp.
    if (m_record.attendCount < 1 || m_record.attendCount > kDays) return;
    // Reuses a stamp already placed for the day, so that two never lie on top of each other.
    CCZqSprite* stamp = getStamp(m_record.attendCount);
    if (!stamp) stamp = addStamp(m_record.attendCount);
    if (!stamp) return;
    stamp->aniSetCurrentTime(0);
    stamp->playAnimation();
}

// Always claims the touch, whether or not a day was hit.
bool cAttendanceEvent::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch) return true;
    for (int day = 1; day <= kDays; ++day) {
        engine::Node* cell = getControl(numbered("<layer>item%d", day).c_str());
        if (!cell || !cell->getParent()) continue;
        // A bounding box is given in the parent's coordinates, so the touch is converted to the
        // parent's space and not to the cell's own.
        const engine::Vec2 local = cell->getParent()->convertToNodeSpace(touch->getLocation());
        if (cell->getBoundingBox().containsPoint(local)) showRewardTip(cell, touch->getLocation(), day);
    }
    return true;
}

// Builds a tool-tip beside the touched day and returns it, or null when it can't be created. It
// closes on a touch or when its lifetime ends. Without a table row it stays empty but is still
// shown.
CCZqPopupEx* cAttendanceEvent::showRewardTip(engine::Node* dayCell, const engine::Vec2&, int day) {
    engine::Node* content = getUINode();
    if (!dayCell || !content) return nullptr;
    const MULTI_ATTEND_REWARD_INFO* row = dayRow(m_record.attendGroupId, day);
    // Adds up the reward kinds present, 0 to 3, and the total names the scene: stock and currency
    // together load "tooltip2".
    const int kinds = row ? (row->stockID > 0) + (row->currencyType > 0) + (row->skillStoreID > 0) : 0;
    CCZqPopupEx* tip =
        CCZqPopupEx::simplePopup(attendance::kFile, numbered("tooltip%d", kinds).c_str(), false, kPopupOpenActionType_Default);
    if (!tip) return nullptr;
    tip->adjustUINodeToPivot(true);
    tip->enableAutoCloseByTouch(true, true);

    engine::Vec2 at = dayCell->getPosition() + dayCell->getAnchorPointInPoints();
    engine::Size size;
    if (engine::Node* box = tip->getControl("<layer>size")) size = box->getContentSize();
    // Days run in rows of seven. The first four columns open the tip to the right and the last
    // three to the left; Arabic swaps the sides. Day 12 is (12 - 1) % 7 = 4, so it opens to the
    // left, or to the right in Arabic.
    const bool right = (((day - 1) % 7) < 4) != isArabic();
    at.x += right ? size.width / 2 : -size.width / 2;
    // Days after 14 move the tip the opposite way vertically from the first two rows. The arrow
    // below is chosen by the same two conditions, so a change here must be made there as well. Day
    // 17 gives right and lower, hence arrow2.
    at.y += day > 14 ? size.height / 3 : -size.height / 3;
    tip->setPosition(at);
    for (int i = 1; i <= 4; ++i) attendance::show(tip, numbered("<scene>arrow%d", i).c_str(), false);
    attendance::show(tip, right ? (day > 14 ? "<scene>arrow2" : "<scene>arrow1") : (day > 14 ? "<scene>arrow4" : "<scene>arrow3"),
                     true);
    content->addChild(tip, kTooltipZ);
    tip->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(kTooltipLife),
                                                          engine::CallFunc::create(tip, &CCZqPopupEx::destroyUI)));
    if (!row) return tip;
    int slot = 1;
    // Fills the next free slot and moves on even if a control is missing, so kinds are packed
    // without gaps: a row with only stock and a store item uses slots 1 and 2. Ids that don't
    // apply are passed as -1.
    auto fill = [&](int itemId, int storeId, int kind, int64_t amount) {
        if (slot > kTooltipMaxKinds) return;
        if (CCZqLayer* icon = tip->getControlAsCCZqLayer(numbered("<layer>item%d", slot).c_str()))
            cUtil::AddIconImage(icon, -1, itemId, storeId, kind, amount, true, false);
        if (CCZqFont* name = tip->getControlAsCCZqFont(numbered("<text>item%d", slot).c_str()))
            cUtil::SetIconName(name, itemId, storeId, kind, amount);
        ++slot;
    };
    if (row->stockID > 0) fill(row->stockID, -1, -1, -1);
    if (row->currencyType > 0) fill(-1, -1, row->currencyType, row->currencyValue);
    if (row->skillStoreID > 0) fill(-1, row->skillStoreID, -1, -1);
    return tip;
}

// Compares the command with control names; an unknown command still plays the button sound but
// does nothing else.
void cAttendanceEvent::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(attendance::kButtonSound, false);
    if (attendance::is(name, "<btn>close")) {
        closePopup(nullptr);
    } else if (attendance::is(name, "<btn>info")) {
        if (cAttendanceEventInfoPopup* info = cAttendanceEventInfoPopup::node()) addChild(info, kTooltipZ + 1);
    }
}

// ---- the explanation ----

cAttendanceEventInfoPopup* cAttendanceEventInfoPopup::node() {
    auto* popup = new cAttendanceEventInfoPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cAttendanceEventInfoPopup::init() {
    // The flag covers a call of init() made while the layout is loading: such a nested call goes
    // to the base class instead of loading the scene again without end. It is cleared before the
    // result is tested, so a failed load does not leave it set.
    if (m_building) return CCZqPopupEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(attendance::kFile, "DailyEvent_i", true, kPopupOpenActionType_Default);
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cAttendanceEventInfoPopup::OnCommand);
    return true;
}

void cAttendanceEventInfoPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(attendance::kButtonSound, false);
    if (attendance::is(name, "<btn>closeBtn")) closePopup(nullptr);
}
