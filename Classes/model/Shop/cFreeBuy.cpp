/*
 * Decides from the buy-count record and the server clock whether a store entry is free now or how
 * long is left, and prints that wait into a slot label. In getFreeBuy an existing record settles
 * the answer alone; the inventory's store entry is looked at only when there is no record. The
 * result is a snapshot, so a running countdown needs a new getFreeBuy call before each
 * updateNextTimeLayer.
 */
#include "cFreeBuy.h"

#include <cstdio>

#include "ui/CCZqFont.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/Text/StringUtil.h"

#include "cEventStoreData.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "ui/Text/cStringTable.h"

cFreeBuy cFreeBuy::getFreeBuy(int64_t seq, bool recordsOnly, int itemId) {
    cFreeBuy out;
    EVENT_STORE_BUY_COUNT count{};
    if (cEventStoreData::sharedClass()->GetEventStoreBuyCount(seq, count)) {
        const int64_t next = count.NextFreeBuyTime;
        // A record without a next free time ends as kNone with seq 0; the store entry is not tried
        // as a fallback.
        if (next <= 0) return out;
        out.seq = seq;
        const int64_t now = cGlobal::sharedClass()->getServerTime();
        if (now >= next) {
            out.state = kAvailable;
            return out;
        }
        const int64_t left = next - now;
        out.state = kWaiting;
        out.remaining = static_cast<int32_t>(left);
        // The hours are not wrapped at 24. With 3725 seconds left: 3725 / 3600 = 1 hour, 62 % 60 =
        // 2 minutes, 3725 % 60 = 5 seconds.
        out.hours = static_cast<int32_t>(left / 3600);
        out.minutes = static_cast<int32_t>((left / 60) % 60);
        out.seconds = static_cast<int32_t>(left % 60);
        return out;
    }
    if (recordsOnly) return out;
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    const cEventStoreInfo* entry = inventory ? inventory->GetEventStoreInfoBySeq(seq) : nullptr;
    if (!entry) return out;
    const _EVENT_STORE_INFO* row = entry->GetStoreInfoRef();
    if (row->iteminfoUID == itemId && row->FreeBuyTime > 0) {
        out.seq = seq;
        out.state = kAvailable;
    }
    return out;
}

std::string cFreeBuy::updateNextTimeLayer(CCZqUILayerEx* slot) const {
    CCZqFont* label = slot ? slot->getControlAsCCZqFont("<text>event") : nullptr;
    if (!label) return "";
    std::string text = cStringTable::sharedClass()->getText("v61_gs0003").c_str();
    const struct {
        const char* mark;
        int32_t value;
    } parts[] = {{"##Hour##", hours}, {"##Min##", minutes}, {"##Sec##", seconds}};
    for (const auto& part : parts) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%02d", part.value);
        STRINGUTIL::replace(text, part.mark, digits);
    }
    label->setText(text.c_str());
    return text;
}
