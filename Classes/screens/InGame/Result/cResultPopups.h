#pragma once
// What the result screen's follow-up popups share: their sprite file, small control helpers and
// the share buttons' common scheme.
#include <string>
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace engine {
class Node;
}
class CCZqUILayer;
class TimeLineUI;

namespace resultpopups {
constexpr const char* kFile = "spr/pop_result.zqspr";
// Sets a label's text when the control exists and is a label.
using uilayout::setLabel;
bool isName(void* name, const char* control);
using uilayout::show;
// Enables or disables a button control when it exists.
using uilayout::enable;
std::string money(long long value);
// The text of a text-table key (the key itself when absent).
using uitext::text;

// What a share popup posts and reports.
struct ShareTexts {
    const char* feedTitle;
    const char* feedBody;
    int snsKind;
    const char* whatsAppKey;
};
// The bonus buttons and "<btn>ok": records the bonus choice in the client state; true for the
// two bonus buttons (the share sub-popup opens and the popup stays).
bool handleBonusButton(TimeLineUI* share, void* name);
// Posts the feed, reports the share (6013 when the event of the kind is held, then 6082).
void postFeed(const TimeLineUI* share, const ShareTexts& texts);
void sendWhatsApp(const ShareTexts& texts);
}  // namespace resultpopups
