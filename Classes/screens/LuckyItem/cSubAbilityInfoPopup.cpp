/*
 * Lists sub abilities in a popup with two tabs, one for abilities fixed to particular lucky items
 * and one for the general table. The init method adds a tab bar to the popup's layout, and
 * setButtonState() switches tabs by emptying the bar's scroll list and refilling it through
 * fillEventTab() or fillNormalTab(). Both tabs share that one list and guide text, so each fill
 * has to set everything the other may have changed. A web page popup with its own command handler
 * can be opened on top.
 */
#include "cSubAbilityInfoPopup.h"

#include <algorithm>
#include <set>

#include "ui/CCZqScrollLayer.h"
#include "screens/Platform/cUrlLink.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/CCZqWebViewLayer.h"
#include "model/cPopUpManager.h"
#include "LuckyItemTabUtil.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemInfoScene.h"

using namespace luckytab;

namespace {
constexpr const char* kFile = "spr/dictionary_pop.zqspr";
constexpr const char* kUiFile = "spr/lobby_Luckyitem_UI.zqspr";
constexpr float kScrollSeconds = 0.075f;

// The text of a sub ability: its type's template with the value.
std::string abilityText(int type, int value) {
    // The braces zero the remaining fields, so the description depends on the type and value
    // alone.
    OWNED_SKILL_INFO item{};
    item.subType = type;
    item.subValue = value;
    return cUtil::getSkillSubDescription(item, nullptr);
}

// A row with its text; a text taller than its box makes the row that much taller, the row's
// controls staying at its top.
CCZqUILayerEx* row(const char* scene, const std::string& info) {
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kFile, scene);
    if (!layer) return nullptr;
    setLabel(layer, "<text>info", info);
    CCZqFont* font = layer->getControlAsCCZqFont("<text>info");
    const ControlProperty* box = font ? layer->getControlProperty("<text>info") : nullptr;
    // Growth is how far the text exceeds its box. With a box 40 high and text 64 high it is 24: a
    // row of height 100 becomes 124 and each child moves up by 24. Text that fits gives 0 or less
    // and leaves the row as laid out.
    const float growth = box ? font->getTextBounding().size.height - box->boundRect.size.height : 0.0f;
    if (growth > 0.0f) {
        engine::Size size = layer->getContentSize();
        size.height += growth;
        layer->setContentSize(size);
        for (engine::Node* child : layer->getChildren())
            child->setPosition(child->getPosition() + engine::Vec2(0.0f, growth));
    }
    return layer;
}
}  // namespace

cSubAbilityInfoPopup* cSubAbilityInfoPopup::node() {
    auto* popup = new cSubAbilityInfoPopup();
    return autoreleased(popup, popup->init());
}

CCZqUILayer* cSubAbilityInfoPopup::getTabBar() const {
    engine::Node* holder = getControl("<layer>tab");
    return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kTabBarTag)) : nullptr;
}

bool cSubAbilityInfoPopup::initSubAbilityInfoPopup(int skillUID) {
    // Kept before the tabs are filled, since fillEventTab() compares it with each listed item to
    // choose where the list opens.
    m_skillUID = skillUID;
    if (!initWithMultiSceneOfFile(kFile, "EventSub_bg", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cSubAbilityInfoPopup::OnCommand);
    engine::Node* holder = getControl("<layer>tab");
    CCZqUILayer* bar = holder ? CCZqUILayer::simpleUI(kFile, "EventSub_tab") : nullptr;
    if (!bar) return false;
    bar->setCommandTarget(this, &cSubAbilityInfoPopup::OnCommand);
    // The bar must be added under this tag before setButtonState() is called, because that method
    // finds it through getTabBar() and fills nothing without it.
    holder->addChild(bar, 0, kTabBarTag);
    SkillManager* skills = skillTable();
    // The event tab opens first when there is at least one fixed ability entry, otherwise the
    // normal tab.
    setButtonState(skills && !skills->GetEventFixedSubAbility().empty() ? kEventTab : kNormalTab);
    return true;
}

void cSubAbilityInfoPopup::setButtonState(int tab) {
    m_tab = tab;
    CCZqUILayer* bar = getTabBar();
    if (!bar) return;
    // The button of the open tab is disabled and the other enabled, so the open tab cannot be
    // picked again.
    enable(bar, "<btn>eventdic", tab != kEventTab);
    enable(bar, "<btn>normaldic", tab != kNormalTab);
    // Rows of the previous tab are removed first, as the fill methods only append.
    if (auto* scroll = dynamic_cast<CCZqScrollLayer*>(bar->getControl("<scroll>info"))) scroll->removeAllItems();
    if (tab == kEventTab) fillEventTab(bar);
    else fillNormalTab(bar);
}

void cSubAbilityInfoPopup::fillEventTab(CCZqUILayer* bar) {
    setLabel(bar, "<text>guide", text("v61_1104"));
    SkillManager* skills = skillTable();
    auto* scroll = dynamic_cast<CCZqScrollLayer*>(bar->getControl("<scroll>info"));
    const bool none = !skills || skills->GetEventFixedSubAbility().empty();
    // Set before the early return, so an empty table shows the "no event" text instead of a blank
    // list.
    show(bar, "<text>no_event", none);
    if (none || !scroll) return;
    engine::Node* target = nullptr;
    for (const auto& [id, abilities] : skills->GetEventFixedSubAbility()) {
        if (CCZqUILayerEx* top = CCZqUILayerEx::simpleUI(kFile, "EventSub_top")) {
            // Remembered only once its header row exists, because the scroll call at the end needs
            // a row that is in the list.
            if (id == m_skillUID) target = top;
            setLabel(top, "<text>itemname", luckyitemtext::Name(id));
            show(top, "<btn>eventgo", false);
            if (engine::Node* holder = top->getControl("<layer>item"))
                if (cLuckyItemInfoScene* face = cLuckyItemInfoScene::node()) {
                    face->InitLuckyItemInfo(id, CCZqUILayer::CommandCallback(), false, false);
                    face->UpdateSize(holder->getContentSize(), true);
                    holder->addChild(face);
                }
            scroll->addItem(top);
        }
        // The last ability of an item uses a different row layout from those before it: three
        // abilities give info1, info1, info2, and a single one gives info2.
        for (size_t i = 0; i < abilities.size(); ++i)
            if (CCZqUILayerEx* line = row(i + 1 < abilities.size() ? "EventSub_info1" : "EventSub_info2",
                                          abilityText(abilities[i].skillType, abilities[i].skillValue)))
                scroll->addItem(line);
    }
    // The list opens at the lucky item given at creation when it is listed, else at the top.
    if (target)
        scroll->scrollToItem(target, 0.0f, kScrollSeconds);
    else
        scroll->scrollToItemByIndex(0, 0.0f, kScrollSeconds);
}

void cSubAbilityInfoPopup::fillNormalTab(CCZqUILayer* bar) {
    setLabel(bar, "<text>guide", text("v61_1105"));
    // Hides the text that the event tab may have left visible.
    show(bar, "<text>no_event", false);
    SkillManager* skills = skillTable();
    auto* scroll = dynamic_cast<CCZqScrollLayer*>(bar->getControl("<scroll>info"));
    if (!skills || !scroll) return;
    std::vector<_SKILL_SUB_ABILITY_INFO> chosen;
    std::set<int> keys;
    // Entries with a display order of 0 or less are left out, and of those sharing an order the
    // first in the table is kept, since insert() reports false for a repeated key. Orders 3, 0, 3,
    // 1 leave the first 3 and the 1.
    for (const _SKILL_SUB_ABILITY_INFO& a : skills->GetSkillSubAbilityVector())
        if (a.nDisplayOrder > 0 && keys.insert(a.nDisplayOrder).second) chosen.push_back(a);
    // Entries with an event tag of 0 or more come first, and within each group the display order
    // rises. For order 1 with tag -1, order 5 with tag 0 and order 2 with tag 2, the result is 2,
    // 5, 1.
    std::stable_sort(chosen.begin(), chosen.end(), [](const _SKILL_SUB_ABILITY_INFO& a, const _SKILL_SUB_ABILITY_INFO& b) {
        const bool ea = a.nEventTag >= 0, eb = b.nEventTag >= 0;
        if (ea != eb) return ea;
        return a.nDisplayOrder < b.nDisplayOrder;
    });
    for (const _SKILL_SUB_ABILITY_INFO& a : chosen) {
        CCZqUILayerEx* line = row("EventSub_normal", abilityText(a.skillType, a.skillValue));
        if (!line) continue;
        const bool event = a.nEventTag >= 0;
        show(line, "<scene>event1", event);
        // The mark is added only to event rows whose layout has the tag layer; other rows are
        // listed without it.
        if (engine::Node* tag = event ? line->getControl("<layer>tag") : nullptr)
            if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kFile, "pop_eventsud8")) tag->addChild(mark);
        scroll->addItem(line);
    }
}

CCZqPopupEx* cSubAbilityInfoPopup::showEventWebViewPopup(const std::string& url) {
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kUiFile, "Banner_lucky_webview", true, kPopupOpenActionType_Default);
    if (!popup) return nullptr;
    // The page popup has its own handler because its close button has the same name as this
    // popup's; sharing OnCommand() would close the ability list instead of the page.
    popup->setCommandTarget(this, &cSubAbilityInfoPopup::OnCommandWebView);
    // Only web pages open in the view.
    if (CCZqWebViewLayer* web = popup->getControlAsCCZqWebViewLayer("<webview>webview_luckyitem")) {
        // A refused address is logged and not loaded, but the popup is still opened and returned.
        if (cUrlLink::isWebAddress(url))
            web->updateURL(url.c_str());
        else
            engine::log("sub-ability event page refused: not an http or https address");
    }
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kWebViewTag, true);
    return popup;
}

void cSubAbilityInfoPopup::OnCommandWebView(engine::Node*, void* command) {
    click();
    // Closes by tag, which matches the tag the popup was added under, so the ability list beneath
    // stays open.
    if (is(static_cast<const char*>(command), "<btn>close"))
        cPopUpManager::sharedClass()->instantPopupCloseByTag(kWebViewTag, false);
}

void cSubAbilityInfoPopup::OnCommand(engine::Node*, void* command) {
    click();
    const char* name = static_cast<const char*>(command);
    // Names other than these three change nothing here.
    if (is(name, "<btn>close")) closePopup(nullptr);
    else if (is(name, "<btn>eventdic")) setButtonState(kEventTab);
    else if (is(name, "<btn>normaldic")) setButtonState(kNormalTab);
}
