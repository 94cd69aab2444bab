/*
 * Edits the family's settings on a working copy, m_edit, while m_received holds the record as last
 * received and m_savedEmblem the emblem a reset returns to. Under "<layer>left" sit an info panel
 * and an emblem editor; m_state says which one shows, and changeUI switches between them. Text,
 * play time, region and join type collect in m_edit until apply sends them in one request. An
 * emblem takes a separate route, through a question or pay popup and confirmEmblemChange. Panels
 * are looked up by tag at each use and may be absent, so callers test for null.
 */
#include "ui/Text/UiText.h"
#include "cFamilyInfoManageTabUI.h"

#include <algorithm>
#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqTextFieldEx.h"
#include "ui/CCZqUILayerEx.h"
#include "FamilyUi.h"
#include "cFamilyChangeNamePopup.h"
#include "cFamilyCurrencyPopups.h"
#include "cFamilyEmblem.h"
#include "cFamilyEmblemSetting.h"
#include "cFamilyInfoPopup.h"
#include "cFamilyManageTabPopup.h"
#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "cFamilyPickerPopups.h"
#include "cFamilyUiChangeEffect.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/OptionGroupCodes.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "ui/Text/StringUtil.h"
#include "model/cBadFilter.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "engine/Utf8Cut.h"

namespace {
using familyui::enable;
using familyui::named;
using familyui::setLabel;
using familyui::show;
using uitext::text;

// Compares raw bytes, so any padding inside the struct counts too: copies made from one record
// match, but one built field by field could differ in its padding alone.
bool sameEmblem(const stEMBLEM_INFO& a, const stEMBLEM_INFO& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The parameter is a reference to an array of exactly 181 bytes, so sizeof gives 181; a plain
// pointer parameter would give the pointer's size.
std::string fieldText(const char (&bytes)[181]) { return familyui::field(bytes, sizeof bytes); }

long long option(int code) { return cGlobal::sharedClass()->GetOptionGroupValue(1, code); }

// Null when no popup is held under that tag or when it is of another type.
cFamilyManageTabPopup* managePopup() {
    return dynamic_cast<cFamilyManageTabPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cFamilyManageTabPopup));
}

}  // namespace

// A tab whose init fails is deleted directly, as it has not been handed to the autorelease pool
// yet. On success the caller must add or retain it, or the pool frees it. The contents are not
// built here; initFamilyInfoManageTabUI does that.
cFamilyInfoManageTabUI* cFamilyInfoManageTabUI::node() {
    auto* tab = new cFamilyInfoManageTabUI();
    if (!tab->init()) {
        delete tab;
        return nullptr;
    }
    tab->autorelease();
    return tab;
}

bool cFamilyInfoManageTabUI::initFamilyInfoManageTabUI() {
    // The copies are taken before any panel is built, because the emblem editor and the closing
    // UpdateFamilyUI read them. Edit and received start equal, so the apply button starts
    // disabled.
    m_edit = cFamilyManager::sharedClass()->getFamilyInfo();
    m_received = m_edit;
    m_savedEmblem = m_edit.EmblemInfo;
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "family_info_manage", false, kPopupOpenActionType_None)) {
        engine::logError("family info tab: no scene family_info_manage in %s", cFamilyMessageBox::kFile);
        return false;
    }
    setCommandTarget(this, &cFamilyInfoManageTabUI::OnCommand);
    adjustUINodeToPivot(true);
    // The popup's own closing on the back key is turned off, since onBackKey must first step out
    // of the emblem editor before it may close anything.
    setIsKeypad_closePopupEnabled(false);
    setCommandClickBackKey(this, &cFamilyInfoManageTabUI::onBackKey);
    engine::Node* left = getControl("<layer>left");
    if (left) {
        if (CCZqUILayerEx* info = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, "info_manage")) {
            // The inner panels report to OnCommandInfo and not to OnCommand because "<btn>close"
            // is a command in both: here it folds the details, on the tab itself it closes the
            // whole popup.
            info->setCommandTarget(this, &cFamilyInfoManageTabUI::OnCommandInfo);
            // Pairs each input field with the method that receives its text. A field missing from
            // the layout is skipped, and another one is added by a new row.
            const struct {
                const char* name;
                void (cFamilyInfoManageTabUI::*report)(const std::string&);
            } fields[] = {{"<input>arlam", &cFamilyInfoManageTabUI::onCallbackNotice},
                          {"<input>introduce", &cFamilyInfoManageTabUI::onCallbackIntroduce}};
            for (const auto& f : fields)
                if (auto* input = dynamic_cast<CCZqTextFieldEx*>(info->getControl(f.name))) {
                    input->setSetStringCallback(this, f.report);
                    input->setInputLimit(kInputLimit);
                    input->setExtraEditUI(true);
                }
            // The option panel hangs inside the info panel, so getOptionUI has to go through
            // getInfoUI first. The tags given here are the ones the getters search for.
            if (engine::Node* holder = info->getControl("<layer>option_info"))
                if (CCZqUILayerEx* option = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, "option_info")) {
                    option->setCommandTarget(this, &cFamilyInfoManageTabUI::OnCommandInfo);
                    holder->addChild(option, 1, kTagOption);
                }
            left->addChild(info, 1, kTagInfo);
        }
        // The editor has two ways to report: the first callback takes a chosen emblem and may lead
        // to the question or payment, the second only updates the preview.
        cFamilyEmblemSetting* editor = cFamilyEmblemSetting::create(
            m_edit.EmblemInfo, cFamilyEmblemSetting::EmblemCallback(this, &cFamilyInfoManageTabUI::onCallbackSelectEmblem),
            cFamilyEmblemSetting::EmblemCallback(this, &cFamilyInfoManageTabUI::onCallbackChangeEmblem));
        if (editor) left->addChild(editor, 1, kTagEmblem);
    }
    show(this, "<scene>title_manage", true);
    show(this, "<scene>title_emblem", false);
    show(this, "<btn>back", false);
    UpdateFamilyUI();
    return true;
}

CCZqUILayerEx* cFamilyInfoManageTabUI::getInfoUI() const {
    engine::Node* left = getControl("<layer>left");
    return left ? dynamic_cast<CCZqUILayerEx*>(left->getChildByTag(kTagInfo)) : nullptr;
}

CCZqUILayerEx* cFamilyInfoManageTabUI::getOptionUI() const {
    CCZqUILayerEx* info = getInfoUI();
    engine::Node* holder = info ? info->getControl("<layer>option_info") : nullptr;
    return holder ? dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(kTagOption)) : nullptr;
}

cFamilyEmblemSetting* cFamilyInfoManageTabUI::getEmblemUI() const {
    engine::Node* left = getControl("<layer>left");
    return left ? dynamic_cast<cFamilyEmblemSetting*>(left->getChildByTag(kTagEmblem)) : nullptr;
}

// Both copies take the new record, so edits not yet sent are lost and the apply button goes back
// to disabled until something is changed again.
void cFamilyInfoManageTabUI::updateFamilyInfo(const stFAMILY_INFO& family) {
    m_edit = family;
    m_received = family;
    UpdateFamilyUI();
}

// ---- texts ----

std::string cFamilyInfoManageTabUI::filtered(const std::string& text) {
    char masked[181] = {};
    if (const cBadFilter* filter = cGlobal::sharedClass()->getBadFilter())
        filter->CheckBadChat(ZqString(text.c_str()), masked, sizeof masked, "*");
    // The mask stays empty when there is no filter or the filter writes nothing; the text is then
    // used as it came, so it is not lost.
    const std::string chosen = masked[0] ? std::string(masked) : text;
    // The cut length comes from utf8CutLength and not straight from kMaxText, so that a character
    // of several bytes is not split at the limit.
    return chosen.substr(0, engine::utf8CutLength(chosen.data(), chosen.size(), kMaxText));
}

void cFamilyInfoManageTabUI::store(char (&field)[181], const std::string& text) {
    // kMaxText must stay below 181: the copy then fits the field and at least one zero is left
    // behind the text to end it.
    const size_t n = std::min(text.size(), kMaxText);
    // Clearing the whole field first removes the tail of a longer earlier text; apply later copies
    // all 181 bytes into the request.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), n);
}

void cFamilyInfoManageTabUI::onCallbackNotice(const std::string& text) {
    // Compares the typed text with the stored, masked one. A text containing a masked word
    // therefore passes this test each time and is simply stored again with the same result.
    if (text == fieldText(m_edit.FamNotice)) return;
    store(m_edit.FamNotice, filtered(text));
    // Only the button is refreshed. A full UpdateFamilyUI would also write the masked text back
    // into the input field.
    enable(this, "<btn>family_make", m_state == STATE_INFO && checkEnableApplyBtn());
}

void cFamilyInfoManageTabUI::onCallbackIntroduce(const std::string& text) {
    if (text == fieldText(m_edit.Introduce)) return;
    store(m_edit.Introduce, filtered(text));
    enable(this, "<btn>family_make", m_state == STATE_INFO && checkEnableApplyBtn());
}

// Compares values and keeps no changed flag, so undoing an edit counts: join type 0 to 1 enables
// the button, back to 0 disables it again. The emblem is left out because it is sent by its own
// request.
bool cFamilyInfoManageTabUI::checkEnableApplyBtn() const {
    return m_edit.cPlayAreaCD != m_received.cPlayAreaCD || m_edit.cJoinType != m_received.cJoinType ||
           m_edit.PlayTime != m_received.PlayTime || fieldText(m_edit.FamNotice) != fieldText(m_received.FamNotice) ||
           fieldText(m_edit.Introduce) != fieldText(m_received.Introduce);
}

// ---- drawing ----

void cFamilyInfoManageTabUI::UpdateDetailedInfo() {
    CCZqUILayerEx* option = getOptionUI();
    // While the details are folded this returns before the apply button is touched; UpdateFamilyUI
    // sets that button itself after the call.
    if (!m_detailOpen) {
        if (option) option->setVisible(false);
        return;
    }
    enable(this, "<btn>family_make", m_state == STATE_INFO && checkEnableApplyBtn());
    if (CCZqUILayerEx* info = getInfoUI())
        setLabel(info, "<text>name", familyui::field(m_edit.FamName, sizeof m_edit.FamName));
    if (!option) return;
    option->setVisible(true);
    cDataFileManager* data = cDataFileManager::sharedClass();
    setLabel(option, "<text>time2", data->getFamilyPlayTimeText(m_edit.PlayTime));
    setLabel(option, "<text>area2", data->getFamilyPlayRegionText(m_edit.cPlayAreaCD));
    // The two join types work like radio buttons: the active one shows its mark and has its button
    // disabled. With type 1, check2 is marked and only check1 can be pressed. A value other than 0
    // or 1 marks neither and leaves both enabled.
    show(option, "<scene>check1", m_edit.cJoinType == 0);
    enable(option, "<btn>check1", m_edit.cJoinType != 0);
    show(option, "<scene>check2", m_edit.cJoinType == 1);
    enable(option, "<btn>check2", m_edit.cJoinType != 1);
}

// Redraws the whole tab from m_edit and m_state, so both must be set before the call. It can be
// repeated freely, as it creates nothing but a preview that is not there yet.
void cFamilyInfoManageTabUI::UpdateFamilyUI() {
    CCZqUILayerEx* info = getInfoUI();
    cFamilyEmblemSetting* editor = getEmblemUI();
    const bool infoState = m_state == STATE_INFO;
    if (info) info->setVisible(infoState);
    if (editor) editor->setVisible(!infoState);
    if (infoState) UpdateDetailedInfo();
    // The open and close buttons belong to the info panel; the tab itself is searched only when
    // that panel could not be built.
    CCZqUILayer* buttons = info ? static_cast<CCZqUILayer*>(info) : static_cast<CCZqUILayer*>(this);
    show(buttons, "<btn>open", !m_detailOpen);
    show(buttons, "<btn>close", m_detailOpen);
    show(this, "<btn>emblem_edit", infoState);
    show(this, "<btn>emblem_reset", !infoState);
    enable(this, "<btn>family_make", infoState && checkEnableApplyBtn());
    if (engine::Node* view = getControl("<layer>emblem_view")) {
        // An existing preview gets the new emblem; a second one is never stacked over it. It is
        // created on the first draw, in the size of its holder.
        if (auto* preview = dynamic_cast<cFamilyEmblem*>(view->getChildByTag(kTagPreview))) {
            preview->updateImage(m_edit.EmblemInfo);
        } else if (cFamilyEmblem* made = cFamilyEmblem::create(view->getContentSize(), m_edit.EmblemInfo)) {
            view->addChild(made, 1, kTagPreview);
        }
    }
    if (info) {
        // This replaces what was typed by the stored, masked text. If setting it reports back, the
        // callbacks find it equal to m_edit and stop there.
        if (auto* notice = dynamic_cast<CCZqTextFieldEx*>(info->getControl("<input>arlam")))
            notice->setString(fieldText(m_edit.FamNotice));
        if (auto* intro = dynamic_cast<CCZqTextFieldEx*>(info->getControl("<input>introduce")))
            intro->setString(fieldText(m_edit.Introduce));
    }
}

void cFamilyInfoManageTabUI::setTabButtonsVisible(bool visible) {
    if (cFamilyManageTabPopup* manage = managePopup()) manage->visibleTabBtn(FAMILY_MANAGE_TAB_INFO, visible);
}

void cFamilyInfoManageTabUI::changeUI(int state) {
    // Asking for the current state does nothing, so callers need not check first; unknown values
    // are dropped before they can reach m_state.
    if (state == m_state || (state != STATE_INFO && state != STATE_EMBLEM)) return;
    // Must be set before UpdateFamilyUI, which reads it to choose the visible panel and the emblem
    // buttons.
    m_state = state;
    show(this, "<scene>title_manage", false);
    show(this, "<scene>title_emblem", false);
    UpdateFamilyUI();
    if (state == STATE_EMBLEM) {
        // The manage popup's tab buttons are hidden while an emblem is edited, and the other
        // branch brings them back; every way back to the info panel therefore has to go through
        // changeUI.
        setTabButtonsVisible(false);
        show(this, "<btn>back", true);
        show(this, "<scene>title_emblem", true);
        if (cFamilyEmblemSetting* editor = getEmblemUI()) editor->updateEmblem(m_edit.EmblemInfo, true);
    } else {
        setTabButtonsVisible(true);
        show(this, "<btn>back", false);
        show(this, "<scene>title_manage", true);
    }
    // The panel shown next rides in, the other out; a running effect first hands its panels back,
    // so that they are found under their tags.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cFamilyUiChangeEffect);
    engine::Node* info = getInfoUI();
    engine::Node* editor = getEmblemUI();
    cFamilyUiChangeEffect* effect = nullptr;
    if (info && editor)
        effect = state == STATE_EMBLEM ? cFamilyUiChangeEffect::play(editor, info, this, &cFamilyInfoManageTabUI::effectEnded)
                                       : cFamilyUiChangeEffect::play(info, editor, this, &cFamilyInfoManageTabUI::effectEnded);
    // Without the effect the panels switch at once.
    if (!effect) callbackUpdateUI(nullptr);
}

void cFamilyInfoManageTabUI::callbackUpdateUI(engine::Node*) { UpdateFamilyUI(); }

void cFamilyInfoManageTabUI::effectEnded() { callbackUpdateUI(nullptr); }

void cFamilyInfoManageTabUI::onExit() {
    // A running effect holds a callback to this tab. Its target is cleared before the effect is
    // removed, so the removal cannot call effectEnded on a tab that is leaving.
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (auto* effect = dynamic_cast<cFamilyUiChangeEffect*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cFamilyUiChangeEffect))) {
        effect->setCallback(static_cast<cFamilyInfoManageTabUI*>(nullptr), &cFamilyInfoManageTabUI::effectEnded);
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cFamilyUiChangeEffect);
    }
    CCZqPopupEx::onExit();
}

void cFamilyInfoManageTabUI::onCallbackPlayTime(int choice) {
    // A choice of -1 changes nothing, and neither does picking the current value again.
    if (choice == -1 || choice == m_edit.PlayTime) return;
    m_edit.PlayTime = choice;
    UpdateDetailedInfo();
}

void cFamilyInfoManageTabUI::onCallbackPlayRegion(int choice) {
    if (choice == -1 || choice == m_edit.cPlayAreaCD) return;
    // The cast follows the record's own field type, so it stays right if that type changes; the
    // choice has to fit into it.
    m_edit.cPlayAreaCD = static_cast<decltype(m_edit.cPlayAreaCD)>(choice);
    UpdateDetailedInfo();
}

// ---- buttons ----

void cFamilyInfoManageTabUI::OnCommandInfo(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    // Everything chosen in this panel only changes m_edit or opens another popup; nothing is sent
    // before "<btn>family_make" runs apply.
    if (named(command, "<btn>open")) {
        m_detailOpen = true;
        UpdateFamilyUI();
    } else if (named(command, "<btn>close")) {
        m_detailOpen = false;
        UpdateFamilyUI();
    } else if (named(command, "<btn>change_name")) {
        cFamilyChangeNamePopup::show();
    } else if (named(command, "<btn>question_mark")) {
        cFamilyOptionInfoHelpPopup::show();
    } else if (named(command, "<btn>plus1")) {
        cFamilyPlayTimePopup::show(m_edit.PlayTime, this, &cFamilyInfoManageTabUI::onCallbackPlayTime);
    } else if (named(command, "<btn>plus2")) {
        cFamilyPlayRegionPopup::show(m_edit.cPlayAreaCD, this, &cFamilyInfoManageTabUI::onCallbackPlayRegion);
    } else if (named(command, "<btn>check1")) {
        m_edit.cJoinType = 0;
        UpdateDetailedInfo();
    } else if (named(command, "<btn>check2")) {
        m_edit.cJoinType = 1;
        UpdateDetailedInfo();
    }
}

void cFamilyInfoManageTabUI::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>closeBtn") || named(command, "<btn>close")) {
        cPopUpManager* popups = cPopUpManager::sharedClass();
        // The effect goes first because it may be holding this tab's panels, and removing it hands
        // them back before the popup around them closes.
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cFamilyUiChangeEffect);
        popups->instantPopupCloseByTag(tagPOPMGR_instant_cFamilyManageTabPopup, true);
    } else if (named(command, "<btn>back")) {
        // Going back selects the editor's previous emblem by the normal route: equal to
        // m_savedEmblem it just returns to the info panel, otherwise the question or pay popup
        // still comes up.
        if (cFamilyEmblemSetting* editor = getEmblemUI()) onCallbackSelectEmblem(editor->getPrevEmblem());
    } else if (named(command, "<btn>emblem_edit")) {
        changeUI(STATE_EMBLEM);
    } else if (named(command, "<btn>emblem_reset")) {
        // Restores the saved emblem in the copy, the editor and the preview, but stays in the
        // emblem state.
        m_edit.EmblemInfo = m_savedEmblem;
        if (cFamilyEmblemSetting* editor = getEmblemUI()) editor->updateEmblem(m_savedEmblem, false);
        UpdateFamilyUI();
    } else if (named(command, "<btn>close_family")) {
        dissolve();
    } else if (named(command, "<btn>family_make")) {
        apply();
    }
}

void cFamilyInfoManageTabUI::dissolve() {
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const int64_t master = m_received.FamMasterUID;
    // Only a master who is the sole member left gets past this point. Member count and master come
    // from the received record, not from the edit, and a missing player record counts as a
    // refusal.
    if (m_received.MemberCount != 1 || !me || static_cast<int64_t>(me->GetUserInfo()->userUID) != master) {
        cFamilyMessageBox::showOk("v64_1101", "v64_1102", kTagDestroyCheck);
        return;
    }
    // The penalty is in minutes. From 1440 up it is told in whole days, rounded down: 4320 gives 3
    // and 2000 gives 1. Below that it is told in hours, at least 1: 300 gives 5 and 30 gives 1.
    const long long penalty = option(OPT_FAMILY_LeavePenaltyTime);
    std::string text;
    if (penalty / 1440 >= 1) {
        text = uitext::text("v62_1319");
        STRINGUTIL::replace(text, "##LeaveDayCount##", penalty / 1440);
    } else {
        text = uitext::text("v65_1002");
        STRINGUTIL::replace(text, "##LeaveUnderDay##", std::max(1LL, penalty / 60));
    }
    cFamilyMessageBox::showYesNo(text.c_str(), "v62_1318", kTagDestroyCheck, this, &cFamilyInfoManageTabUI::OnCommandDestoryCheck);
}

// First of two questions. Its box closes on any answer, and ok only opens the second one; the
// request leaves from OnCommandDestoryFamily after another ok.
void cFamilyInfoManageTabUI::OnCommandDestoryCheck(engine::Node*, void* command) {
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kTagDestroyCheck, true);
    if (named(command, "<btn>ok"))
        cFamilyMessageBox::showYesNo("v62_1344", "v62_1318", kTagDestroyFamily, this, &cFamilyInfoManageTabUI::OnCommandDestoryFamily);
}

void cFamilyInfoManageTabUI::OnCommandDestoryFamily(engine::Node*, void* command) {
    if (named(command, "<btn>ok")) cNet::sharedClass()->SendCS_FAM_DESTROY();
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kTagDestroyFamily, true);
}

// Only the five editable fields leave the edit: every other field of the request is the
// record as last received, so this screen never asks the server to change the emblem,
// permissions, master, counts or points.
void cFamilyInfoManageTabUI::apply() {
    if (CCZqUILayerEx* info = getInfoUI()) {
        // The fields still show what was typed: the words are masked again on the way out.
        if (auto* notice = dynamic_cast<CCZqTextFieldEx*>(info->getControl("<input>arlam")))
            store(m_edit.FamNotice, filtered(notice->getString()));
        if (auto* intro = dynamic_cast<CCZqTextFieldEx*>(info->getControl("<input>introduce")))
            store(m_edit.Introduce, filtered(intro->getString()));
    }
    m_savedEmblem = m_edit.EmblemInfo;
    stFAMILY_INFO request = m_received;
    std::memcpy(request.FamNotice, m_edit.FamNotice, sizeof request.FamNotice);
    std::memcpy(request.Introduce, m_edit.Introduce, sizeof request.Introduce);
    request.PlayTime = m_edit.PlayTime;
    request.cPlayAreaCD = m_edit.cPlayAreaCD;
    request.cJoinType = m_edit.cJoinType;
    // m_received is not changed by sending, so the apply button keeps comparing with the old
    // record until updateFamilyInfo brings a new one.
    cNet::sharedClass()->SendCS_FAM_INFO_CHANGE(&request);
    cFamilyMessageBox::showNotice("v62_1418");
}

// ---- emblem ----

void cFamilyInfoManageTabUI::onCallbackChangeEmblem(stEMBLEM_INFO emblem) {
    // An emblem equal to the current one causes no redraw. Otherwise only the working copy and the
    // preview change; nothing is asked or sent here.
    if (sameEmblem(emblem, m_edit.EmblemInfo)) return;
    m_edit.EmblemInfo = emblem;
    UpdateFamilyUI();
}

void cFamilyInfoManageTabUI::onCallbackSelectEmblem(stEMBLEM_INFO emblem) {
    m_edit.EmblemInfo = emblem;
    // Choosing the emblem already saved costs nothing and asks nothing; the tab just returns to
    // the info panel.
    if (sameEmblem(emblem, m_savedEmblem)) {
        changeUI(STATE_INFO);
        return;
    }
    const auto type = static_cast<CURRENCY_TYPE>(option(OPT_FAMILY_ReEmblemCurrencyType));
    const long long amount = option(OPT_FAMILY_ReEmblemCurrencyValue);
    // An update time of 0 makes the change free. With a fee of 500, a time of 0 leads to the plain
    // yes/no question and any other time to the pay popup; an amount of 0 or less also leads to
    // the plain question.
    const int64_t updated = cFamilyManager::sharedClass()->getFamilyInfo().EmblemUpdateTime;
    if (updated != 0 && amount > 0)
        cFamilyUseCurrencyPopup::show("v64_1205", "v62_1259", type, amount, this, &cFamilyInfoManageTabUI::onCommandChangeEmblemPay);
    else
        cFamilyMessageBox::showYesNo("v62_1260", "v62_1259", kTagEmblemConfirm, this, &cFamilyInfoManageTabUI::onCommandChangeEmblemConfirm);
}

void cFamilyInfoManageTabUI::onCommandChangeEmblemConfirm(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    confirmEmblemChange(named(command, "<btn>ok"));
}

// The pay popup answers with whether the player holds the fee; ok and the check run again here.
void cFamilyInfoManageTabUI::onCommandChangeEmblemPay(bool) { confirmEmblemChange(true); }

void cFamilyInfoManageTabUI::confirmEmblemChange(bool pressedOk) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (!pressedOk) {
        // Both tags are closed because this method serves the pay popup and the plain question
        // alike. The tab stays in the emblem state with the chosen emblem still in m_edit.
        popups->instantPopupCloseByTag(cFamilyUseCurrencyPopup::kTag, true);
        popups->instantPopupCloseByTag(kTagEmblemConfirm, true);
        return;
    }
    const auto type = static_cast<CURRENCY_TYPE>(option(OPT_FAMILY_ReEmblemCurrencyType));
    // The fee is worked out again from the manager's record and the options, not carried over from
    // the popup; a free change is checked against 0.
    const bool feeDue = cFamilyManager::sharedClass()->getFamilyInfo().EmblemUpdateTime != 0;
    const long long fee = feeDue ? option(OPT_FAMILY_ReEmblemCurrencyValue) : 0;
    if (cPlayer::checkMyCurrency(type, fee)) {
        // The family home announces the new emblem when its answer arrives.
        if (cSceneManager::sharedClass()->GetSceneBase(SCENE_FAMILY_HOME))
            cFamilyManager::sharedClass()->setEmblemChangeNotice(true);
        // Saved when the request is sent, not when it is answered, so from here on a reset returns
        // to the new emblem.
        m_savedEmblem = m_edit.EmblemInfo;
        cNet::sharedClass()->SendCS_FAM_EMBLEM(m_edit.EmblemInfo);
        popups->removeInstantPopupByTag(cFamilyUseCurrencyPopup::kTag);
        popups->removeInstantPopupByTag(kTagEmblemConfirm);
        changeUI(STATE_INFO);
        return;
    }
    // The player cannot pay: nothing is sent, and the open box is closed before the popup naming
    // the missing currency appears. The tab stays in the editor.
    std::string text = uitext::text("v62_1263");
    STRINGUTIL::replace(text, "##MoneyType##", cUtil::SetIconType(nullptr, 0, 0, type, 0).c_str());
    popups->instantPopupCloseByTag(cFamilyUseCurrencyPopup::kTag, true);
    popups->instantPopupCloseByTag(kTagEmblemConfirm, true);
    cFamilyNeedCurrencyPopup::show(text.c_str(), "v62_1262", type);
}

void cFamilyInfoManageTabUI::onBackKey() {
    // In the emblem state the key only leaves the editor. Unlike "<btn>back" it does not pass
    // through onCallbackSelectEmblem, so no question can come up. In the info state it removes the
    // whole manage popup.
    if (m_state == STATE_EMBLEM) {
        if (cFamilyEmblemSetting* editor = getEmblemUI()) editor->setUIPrevEmblem();
        changeUI(STATE_INFO);
        return;
    }
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cFamilyManageTabPopup);
}
