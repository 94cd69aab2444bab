/*
 * Fills a two-tab dictionary of sub abilities from the skill table: one tab lists items with fixed
 * event abilities, the other the general abilities. Opening loads the background, hangs a tab bar
 * layer in it and picks the first tab. Each tab change then goes through setButtonState, which
 * empties the shared scroll list and refills it. The background and the bar send their commands to
 * the same handler.
 */
#include "Scene/LuckyItem/cSubAbilityInfoPopup.h"

#include <algorithm>
#include <set>

#include "RenderBridge/CCZqScrollLayer.h"
#include "RenderBridge/CCZqUILayerEx.h"
#include "Scene/LuckyItem/LuckyItemTabUtil.h"
#include "Scene/LuckyItem/LuckyItemTexts.h"
#include "Scene/LuckyItem/cLuckyItemInfoScene.h"

using namespace luckytab;

namespace {
constexpr const char* kFile = "spr/dictionary_pop.zqspr";

// The text of a sub ability: its type's template with the value.
std::string abilityText(int type, int value) {
    // Only type and value are set on an otherwise empty record, because the description helper
    // takes a whole item record.
    OWNED_SKILL_INFO item{};
    item.subType = type;
    item.subValue = value;
    return cUtil::getSkillSubDescription(item, nullptr);
}

CCZqUILayerEx* row(const char* scene, const std::string& info) {
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kFile, scene);
    // A missing layout gives null here, so callers test the row before adding it.
    if (layer) setText(layer, "<text>info", info);
    return layer;
}
}  // namespace

cSubAbilityInfoPopup* cSubAbilityInfoPopup::node() {
    auto* popup = new cSubAbilityInfoPopup();
    return autoreleased(popup, popup->init());
}

CCZqUILayer* cSubAbilityInfoPopup::getTabBar() const {
    engine::Node* holder = getControl("<layer>tab");
    // The bar is looked up by tag each time and not kept in a field; the result is null until
    // initSubAbilityInfoPopup has added it.
    return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kTabBarTag)) : nullptr;
}

bool cSubAbilityInfoPopup::initSubAbilityInfoPopup(int skillUID) {
    m_skillUID = skillUID;
    // Both the background and the tab bar are required: if either cannot be built, the popup
    // reports failure and no tab is filled.
    if (!initWithMultiSceneOfFile(kFile, "EventSub_bg", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cSubAbilityInfoPopup::OnCommand);
    engine::Node* holder = getControl("<layer>tab");
    CCZqUILayer* bar = holder ? CCZqUILayer::simpleUI(kFile, "EventSub_tab") : nullptr;
    if (!bar) return false;
    // The bar is a layer of its own, so it needs its own command target for the tab buttons to
    // reach OnCommand.
    bar->setCommandTarget(this, &cSubAbilityInfoPopup::OnCommand);
    holder->addChild(bar, 0, kTabBarTag);
    SkillManager* skills = skillTable();
    // Must come after the bar is added, since setButtonState finds it through getTabBar. The event
    // tab opens first when there are event abilities, else the normal tab.
    setButtonState(skills && !skills->GetEventFixedSubAbility().empty() ? kEventTab : kNormalTab);
    return true;
}

void cSubAbilityInfoPopup::setButtonState(int tab) {
    m_tab = tab;
    CCZqUILayer* bar = getTabBar();
    if (!bar) return;
    // The button of the open tab is disabled, so it cannot be pressed again to rebuild the same
    // list.
    enable(bar, "<btn>eventdic", tab != kEventTab);
    enable(bar, "<btn>normaldic", tab != kNormalTab);
    // Both tabs share this scroll, so the old rows must go before the new ones are added.
    if (auto* scroll = dynamic_cast<CCZqScrollLayer*>(bar->getControl("<scroll>info"))) scroll->removeAllItems();
    if (tab == kEventTab) fillEventTab(bar);
    else fillNormalTab(bar);
}

void cSubAbilityInfoPopup::fillEventTab(CCZqUILayer* bar) {
    setText(bar, "<text>guide", text("v61_1104"));
    SkillManager* skills = skillTable();
    auto* scroll = dynamic_cast<CCZqScrollLayer*>(bar->getControl("<scroll>info"));
    const bool none = !skills || skills->GetEventFixedSubAbility().empty();
    // Set in both cases, because the bar is reused and the text may still be showing or hidden
    // from an earlier fill.
    show(bar, "<text>no_event", none);
    if (none || !scroll) return;
    for (const auto& [id, abilities] : skills->GetEventFixedSubAbility()) {
        if (CCZqUILayerEx* top = CCZqUILayerEx::simpleUI(kFile, "EventSub_top")) {
            setText(top, "<text>itemname", luckyitemtext::Name(id));
            show(top, "<btn>eventgo", false);
            if (engine::Node* holder = top->getControl("<layer>item"))
                if (cLuckyItemInfoScene* face = cLuckyItemInfoScene::node()) {
                    // The item face gets an empty command callback and is scaled to the holder's
                    // size before it is attached.
                    face->InitLuckyItemInfo(id, CCZqUILayer::CommandCallback(), false, false);
                    face->UpdateSize(holder->getContentSize(), true);
                    holder->addChild(face);
                }
            scroll->addItem(top);
        }
        // The last ability of an item uses its own row layout: with three abilities, i = 0 and 1
        // take "EventSub_info1" and i = 2 takes "EventSub_info2". A single ability takes
        // "EventSub_info2" at once.
        for (size_t i = 0; i < abilities.size(); ++i)
            if (CCZqUILayerEx* line = row(i + 1 < abilities.size() ? "EventSub_info1" : "EventSub_info2",
                                          abilityText(abilities[i].skillType, abilities[i].skillValue)))
                scroll->addItem(line);
    }
}

void cSubAbilityInfoPopup::fillNormalTab(CCZqUILayer* bar) {
    setText(bar, "<text>guide", text("v61_1105"));
    show(bar, "<text>no_event", false);
    SkillManager* skills = skillTable();
    auto* scroll = dynamic_cast<CCZqScrollLayer*>(bar->getControl("<scroll>info"));
    if (!skills || !scroll) return;
    std::vector<_SKILL_SUB_ABILITY_INFO> chosen;
    std::set<int> keys;
    // A display order of 0 or less hides the ability, and the first row with a given order wins.
    // Orders 3, 0, 3, 1 keep the first 3 and the 1.
    for (const _SKILL_SUB_ABILITY_INFO& a : skills->GetSkillSubAbilityVector())
        if (a.nDisplayOrder > 0 && keys.insert(a.nDisplayOrder).second) chosen.push_back(a);
    // Event abilities (tag 0 or higher) come before the others, and each group runs by rising
    // display order. Order 5 with tag 0 therefore stands before order 1 with tag -1.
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
        // For an ordinary ability the tag holder is null, so no event mark is made.
        if (engine::Node* tag = event ? line->getControl("<layer>tag") : nullptr)
            if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kFile, "pop_eventsud8")) tag->addChild(mark);
        scroll->addItem(line);
    }
}

void cSubAbilityInfoPopup::OnCommand(engine::Node*, void* command) {
    click();
    const char* name = static_cast<const char*>(command);
    if (is(name, "<btn>close")) closePopup(nullptr);
    else if (is(name, "<btn>eventdic")) setButtonState(kEventTab);
    else if (is(name, "<btn>normaldic")) setButtonState(kNormalTab);
}
