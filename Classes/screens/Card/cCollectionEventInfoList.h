#pragma once
// The event rows of the collection book: a play event ("play_event") with its progress, dates
// and rewards, and a get event ("get_event") with its conditions, dates and first reward; and
// the daily-mission table rows that give their texts.
#include <cstdint>
#include <string>

#include "ui/CCZqUILayerEx.h"

struct _EVENT_INFO_CL;
struct _EventDailyMission;

// One row of the event daily-mission table (72 bytes): kind, category (0 play, 1 get), three
// sub-condition values, the value a kind-135 event's sub-kind is compared with, then the title,
// name and condition text keys of 16 characters each.
struct EventMissionRow {
    int32_t kind = 0;
    int32_t category = 0;
    int32_t sub[3] = {0, 0, 0};
    int32_t value = 0;
    std::string title, name, condition;
    static EventMissionRow from(const _EventDailyMission& raw);
    // The event is listed under the row: it is active (state 1), of the row's kind, and for
    // kind 75 its sub-kind, second value (sub-kind 2 only) and third value are the row's.
    bool matches(const _EVENT_INFO_CL& event) const;
    // The same without the state test.
    bool kindMatches(const _EVENT_INFO_CL& event) const;
};

// The row that gives an event's texts: of the category and the event's kind; a kind-135 event
// with a sub-kind of 1 or more takes the row of that value, a kind-75 event the matching row.
// False when the table has none.
bool FindEventMissionRow(const _EVENT_INFO_CL& event, int category, EventMissionRow& out);

class cCollectPlayEventInfoList : public CCZqUILayerEx {
public:
    static cCollectPlayEventInfoList* node();
    // Loads "play_event" and fills it; false (row not to be added) when the scene is missing.
    bool InitPlayEventInfo(const _EVENT_INFO_CL* event, bool finished);
};

class cCollectionGetEventInfoList : public CCZqUILayerEx {
public:
    static cCollectionGetEventInfoList* node();
    // Loads "get_event" and fills it; false (row not to be added) when the scene is missing.
    bool InitEventInfo(const _EVENT_INFO_CL* event, bool finished);
};

// "gs3168" with the event's start and end (local time) in its placeholders.
std::string EventPeriodText(int64_t start, int64_t end);
