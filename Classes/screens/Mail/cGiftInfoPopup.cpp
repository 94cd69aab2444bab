/*
 * Shows a two-line notice that fills in and closes on timers. node() builds the layout and starts
 * the closing timer, and SetMsg stores the values that OutputText writes a moment later.
 */
#include "cGiftInfoPopup.h"

#include <string>

#include "ui/CCZqFont.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"

namespace {
constexpr float kTextDelay = 0.3f;
constexpr float kLifeTime = 4.0f;
}  // namespace

cGiftInfoPopup* cGiftInfoPopup::node() {
    auto* popup = new cGiftInfoPopup();
    if (!popup->CCZqPopupEx::init() ||
        !popup->initWithMultiSceneOfFile("spr/lobby_main.zqspr", "Gift_info", false, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->adjustUINodeToPivot(false);
    // The life time counts from creation, not from SetMsg: when SetMsg follows at once, the text
    // stays up for about 3.7 s.
    popup->scheduleOnce(&cGiftInfoPopup::CloseTime, kLifeTime);
    return popup;
}

const char* cGiftInfoPopup::NoticeKey(int way) {
    static const char* const kKeys[17] = {"",      "s3090", "s3091", "s3092", "s3093", "s3093",
                                          "s3094", "s3095", "s3231", "",      "",      "",
                                          "",      "",      "",      "v62_1060", "v62_1431"};
    // The range check keeps the index inside the 17 entries. Ways 4 and 5 share a key, and ways 9
    // to 14 have an empty one.
    return way >= 1 && way <= 16 ? kKeys[way] : "";
}

void cGiftInfoPopup::SetMsg(int way, int points) {
    m_way = way;
    m_points = points;
    for (const char* name : {"<_text>gift", "<_text>point"})
        if (CCZqFont* text = getControlAsCCZqFont(name)) text->setText("");
    scheduleOnce(&cGiftInfoPopup::OutputText, kTextDelay);
}

void cGiftInfoPopup::OutputText(float) {
    // A way above 16 leaves both lines blank, while way 0 or 10 blanks the first line and still
    // shows the points.
    if (m_way > 16) return;
    cStringTable* strings = cStringTable::sharedClass();
    if (CCZqFont* text = getControlAsCCZqFont("<_text>gift")) {
        const char* key = NoticeKey(m_way);
        text->setText(key[0] ? strings->getText(key).c_str() : "");
    }
    if (CCZqFont* text = getControlAsCCZqFont("<_text>point")) {
        std::string line;
        SafeFormat::format(line, strings->getText("s3088").c_str(), "i", m_points);
        text->setText(line.c_str());
    }
}

void cGiftInfoPopup::CloseTime(float) { closePopup(nullptr); }
