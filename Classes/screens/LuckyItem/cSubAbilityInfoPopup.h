#pragma once
// The sub-ability guide (instant popup 598): an event tab listing the lucky items with fixed
// event sub abilities and their abilities, and a normal tab of every sub ability by its sort
// key, the event ones first; it opens event pages in a web-view popup (instant popup 599).
#include <string>

#include "ui/CCZqPopupEx.h"

class CCZqUILayer;

class cSubAbilityInfoPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 598;
    static constexpr int kTabBarTag = 1;
    static constexpr int kEventTab = 1;
    static constexpr int kNormalTab = 2;
    static constexpr int kWebViewTag = 599;
    static cSubAbilityInfoPopup* node();
    // The lucky item to scroll to in the event tab (-1 none); false without the layouts.
    bool initSubAbilityInfoPopup(int skillUID);
    void setButtonState(int tab);
    CCZqUILayer* getTabBar() const;
    void OnCommand(engine::Node* node, void* command);
    // The page "Banner_lucky_webview" with the address (http or https only) in its web view,
    // shown as an instant popup; null without the layout.
    CCZqPopupEx* showEventWebViewPopup(const std::string& url);
    void OnCommandWebView(engine::Node* node, void* command);

protected:
    cSubAbilityInfoPopup() = default;

private:
    void fillEventTab(CCZqUILayer* bar);
    void fillNormalTab(CCZqUILayer* bar);
    int m_skillUID = -1;
    int m_tab = 0;
};
