/*
 * Lets the player choose one dice and an optional lucky item, then hands both to the current scene
 * or sends them to the server. One scroll list serves both choices: UpdateDiceList and
 * UpdateLuckyItemList fill it in turn, m_listState tells which is in, and m_dice and m_lucky keep
 * the choices while the rows change. OnCommand routes the buttons, and Start finishes according to
 * the current scene. In the defence scene a one-second timer refreshes the rest times of dice
 * rows, and it is stopped before the list turns to lucky items or the popup leaves.
 */
#include "cTreasureItemSelectPopup.h"

#include <cstring>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "wire/NetText.h"
#include "wire/PacketRecords.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqScrollLock.h"
#include "screens/League/cTreasureInGameScene.h"
#include "screens/League/cTreasurePvpAttackLobby.h"
#include "screens/League/cTreasurePvpDefendLobby.h"
#include "screens/League/cTreasureSelectScene.h"
#include "cTreasureDiceListItem.h"
#include "cTreasureEnterCheck.h"
#include "cTreasurePveStageMenuItem.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/GuideNotice.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kFile = "spr/treasurehunt.zqspr";
constexpr int kButtonSound = 7;
constexpr int kExcludedDice = 60009;
constexpr int kDiceType = 3;
constexpr int kDiceIconTag = 0;
constexpr int kLuckyViewTag = 2;
constexpr int kLuckyInfoTag = 3;
constexpr float kTimerInterval = 1.0f;
// The text keys of a lucky-item dictionary row: its name and its description.

using uilayout::show;

using uilayout::isCommand;

SCENE currentScene() { return cSceneManager::sharedClass()->getCurSceneID(); }

const _LuckyItemDictionary* dictionaryRow(int skillUID) {
    return cDataFileManager::sharedClass() ? cDataFileManager::sharedClass()->GetLuckyItemDictionary(skillUID) : nullptr;
}
// The width is the size of the key member in the row; callers pass it with sizeof because the
// pointer alone no longer carries it.
std::string keyText(const char* key, size_t width) {
    return cStringTable::sharedClass()->getText(nettext::FieldString(key, width).c_str()).c_str();
}
std::string dictionaryName(int skillUID) {
    const _LuckyItemDictionary* row = dictionaryRow(skillUID);
    return row ? keyText(row->nameKey, sizeof row->nameKey) : "";
}
std::string dictionaryInfo(int skillUID) {
    const _LuckyItemDictionary* row = dictionaryRow(skillUID);
    return row ? keyText(row->infoKey, sizeof row->infoKey) : "";
}

std::vector<cTreasureDiceListItem*> diceRows(CCZqScrollLayerEx* list) {
    std::vector<cTreasureDiceListItem*> rows;
    // Rows of another type are left out and a missing list gives an empty result, so callers can
    // loop without checks of their own.
    for (int i = 0; list && i < list->getItemCount(); ++i)
        if (auto* row = dynamic_cast<cTreasureDiceListItem*>(list->getItemByIndex(i))) rows.push_back(row);
    return rows;
}

TreasureItem treasureItemOf(const cRondelItem* dice) {
    TreasureItem item{};
    const stRONDEL_ITEM* owned = dice->GetHaveItem();
    item.ItemInfoUID = owned->ItemInfoUID;
    item.gradeType = owned->gradeType;
    item.OwnedItemUID = owned->OwnedItemUID;
    return item;
}

TreasureDiceLuckyItem luckyOf(const cSkillItem* lucky) {
    TreasureDiceLuckyItem item{};
    // No lucky item is sent as a zeroed record, which lets Start pass a valid pointer in either
    // case.
    if (!lucky) return item;
    item.ownedSkillUID = lucky->GetSkillItem()->ownedSkillUID;
    item.SkillUID = lucky->GetSkillItem()->SkillUID;
    return item;
}
}  // namespace

cTreasureItemSelectPopup* cTreasureItemSelectPopup::node() {
    auto* popup = new cTreasureItemSelectPopup();
    if (!popup->InitPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cTreasureItemSelectPopup* cTreasureItemSelectPopup::Show(int difficulty) {
    cTreasureItemSelectPopup* popup = node();
    if (!popup) return nullptr;
    popup->preventTouchOutside(true);
    popup->setSelectDiff(difficulty);
    popup->UpdateDiceList();
    // The list is filled before the popup joins the scene; a failed add gives null, and the
    // autoreleased popup needs no delete.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTag, true) < 0) return nullptr;
    return popup;
}

bool cTreasureItemSelectPopup::InitPopup() {
    if (!initWithMultiSceneOfFile(kFile, "pop_enter", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cTreasureItemSelectPopup::OnCommand);
    m_dice = nullptr;
    m_lucky = nullptr;
    if (currentScene() == SCENE_TREASUREPVPDEFEND)
        if (CCZqSprite* text = getControlAsCCZqSprite("<scene>text")) text->setSceneWithName("pop_text2", true);
    return true;
}

void cTreasureItemSelectPopup::onExit() {
    // Covers removals that do not pass through the close button or Start, so the timer does not
    // outlive the popup's time on screen.
    stopTimer();
    CCZqPopupEx::onExit();
}

void cTreasureItemSelectPopup::stopTimer() { unschedule(&cTreasureItemSelectPopup::ScheduleDefendRemainTime); }

// Refreshes the rows in place when dice rows are already in the list, otherwise builds them from
// the inventory. Only the build sorts and adds, so a newly gained dice is not listed, and one
// whose rest ended keeps its old place, until the list is emptied and filled again.
void cTreasureItemSelectPopup::UpdateDiceList() {
    m_listState = LIST_DICE;
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>list");
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    const bool defence = currentScene() == SCENE_TREASUREPVPDEFEND;
    int resting = 0;
    if (list && inventory) {
        CCZqScrollLock lock(list);
        const int selectedId = m_dice ? m_dice->GetHaveItem()->ItemInfoUID : -1;
        std::vector<cTreasureDiceListItem*> rows = diceRows(list);
        if (!rows.empty()) {
            for (cTreasureDiceListItem* row : rows) {
                cRondelItem* dice = row->getSelectItemInfo();
                if (!dice) continue;
                row->setSelectPopup(this);
                row->SetDice(dice, dice->GetHaveItem()->ItemInfoUID == selectedId);
                // Resting dice are counted only in the defence scene, which is what keeps the
                // timer off elsewhere.
                if (defence && cTreasureEnterCheck::isResting(dice, true)) ++resting;
            }
        } else {
            std::vector<const _ITEM_INFO*> owned;
            inventory->GetItemTypeItemListDisplayOrder(kDiceType, owned);
            // Three groups give the display order: enchant 9 or more and free, the same but
            // resting, then enchant 8 or less. Dice A at 5, B at 9 resting and C at 9 free come
            // out as C, B, A, and the inventory's order holds within a group.
            std::vector<cRondelItem*> ready, tired, others;
            for (const _ITEM_INFO* info : owned) {
                if (!info) continue;
                cRondelItem* dice = inventory->GetItemForItemInfoUID(info->itemInfoUID);
                if (!dice) continue;
                if (dice->GetHaveItem()->EnchantNum <= 8) others.push_back(dice);
                else (cTreasureEnterCheck::isResting(dice, defence) ? tired : ready).push_back(dice);
            }
            ready.insert(ready.end(), tired.begin(), tired.end());
            ready.insert(ready.end(), others.begin(), others.end());
            int index = 0;
            for (cRondelItem* dice : ready) {
                if (dice->GetHaveItem()->ItemInfoUID == kExcludedDice) continue;
                cTreasureDiceListItem* row = cTreasureDiceListItem::node();
                if (!row) continue;
                row->setSelectPopup(this);
                row->SetDice(dice, dice->GetHaveItem()->ItemInfoUID == selectedId);
                // The index grows only when a row is added, so skipped dice leave no gaps in the
                // tags.
                list->addItemWithTag(row, index++);
                if (defence && cTreasureEnterCheck::isResting(dice, true)) ++resting;
            }
        }
        if (resting > 0) schedule(&cTreasureItemSelectPopup::ScheduleDefendRemainTime, kTimerInterval);
    }
    show(this, "<text>no_item", false);
    SetItemPopup();
}

// Rows stay in place when a rest ends; only the time and the resting mark change. The defence rest
// time is used throughout because the timer is started only for that scene.
void cTreasureItemSelectPopup::ScheduleDefendRemainTime(float) {
    for (cTreasureDiceListItem* row : diceRows(getControlAsCCZqScrollLayerEx("<scroll>list"))) {
        cRondelItem* dice = row->getSelectItemInfo();
        if (!dice) continue;
        row->UpdateDefendTime();
        show(row, "<_scene>ing", cTreasureEnterCheck::isResting(dice, true));
    }
}

void cTreasureItemSelectPopup::UpdateLuckyItemList() {
    // The timer serves dice rows only, so it has no work while lucky items are listed.
    stopTimer();
    m_listState = LIST_LUCKY_ITEM;
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>list");
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (list && inventory) {
        CCZqScrollLock lock(list);
        std::vector<int64_t> owned;
        inventory->GetHaveSkillItemList(owned, 2, true, false);
        const int64_t selected = m_lucky ? m_lucky->GetSkillItem()->ownedSkillUID : 0;
        int index = 0;
        for (int64_t uid : owned) {
            // Filtered by the scene the popup stands in, so the same inventory can give different
            // lists for attack and defence.
            if (!cTreasureEnterCheck::isTreasureUseLuckyItem(uid)) continue;
            cSkillItem* item = inventory->GetSkillItem(uid);
            if (!item) continue;
            // The tag counts usable items, and a tag already in the list keeps its row. Calling
            // this again on a filled list therefore adds only rows past the end, and it relies on
            // dice rows, which use the same tags from 0, having been removed first.
            const int tag = index++;
            if (list->getItemByTag(tag)) continue;
            CCZqUILayer* row = CCZqUILayer::simpleUI(kFile, "pop_enter_pop2");
            if (!row) continue;
            row->setCommandTarget(this, &cTreasureItemSelectPopup::OnCommand);
            show(row, "<_scene>lose", false);
            show(row, "<_scene>select", m_lucky && uid == selected);
            if (CCZqLayer* face = row->getControlAsCCZqLayer("<_layer>luckyitem")) {
                face->removeAllChildren();
                cUtil::AddSkillIcon(face, item, 0, engine::Callback<engine::Node*, void*>(), false);
            }
            // The button carries the owned id, which OnCommand reads to find the item and
            // SetLuckyItem to find the row.
            if (engine::Node* button = row->getControl("<btn>item")) button->setUserValue(uid);
            if (CCZqFont* name = row->getControlAsCCZqFont("<_text>luckyitem")) {
                name->setText(dictionaryName(item->GetSkillItem()->SkillUID).c_str());
                name->setVisible(false);
            }
            list->addItemWithTag(row, tag);
        }
    }
    show(this, "<text>no_item", !list || list->getItemCount() == 0);
    SetItemPopup();
}

void cTreasureItemSelectPopup::SetDice(cRondelItem* dice) {
    // Null changes nothing, so this cannot be used to clear the choice.
    if (!dice) return;
    if (CCZqLayer* icon = getControlAsCCZqLayer("<_layer>dice")) {
        // The old icon is removed by its tag first, or icons would pile up with each refresh
        // through SetItemPopup.
        icon->removeChildByTag(kDiceIconTag, true);
        if (const _ITEM_INFO* info = dice->getItemInfo()) cUtil::AddItemIcon(icon, info, kDiceIconTag, false);
    }
    m_dice = dice;
    show(this, "<_scene>select", true);
    show(this, "<_text>dice", false);
}

// Null clears the icon and the description but leaves m_lucky as it is, so a caller that drops the
// choice has to reset m_lucky itself, as the "<_btn>x" command does.
void cTreasureItemSelectPopup::SetLuckyItem(cSkillItem* item) {
    CCZqLayer* face = getControlAsCCZqLayer("<_layer>luckyitem");
    if (face) face->removeChildByTag(kLuckyViewTag, true);
    CCZqLayer* info = getControlAsCCZqLayer("<layer>item_info");
    if (info) info->removeChildByTag(kLuckyInfoTag, true);
    if (item) {
        if (face) cUtil::AddSkillIcon(face, item, kLuckyViewTag, engine::Callback<engine::Node*, void*>(), false);
        m_lucky = item;
        show(this, "<_text>luckyitem", false);
        const int skill = item->GetSkillItem()->SkillUID;
        const std::string name = dictionaryName(skill);
        // The description belongs to the lucky list; when the dice list is filled with an item
        // still chosen, the old one is removed above and none is added.
        if (info && m_listState == LIST_LUCKY_ITEM) {
            if (CCZqUILayer* about = CCZqUILayer::simpleUI(kFile, "pop_enter_pop")) {
                std::string line1 = cStringTable::sharedClass()->getText("s7434").c_str();
                STRINGUTIL::replace(line1, "##luckyitemname##", name.c_str());
                std::string line2 = cStringTable::sharedClass()->getText("s7435").c_str();
                STRINGUTIL::replace(line2, "##luckyitemdiscription##",
                                    dictionaryInfo(skill).c_str());
                if (CCZqFont* t = about->getControlAsCCZqFont("<text>info1")) t->setText(line1.c_str());
                if (CCZqFont* t = about->getControlAsCCZqFont("<text>info2")) t->setText(line2.c_str());
                info->addChild(about, 0, kLuckyInfoTag);
            }
        }
        CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>list");
        const int64_t uid = item->GetSkillItem()->ownedSkillUID;
        // Finds the row by the owned id on its button rather than by tag, since tags are only
        // positions. Dice rows are passed over, so with the dice list in nothing is marked.
        for (int i = 0; list && i < list->getItemCount(); ++i) {
            auto* row = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(i));
            if (!row || dynamic_cast<cTreasureDiceListItem*>(row)) continue;
            engine::Node* button = row->getControl("<btn>item");
            if (!button || button->getUserValue() != uid || !cTreasureEnterCheck::isTreasureUseLuckyItem(uid)) continue;
            show(row, "<_scene>select", true);
            if (CCZqFont* label = row->getControlAsCCZqFont("<_text>luckyitem")) {
                label->setText(name.c_str());
                label->setVisible(false);
            }
        }
    } else {
        show(this, "<_text>luckyitem", true);
    }
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>list");
    if (list && list->getItemCount() == 0) show(this, "<text>no_item", true);
}

void cTreasureItemSelectPopup::ResetList(int mode) {
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>list");
    for (int i = 0; list && i < list->getItemCount(); ++i) {
        auto* row = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(i));
        if (!row) continue;
        // RESET_DICE touches only dice rows, so a mark just set on a lucky row survives
        // SetItemPopup.
        if (mode == RESET_ALL || dynamic_cast<cTreasureDiceListItem*>(row)) show(row, "<_scene>select", false);
    }
}

void cTreasureItemSelectPopup::SetItemPopup() {
    ResetList(RESET_DICE);
    // Both setters run again with the stored choices, so the popup's own slots match after the
    // list has been refilled.
    if (m_dice) SetDice(m_dice);
    if (m_lucky) SetLuckyItem(m_lucky);
}

void cTreasureItemSelectPopup::OnCommand(engine::Node* sender, void* command) {
    // While the script holds touch, commands are dropped before the sound and before any state
    // changes.
    if (g_pScriptSystem && g_pScriptSystem->getHoldTouch()) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>close")) {
        stopTimer();
        closePopup(nullptr);
    } else if (isCommand(command, "<btn>select_dice") || isCommand(command, "<btn>select_luckyitem")) {
        if (CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>list")) {
            CCZqScrollLock lock(list);
            // Emptying comes first: UpdateDiceList refreshes instead of building when it finds
            // dice rows, and UpdateLuckyItemList skips tags that are taken.
            list->removeAllItems();
        }
        if (isCommand(command, "<btn>select_dice")) UpdateDiceList();
        else UpdateLuckyItemList();
    } else if (isCommand(command, "<_btn>x")) {
        ResetList(RESET_ALL);
        // Reset before the call, because SetLuckyItem(nullptr) only updates the views.
        m_lucky = nullptr;
        SetLuckyItem(nullptr);
    } else if (isCommand(command, "<btn>item")) {
        ResetList(RESET_ALL);
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        if (cSkillItem* item = sender && inventory ? inventory->GetSkillItem(sender->getUserValue()) : nullptr)
            SetLuckyItem(item);
    } else if (isCommand(command, "<btn>attack")) {
        Start();
    }
}

void cTreasureItemSelectPopup::Start() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    const SCENE scene = currentScene();
    if (!m_dice) {
        // Defence accepts a missing dice: the lobby gets null for it and the popup closes.
        // Elsewhere the popup stays open with a notice, and nothing is sent.
        if (scene == SCENE_TREASUREPVPDEFEND) {
            if (auto* lobby = dynamic_cast<cTreasurePvpDefendLobby*>(scenes->getCurScene())) {
                lobby->SetDefendLuckyItem(m_lucky);
                lobby->SetDefendDice(nullptr);
            }
            stopTimer();
            closePopup(nullptr);
        } else {
            removeChildByTag(kNoDiceGuideTag, true);
            const std::string text = cStringTable::sharedClass()->getText("s7741").c_str();
            if (CCZqResizablePopupEx* guide = guidenotice::makeGuide(text.c_str(), false, true))
                addChild(guide, kNoDiceGuideZOrder, kNoDiceGuideTag);
        }
        return;
    }
    // Built after the null check above, as treasureItemOf reads the dice record at once.
    TreasureItem dice = treasureItemOf(m_dice);
    TreasureDiceLuckyItem lucky = luckyOf(m_lucky);
    const int nextStage = cTreasureExternInfo::sharedClass()->getTreasureLoginInfo()->treasureAttUser.pveNextPveStage;
    cNet* net = cNet::sharedClass();
    if (scene == SCENE_TREASURE_SELECT) {
        auto* select = dynamic_cast<cTreasureSelectScene*>(scenes->getCurScene());
        if (cTreasurePveStageMenuItem* menu = select ? select->getPveMenu() : nullptr) {
            menu->setDiceItem(dice);
            menu->setLuckyItem(lucky);
            menu->setIsReady(1);
        }
        scenes->BuildIndicator(true);
        // The first argument is 1 with the next PvE stage here and in the in-game branch, and 2
        // with stage 0 in the attack lobby. The menu gets the choice before the request goes out,
        // and the request goes out even without a menu.
        net->SendCS_TREASURE_ATTACK_READY(1, m_difficulty, &dice, &lucky, nextStage, 0);
    } else if (scene == SCENE_TREASUREPVPATTACK) {
        if (auto* lobby = dynamic_cast<cTreasurePvpAttackLobby*>(scenes->getCurScene())) {
            lobby->setDiceItem(dice);
            lobby->setLuckyItem(lucky);
        }
        scenes->BuildIndicator(true);
        net->SendCS_TREASURE_ATTACK_READY(2, m_difficulty, &dice, &lucky, 0, 0);
    } else if (scene == SCENE_TREASUREPVPDEFEND) {
        // Defence sends no request from here; the lobby receives the owned items themselves, not
        // the packet records.
        if (auto* lobby = dynamic_cast<cTreasurePvpDefendLobby*>(scenes->getCurScene())) {
            lobby->SetDefendLuckyItem(m_lucky);
            lobby->SetDefendDice(m_dice);
        }
    } else if (scene == SCENE_TREASURE_INGAME) {
        if (auto* duel = dynamic_cast<cTreasureInGameScene*>(scenes->getCurScene())) {
            duel->setSelectLuckyItem(lucky);
            duel->setSelectDice(dice);
            duel->setStage(nextStage);
        }
        net->SendCS_TREASURE_ATTACK_READY(1, m_difficulty, &dice, &lucky, nextStage, 0);
    }
    // Reached from each branch above, including a scene that matches none of them.
    stopTimer();
    closePopup(nullptr);
}
