#pragma once
// What the result screen's follow-up popups share: their sprite file, small control helpers and
// the share buttons' common scheme.
#include <string>

namespace engine {
class Node;
}
class CCZqUILayer;
class TimeLineUI;

namespace resultpopups {
constexpr const char* kFile = "spr/pop_result.zqspr";
// Sets a label's text when the control exists and is a label.
void setText(CCZqUILayer* layer, const char* control, const char* text);
bool isName(void* name, const char* control);
void show(CCZqUILayer* layer, const char* control, bool visible);
// Enables or disables a button control when it exists.
void enable(CCZqUILayer* layer, const char* control, bool enabled);
std::string money(long long value);
// The text of a text-table key (the key itself when absent).
std::string text(const char* key);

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
