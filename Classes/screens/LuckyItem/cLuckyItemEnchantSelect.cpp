// The enchant tab's choice of target and materials: the rules for a touched item, the
// confirmations they ask, the selection state machine, the stack counters and the automatic
// selection.
#include <algorithm>
#include <cstring>

#include "screens/Common/cAutoSelectPopup.h"
#include "screens/Deck/DeckUnEqiupItemPopup.h"
#include "LuckyItemTabUtil.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemEnchantLayer.h"
#include "cLuckyItemEquipLayer.h"
#include "cLuckyMileageSystem.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/cUtil.h"

using namespace luckytab;

namespace {

constexpr int kMessageYesNo = 5;

// The uid > 0 test keeps 0 and -1, which this tab uses for "no item", from matching the treasure
// record.
bool treasureItem(int64_t uid) { return uid > 0 && cTreasureExternInfo::sharedClass()->getTreasureDefItemInfo().defOwnedSkillUID == uid; }

bool contains(const std::vector<int64_t>& list, int64_t uid) { return std::find(list.begin(), list.end(), uid) != list.end(); }

// The instant tag of each confirmation kind's box.
int confirmTag(int kind) {
    // The kinds here must match those ShowPopup can open, since the same tag is used later to
    // remove the box. Kinds without a box give -1.
    switch (kind) {
    case 1: return cLuckyItemInvenScene::kEnchantConfirmTag;
    case 2: return 464;
    case 5: return 467;
    case 6: return 468;
    case 7: return cLuckyItemEnchantLayer::kNormalMaxEnhanceTag;
    default: return -1;
    }
}

}  // namespace

bool cLuckyItemEnchantLayer::IsSelectedItem(int64_t uid) const { return contains(m_materials, uid); }

// The limit follows the mode: two materials in the special mode, five in the others.
bool cLuckyItemEnchantLayer::IsEnableAddSelectItem() const { return static_cast<int>(m_materials.size()) < maxMaterials(); }

void cLuckyItemEnchantLayer::ShowNotice(int kind) {
    // Kind 0 is used for a target already at its maximum level, kind 1 for a material that is
    // equipped. Other kinds show nothing.
    const char* key = kind == 0 ? "s3233" : kind == 1 ? "s3242" : nullptr;
    if (key) cUtil::ShowGuideNotice(text(key).c_str(), true, true);
}

bool cLuckyItemEnchantLayer::showNoticeCantPeriodItemEnchant(int type, int skillId) {
    // Types 0 and 2 block the item. For other types the result is false, which lets
    // checkSelectItem go on with the touch.
    const char* key = type == 0 ? "v59_1227" : type == 2 ? "v60_1055" : nullptr;
    if (!key) return false;
    cUtil::ShowGuideNotice(replaced(key, "##Itemname##", luckyitemtext::Name(skillId)).c_str(), true, true);
    return true;
}

void cLuckyItemEnchantLayer::closeConfirmBox() {
    // Kind 7 is left out because OnCommandNormalMaxEnhance removes that box itself. The popup with
    // tag 465 is removed whatever the kind is.
    if (m_confirmKind == 1 || m_confirmKind == 2 || m_confirmKind == 5 || m_confirmKind == 6)
        popups()->removeInstantPopupByTag(confirmTag(m_confirmKind));
    popups()->removeInstantPopupByTag(465);
}

void cLuckyItemEnchantLayer::ShowPopup(int kind, int, const char* textKey) {
    // The kind is remembered before the box opens because the answer handlers read it back, for
    // example to find the tag of the box to remove.
    m_confirmKind = kind;
    cMessageBox* box = nullptr;
    if (kind == 1) {
        // Kind 1 answers go to OnCommand, while kinds 2, 5 and 6 go to OnCommandConfirmEx, which
        // adds m_pendingUID as a material on yes.
        box = cMessageBox::ShowMessageBoxNotAddChild(kMessageYesNo, textKey, "", this, &cLuckyItemEnchantLayer::OnCommand);
        if (box) box->SetBtnText("s3039", "s3038");
    } else if (kind == 2 || kind == 5) {
        box = cMessageBox::ShowMessageBoxNotAddChild(kMessageYesNo, textKey, "", this, &cLuckyItemEnchantLayer::OnCommandConfirmEx);
        if (box) box->SetBtnText("s3039", "s3038");
    } else if (kind == 6) {
        // Kind 6 uses its own fixed text and ignores textKey.
        box = cMessageBox::ShowMessageBoxNotAddChild(kMessageYesNo, "v67_1084", "", this, &cLuckyItemEnchantLayer::OnCommandConfirmEx);
        if (box) box->SetBtnText("s2333", "s2332");
    } else if (kind == 7) {
        box = cMessageBox::ShowMessageBoxNotAddChild(1, "s3462", "s3461", this, &cLuckyItemEnchantLayer::OnCommandNormalMaxEnhance);
        if (box) box->SetBtnText("s3463", "s3464");
    }
    if (box) popups()->instantPopupCurSceneAddChild(box, confirmTag(kind), false);
}

// Decides what a touched item becomes. Without a target the item is taken as the target and sets
// the mode; otherwise it is a candidate material and passes the rules below in order. A rule
// either refuses it, opens a box whose yes handler does the adding later, or lets it through to
// UpdateItemSelected.
void cLuckyItemEnchantLayer::checkSelectItem(int64_t uid) {
    cInventory* inv = inventory();
    cSkillItem* item = owned(uid);
    if (!item || !inv) return;
    const int period = cUtil::isPeriodItemEnchant(item);
    if ((period == 0 || period == 2) && showNoticeCantPeriodItemEnchant(period, item->GetSkillItem()->SkillUID)) return;
    if (!m_targetChosen) {
        // The target's level picks the mode: a level 4 item opens the normal mode with five
        // material slots, a level 5 item the special mode with two. The mode is set before
        // UpdateItemSelected so that the slots and price are refreshed for the right panel.
        if (m_materials.empty() && levelOf(item) >= 5) {
            ChangeEnchantMode(LUCKYITEM_ENCHANT_MODE_SPECIAL);
            UpdateSkillItems(1);
            AddStackLuckyItem();
        } else {
            ChangeEnchantMode(LUCKYITEM_ENCHANT_MODE_NORMAL);
        }
        UpdateItemSelected(uid, true);
        return;
    }
    if (!IsEnableAddSelectItem()) return;
    int64_t chosen = uid;
    // With a target chosen, a touched row stands for its whole stack, so a free member has to be
    // found. Excluded are the materials already chosen, the touched item when it is equipped, and
    // the target itself when its own row is touched while the stack still has copies left.
    if (m_listTargetUID != 0) {
        std::vector<int64_t> exclusions = m_materials;
        if (uid == m_targetUID && inv->getStackCount(m_targetUID) > 0) exclusions.push_back(uid);
        if (equipped(uid)) exclusions.push_back(uid);
        int64_t key = uid;
        cSkillItem* member = inv->SetStackLuckyItem(item, key, exclusions);
        if (!member) return;
        chosen = member->GetSkillItem()->ownedSkillUID;
        // From here on the checks must look at the member that would really be consumed, not at
        // the row that was touched.
        item = member;
    }
    cSkillItem* target = owned(m_targetUID);
    // Catches the cases the stack lookup can let through, such as a touch on the target's row when
    // no further copy is left.
    if (chosen == m_targetUID || IsSelectedItem(chosen) || !target || maxLevelOf(target) <= 0) return;
    const int targetLevel = levelOf(target);
    if (targetLevel >= maxLevelOf(target)) return ShowNotice(0);
    // A normal enchant ends at level 5, so a target that has reached it takes no more materials in
    // this mode.
    if (m_mode == LUCKYITEM_ENCHANT_MODE_NORMAL && targetLevel > 4) return;
    // In the special mode a level 5 target may take two materials, but a target at level 6 or
    // higher takes one: the second touch stops here because m_materials is no longer empty.
    if (m_mode == LUCKYITEM_ENCHANT_MODE_SPECIAL && targetLevel > 5 && !m_materials.empty()) return;
    // Stored before any box opens, because OnCommandConfirmEx adds this uid and not the one on the
    // touched node.
    m_pendingUID = chosen;
    if (equipped(chosen)) return ShowNotice(1);
    // An item used in a deck is not added here. The popup receives its uid, and the touch ends.
    if (inDeck(chosen)) {
        if (DeckUnEqiupItemPopup* popup = DeckUnEqiupItemPopup::node()) {
            popup->initPopup(chosen, true);
            popups()->instantPopupCurSceneAddChild(popup, kDeckUnEquipTag, false);
        }
        return;
    }
    const int targetGrade = gradeOf(target);
    if (m_mode == LUCKYITEM_ENCHANT_MODE_NORMAL) {
        // Counts the target's level plus the chosen materials of at least its grade, leaving out
        // the candidate. For a level 3 target, one such material gives 4 and another may follow;
        // two give 5, and then any further material is refused, even one of a lower grade.
        int n = targetLevel;
        for (int64_t m : m_materials)
            if (gradeOf(owned(m)) >= targetGrade) ++n;
        if (n > 4) {
            cUtil::ShowGuideNotice(text("s3054").c_str(), true, true);
            return;
        }
    }
    if (treasureItem(chosen)) {
        cUtil::ShowGuideNotice(text("s7653").c_str(), true, true);
        return;
    }
    const _SKILL_UID_INFO* row = rowOf(item);
    // alertNum is a fixed-size array that may be filled to its end without a terminator, so
    // strnlen bounds the read. A missing row counts as "-1", meaning no alert; any other non-empty
    // value is the text key of the box.
    const std::string alert = row ? std::string(row->alertNum, strnlen(row->alertNum, sizeof row->alertNum)) : "-1";
    if (alert != "-1" && !alert.empty()) return ShowPopup(5, 0, alert.c_str());
    if (cUtil::CheckAllTypeEventItemSkill(item->GetSkillItem()->SkillUID, 999, false, true) != 0) return ShowPopup(6, 0, "v67_1084");
    // A material of the target's grade or lower needs at most the general warning; a higher one
    // falls through to the confirmation of kind 2 at the end.
    if (targetGrade >= gradeOf(item)) {
        if (cMessageBox* box = cUtil::CheckLuckyItemManualSelectWarning(false, chosen, 3, -1)) {
            // The handler carries its own uid, so this box does not depend on m_pendingUID. The
            // creating reference is released once the box has been given the handler.
            auto* handler = new LuckyItemEnchantWarningPopupHandler(chosen);
            box->SetCallBackObject(handler);
            handler->release();
        } else {
            UpdateItemSelected(chosen, true);
        }
        return;
    }
    ShowPopup(2, 0, "s3238");
}

// The single place where touches, confirmations and automatic selection change the selection.
// Adding fills the target first and materials after it. Removing has three forms: -1 resets the
// tab after an enchant, the target's uid clears everything, and a material's uid drops that one.
// Paths that do not return early end in the shared refresh of slots, price, list and stack
// counters.
void cLuckyItemEnchantLayer::UpdateItemSelected(int64_t uid, bool add) {
    bool targetChanged = false;
    if (add) {
        // An item may appear once in the selection, whether as target or as material, so a
        // repeated add is ignored.
        if (uid == m_targetUID || IsSelectedItem(uid)) return;
        cSkillItem* item = owned(uid);
        if (m_targetChosen) {
            if (!item || !IsEnableAddSelectItem()) return;
            m_materials.push_back(uid);
            // Slot 1 shows the target and slots 2 to 6 the materials. The first material makes the
            // size 1 and so lands in slot 2.
            UpdateItem(static_cast<int>(m_materials.size()) + 1, uid);
            AddStackLuckyItem();
        } else {
            if (!item) return;
            // Refused before any state changes, so a maxed item leaves the tab without a target.
            if (levelOf(item) >= maxLevelOf(item)) return ShowNotice(0);
            m_targetChosen = true;
            // The two fields move together but mark "none" differently: m_targetUID with -1 and
            // m_listTargetUID with 0.
            m_targetUID = m_listTargetUID = uid;
            UpdateItem(1, uid);
            targetChanged = true;
        }
    } else if (uid == -1) {
        m_pendingUID = -1;
        m_materials.clear();
        m_results.clear();
        // If the item just enchanted is still owned, it stays the target so that the player can go
        // on raising it.
        if (m_lastTarget > 0 && owned(m_lastTarget)) {
            m_targetChosen = true;
            m_targetUID = m_listTargetUID = m_lastTarget;
        } else {
            m_targetChosen = false;
            m_targetUID = -1;
            m_listTargetUID = 0;
        }
        // Using up m_lastTarget makes a second reset clear the target instead of restoring it
        // again.
        m_lastTarget = -1;
        UpdateItem(1, m_targetUID);
        targetChanged = true;
    } else if (uid == m_targetUID) {
        m_targetChosen = false;
        m_targetUID = -1;
        m_listTargetUID = 0;
        // The materials were accepted by the level and grade of this target, so they are dropped
        // together with it.
        m_materials.clear();
        for (int slot = 1; slot <= 1 + MAX_SKILL_ENCHANT_MATERIAL; ++slot) UpdateItem(slot, -1);
        targetChanged = true;
        // This correction is not counted twice: AddStackLuckyItem below rebuilds the counters from
        // the stack sizes.
        RemoveStackCard(uid);
    } else if (IsSelectedItem(uid)) {
        m_materials.erase(std::find(m_materials.begin(), m_materials.end(), uid));
        // The uid must leave the expected list too, or GetSelectedItemCountPerClass would go on
        // counting it.
        if (auto it = std::find(m_expected.begin(), m_expected.end(), uid); it != m_expected.end()) m_expected.erase(it);
        // Redraws all material slots so that no gap remains. Removing the second of three
        // materials leaves slots 2 and 3 filled and slots 4 to 6 empty.
        for (int i = 0; i < MAX_SKILL_ENCHANT_MATERIAL; ++i)
            UpdateItem(i + 2, i < static_cast<int>(m_materials.size()) ? m_materials[static_cast<size_t>(i)] : -1);
        RemoveStackCard(uid);
    }
    UpdateSelectUI();
    SetLuckyItemEnhancePrice();
    // A new target changes which rows are offered, so the list is rebuilt. A change of materials
    // just refreshes the state of the existing rows.
    if (targetChanged) {
        UpdateSkillItems(cLuckyItemInvenScene::getCurrent() ? cLuckyItemInvenScene::getCurrent()->getSortType()
                                                             : cLuckyItemInvenScene::kDefaultSort);
        AddStackLuckyItem();
    } else {
        UpdateSkillItemsState();
    }
}

// Recomputes the counters from nothing rather than adjusting them, so it can be called repeatedly
// without drift. With a head and three members the stack counts 4; if the target and one material
// come from it, 2 remain and 2 show as selected.
void cLuckyItemEnchantLayer::AddStackLuckyItem() {
    cInventory* inv = inventory();
    if (!inv) return;
    const cInventory::StackMap& stacks = inv->GetStackList();
    for (const auto& [head, members] : stacks) {
        // The member list does not include the head, hence the + 1.
        inv->setStackCount(head, static_cast<int>(members.size()) + 1);
        inv->setSelectStackCount(head, 0);
    }
    std::vector<int64_t> chosen = m_materials;
    // The target is taken out of its stack just like a material. It is added to a copy so that
    // m_materials stays unchanged.
    if (m_listTargetUID != 0) chosen.push_back(m_listTargetUID);
    for (int64_t uid : chosen) {
        const int64_t head = inv->GetStackCharacterCardKey(uid);
        // A key of 0 means the item belongs to no stack.
        if (head == 0) continue;
        inv->setStackCount(head, inv->getStackCount(head) - 1);
        inv->setSelectStackCount(head, inv->getSelectStackCount(head) + 1);
    }
    cLuckyItemListLayer* list = getLuckyItemListLayer();
    for (const auto& entry : stacks)
        if (cLuckyItemInfoScene* face = cLuckyItemListLayer::GetScrollItemInfoByUID(list, entry.first)) {
            face->UpdateLuckyItemStackCount(inv->GetSkillItem(entry.first));
            face->UpdateLuckyItemStackSelectCount(inv->getSelectStackCount(entry.first));
        }
}

// Undoes the count of one released item: one more available and one fewer selected in its stack,
// with the row of the stack's head refreshed if it is shown.
void cLuckyItemEnchantLayer::RemoveStackCard(int64_t uid) {
    cInventory* inv = inventory();
    const int64_t head = inv ? inv->GetStackCharacterCardKey(uid) : 0;
    if (head == 0) return;
    inv->setStackCount(head, inv->getStackCount(head) + 1);
    inv->setSelectStackCount(head, inv->getSelectStackCount(head) - 1);
    if (cLuckyItemInfoScene* face = cLuckyItemListLayer::GetScrollItemInfoByUID(getLuckyItemListLayer(), head)) {
        face->UpdateLuckyItemStackCount(inv->GetSkillItem(head));
        face->UpdateLuckyItemStackSelectCount(inv->getSelectStackCount(head));
    }
}

// ---- automatic selection ----

bool cLuckyItemEnchantLayer::FilterAutoSelectlItem(std::vector<int64_t>& list, int64_t target) const {
    // Fills the list with the owned items and overwrites rejected ones with 0 instead of erasing
    // them, so callers must skip zeros. True means that the list was filtered, not that a
    // candidate is left.
    cInventory* inv = inventory();
    list.clear();
    if (!inv) return false;
    inv->GetHaveSkillItemList(list, 1, false, false);
    // With fewer than two items there is nothing left to consume besides the target.
    if (list.size() < 2) return false;
    using Check = cAutoSelectPopup::_enCheck_SelectType;
    for (int64_t& uid : list) {
        cSkillItem* item = inv->GetSkillItem(uid);
        const _SKILL_UID_INFO* row = rowOf(item);
        // These exclusions hold whatever the player ticked in the popup: the target, items in use
        // by the equipment or a deck, the treasure item and default items.
        bool keep = row && uid != target && !equipped(uid) && !inDeck(uid) && !treasureItem(uid) && !cUtil::IsDefaultSkillUIDInfo(row);
        if (keep) {
            const int period = cUtil::isPeriodItemEnchant(item);
            keep = period != 0 && period != 2;
        }
        if (keep) {
            const int grade = row->itemGrade;
            // Grades 0 and 1 share one check box. A grade of 5 or more maps to Check_Max and is
            // therefore not picked automatically.
            const Check check = grade <= 1   ? cAutoSelectPopup::Check_Class_B
                                : grade == 2 ? cAutoSelectPopup::Check_Class_A
                                : grade == 3 ? cAutoSelectPopup::Check_Class_APlus
                                : grade == 4 ? cAutoSelectPopup::Check_Class_S
                                             : cAutoSelectPopup::Check_Max;
            keep = check != cAutoSelectPopup::Check_Max && cAutoSelectPopup::GetCheck(check);
        }
        // This test and the next one run just for items still kept, so they can narrow the choice
        // but not bring back an item rejected for its grade.
        if (keep && cUtil::CheckCollectionMaterial(item->GetSkillItem()->SkillUID, -1, false))
            keep = cAutoSelectPopup::GetCheck(cAutoSelectPopup::Check_Event);
        if (keep && levelOf(item) > 0) keep = cAutoSelectPopup::GetCheck(cAutoSelectPopup::Check_Enchanted);
        if (!keep) uid = 0;
    }
    return true;
}

// Collects up to five candidates as a preview without touching m_materials. The level and grade
// limit of AutoSelectItem is not applied here.
void cLuckyItemEnchantLayer::AutoExpectSelectItem() {
    m_expected.clear();
    std::vector<int64_t> list;
    if (!m_targetChosen || !FilterAutoSelectlItem(list, m_targetUID)) return;
    for (int64_t uid : list)
        if (uid != 0 && static_cast<int>(m_expected.size()) < MAX_SKILL_ENCHANT_MATERIAL) m_expected.push_back(uid);
}

void cLuckyItemEnchantLayer::AutoSelectItem(bool clearFirst) {
    if (clearFirst) {
        // The slots are emptied directly, keeping the target. The first item added afterwards
        // rebuilds the stack counters.
        m_materials.clear();
        for (int slot = 2; slot <= 1 + MAX_SKILL_ENCHANT_MATERIAL; ++slot) UpdateItem(slot, -1);
    }
    popups()->removeInstantPopupByTag(kAutoSelectTag);
    cSkillItem* target = owned(m_targetUID);
    std::vector<int64_t> list;
    if (!m_targetChosen || !target || !FilterAutoSelectlItem(list, m_targetUID)) return;
    const int targetGrade = gradeOf(target);
    for (int64_t uid : list) {
        if (uid == 0) continue;
        // Recounted for each candidate because the previous pass may have added a material. A
        // level 3 target takes two materials of its own grade, going from 3 to 4 to 5, and then
        // the loop ends. A target at level 5 or higher gets none.
        int n = levelOf(target);
        for (int64_t m : m_materials)
            if (gradeOf(owned(m)) >= targetGrade) ++n;
        if (n >= 5 || n + (gradeOf(owned(uid)) == targetGrade ? 1 : 0) > 5) break;
        UpdateItemSelected(uid, true);
        if (static_cast<int>(m_materials.size()) >= MAX_SKILL_ENCHANT_MATERIAL) break;
    }
}

void cLuckyItemEnchantLayer::GetSelectedItemCountPerClass(int& cb, int& a, int& aPlus, int& s, int& sPlus) const {
    cb = a = aPlus = s = sPlus = 0;
    std::vector<int64_t> all = m_materials;
    // Previewed items count as if chosen, but one that is in both lists counts once.
    for (int64_t uid : m_expected)
        if (!contains(all, uid)) all.push_back(uid);
    for (int64_t uid : all) switch (gradeOf(owned(uid))) {
        case 0:
        case 1: ++cb; break;
        case 2: ++a; break;
        case 3: ++aPlus; break;
        case 4: ++s; break;
        case 5: ++sPlus; break;
        default: break;
        }
}

int cLuckyItemEnchantLayer::GetSelectItemCount(int type) const { return cUtil::getLuckyItemResellOrEnchantSelectTypeCount(type, m_materials); }

void cLuckyItemEnchantLayer::releaseSelectTypeItem(int type) {
    // The uids are gathered first because UpdateItemSelected erases from m_materials while they
    // are being released.
    std::vector<int64_t> release;
    cUtil::getLuckyItemResellOrEnchantReleaseList(type, release, m_materials);
    for (int64_t uid : release) UpdateItemSelected(uid, false);
}

// ---- list and slot touches, confirmations ----

void cLuckyItemEnchantLayer::OnCommandList(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    // The click sound is left to the called handlers, which play it themselves; just the mileage
    // branch, handled here, plays its own.
    if (is(name, "<btn>slot")) return OnCommandLuckyItem(node, command);
    if (is(name, "<btn>mileage")) {
        click();
        cLuckyMileageSystem::sharedClass()->ShowPopup(false);
        return;
    }
    cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent();
    // The list panel's remaining buttons work the same on both tabs, so they are passed to the
    // equip tab's handler.
    if (cLuckyItemEquipLayer* equip = scene ? scene->getLuckyItemEquipLayer() : nullptr) equip->OnCommandList(node, command);
}

void cLuckyItemEnchantLayer::OnCommandLuckyItem(engine::Node* node, void* command) {
    // Touches are ignored while the enchant effect runs, so the selection cannot change under it.
    if (m_running) return;
    click();
    const char* name = static_cast<const char*>(command);
    if (toScript(node, name, true)) return;
    popups()->removeInstantPopupByTag(cLuckyItemInvenScene::kSortPopupTag);
    if (is(name, "<btn>slot")) checkSelectItem(userValue(node));
}

void cLuckyItemEnchantLayer::OnCommandSelectedLuckyItem(engine::Node* node, void* command) {
    if (m_running || scriptsRun()) return;
    click();
    popups()->removeInstantPopupByTag(cLuckyItemInvenScene::kSortPopupTag);
    if (!is(static_cast<const char*>(command), "<btn>slotclose")) return;
    const int64_t uid = userValue(node);
    // Compared before the removal, because UpdateItemSelected resets m_targetUID to -1.
    const bool wasTarget = uid == m_targetUID;
    UpdateItemSelected(uid, false);
    if (wasTarget) ChangeEnchantMode(LUCKYITEM_ENCHANT_MODE_DEFAULT);
}

void cLuckyItemEnchantLayer::OnCommandConfirmEx(engine::Node*, void* command) {
    click();
    // Copied first, so the box that was answered is the one removed even if the add changes
    // m_confirmKind.
    const int kind = m_confirmKind;
    if (is(static_cast<const char*>(command), "<btn>yesBtn")) UpdateItemSelected(m_pendingUID, true);
    popups()->removeInstantPopupByTag(confirmTag(kind));
}

void cLuckyItemEnchantLayer::OnCommandNormalMaxEnhance(engine::Node*, void* command) {
    click();
    popups()->removeInstantPopupByTag(kNormalMaxEnhanceTag);
    m_confirmKind = 0;
    const int64_t item = m_lastTarget;
    // Cleared before the branches: in the no branch, UpdateItemSelected(-1, false) would otherwise
    // restore this item as the target.
    m_lastTarget = -1;
    if (is(static_cast<const char*>(command), "<btn>yesBtn") && owned(item)) {
        // The old target has to be released first, or UpdateItemSelected would treat the item as
        // already selected or as a material instead of taking it as the new target.
        m_targetChosen = false;
        m_targetUID = -1;
        m_listTargetUID = 0;
        ChangeEnchantMode(LUCKYITEM_ENCHANT_MODE_SPECIAL);
        UpdateItemSelected(item, true);
    } else {
        ChangeEnchantMode(LUCKYITEM_ENCHANT_MODE_DEFAULT);
        UpdateItemSelected(-1, false);
    }
}

void cLuckyItemEnchantLayer::OncommandAutoSelect(engine::Node*, void* command) {
    click();
    popups()->removeInstantPopupByTag(cLuckyItemInvenScene::kSortPopupTag);
    auto* popup = dynamic_cast<cAutoSelectPopup*>(popups()->getInstantPopupByTag(kAutoSelectTag));
    if (!popup) return;
    const char* name = static_cast<const char*>(command);
    static const struct {
        const char* button;
        cAutoSelectPopup::_enCheck_SelectType check;
    } kChecks[] = {{"<btn>class_B", cAutoSelectPopup::Check_Class_B},     {"<btn>class_A", cAutoSelectPopup::Check_Class_A},
                   {"<btn>class_A+", cAutoSelectPopup::Check_Class_APlus}, {"<btn>class_S", cAutoSelectPopup::Check_Class_S},
                   {"<btn>check_Event", cAutoSelectPopup::Check_Event},    {"<btn>check_Enchanted", cAutoSelectPopup::Check_Enchanted},
                   {"<btn>check_Exp*2", cAutoSelectPopup::Check_ExpDouble}, {"<btn>check_Socket", cAutoSelectPopup::Check_Socket}};
    if (is(name, "<btn>close") || is(name, "<btn>cancleBtn")) return popups()->removeInstantPopupByTag(kAutoSelectTag);
    // A check box just changes its setting; the materials are chosen when okBtn is pressed.
    // AutoSelectItem then removes this popup itself.
    for (const auto& c : kChecks)
        if (is(name, c.button)) return popup->SelectCheckClass(c.check, false, false);
    if (is(name, "<btn>check_ALL")) return popup->SelectAll();
    if (is(name, "<btn>okBtn")) AutoSelectItem(true);
}

void LuckyItemEnchantWarningPopupHandler::OnCommand(engine::Node*, void* command) {
    if (is(static_cast<const char*>(command), "<btn>yesBtn")) {
        // The layer is looked up again at the time of the answer instead of being held, since the
        // scene may have been left while the box was open.
        cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent();
        if (cLuckyItemEnchantLayer* enchant = scene ? scene->getLuckyItemEnchantLayer() : nullptr)
            enchant->UpdateItemSelected(m_uid, true);
    }
    // Runs for any answer; without yes, the item is simply not added.
    ClosePopup();
}
