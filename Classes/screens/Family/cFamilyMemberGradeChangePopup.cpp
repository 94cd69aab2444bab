/*
 * Shows a popup in which a family member's grade is changed or the member is removed. show()
 * copies the family record and the member's grade into the popup, and the grade buttons then move
 * only a local selection. OnCommand routes each press and, for grade and kick actions, asks
 * CheckPermitLogic before going on. OK and kick open a yes/no box, and nothing is sent to the
 * server until that box is confirmed. The confirm handlers close the box, then this popup, and
 * send the request last.
 */
#include "ui/Text/UiText.h"
#include "cFamilyMemberGradeChangePopup.h"

#include <cstdio>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqSprite.h"
#include "FamilyUi.h"
#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "cFamilyPermissionSettingPopup.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/GameRuleUtil.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {
using familyui::enable;
using familyui::named;
using familyui::setLabel;
using familyui::startsWith;
using uitext::text;

constexpr const char* kTitle = "v62_1381";
// The grade travels in the button tag: grade 2 becomes tag 20000, and dividing by the same step in
// OnCommand gives 2 back.
constexpr int kGradeTagStep = 10000;

std::string gradeText(int grade) { return text(cFamilyManager::getStringMemberGrade(grade)); }

// A negative b selects the form with one number, so the format must hold one conversion without b
// and two with it. "icon_permit_%02d" with 3 gives "icon_permit_03".
std::string controlName(const char* format, int a, int b = -1) {
    char name[64];
    if (b < 0) std::snprintf(name, sizeof name, format, a);
    else std::snprintf(name, sizeof name, format, a, b);
    return name;
}

int tagOf(engine::Node* node) { return node ? node->getTag() : -1; }

}  // namespace

cFamilyMemberGradeChangePopup* cFamilyMemberGradeChangePopup::node() {
    // On success the popup is autoreleased, so the caller owns no reference and has to attach it
    // soon, as show() does. If init fails it was not yet handed to the pool and is deleted
    // directly.
    auto* popup = new cFamilyMemberGradeChangePopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Returns null when the uid is no member, when the scene cannot be loaded or when the popup
// manager answers -1. A popup that was never attached is freed through its autorelease.
cFamilyMemberGradeChangePopup* cFamilyMemberGradeChangePopup::show(int64_t uid) {
    cFamilyManager* family = cFamilyManager::sharedClass();
    const cFamilyMemberInfo* member = family->getMember(uid);
    if (!member) return nullptr;
    cFamilyMemberGradeChangePopup* popup = node();
    if (!popup || !popup->initFamilyMemberGradeChangePopup(family->getFamilyInfo(), uid, member->getFamilyMemberInfo().MemberGrade))
        return nullptr;
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTag, true) == -1) return nullptr;
    return popup;
}

bool cFamilyMemberGradeChangePopup::initFamilyMemberGradeChangePopup(const stFAMILY_INFO& family, int64_t uid, int grade) {
    // These are copies, so later changes in the manager do not reach the popup by themselves;
    // updatePermitArray fetches the permissions again.
    m_family = family;
    for (int i = 0; i < 4; ++i) m_permit[i] = family.Permit[i];
    m_uid = uid;
    m_memberGrade = grade;
    // The selection starts at the current grade, which leaves the OK button disabled until another
    // grade is chosen.
    m_selectGrade = grade;
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "pop_member_grade_change", true, kPopupOpenActionType_Default)) {
        engine::logError("family grade change: no scene pop_member_grade_change in %s", cFamilyMessageBox::kFile);
        return false;
    }
    // Handlers and labels are set only after the scene has loaded, because the controls they refer
    // to come from it.
    setCommandTarget(this, &cFamilyMemberGradeChangePopup::OnCommand);
    adjustUINodeToPivot(true);
    setIsKeypad_closePopupEnabled(false);
    setCommandClickBackKey(this, &cFamilyMemberGradeChangePopup::onBackKey);
    std::string name = text("v64_1051");
    STRINGUTIL::replace(name, "##FamilyChangeMemberName##", memberName().c_str());
    setLabel(this, "<text>member_name", name);
    std::string now = text("v64_1240");
    STRINGUTIL::replace(now, "##FamilyNowMemberGrade##", gradeText(grade).c_str());
    setLabel(this, "<text>member_grade", now);
    updateGradeButtons();
    updatePermitKindByGrade();
    return true;
}

void cFamilyMemberGradeChangePopup::onBackKey() { closePopup(nullptr); }

std::string cFamilyMemberGradeChangePopup::memberName() const {
    // The name is looked up on each call. If the member has left while the popup is open, the
    // texts get an empty name instead of a stale one.
    const cFamilyMemberInfo* member = cFamilyManager::sharedClass()->getMember(m_uid);
    return member ? familyui::field(member->getFamilyMemberInfo().szNickName, sizeof member->getFamilyMemberInfo().szNickName)
                  : std::string();
}

// Each grade has an "on" and an "off" button, of which one is visible. The method sets every pair
// from m_selectGrade, so it can be called again after each change.
void cFamilyMemberGradeChangePopup::updateGradeButtons() {
    for (int grade = FM_GRADE_MASTER; grade <= FM_GRADE_NORMAL; ++grade) {
        const std::string on = controlName("<btn>check_on_%02d", grade);
        const std::string off = controlName("<btn>check_off_%02d", grade);
        for (const std::string& c : {on, off})
            if (engine::Node* b = getControl(c.c_str())) b->setTag(grade * kGradeTagStep);
        familyui::show(this, on.c_str(), grade == m_selectGrade);
        familyui::show(this, off.c_str(), grade != m_selectGrade);
    }
    // OK is enabled only for a real change, so choosing the current grade again disables it.
    enable(this, "<btn>ok", m_selectGrade != m_memberGrade);
}

void cFamilyMemberGradeChangePopup::updatePermitArray() {
    const stFAMILY_INFO& own = cFamilyManager::sharedClass()->getFamilyInfo();
    for (int i = 0; i < 4; ++i) m_permit[i] = own.Permit[i];
    updatePermitKindByGrade();
}

void cFamilyMemberGradeChangePopup::updatePermitKindByGrade() {
    // The rows start at the vice master; the master has none. The grade also indexes m_permit,
    // which is filled with four entries, so these values must stay below 4.
    for (int grade = FM_GRADE_VICE_MASTER; grade <= FM_GRADE_NORMAL; ++grade) {
        std::vector<int> icons;
        for (int permit = FM_PERMIT_INVITE; permit <= FM_PERMIT_GRADE; ++permit)
            if (CheckFamilyPermit(m_permit[grade], static_cast<eFAMILY_PERMIT>(permit))) icons.push_back(permit);
        // A grade without permissions still gets one icon, number 0, instead of an empty row.
        if (icons.empty()) icons.push_back(0);
        for (int slot = 1; slot <= 7; ++slot) {
            engine::Node* holder = getControl(controlName("<layer>icon_permit_%02d-%02d", grade, slot).c_str());
            if (!holder) continue;
            // The slot is emptied before the size check, so a slot no longer needed loses its old
            // icon. Permissions are packed from the left: numbers 2 and 5 fill slots 1 and 2, and
            // slots 3 to 7 stay empty.
            holder->removeAllChildren();
            if (slot > static_cast<int>(icons.size())) continue;
            const std::string scene = controlName("icon_permit_%02d", icons[static_cast<size_t>(slot - 1)]);
            if (CCZqSprite* icon = CCZqSprite::spriteSceneWithFile(cFamilyMessageBox::kFile, scene.c_str())) holder->addChild(icon);
        }
    }
}

// Tests that the target is still a member, that the player holds the permission and that the
// player outranks the target. The first failure shows its own notice and returns false.
bool cFamilyMemberGradeChangePopup::CheckPermitLogic(int permit) {
    cFamilyManager* family = cFamilyManager::sharedClass();
    const cFamilyMemberInfo* member = family->getMember(m_uid);
    if (!member) {
        cFamilyMessageBox::showNotice("v64_1052");
        return false;
    }
    if (!family->checkPermit(permit)) {
        cFamilyMessageBox::showNotice("v64_1053");
        return false;
    }
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const cFamilyMemberInfo* own = me ? family->getMember(me->GetUserInfo()->userUID) : nullptr;
    // A player without a member record gets the end value of the grades, which the comparison
    // below then refuses.
    const int myGrade = own ? own->getFamilyMemberInfo().MemberGrade : static_cast<int>(FM_GRADE_MAX);
    // A smaller number is the higher grade, and equals are refused. Grade 1 may act on grade 2,
    // but grade 2 may not act on another grade 2.
    if (myGrade >= member->getFamilyMemberInfo().MemberGrade) {
        cFamilyMessageBox::showNotice("v64_1399");
        return false;
    }
    return true;
}

void cFamilyMemberGradeChangePopup::OnCommand(engine::Node* node, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>close") || named(command, "<btn>no")) {
        closePopup(nullptr);
    } else if (startsWith(command, "<btn>check_off_")) {
        if (!CheckPermitLogic(FM_PERMIT_GRADE)) return;
        const int grade = tagOf(node) / kGradeTagStep;
        // Keeps a tag outside the known grades from becoming the selection.
        if (grade < FM_GRADE_MASTER || grade > FM_GRADE_NORMAL) return;
        m_selectGrade = grade;
        updateGradeButtons();
    } else if (startsWith(command, "<btn>check_on_")) {
        // Pressing the grade already chosen changes nothing. The check runs only for the notice it
        // may show.
        CheckPermitLogic(FM_PERMIT_GRADE);
    } else if (named(command, "<btn>ok")) {
        // Checked again, since membership, permissions or grades may have changed after the grade
        // was picked.
        if (!CheckPermitLogic(FM_PERMIT_GRADE)) return;
        // Handing over the master grade has its own question.
        std::string text = uitext::text(m_selectGrade == FM_GRADE_MASTER ? "v64_1045" : "v64_1046");
        STRINGUTIL::replace(text, "##FamilyChangeMemberName##", memberName().c_str());
        STRINGUTIL::replace(text, "##FamilyNowMemberGrade##", gradeText(m_memberGrade).c_str());
        STRINGUTIL::replace(text, "##FamilyChangeMemberGrade##", gradeText(m_selectGrade).c_str());
        cFamilyMessageBox::showYesNo(text.c_str(), kTitle, kTagGradeConfirm, this,
                                     &cFamilyMemberGradeChangePopup::OnCommandGradeChangeConfirm);
    } else if (named(command, "<btn>member_kick")) {
        if (!CheckPermitLogic(FM_PERMIT_KICK)) return;
        std::string text = uitext::text("v62_1424");
        STRINGUTIL::replace(text, "##FamilyChangeMemberName##", memberName().c_str());
        cFamilyMessageBox::showYesNo(text.c_str(), kTitle, kTagKickConfirm, this, &cFamilyMemberGradeChangePopup::OnCommandMemberKick);
    } else if (startsWith(command, "<btn>member_grade")) {
        cFamilyManager* family = cFamilyManager::sharedClass();
        const int64_t famId = m_family.FamID;
        // Any member may press this, but the settings open only for the master of the family
        // shown; others get a notice.
        if (family->isMyFamily(famId) && family->isMaster()) cFamilyPermissionSettingPopup::show();
        else cFamilyMessageBox::showNotice("v64_1315");
    }
}

void cFamilyMemberGradeChangePopup::OnCommandGradeChangeConfirm(engine::Node*, void* command) {
    // The question closes for either answer; without "<btn>ok" this popup stays open with its
    // selection kept.
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kTagGradeConfirm, true);
    if (!named(command, "<btn>ok")) return;
    const int64_t famId = cFamilyManager::sharedClass()->getFamID();
    // The values are copied out before the popup closes, so the request does not depend on its
    // members afterwards.
    const int64_t uid = m_uid;
    const int grade = m_selectGrade;
    // closePopup may drop the last reference while this method is still running. The retain keeps
    // the object alive until the matching release, so a return added in between would leak it.
    retain();
    closePopup(nullptr);
    cNet::sharedClass()->SendCS_FAM_MEMBER_GRADE(famId, uid, grade);
    cFamilyMessageBox::showNotice("v64_1381");
    release();
}

void cFamilyMemberGradeChangePopup::OnCommandMemberKick(engine::Node*, void* command) {
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kTagKickConfirm, true);
    if (!named(command, "<btn>ok")) return;
    // Same order as for the grade change: copy, retain, close, send, release. Only the uid is
    // sent, and no notice follows.
    const int64_t uid = m_uid;
    retain();
    closePopup(nullptr);
    cNet::sharedClass()->SendCS_FAM_KICK(uid);
    release();
}
