/*
 * Fills a selectable dice row and reports a press to the popup that holds it. SetDice sets the
 * icon, the name and the overlays and decides whether the row can be pressed; the current scene,
 * not a parameter, tells whether the defence or the attack rest applies. In the defence lobby
 * UpdateDefendTime writes the time texts and can be called again to bring them up to date. A press
 * needs m_popup to be set, otherwise nothing is chosen. SetRemainTime uses no row state, and other
 * treasure popups format their times with it.
 */
#include "cTreasureDiceListItem.h"

#include <cstdio>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "cTreasureEnterCheck.h"
#include "cTreasureItemSelectPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kFile = "spr/treasurehunt.zqspr";
constexpr int kButtonSound = 7;
// The icon is added under this tag so that the next SetDice can find and remove it.
constexpr int kIconTag = 0;

using uilayout::show;

bool inDefendLobby() { return cSceneManager::sharedClass()->getCurSceneID() == SCENE_TREASUREPVPDEFEND; }

// 9 is the first value that counts as full.
bool fullyEnchanted(const cRondelItem* dice) { return dice->GetHaveItem()->EnchantNum > 8; }

// Attack and defence rests are separate times on the same dice, so it can rest for one and be free
// for the other. The result is negative once the rest is over.
int64_t restLeft(const cRondelItem* dice, bool defence) {
    const stRONDEL_ITEM* owned = dice->GetHaveItem();
    const int64_t until = defence ? owned->treasureDefLimitTime : owned->treasureDieItemLimitTime;
    return until - cGlobal::sharedClass()->getServerTime();
}
}  // namespace

cTreasureDiceListItem* cTreasureDiceListItem::node() {
    auto* row = new cTreasureDiceListItem();
    if (!row->InitRow()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool cTreasureDiceListItem::InitRow() {
    if (!initWithMultiSceneOfFile(kFile, "pop_enter_list")) return false;
    setCommandTarget(this, &cTreasureDiceListItem::OnCommand);
    return true;
}

// Hours are neither padded nor turned into days, while minutes and seconds get two digits: 3725
// gives 1, 02 and 05, and 90000 gives 25, 00 and 00. Negative input counts as 0, and a null key is
// looked up as an empty one.
std::string cTreasureDiceListItem::SetRemainTime(int seconds, const char* key) {
    if (seconds < 0) seconds = 0;
    std::string text = cStringTable::sharedClass()->getText(key ? key : "").c_str();
    char minutes[16], secs[16];
    std::snprintf(minutes, sizeof minutes, "%02d", (seconds % 3600) / 60);
    std::snprintf(secs, sizeof secs, "%02d", (seconds % 3600) % 60);
    STRINGUTIL::replace(text, "##remaintime##", std::to_string(seconds / 3600).c_str());
    STRINGUTIL::replace(text, "##remainminute##", minutes);
    STRINGUTIL::replace(text, "##remainsecond##", secs);
    return text;
}

void cTreasureDiceListItem::SetDice(cRondelItem* dice, bool selected) {
    // Stored even when null, so that a later press or time update no longer refers to the former
    // dice.
    m_dice = dice;
    if (!dice) return;
    const _ITEM_INFO* info = dice->getItemInfo();
    if (CCZqLayer* icon = getControlAsCCZqLayer("<_layer>dice")) {
        icon->removeChildByTag(kIconTag, true);
        if (info) cUtil::AddItemIcon(icon, info, kIconTag, false);
    }
    if (CCZqFont* name = getControlAsCCZqFont("<_text>name"))
        cUtil::SetIconName(name, dice->GetHaveItem()->ItemInfoUID, -1, 0, 0);
    CCZqMenuItemSprite* button = getControlAsCCZqMenuItemSprite("<_btn>item");
    // Two things block a press: an enchantment of 8 or below here, and a running rest further
    // down. This method only ever disables the button and does not enable it again.
    if (fullyEnchanted(dice)) show(this, "<_scene>fullgang", false);
    else if (button) button->setEnabled(false);

    const bool defence = inDefendLobby();
    show(this, "<_scene>lose", !defence && cTreasureEnterCheck::isResting(dice, false));
    show(this, "<_scene>ing", defence && cTreasureEnterCheck::isResting(dice, true));
    if (button && cTreasureEnterCheck::isResting(dice, defence)) button->setEnabled(false);
    if (defence) {
        UpdateDefendTime();
    } else {
        show(this, "<_text>time_ing", false);
        show(this, "<_text>time", false);
    }
    show(this, "<_scene>select", selected);
}

// Tests the rest anew on each call, so the row changes from rest time to defence time once the
// rest has run out. The button and the overlays stay as SetDice left them.
void cTreasureDiceListItem::UpdateDefendTime() {
    if (!m_dice) return;
    CCZqFont* resting = getControlAsCCZqFont("<_text>time_ing");
    CCZqFont* duration = getControlAsCCZqFont("<_text>time");
    if (cTreasureEnterCheck::isResting(m_dice, true)) {
        if (resting) {
            resting->setVisible(true);
            resting->setText(SetRemainTime(static_cast<int>(restLeft(m_dice, true)), "s7520").c_str());
        }
        if (duration) duration->setVisible(false);
        return;
    }
    if (resting) resting->setVisible(false);
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    // A 0, whether from missing tables or from the lookup itself, means there is no time to show
    // and hides the label.
    const int seconds = tables ? tables->GetTreasureDefenceDiceTime(m_dice->GetHaveItem()->ItemInfoUID) : 0;
    if (!duration) return;
    duration->setVisible(seconds != 0);
    if (seconds != 0) duration->setText(SetRemainTime(seconds, "s7438").c_str());
}

void cTreasureDiceListItem::OnCommand(engine::Node*, void* command) {
    // While the script system holds touches, the press is dropped before even the sound plays.
    if (g_pScriptSystem && g_pScriptSystem->getHoldTouch()) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (!command || std::string(static_cast<const char*>(command)) != "<_btn>item" || !m_popup) return;
    // The popup receives the dice before ResetList, so the new choice is already in place when the
    // list is reset.
    m_popup->SetDice(m_dice);
    m_popup->ResetList(cTreasureItemSelectPopup::RESET_DICE_PRESSED);
    if (CCZqLayer* effect = m_popup->getControlAsCCZqLayer("<layer>luckyitemEft")) {
        // A flash left from an earlier press sits under the same tag 1 and is removed first, so
        // they do not pile up. The new one plays once.
        effect->removeChildByTag(1, true);
        if (CCZqSprite* flash = CCZqSprite::spriteSceneWithFile(kFile, "pop_enter_luckyitem_effect")) {
            flash->aniSetPlayLoop(false);
            flash->playAnimation();
            effect->addChild(flash, 0, 1);
        }
    }
    // The row still uses itself here, so a ResetList with RESET_DICE_PRESSED must not destroy it.
    show(this, "<_scene>select", true);
}
