// The drawn collection screen: background and information bar, the five tab bars, the content
// layer with the notice web page or the rows of a tab, the commands and the back key.
#include <algorithm>
#include <cstring>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayer.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/CCZqWebViewLayer.h"
#include "CollectionUi.h"
#include "cCollectionEventInfoList.h"
#include "cCollectionInfoList.h"
#include "cCollectionScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/CNewSignManager.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "ui/CCZqResizablePopupEx.h"
#include "model/GuideNotice.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Node.h"
#include "ui/LayoutControls.h"

namespace {

constexpr const char* kBgFile = "spr/lobby_bg.zqspr";
constexpr int kClickSound = 7;
constexpr int kHiddenOnNotice = 5;  // the scene's child shown on every tab but the notice tab
// The tabs from first to last are treated as a run without gaps, both by the loops below and by
// the index into kTabs.
constexpr int kFirstTab = cCollectionScene::kTabNotice;
constexpr int kLastTab = cCollectionScene::kTabGetEvent;
constexpr int kCollectCards = 1;
constexpr int kCollectLuckyItems = 2;

// Layout name of a tab bar and the child tag under which the scene keeps it.
struct TabInfo {
    const char* bar;
    int tag;
};
// Must stay in tab order, because the entry of a tab is read at index tab - 1.
const TabInfo kTabs[] = {{"tab_eventnotice", tagCOLLECTION_CCZqUILayerEx_UI_Tab_Notice},
                         {"tab_eventcharacter2", tagCOLLECTION_CCZqUILayerEx_UI_Tab_Character},
                         {"tab_eventitem", tagCOLLECTION_CCZqUILayerEx_UI_Tab_ItemEvent},
                         {"tab_eventplay", tagCOLLECTION_CCZqUILayerEx_UI_Tab_PlayEvent},
                         {"tab_eventgetmax", tagCOLLECTION_CCZqUILayerEx_UI_Tab_GetEvent}};
// The tab buttons subject to the content test, with their tab.
const std::pair<const char*, int> kTabButtons[] = {{"<btn>character", cCollectionScene::kTabCharacter},
                                                   {"<btn>item", cCollectionScene::kTabItem},
                                                   {"<btn>playevent", cCollectionScene::kTabPlayEvent},
                                                   {"<btn>getmax", cCollectionScene::kTabGetEvent}};
// The new marks of the tab bars, with their tab.
const std::pair<const char*, int> kNewMarks[] = {{"<_scene>character", cCollectionScene::kTabCharacter},
                                                 {"<_scene>item", cCollectionScene::kTabItem},
                                                 {"<_scene>playevent", cCollectionScene::kTabPlayEvent}};

using collectionui::show;
using uilayout::enable;
// What the new-sign manager reports for the tab: its badge, or for the collection tabs also a
// collection of the kind that can be claimed now.
bool newSign(int tab) {
    // Any tab other than character and item falls through to the play event flag, so callers pass
    // the tabs of kNewMarks.
    CNewSignManager* signs = CNewSignManager::sharedClass();
    if (tab == cCollectionScene::kTabCharacter) return signs->getisNewEventCharacter();
    if (tab == cCollectionScene::kTabItem) return signs->getisNewEventLuckyitem();
    return signs->getNewPlayEvent();
}
void clearNewSign(int tab) {
    CNewSignManager* signs = CNewSignManager::sharedClass();
    if (tab == cCollectionScene::kTabCharacter) signs->setNewCharacterEvent(false);
    else if (tab == cCollectionScene::kTabItem) signs->setNewLuckyItemEvent(false);
    else signs->setNewPlayEvent(false);
}

}  // namespace

bool cCollectionScene::OnInit() {
    BuildBaseUI("card_bg2", "myInforBg", this, &cCollectionScene::OnCommand);
    CCZqUILayer* bg = getBG();
    for (const char* name : {"<btn>card_guide", "<btn>guide", "<btn>luckyitem_guide"}) uilayout::show(bg, name, false);
    return true;
}

// Null until the background exists and holds a layer with this tag, so callers test the result.
CCZqUILayer* cCollectionScene::getContentLayer() const {
    CCZqUILayer* bg = getBG();
    return bg ? dynamic_cast<CCZqUILayer*>(bg->getChildByTag(tagCOLLECTION_CCZqUILayerEx_UI_Content_Layer)) : nullptr;
}

CCZqUILayer* cCollectionScene::getTabBar(int tab) const {
    // Guards the array index; kTabNone and other values outside the range give null.
    if (tab < kFirstTab || tab > kLastTab) return nullptr;
    return dynamic_cast<CCZqUILayer*>(getChildByTag(kTabs[tab - 1].tag));
}

// Can be called again: the old bar of each tab is removed first, so no two children share a tag.
void cCollectionScene::createTab() {
    for (int tab = kFirstTab; tab <= kLastTab; ++tab) {
        if (engine::Node* old = getChildByTag(kTabs[tab - 1].tag)) old->removeFromParent();
        CCZqUILayerEx* bar = CCZqUILayerEx::simpleUI(kBgFile, kTabs[tab - 1].bar);
        if (!bar) continue;
        bar->setCommandTarget(this, &cCollectionScene::OnCommand);
        // Only the notice bar starts visible; UpdateTabList switches the others on later.
        bar->setVisible(tab == kTabNotice);
        // Each bar gets the marks of all three tabs, which is why clearing a mark must go through
        // every bar.
        for (const auto& [mark, markTab] : kNewMarks) uilayout::show(bar, mark, newSign(markTab));
        addChild(bar, 0, kTabs[tab - 1].tag);
    }
}

void cCollectionScene::onEnterTransitionDidFinish() {
    cSceneBase::onEnterTransitionDidFinish();
    // The chosen tab is filled once the transition is over. With kTabNone nothing has been chosen
    // and the screen is left alone.
    if (m_currentTab != kTabNone) UpdateTabList(m_currentTab);
}

void cCollectionScene::removeNoticeWebView() {
    if (CCZqUILayer* content = getContentLayer())
        if (engine::Node* web = content->getChildByTag(tagCOLLECTION_WebView_Notice)) web->removeFromParent();
}

// Runs the full tab update, which removes the old page and creates a new one. On other tabs there
// is no page to renew.
void cCollectionScene::updateWebView() {
    if (m_currentTab == kTabNotice) UpdateTabList(kTabNotice);
}

void cCollectionScene::closeWebView() { removeNoticeWebView(); }

// After a reconnect the notice page is built afresh; the row tabs keep what they show.
void cCollectionScene::OnReconnectAfterProcess() {
    if (m_currentTab == kTabNotice) UpdateTabList(kTabNotice);
}

// Tells whether a tab has something to list. Event tabs need an event running now, category 0 for
// play and 1 for the other; collection tabs need one row of their type switched on, claimable or
// not. The notice tab gives false.
bool cCollectionScene::isActiveCollection(int tab) const {
    if (tab == kTabPlayEvent || tab == kTabGetEvent) return getEventDailyMissionCount(tab == kTabPlayEvent ? 0 : 1) > 0;
    if (tab != kTabCharacter && tab != kTabItem) return false;
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!items) return false;
    const int type = tab == kTabCharacter ? kCollectCards : kCollectLuckyItems;
    for (const auto& e : items->GetNewCollectionInfoMap())
        if (e.second.onoff != 0 && e.second.collectType == type) return true;
    return false;
}

// One switched-on collection row is enough, even without a collection scene.
bool cCollectionScene::isCollectOn() {
    if (RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager())
        for (const auto& e : items->GetNewCollectionInfoMap())
            if (e.second.onoff != 0) return true;
    // Running events count only if the collection scene is registered.
    if (!cSceneManager::sharedClass()->GetSceneBase(SCENE_COLLECTION)) return false;
    return getEventDailyMissionCount(0) > 0 || getEventDailyMissionCount(1) > 0;
}

// Fits the layer inside size without distortion and centres it. A 200 by 100 layer in 400 by 300
// gets scale 2, the smaller of 2 and 3, and the position (0, 50).
void cCollectionScene::resize(engine::Node* layer, const engine::Size& size) {
    if (!layer) return;
    const engine::Size own = layer->getContentSize();
    // An empty layer would lead to a division by zero in the scale.
    if (own.width <= 0 || own.height <= 0) return;
    const float scale = std::min(size.width / own.width, size.height / own.height);
    if (scale == 1.0f) return;
    layer->setScale(scale);
    layer->setPosition(engine::Vec2((size.width - own.width * scale) / 2, (size.height - own.height * scale) / 2));
}

// The one place where the visible tab changes: it sets the current tab, clears the old content,
// fills the new one and then drops the marks of empty tabs.
void cCollectionScene::UpdateTabList(int tab) {
    // Returns before m_currentTab changes, so a request made under a scene-type popup leaves the
    // old tab selected and drawn.
    if (cPopUpManager::sharedClass()->getSceneTypePopupCount() > 0) return;
    if (tab < kFirstTab || tab > kLastTab) return;
    m_currentTab = tab;
    // The page and the list share the content layer, so the page has to go before rows are shown.
    removeNoticeWebView();
    for (int t = kFirstTab; t <= kLastTab; ++t)
        if (CCZqUILayer* bar = getTabBar(t)) bar->setVisible(t == tab);
    CCZqUILayer* bar = getTabBar(tab);
    // Buttons of tabs without content are disabled on the bar that is now visible; the test runs
    // anew at each switch because events start and end.
    for (const auto& [button, buttonTab] : kTabButtons) enable(bar, button, isActiveCollection(buttonTab));
    if (engine::Node* child = getChildByTag(kHiddenOnNotice)) child->setVisible(tab != kTabNotice);

    CCZqUILayer* content = getContentLayer();
    CCZqScrollLayer* list = content ? content->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
    // Emptied on the notice tab too, so rows of the tab just left do not pile up on the next
    // visit.
    if (list) list->removeAllItems();
    if (tab == kTabNotice) {
        // Hidden so that the empty list does not share the space with the web page.
        if (list) list->setVisible(false);
        if (CCZqUILayerEx* web = CCZqUILayerEx::simpleUI(cCollectionInfoList::kFile, "event_webview")) {
            web->setCommandTarget(this, &cCollectionScene::OnCommand);
            if (content) content->addChild(web, 0, tagCOLLECTION_WebView_Notice);
        }
    } else {
        if (list) list->setVisible(true);
        if (tab == kTabCharacter) fillCollectionList(kCollectCards);
        else if (tab == kTabItem) fillCollectionList(kCollectLuckyItems);
        else fillEventList(tab == kTabPlayEvent ? 0 : 1);
    }
    // Tabs without content lose their new mark and flag.
    for (const auto& [mark, markTab] : kNewMarks) {
        // Marks of tabs that do have content stay until the tab is opened; the fill methods clear
        // those.
        if (isActiveCollection(markTab)) continue;
        for (int t = kFirstTab; t <= kLastTab; ++t) uilayout::show(getTabBar(t), mark, false);
        clearNewSign(markTab);
    }
}

namespace {

// The explanation line at the top of a list, with only the tab's text shown.
void addInfoLine(CCZqScrollLayer* list, int tab) {
    CCZqUILayerEx* line = list ? CCZqUILayerEx::simpleUI(cCollectionInfoList::kFile, "play_info") : nullptr;
    if (!line) return;
    // In tab order starting at kTabCharacter, as the next line adds the index to that tab. For the
    // item tab i is 1, so the second text is shown.
    const char* texts[] = {"<text>card_info", "<text>item_info", "<text>play_info", "<text>get_info"};
    for (int i = 0; i < 4; ++i) show(line, texts[i], i + cCollectionScene::kTabCharacter == tab);
    list->addItem(line);
}

}  // namespace

// Fills the list for type 1 or 2 and marks that kind as seen, also when the list control is
// missing.
void cCollectionScene::fillCollectionList(int collectType) {
    CCZqUILayer* content = getContentLayer();
    CCZqScrollLayer* list = content ? content->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
    const int tab = collectType == kCollectCards ? kTabCharacter : kTabItem;
    addInfoLine(list, tab);
    int highest = 0;
    for (const NEW_COLLECTION_INFO* row : GetCollectSortList(collectType)) {
        // Taken over all rows of the sorted list, including those that cannot be drawn, so the
        // number saved below covers them. With no rows it stays 0.
        highest = std::max(highest, int{row->collectID});
        // The two entry types share no pointer type of their own, so one side is cast to the base
        // class for the conditional to compile.
        cCollectionInfoList* entry = collectType == kCollectCards ? static_cast<cCollectionInfoList*>(cCollectCardInfoList::node())
                                                                  : cCollectSkillInfoList::node();
        if (list && entry && entry->InitEventInfo(row)) list->addItem(entry);
    }
    CNewSignManager* signs = CNewSignManager::sharedClass();
    const char* mark = collectType == kCollectCards ? "<_scene>character" : "<_scene>item";
    if (collectType == kCollectCards) {
        // Opening the tab counts as having seen it: the flag goes off and the highest collectID is
        // saved with it.
        signs->setNewCharacterEvent(false);
        signs->SaveCharacterEvent(true, highest);
    } else {
        signs->setNewLuckyItemEvent(false);
        signs->SaveLuckyItemEvent(true, highest);
    }
    // The mark is drawn on all five bars, so hiding it on the visible one alone would bring it
    // back after a tab change.
    for (int t = kFirstTab; t <= kLastTab; ++t) uilayout::show(getTabBar(t), mark, false);
}

// Lists play events for category 0 and the other event kind otherwise, in the order GetEventList
// gives, with open events first.
void cCollectionScene::fillEventList(int category) {
    CCZqUILayer* content = getContentLayer();
    CCZqScrollLayer* list = content ? content->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
    addInfoLine(list, category == 0 ? kTabPlayEvent : kTabGetEvent);
    int64_t highest = 0;
    for (ListedEvent& e : GetEventList(category)) {
        const int64_t seq = e.info.EVENT_SEQ;
        // Updated before the list test, so the saved sequence number is right even without a list
        // control.
        highest = std::max(highest, seq);
        if (!list) continue;
        if (category == 0) {
            cCollectPlayEventInfoList* row = cCollectPlayEventInfoList::node();
            if (row && row->InitPlayEventInfo(&e.info, e.finished)) list->addItem(row);
        } else {
            cCollectionGetEventInfoList* row = cCollectionGetEventInfoList::node();
            if (row && row->InitEventInfo(&e.info, e.finished)) list->addItem(row);
        }
    }
    // The other category has no entry in kNewMarks, so there is no mark or flag to clear.
    if (category != 0) return;
    CNewSignManager* signs = CNewSignManager::sharedClass();
    signs->SavePlayEvent(true, highest);
    signs->setNewPlayEvent(false);
    for (int t = kFirstTab; t <= kLastTab; ++t) uilayout::show(getTabBar(t), "<_scene>playevent", false);
}

void cCollectionScene::ShowGuideNotice(const char* key) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // A bubble still on screen is removed first, so repeated taps replace it and do not stack.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_Collection_NOTICE);
    const std::string text = cStringTable::sharedClass()->getText(key).c_str();
    if (auto* bubble = guidenotice::makeGuide(text.c_str(), false, true))
        popups->instantPopupCurSceneAddChild(bubble, tagPOPMGR_instant_Collection_NOTICE, true);
}

// Serves the background, the tab bars and the web page layer, and is told apart by the command
// name alone; the back key calls it with a null node.
void cCollectionScene::OnCommand(engine::Node* node, void* data) {
    (void)node;
    if (!data) return;
    // Played before the name is compared, so a command that matches nothing below still clicks.
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    cGlobal* g = cGlobal::sharedClass();
    if (uilayout::isCommand(data, "<btn>lobbyExit")) {
        // During a room move the exit goes through PrevScene; otherwise the scene is changed
        // directly.
        if (g->getIsRoomMove()) g->PrevScene(SCENE_LOBBY, 0);
        else cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
    } else if (uilayout::isCommand(data, "<btn>lobbyBack")) {
        // The flag is cleared before leaving, so it is already off when PrevScene runs.
        g->setIsMatchRoomMove(false);
        g->PrevScene(SCENE_LOBBY, 0);
    } else if (uilayout::isCommand(data, "<btn>notice")) {
        UpdateTabList(kTabNotice);
    } else {
        for (const auto& [button, tab] : kTabButtons) {
            if (!uilayout::isCommand(data, button)) continue;
            // Tested again at the tap, because an event may have ended since the buttons were last
            // updated.
            if (isActiveCollection(tab)) UpdateTabList(tab);
            else ShowGuideNotice("s9378");
            return;
        }
    }
}

void cCollectionScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    // The scene manager can switch the back key off, and then the key is ignored.
    if (!cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    // Takes the same path as the back button, sound included. The cast is needed because the
    // command data is a plain void pointer.
    OnCommand(nullptr, const_cast<char*>("<btn>lobbyBack"));
}
