/*
 * Fills the two kinds of event row in the collection book and finds the table row that supplies
 * their texts. Each Init method loads its scene first, then looks up the mission row by category
 * (0 for play, 1 for get), replaces the placeholders in its texts, and adds the period, the reward
 * cells and, for a finished event, an overlay. The lookup decodes the raw table rows one at a time
 * through EventMissionRow::from and tests them against the event's kind and conditions. No state
 * is kept between calls.
 */
#include "cCollectionEventInfoList.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "ui/CCScrollText.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "CollectionUi.h"
#include "cCollectionInfoList.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {

using collectionui::numbered;
using collectionui::setLabel;

constexpr int kKindSubKinds = 75;
constexpr int kKindValue = 135;
constexpr size_t kKeyWidth = 16;
constexpr int kRewardSlots = 10;

// Ids of zero or below mean no item and give null without a lookup.
const _ITEM_INFO* itemOf(int id) { return id > 0 ? cGlobal::sharedClass()->getItemInfo(id) : nullptr; }

// One reward of the event into its picture layer and name text: an item with a record as the
// item, anything else as the event's reward currency with its amount.
void putReward(const _EVENT_INFO_CL& event, int index, CCZqLayer* picture, CCZqUILayer* owner, const char* nameControl) {
    // An index outside the ten reward slots counts as item 0, which sends it to the currency
    // branch instead of reading past the array.
    const int itemId = index >= 0 && index < kRewardSlots ? event.REWARD_ITEM[index] : 0;
    const int currency = event.CURRENCY_TYPE;
    const int64_t amount = event.CURRENCY_VALUE;
    if (itemOf(itemId)) {
        // The picture layer may be missing from the scene; the name is still set in that case.
        if (picture) cUtil::AddIconImage(picture, -1, itemId, 0, 0, 1, false, false);
        setLabel(owner, nameControl, cUtil::SetIconName(nullptr, itemId, 0, 0, 0));
    } else {
        if (picture) cUtil::AddIconImage(picture, -1, 0, 0, currency, amount, false, false);
        setLabel(owner, nameControl, cUtil::SetIconName(nullptr, 0, 0, currency, amount));
    }
}

void addDoneOverlay(CCZqUILayer* row, const char* scene) {
    // Order 20 puts the overlay above the row's other children, such as the condition text added
    // at 1.
    if (CCZqSprite* overlay = CCZqSprite::spriteMultiSceneWithFile(cCollectionInfoList::kFile, scene)) row->addChild(overlay, 20);
}

}  // namespace

// Unpacks the fixed layout by byte offset: kind at 0, category at 4, three sub values at 8 to 19,
// value at 20, then the keys at 24, 40 and 56. The numbers are copied with memcpy, so the raw
// bytes need no particular alignment.
EventMissionRow EventMissionRow::from(const _EventDailyMission& raw) {
    EventMissionRow row;
    const uint8_t* p = raw.raw;
    std::memcpy(&row.kind, p, 4);
    std::memcpy(&row.category, p + 4, 4);
    std::memcpy(row.sub, p + 8, 12);
    std::memcpy(&row.value, p + 20, 4);
    auto key = [&](size_t at) {
        const char* text = reinterpret_cast<const char*>(p + at);
        // A key that fills all 16 characters has no terminator, so the length is capped at the
        // field width; otherwise the read would run on into the next key.
        return std::string(text, strnlen(text, kKeyWidth));
    };
    row.title = key(24);
    row.name = key(40);
    row.condition = key(56);
    return row;
}

bool EventMissionRow::matches(const _EVENT_INFO_CL& event) const {
    const int state = event.STATE;
    return state == 1 && kindMatches(event);
}

// Kinds other than 75 match on the kind alone. For kind 75 the row's sub values are compared with
// the event's CONDITION: sub {2, 5, 1} accepts {2, 5, 1} but not {2, 6, 1}, while sub {1, 5, 1}
// accepts {1, 9, 1} because the second value counts for sub-kind 2 only.
bool EventMissionRow::kindMatches(const _EVENT_INFO_CL& event) const {
    const int eventKind = event.KIND;
    if (eventKind != kind) return false;
    if (kind != kKindSubKinds) return true;
    const int subKind = event.CONDITION[0];
    if (subKind != sub[0]) return false;
    if (subKind == 2 && event.CONDITION[1] != sub[1]) return false;
    return event.CONDITION[2] == sub[2];
}

// The first fitting row in table order wins, and out is left untouched when there is none. The two
// finer tests apply to category 0; a category 1 event takes the first row of its kind.
bool FindEventMissionRow(const _EVENT_INFO_CL& event, int category, EventMissionRow& out) {
    cDataFileManager* data = cDataFileManager::sharedClass();
    if (!data) return false;
    const int kind = event.KIND;
    const int subKind = event.CONDITION[0];
    for (const _EventDailyMission& raw : data->getEventDailyMissionList()) {
        const EventMissionRow row = EventMissionRow::from(raw);
        if (row.category != category || row.kind != kind) continue;
        // A sub-kind below 1 skips this test, so such an event takes the first kind-135 row
        // whatever its value.
        if (category == 0 && kind == kKindValue && subKind >= 1 && row.value != subKind) continue;
        if (category == 0 && kind == kKindSubKinds && !row.kindMatches(event)) continue;
        out = row;
        return true;
    }
    return false;
}

std::string EventPeriodText(int64_t start, int64_t end) {
    std::string text = uitext::text("gs3168");
    // Fills one end of the period. With prefix START the placeholders are ##STARTYEAR##,
    // ##STARTMON## and so on; the parts after the year are padded to two digits, so 9 becomes 09.
    auto put = [&](int64_t when, const char* prefix) {
        const std::tm local = cUtil::convertTimeToLocaltime(static_cast<long>(when), true);
        char value[16];
        const std::string p = prefix;
        std::snprintf(value, sizeof value, "%04d", local.tm_year);
        STRINGUTIL::replace(text, ("##" + p + "YEAR##").c_str(), value);
        const std::pair<const char*, int> parts[] = {{"MON", local.tm_mon}, {"DAY", local.tm_mday}, {"HOUR", local.tm_hour},
                                                     {"MIN", local.tm_min}};
        for (const auto& [name, v] : parts) {
            std::snprintf(value, sizeof value, "%02d", v);
            STRINGUTIL::replace(text, ("##" + p + name + "##").c_str(), value);
        }
    };
    put(start, "START");
    put(end, "END");
    return text;
}

cCollectPlayEventInfoList* cCollectPlayEventInfoList::node() { return collectionui::makeNode<cCollectPlayEventInfoList>(); }
cCollectionGetEventInfoList* cCollectionGetEventInfoList::node() { return collectionui::makeNode<cCollectionGetEventInfoList>(); }

bool cCollectPlayEventInfoList::InitPlayEventInfo(const _EVENT_INFO_CL* event, bool finished) {
    if (!event || !initWithMultiSceneOfFile(cCollectionInfoList::kFile, "play_event")) return false;
    EventMissionRow row;
    // The result is not tested: with no matching row, the texts are looked up with the empty keys
    // of a default row and the rest is still filled.
    FindEventMissionRow(*event, 0, row);
    // Progress stays 0 when there is no inventory or no record for this event.
    int current = 0;
    if (cInventory* inventory = cGlobal::sharedClass()->getInventory())
        if (cEventUserInfo* progress = inventory->GetEventUserInfo(event->EVENT_SEQ))
            current = progress->GetEventUserInfo()->ACCOMPLISH[0];
    std::string title = uitext::text(row.title);
    STRINGUTIL::replace(title, "##CURRENTCOUNT##", std::to_string(current).c_str());
    STRINGUTIL::replace(title, "##GOALCOUNT##", std::to_string(int{event->CONDITION_OPTION[0]}).c_str());
    setLabel(this, "<_text>title", title);
    setLabel(this, "<_text>day", EventPeriodText(event->START_DATETIME, event->END_DATETIME));
    setLabel(this, "<text>name1", uitext::text(row.name));
    const int rewards = cUtil::getRewardCount(event);
    // The reward count chooses both the holder and the cell scene, which has one picture and one
    // name per reward. With 3 rewards, "gift1-3" goes into "<layer>gift3" and its controls gift_1
    // to gift_3 take reward indexes 0 to 2.
    if (rewards > 0)
        if (engine::Node* holder = getControl(numbered("<layer>gift%d", rewards).c_str()))
            if (CCZqUILayer* cell = CCZqUILayer::simpleUI(cCollectionInfoList::kFile, numbered("gift1-%d", rewards).c_str())) {
                for (int i = 1; i <= rewards; ++i)
                    putReward(*event, i - 1, cell->getControlAsCCZqLayer(numbered("<layer>gift_%d", i).c_str()), cell,
                              numbered("<text>iteminfo_%d", i).c_str());
                holder->addChild(cell);
            }
    if (finished) addDoneOverlay(this, "end_play");
    return true;
}

bool cCollectionGetEventInfoList::InitEventInfo(const _EVENT_INFO_CL* event, bool finished) {
    if (!event || !initWithMultiSceneOfFile(cCollectionInfoList::kFile, "get_event")) return false;
    EventMissionRow row;
    FindEventMissionRow(*event, 1, row);
    std::string title = uitext::text(row.title);
    // The title names the grade of the first condition only; the condition text below covers all
    // of them.
    STRINGUTIL::replace(title, "##Grade##", cCollectionInfoList::getEventGradeString(event->CONDITION2[0]).c_str());
    setLabel(this, "<_text>title", title);
    if (CCZqUILayerEx* condition = CCZqUILayerEx::simpleUI(cCollectionInfoList::kFile, "get_event_condition_text")) {
        const std::string text = cCollectionInfoList::GetEventConditionText(event, row.condition);
        // The condition control may be a scrolling text or a plain label, and each needs its own
        // setter.
        if (CCScrollText* scroll = condition->getControlAsScrollText("<text>condition")) scroll->setText(text.c_str());
        else setLabel(condition, "<text>condition", text);
        addChild(condition, 1);
    }
    setLabel(this, "<_text>day", EventPeriodText(event->START_DATETIME, event->END_DATETIME));
    setLabel(this, "<text>name1", uitext::text(row.name));
    if (engine::Node* holder = getControl("<layer>gift"))
        if (CCZqUILayer* cell = CCZqUILayer::simpleUI(cCollectionInfoList::kFile, "gift1")) {
            cell->playEffectSpriteAnimation();
            // A get event shows a single reward, the one at index 0.
            putReward(*event, 0, cell->getControlAsCCZqLayer("<layer>gift"), cell, "<text>iteminfo");
            holder->addChild(cell);
        }
    if (finished) addDoneOverlay(this, "end_get");
    return true;
}
