/*
 * Shows the outcome of a finished defence and then clears the state kept for it. InitPopup loads
 * the layout with a darkening layer and an effect. ShowReward fills in the duration, the wins, the
 * skill's item and the won rewards, and ends by calling SetWinRewardList. That method lists the
 * reward table and then empties the defence data in the lobby and in cTreasureExternInfo. The
 * lobby has to be set before ShowReward, otherwise its part of the clearing is skipped.
 */
#include "cTreasureDefReward.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "wire/NetText.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "screens/League/cTreasurePvpDefendLobby.h"
#include "cTreasureDiceListItem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInterval.h"
#include "engine/LayerColor.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kFile = "spr/treasurehunt.zqspr";
constexpr int kButtonSound = 7;

using uitext::text;

using uilayout::setLabel;

// Puts a number into a control name: a format ending in name%d gives name2 for 2. Anything beyond
// 63 characters is cut off by snprintf.
std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

using uitext::replaced;

// A layout without the named layer is passed over, so a reward beyond the icons a layout offers
// adds no icon.
void addRewardIcon(CCZqUILayer* layout, const std::string& control, const TREASURE_REWARD& r) {
    if (CCZqLayer* icon = layout->getControlAsCCZqLayer(control.c_str()))
        cUtil::AddIconImage(icon, -1, r.stockId, r.skillStoreId, r.currencyType, r.currencyValue, false, false);
}
}  // namespace

cTreasureDefReward* cTreasureDefReward::node() {
    auto* popup = new cTreasureDefReward();
    if (!popup->InitPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cTreasureDefReward::InitPopup() {
    if (!initWithMultiSceneOfFile(kFile, "pop_1", false, kPopupOpenActionType_Default)) return false;
    // The shade starts fully transparent and fades to alpha 200 of 255 in a tenth of a second.
    // Order -1 puts it behind the popup's own content, while the effect below goes in front with
    // order 1.
    if (engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0))) {
        addChild(shade, -1);
        shade->runAction(engine::FadeTo::create(0.1f, 200));
    }
    setCommandTarget(this, &cTreasureDefReward::OnCommand);
    if (CCZqSprite* effect = CCZqSprite::spriteSceneWithFile(kFile, "pop_1_eft")) {
        effect->playAnimation();
        addChild(effect, 1);
    }
    preventTouchOutside(true);
    return true;
}

// The rewards come in by reference and are read completely before SetWinRewardList clears the
// lobby. Keep that call last, or a map belonging to the lobby could be emptied before it is shown.
void cTreasureDefReward::ShowReward(int winCount, long long registTime, long long endTime,
                                    const std::map<int, TREASURE_REWARD>& rewards, const ACTIVE_SKILL_INFO& skill) {
    // This is the length of the whole defence, not the time left: an endTime 5400 seconds after
    // registTime shows 1 hour and 30 minutes. An end before the start shows as zero.
    setLabel(this, "<text>time", cTreasureDiceListItem::SetRemainTime(static_cast<int>(endTime - registTime), "s7448"));
    if (cImgNumber* wins = getControlAsImgNumber("<_imgNum>num")) wins->SetText(std::to_string(winCount).c_str(), false);
    setLabel(this, "<text>info1", text("s7413"));
    setLabel(this, "<text>info2", text("s7414"));
    setLabel(this, "<text>info3", text("s7415"));
    const int32_t skillId = skill.iSkillUID;
    // An id of 0 or less means there is no skill to show, and the notice layer is left as it is.
    if (skillId > 0)
        if (CCZqLayer* notice = getControlAsCCZqLayer("<layer>LuckyItem_Notice"))
            if (CCZqUILayerEx* layout = CCZqUILayerEx::simpleUI(kFile, "LuckyItem_Notice")) {
                if (CCZqLayer* icon = layout->getControlAsCCZqLayer("<_layer>LuckyItem"))
                    cUtil::AddSkillIcon(icon, skillId, 0, engine::Callback<engine::Node*, void*>(), false, nullptr);
                // The icon needs only the skill id, so a skill without a dictionary row still
                // shows its icon and just gets no info text.
                const _LuckyItemDictionary* row = cDataFileManager::sharedClass()->GetLuckyItemDictionary(skillId);
                if (row)
                    setLabel(layout, "<_text>info",
                            text(nettext::FieldString(row->infoKey, sizeof row->infoKey).c_str()));
                notice->addChild(layout, 0, 0);
            }
    CCZqLayer* items = getControlAsCCZqLayer("<layer>item");
    if (items && !rewards.empty()) {
        // A single reward uses pop_item1. Two or more use pop_item2, whose second title also names
        // the win count.
        const bool several = rewards.size() > 1;
        if (CCZqUILayerEx* layout = CCZqUILayerEx::simpleUI(kFile, several ? "pop_item2" : "pop_item1")) {
            setLabel(layout, "<_text>title1", text("s7417"));
            if (several) setLabel(layout, "<_text>title2", replaced("s7419", "##wincount##", std::to_string(winCount)));
            int i = 0;
            // The map is walked in ascending key order and the position, not the key, picks the
            // control: keys 2 and 5 fill positions 1 and 2. Position 1 is labelled with its
            // currency amount, the later ones with the name of their stock item.
            for (const auto& entry : rewards) {
                const TREASURE_REWARD r = entry.second;
                ++i;
                addRewardIcon(layout, numbered("<_layer>item%d", i), r);
                if (i == 1)
                    setLabel(layout, "<_text>name1", replaced("s7418", "##count##", std::to_string(r.currencyValue)));
                else
                    setLabel(layout, numbered("<_text>name%d", i),
                            replaced("s7422", "##itemname##", cUtil::SetIconName(nullptr, r.stockId, -1, 0, 0)));
            }
            items->addChild(layout);
        }
    }
    SetWinRewardList();
}

// Adds a line for each table row whatever the player's own wins, so the list shows what every
// listed win count pays. Lines are appended without emptying the list first, so this is meant to
// run once per popup.
void cTreasureDefReward::SetWinRewardList() {
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    if (CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>list"); list && tables) {
        CCZqScrollLock lock(list);
        for (const TREASURE_DEFENCE_WIN_REWARD& row : tables->GetTREASURE_DEFENCE_WIN_REWARDVec()) {
            CCZqUILayerEx* line = CCZqUILayerEx::simpleUI(kFile, "pop_itemScroll");
            if (!line) continue;
            setLabel(line, "<text>num", replaced("s7421", "##wincount##", std::to_string(row.defenceWin)));
            if (CCZqLayer* icon = line->getControlAsCCZqLayer("<layer>item"))
                cUtil::AddIconImage(icon, -1, row.stockID, -1, 0, 0, false, false);
            setLabel(line, "<text>name", replaced("s7422", "##itemname##", cUtil::SetIconName(nullptr, row.stockID, -1, 0, 0)));
            list->addItem(line);
        }
    }
    // Stands outside the list block, so the finished defence is cleared even when the list control
    // or the tables are missing.
    if (m_lobby) {
        m_lobby->ClearDefendItem();
        m_lobby->ClearRewards();
    }
    cTreasureExternInfo::sharedClass()->ClearTreasureDefUser();
}

void cTreasureDefReward::OnCommand(engine::Node*, void* command) {
    // Null is tested first because strcmp may not be given it. The sound comes after this test, so
    // only the OK button plays it.
    if (!command || std::strcmp(static_cast<const char*>(command), "<btn>ok") != 0) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    closePopup(nullptr);
}
