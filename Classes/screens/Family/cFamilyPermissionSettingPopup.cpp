/*
 * Lets the player edit the permit words of the family grades and send them together. The edits
 * live in m_permit, a working copy of the manager's family record, and the check buttons are
 * redrawn from it. Cancel reloads the copy, default fills it from the table, and a check button
 * changes one permit in one word. The ok button is enabled by a change and disabled again after
 * cancel or sending, so nothing reaches the server before ok.
 */
#include "cFamilyPermissionSettingPopup.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "client/cNet.h"
#include "FamilyUi.h"
#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "model/Account/cGlobal.h"
#include "model/Data/OptionGroupCodes.h"
#include "model/Data/RondelItemManager.h"
#include "model/GameRuleUtil.h"
#include "model/GlobalTags.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {
using familyui::enable;
using familyui::named;
using familyui::startsWith;

// With b left at -1 the format takes one number, otherwise two: grade 1 and permit 3 turn
// "<btn>check_on_%02d-%02d" into "<btn>check_on_01-03". The numbers are padded to two digits to
// match the scene's control names.
std::string controlName(const char* format, int a, int b = -1) {
    char name[64];
    if (b < 0) std::snprintf(name, sizeof name, format, a);
    else std::snprintf(name, sizeof name, format, a, b);
    return name;
}

}  // namespace

cFamilyPermissionSettingPopup* cFamilyPermissionSettingPopup::node() {
    auto* popup = new cFamilyPermissionSettingPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cFamilyPermissionSettingPopup* cFamilyPermissionSettingPopup::show() {
    cFamilyPermissionSettingPopup* popup = node();
    if (!popup || !popup->initFamilyPermissionSettingPopup()) return nullptr;
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTag, true) == -1) return nullptr;
    return popup;
}

// Overwrites the working words with those the manager holds now, which is how cancel discards
// unsent edits.
void cFamilyPermissionSettingPopup::loadOwnPermits() {
    m_family = cFamilyManager::sharedClass()->getFamilyInfo();
    for (int i = 0; i < 4; ++i) m_permit[i] = m_family.Permit[i];
}

bool cFamilyPermissionSettingPopup::initFamilyPermissionSettingPopup() {
    loadOwnPermits();
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "family_permission", true, kPopupOpenActionType_None)) {
        engine::logError("family permissions: no scene family_permission in %s", cFamilyMessageBox::kFile);
        return false;
    }
    setCommandTarget(this, &cFamilyPermissionSettingPopup::OnCommand);
    adjustUINodeToPivot(true);
    // The built-in back-key close is switched off so that onBackKey runs instead and can remove
    // the management popup as well.
    setIsKeypad_closePopupEnabled(false);
    setCommandClickBackKey(this, &cFamilyPermissionSettingPopup::onBackKey);
    // The tag carries the permit number to OnCommand, which passes it to showTooltip without
    // parsing the button's name.
    for (int permit = FM_PERMIT_INVITE; permit <= FM_PERMIT_GRADE; ++permit)
        if (engine::Node* help = getControl(controlName("<btn>question_mark_%02d", permit).c_str())) help->setTag(permit);
    enable(this, "<btn>ok", false);
    updateChecks();
    return true;
}

// The back key closes this popup and the management popup under it.
void cFamilyPermissionSettingPopup::onBackKey() {
    closePopup(nullptr);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cFamilyManageTabPopup);
}

void cFamilyPermissionSettingPopup::updateCheck(int grade, int permit) {
    const bool on = CheckFamilyPermit(m_permit[grade], static_cast<eFAMILY_PERMIT>(permit));
    const std::string onName = controlName("<btn>check_on_%02d-%02d", grade, permit);
    const std::string offName = controlName("<btn>check_off_%02d-%02d", grade, permit);
    // Both buttons of a cell get the same tag, which packs grade and permit: grade 2 with permit 3
    // gives 20003. OnCommand splits it again by division and remainder, so a permit must stay
    // below kGradeTagStep.
    for (const std::string& c : {onName, offName})
        if (engine::Node* b = getControl(c.c_str())) b->setTag(permit + grade * kGradeTagStep);
    familyui::show(this, onName.c_str(), on);
    familyui::show(this, offName.c_str(), !on);
}

void cFamilyPermissionSettingPopup::updateChecks() {
    for (int grade = FM_GRADE_VICE_MASTER; grade <= FM_GRADE_NORMAL; ++grade)
        for (int permit = FM_PERMIT_INVITE; permit <= FM_PERMIT_GRADE; ++permit) updateCheck(grade, permit);
}

void cFamilyPermissionSettingPopup::showTooltip(int permit) {
    if (permit < FM_PERMIT_INVITE || permit > FM_PERMIT_GRADE) return;
    engine::Node* bubble = getControl(controlName("<_layer>bubble_pop_%02d", permit).c_str());
    if (!bubble) return;
    // Removing the old tooltip first keeps repeated presses from stacking several in the same
    // bubble.
    bubble->removeChildByTag(kTooltipTag);
    const std::string scene = controlName("permit_tooltip_%02d", permit);
    CCZqPopupEx* tip = CCZqPopupEx::simplePopup(cFamilyMessageBox::kFile, scene.c_str(), false, kPopupOpenActionType_Default);
    if (!tip) return;
    tip->adjustUINodeToPivot(true);
    const engine::Size size = bubble->getContentSize();
    tip->setPosition(tip->getPosition() + engine::Vec2(size.width / 2, size.height / 2));
    if (permit == FM_PERMIT_KICK) {
        std::string text = uitext::text("v64_1036");
        // The option value is divided by 60 in whole numbers and raised to at least 1: 1440 shows
        // 24, 90 shows 1, and 30 would give 0 but shows 1.
        const long long hours = cGlobal::sharedClass()->GetOptionGroupValue(1, OPT_FAMILY_KickPenaltyTime) / 60;
        STRINGUTIL::replace(text, "##LeaveUnderDay##", std::max(1LL, hours));
        familyui::setLabel(tip, "<_text>entitle_txt_01", text);
    }
    bubble->addChild(tip, 1, kTooltipTag);
}

void cFamilyPermissionSettingPopup::OnCommand(engine::Node* node, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    const int tag = node ? node->getTag() : -1;
    if (named(command, "<btn>close")) {
        closePopup(nullptr);
    } else if (named(command, "<btn>cancel")) {
        // The words must be reloaded before updateChecks, which draws whatever m_permit holds.
        loadOwnPermits();
        updateChecks();
        enable(this, "<btn>ok", false);
    } else if (startsWith(command, "<btn>question_mark_")) {
        showTooltip(tag);
    } else if (named(command, "<btn>default")) {
        const RondelItemManager* table = cGlobal::sharedClass()->getRondelItemManager();
        // The loop starts at the master's grade although the grid does not show it, because all
        // four words are sent. Without a table the words become 0.
        for (int grade = FM_GRADE_MASTER; grade <= FM_GRADE_NORMAL; ++grade)
            m_permit[grade] = table ? table->GetFamilyPermit(grade) : 0;
        updateChecks();
        enable(this, "<btn>ok", true);
    } else if (startsWith(command, "<btn>check_on_") || startsWith(command, "<btn>check_off_")) {
        const int grade = tag / kGradeTagStep;
        const int permit = tag % kGradeTagStep;
        // Guards the array index below. A command without a node has tag -1, which splits into
        // grade 0 and permit -1 and is dropped here.
        if (grade < FM_GRADE_VICE_MASTER || grade > FM_GRADE_NORMAL || permit < FM_PERMIT_INVITE || permit > FM_PERMIT_GRADE)
            return;
        int word = m_permit[grade];
        // The visible button shows the present state, so pressing the off button grants the permit
        // and pressing the on button takes it away. Only the bit for this permit is meant to
        // change; the word goes through a local int and is written back.
        SetFamilyPermit(word, static_cast<eFAMILY_PERMIT>(permit), startsWith(command, "<btn>check_off_"));
        m_permit[grade] = word;
        updateCheck(grade, permit);
        enable(this, "<btn>ok", true);
    } else if (named(command, "<btn>ok")) {
        // The four words are sent in grade order, master first, including those that were not
        // edited.
        int words[4] = {m_permit[0], m_permit[1], m_permit[2], m_permit[3]};
        cNet::sharedClass()->SendCS_FAM_PERMIT(words);
        cFamilyMessageBox::showNotice("v62_1296");
        enable(this, "<btn>ok", false);
    }
}
