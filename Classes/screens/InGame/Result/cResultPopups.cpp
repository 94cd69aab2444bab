/*
 * Turns a press on a share popup's buttons into client state, a feed post and server reports.
 * handleBonusButton stores the choice in the cGlobal singleton and tells its caller whether the
 * press is used up; postFeed and sendWhatsApp send what a ShareTexts describes.
 */
#include "cResultPopups.h"

#include <cstring>

#include "TimeLineUI.h"
#include "client/cNet.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cGlobal.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace resultpopups {

bool isName(void* name, const char* control) {
    return name && std::strcmp(static_cast<const char*>(name), control) == 0;
}

using uilayout::show;

using uilayout::enable;

std::string money(long long value) { return cUtil::NumToMoney(value, -1, "_").c_str(); }

using uitext::text;

bool handleBonusButton(TimeLineUI* share, void* name) {
    const bool on = isName(name, "<btn>timelineBonusOn");
    const bool off = isName(name, "<btn>timelineBonusOff");
    if (!on && !off && !isName(name, "<btn>ok")) return false;
    cGlobal* global = cGlobal::sharedClass();
    // The event number is stored for the "on" button alone; "off" and "ok" just clear the flag
    // below.
    if (on && share) global->setEventReq(share->getTimeLineEventSeq());
    global->setisTimeLineEvent(on);
    // "ok" has cleared the flag by now, yet returns false so that the caller still handles it as
    // its own button.
    if (!on && !off) return false;
    if (share) share->showSharePopup(true);
    return true;
}

void postFeed(const TimeLineUI* share, const ShareTexts& texts) {
    cGlobal* global = cGlobal::sharedClass();
    global->setReqTimeLine(true);
    KaroQuillstarSManager::getInstance()->facebookPostFeed(texts.feedTitle, texts.feedBody);
    if (share)
        if (const OWNED_TIMELINE_EVENT* event = global->GetTimeLineEvent(share->getTimeLineEventType())) {
            const int64_t seq = event->eventSeq;
            cNet::sharedClass()->SendCS_ASK_WEND_TIMELINE(seq, "", "");
        }
    // Sent even when share is null or no event is held, unlike the report above.
    cNet::sharedClass()->SendCS_USE_SNS(texts.snsKind, "");
}

void sendWhatsApp(const ShareTexts& texts) { cUtil::SendWhatsAppMessage(text(texts.whatsAppKey).c_str()); }
}  // namespace resultpopups
