/*
 * Runs the family creation panel: it collects name, introduction, options and emblem in members,
 * draws its sub-panels from them, and sends them to the server once name and payment are settled.
 * createUi() hangs the sub-panels under fixed tags, the getters find them there, and the update
 * methods redraw them from the members. Buttons of the panel and its sub-panels arrive in
 * onCommand(), while text fields, pickers and the emblem editor report through callbacks that
 * store a value and then redraw what shows it. Creation may take two rounds, since an unchecked
 * name goes to the server first.
 */
#include "ui/Text/UiText.h"
#include "cFamilyCreateLayer.h"

#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqTextFieldEx.h"
#include "FamilyEnterUi.h"
#include "FamilyUi.h"
#include "cFamilyCurrencyPopups.h"
#include "cFamilyEmblem.h"
#include "cFamilyEmblemSetting.h"
#include "cFamilyInfoPopup.h"
#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "cFamilyPickerPopups.h"
#include "cFamilyUiChangeEffect.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cGlobal.h"
#include "model/Data/cDataFileManager.h"
#include "model/Data/OptionGroupCodes.h"
#include "ui/Text/StringUtil.h"
#include "model/cBadFilter.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
using familyui::named;
using familyui::setLabel;
using uitext::text;
using familyenter::kClick;
// Equal to 60 * 3 + 1: room for kIntroduceChars characters of three bytes each and the terminator.
// Raising the character limit calls for a larger buffer here too.
constexpr int kIntroduceBytes = 181;  // the introduction field with its NUL

long long option(int code) { return cGlobal::sharedClass()->GetOptionGroupValue(1, code); }
}  // namespace

cFamilyCreateLayer::cFamilyCreateLayer() {
    cDataFileManager* data = cDataFileManager::sharedClass();
    m_playTime = data->getFamilyAllPlayTime();
    m_joinType = static_cast<int>(option(OPT_FAMILY_CreateJoinType));
    // If no emblem can be drawn, m_emblem keeps its zeroed value. The copy below remembers the
    // draw, so that a reset returns to this same emblem instead of drawing another.
    if (const stEMBLEM_INFO* drawn = data->getFamilyEmblemRandomInfo()) m_emblem = *drawn;
    m_defaultEmblem = m_emblem;
}

cFamilyCreateLayer* cFamilyCreateLayer::node() {
    cFamilyCreateLayer* made = familyui::finish(new cFamilyCreateLayer());
    return made && made->initCreateLayer() ? made : nullptr;
}

bool cFamilyCreateLayer::initCreateLayer() {
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "main_make")) {
        engine::logError("family create: no scene main_make in %s", cFamilyMessageBox::kFile);
        return false;
    }
    setCommandTarget(this, &cFamilyCreateLayer::onCommand);
    // The order matters: updateUi() finds the sub-panels by the tags under which createUi() adds
    // them.
    createUi();
    updateUi();
    return true;
}

// Builds as much as the scene file offers. A missing holder or sub-panel is skipped, its getter
// then returns null, and the update methods leave that part out. Each sub-panel gets this layer as
// command target, because its buttons would not otherwise be tied to onCommand() here.
void cFamilyCreateLayer::createUi() {
    if (engine::Node* left = getControl("<layer>left")) {
        if (CCZqUILayerEx* form = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, "make_family")) {
            form->setCommandTarget(this, &cFamilyCreateLayer::onCommand);
            if (CCZqTextFieldEx* name = form->getControlAsCCZqTextFieldEx("<input>name")) {
                name->setInputLimit(kNameChars);
                name->setSetStringCallback(this, &cFamilyCreateLayer::onCallbackName);
            }
            if (CCZqTextFieldEx* intro = form->getControlAsCCZqTextFieldEx("<input>introduce")) {
                intro->setInputLimit(kIntroduceChars);
                intro->setSetStringCallback(this, &cFamilyCreateLayer::onCallbackIntroduce);
            }
            if (engine::Node* holder = form->getControl("<layer>option_info"))
                if (CCZqUILayerEx* option = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, "option_info")) {
                    option->setCommandTarget(this, &cFamilyCreateLayer::onCommand);
                    holder->addChild(option, 1, kTagOption);
                }
            left->addChild(form, 1, kTagFamily);
        }
        // The editor gets two callbacks with different effects: a selection ends editing and
        // returns to the form, while a change only refreshes the preview.
        cFamilyEmblemSetting* editor = cFamilyEmblemSetting::create(
            m_emblem, cFamilyEmblemSetting::EmblemCallback(this, &cFamilyCreateLayer::onCallbackSelectEmblem),
            cFamilyEmblemSetting::EmblemCallback(this, &cFamilyCreateLayer::onCallbackChangeEmblem));
        if (editor) left->addChild(editor, 1, kTagEmblem);
    }
    if (engine::Node* right = getControl("<layer>right"))
        if (CCZqUILayerEx* confirm = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, "make_confirm")) {
            confirm->setCommandTarget(this, &cFamilyCreateLayer::onCommand);
            right->addChild(confirm, 1, kTagConfirm);
        }
}

// Looked up by tag on each call instead of being kept as a pointer, so a panel that is not under
// its holder at the moment gives null, and callers must test for it.
CCZqUILayerEx* cFamilyCreateLayer::getFamilyUi() const {
    engine::Node* left = getControl("<layer>left");
    return left ? dynamic_cast<CCZqUILayerEx*>(left->getChildByTag(kTagFamily)) : nullptr;
}
// The option panel sits inside the form, so without the form there is no option panel either.
CCZqUILayerEx* cFamilyCreateLayer::getOptionUi() const {
    CCZqUILayerEx* form = getFamilyUi();
    engine::Node* holder = form ? form->getControl("<layer>option_info") : nullptr;
    return holder ? dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(kTagOption)) : nullptr;
}
cFamilyEmblemSetting* cFamilyCreateLayer::getEmblemUi() const {
    engine::Node* left = getControl("<layer>left");
    return left ? dynamic_cast<cFamilyEmblemSetting*>(left->getChildByTag(kTagEmblem)) : nullptr;
}
CCZqUILayerEx* cFamilyCreateLayer::getConfirmUi() const {
    engine::Node* right = getControl("<layer>right");
    return right ? dynamic_cast<CCZqUILayerEx*>(right->getChildByTag(kTagConfirm)) : nullptr;
}

// Searches the form, not this layer, because the text fields belong to the make_family scene.
CCZqTextFieldEx* cFamilyCreateLayer::input(const char* name) const {
    CCZqUILayerEx* form = getFamilyUi();
    return form ? form->getControlAsCCZqTextFieldEx(name) : nullptr;
}

// ---- drawing ----

void cFamilyCreateLayer::updateUi() {
    updateTilteUi();
    updateFamilyUi();
    updateOptionUi();
    updateConfirmUi();
    updateEmblemUi();
}

void cFamilyCreateLayer::updateTilteUi() {
    familyui::show(this, "<scene>title_family", m_eUiMode == MODE_FAMILY);
    familyui::show(this, "<scene>title_emblem", m_eUiMode == MODE_EMBLEM);
}

// In emblem mode the form is just hidden and its contents are left alone; they are brought up to
// date by the next call in family mode.
void cFamilyCreateLayer::updateFamilyUi() {
    CCZqUILayerEx* form = getFamilyUi();
    if (!form) return;
    form->setVisible(m_eUiMode == MODE_FAMILY);
    if (m_eUiMode != MODE_FAMILY) return;
    // The field is written only when it differs from the member, so a redraw does not overwrite
    // equal text while the player is typing.
    if (CCZqTextFieldEx* name = input("<input>name"))
        if (name->getString() != m_strFamilyName) name->setString(m_strFamilyName);
    if (CCZqTextFieldEx* intro = input("<input>introduce"))
        if (intro->getString() != m_strIntroduce) intro->setString(m_strIntroduce);
    familyui::show(form, "<btn>open", !m_bOptionOpen);
    familyui::show(form, "<btn>close", m_bOptionOpen);
}

void cFamilyCreateLayer::updateOptionUi() {
    CCZqUILayerEx* option = getOptionUi();
    if (!option) return;
    option->setVisible(m_bOptionOpen);
    if (!m_bOptionOpen) return;
    cDataFileManager* data = cDataFileManager::sharedClass();
    setLabel(option, "<text>time2", data->getFamilyPlayTimeText(m_playTime));
    setLabel(option, "<text>area2", data->getFamilyPlayRegionText(m_playRegion));
    // The two checks act as a radio pair: the chosen one shows its mark and its button is
    // disabled. Join type 0 marks check1 and leaves only check2 pressable; 1 does the reverse.
    familyui::show(option, "<scene>check1", m_joinType == 0);
    familyui::enable(option, "<btn>check1", m_joinType != 0);
    familyui::show(option, "<scene>check2", m_joinType == 1);
    familyui::enable(option, "<btn>check2", m_joinType != 1);
}

void cFamilyCreateLayer::updateConfirmUi() {
    CCZqUILayerEx* confirm = getConfirmUi();
    if (!confirm) return;
    if (engine::Node* view = confirm->getControl("<layer>emblem_view")) {
        // The preview is made on the first call that finds none under its tag; later calls only
        // give it the new emblem, so previews do not pile up.
        if (auto* preview = dynamic_cast<cFamilyEmblem*>(view->getChildByTag(kTagPreview)))
            preview->updateImage(m_emblem);
        else if (cFamilyEmblem* made = cFamilyEmblem::create(view->getContentSize(), m_emblem))
            view->addChild(made, 1, kTagPreview);
    }
    familyui::show(confirm, "<btn>emblem_make", m_eUiMode == MODE_FAMILY);
    familyui::show(confirm, "<btn>emblem_reset", m_eUiMode == MODE_EMBLEM);
    // The create button depends on the mode alone, not on a checked name, because
    // checkMakeFamily() starts the name check itself when it is still due.
    familyui::enable(confirm, "<btn>family_make", m_eUiMode == MODE_FAMILY);
}

void cFamilyCreateLayer::updateEmblemUi() {
    if (cFamilyEmblemSetting* editor = getEmblemUi()) editor->setVisible(m_eUiMode == MODE_EMBLEM);
}

// ---- state ----

void cFamilyCreateLayer::detachWithIME() {
    for (const char* name : {"<input>name", "<input>introduce"})
        familyenter::closeKeyboard(input(name));
}

// Sets the mode directly, without updateUiMode(), so no effect plays and the panels are not
// switched here; updateUi() brings them in line. The members are cleared before the inputs, so an
// input that reports its new empty text matches the member and its callback returns at once.
void cFamilyCreateLayer::clearData() {
    m_eUiMode = MODE_FAMILY;
    m_strFamilyName.clear();
    m_bUniqueName = false;
    m_strIntroduce.clear();
    m_bOptionOpen = false;
    m_playTime = cDataFileManager::sharedClass()->getFamilyAllPlayTime();
    m_playRegion = 0;
    m_joinType = static_cast<int>(option(OPT_FAMILY_CreateJoinType));
    m_emblem = m_defaultEmblem;
    m_bCreatePending = false;
    // The inputs too: a field shown again reports its text, which must not bring an old one back.
    for (const char* name : {"<input>name", "<input>introduce"})
        if (CCZqTextFieldEx* field = input(name)) field->setString(std::string());
}

// onCallbackName() passes false when the typed name changes. Once true is stored, the next press
// on create skips the name check and goes on to the price.
void cFamilyCreateLayer::updateUniqueName(bool unique) {
    if (unique == m_bUniqueName) return;
    m_bUniqueName = unique;
    updateConfirmUi();
}

// The titles and the confirmation panel follow the new mode at once, while the form and the editor
// change places through the effect and settle in onCallbackUiChagne(). A call with the current
// mode does nothing, so the effect is not restarted.
void cFamilyCreateLayer::updateUiMode(int mode) {
    if (mode == m_eUiMode) return;
    m_eUiMode = mode;
    updateTilteUi();
    updateConfirmUi();
    // A running effect first hands its panels back, so that they are found under their tags.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyUiChangeEffect::kTag);
    CCZqUILayerEx* form = getFamilyUi();
    cFamilyEmblemSetting* editor = getEmblemUi();
    if (!form || !editor) return;
    cFamilyUiChangeEffect* effect = nullptr;
    if (mode == MODE_EMBLEM) {
        // The editor gets the current emblem before it comes into view, as m_emblem may have
        // changed since it was last shown.
        editor->updateEmblem(m_emblem, true);
        // The first panel passed is the one of the new mode, the second the one being left; the
        // other branch swaps them.
        effect = cFamilyUiChangeEffect::play(editor, form, this, &cFamilyCreateLayer::onCallbackUiChagne);
    } else {
        effect = cFamilyUiChangeEffect::play(form, editor, this, &cFamilyCreateLayer::onCallbackUiChagne);
    }
    // Without the effect the panels switch at once.
    if (!effect) onCallbackUiChagne();
}

// Reads m_eUiMode instead of taking the mode as an argument, so the panels end up matching the
// current mode whether the effect or updateUiMode() makes the call.
void cFamilyCreateLayer::onCallbackUiChagne() {
    updateFamilyUi();
    updateEmblemUi();
}

bool cFamilyCreateLayer::BackKeyProcess() {
    if (m_eUiMode != MODE_EMBLEM) return false;
    // The editor is handled before the mode changes, so an emblem it reports on the way is already
    // in m_emblem when the confirmation panel is redrawn.
    if (cFamilyEmblemSetting* editor = getEmblemUi()) editor->setUIPrevEmblem();
    updateUiMode(MODE_FAMILY);
    return true;
}

// ---- typed values and pickers ----

void cFamilyCreateLayer::onCallbackName(const std::string& name) {
    // The same text coming back, for instance after updateFamilyUi() has written the field, must
    // not cancel a successful name check.
    if (name == m_strFamilyName) return;
    m_strFamilyName = name;
    updateUniqueName(false);
}

void cFamilyCreateLayer::onCallbackIntroduce(const std::string& text) {
    if (text == m_strIntroduce) return;
    // The buffer starts zeroed, so without a filter it stays empty. An empty buffer is taken to
    // mean that nothing was masked, and the text is kept as typed.
    char masked[kIntroduceBytes] = {};
    if (cBadFilter* filter = cGlobal::sharedClass()->getBadFilter())
        filter->CheckBadChat(ZqString(text.c_str()), masked, kIntroduceBytes, "*");
    if (masked[0] != '\0') {
        // The member is set before the redraw: updateFamilyUi() then writes the masked text into
        // the field, and if the field reports it back, the comparison at the top ends the
        // exchange.
        m_strIntroduce = masked;
        updateFamilyUi();
        return;
    }
    m_strIntroduce = text;
}

void cFamilyCreateLayer::onCallbackPlayTime(int choice) {
    // -1 is a picker closed without a choice. Region 0, by contrast, is an ordinary value and the
    // one the form starts with.
    if (choice == -1 || choice == m_playTime) return;
    m_playTime = choice;
    updateOptionUi();
}

void cFamilyCreateLayer::onCallbackPlayRegion(int choice) {
    if (choice == -1 || choice == m_playRegion) return;
    m_playRegion = choice;
    updateOptionUi();
}

void cFamilyCreateLayer::onCallbackSelectEmblem(stEMBLEM_INFO emblem) {
    // Stored before the mode switch, because updateUiMode() redraws the preview from m_emblem.
    m_emblem = emblem;
    updateUiMode(MODE_FAMILY);
}

// The editor stays open; only the preview beside it follows the change.
void cFamilyCreateLayer::onCallbackChangeEmblem(stEMBLEM_INFO emblem) {
    m_emblem = emblem;
    updateConfirmUi();
}

// ---- creation ----

void cFamilyCreateLayer::sendCreate() {
    cNet::sharedClass()->SendCS_FAM_CREATE(m_strFamilyName, m_strIntroduce, m_emblem, m_playTime, m_playRegion, m_joinType);
}

// Either asks the server about the name or, once the name is known to be free, opens the
// confirmation. A single press never does both.
void cFamilyCreateLayer::checkMakeFamily() {
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (!m_bUniqueName) {
        std::string name = m_strFamilyName;
        if (!family->MakeValidFamilyName(name)) return;
        // Marks that this check came from the create button. The overlap_check button sends the
        // same request without setting the flag, and getFamilyCreateBtn() lets other code tell the
        // two apart.
        m_bCreatePending = true;
        cNet::sharedClass()->SendCS_FAM_CHECK_NAME(name);
        return;
    }
    std::string text = uitext::text("v62_1254");
    STRINGUTIL::replace(text, "##FamaliyName##", m_strFamilyName.c_str());
    const long long price = option(OPT_FAMILY_CreateCurrencyValue);
    // A price of 0 or less needs only a yes/no answer through onCommandCreate(); a price of 500
    // goes through the pay popup, which reports to onCallbackCreate() whether the player can pay.
    if (price <= 0) {
        cFamilyMessageBox::showYesNo(text.c_str(), "v62_1255", kTagCreateConfirm, this, &cFamilyCreateLayer::onCommandCreate);
        return;
    }
    const auto currency = static_cast<CURRENCY_TYPE>(option(OPT_FAMILY_CreateCurrencyType));
    cFamilyUseCurrencyPopup::show(text.c_str(), "v62_1255", currency, price, this, &cFamilyCreateLayer::onCallbackCreate);
}

void cFamilyCreateLayer::onCallbackCreate(bool canPay) {
    if (canPay) {
        // A player with a join request still open is asked once more before the family is created.
        // That box uses onCommandCreate() as well, so its ok button sends the request.
        if (cFamilyManager::sharedClass()->getUserInfo().FamStatus == FM_STATUS_JOIN_REQUEST) {
            cFamilyMessageBox::showYesNo("v62_1175", "v62_1174", kTagCreateConfirm, this, &cFamilyCreateLayer::onCommandCreate);
            return;
        }
        sendCreate();
        return;
    }
    const auto currency = static_cast<CURRENCY_TYPE>(option(OPT_FAMILY_CreateCurrencyType));
    std::string text = uitext::text("v62_1256");
    STRINGUTIL::replace(text, "##MoneyType##", cUtil::SetIconType(nullptr, 0, 0, currency, 0).c_str());
    cFamilyNeedCurrencyPopup::show(text.c_str(), "v62_1258", currency);
}

void cFamilyCreateLayer::onCommandCreate(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kClick, false);
    if (named(command, "<btn>ok")) sendCreate();
    // The two yes/no boxes share this tag, so one close serves both, whichever button was pressed.
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kTagCreateConfirm, true);
}

void cFamilyCreateLayer::onCommand(engine::Node*, void* command) {
    // The null test guards the name comparisons below. Presses are also dropped without a sound
    // while an out-game script runs or this layer is hidden.
    if (!command || CScriptMgr::sharedClass()->GetUseOutGameScript() || !isVisible()) return;
    cSoundManager::sharedClass()->PlaySE(kClick, false);
    if (named(command, "<btn>overlap_check")) {
        std::string name = m_strFamilyName;
        if (cFamilyManager::sharedClass()->MakeValidFamilyName(name)) cNet::sharedClass()->SendCS_FAM_CHECK_NAME(name);
    } else if (named(command, "<btn>open") || named(command, "<btn>close")) {
        // Here close folds the option panel and does not leave the creation screen. The form is
        // redrawn to swap the open and close buttons, the option panel to show or hide itself.
        m_bOptionOpen = named(command, "<btn>open");
        updateFamilyUi();
        updateOptionUi();
    } else if (named(command, "<btn>question_mark")) {
        cFamilyOptionInfoHelpPopup::show();
    } else if (named(command, "<btn>plus1")) {
        cFamilyPlayTimePopup::show(m_playTime, this, &cFamilyCreateLayer::onCallbackPlayTime);
    } else if (named(command, "<btn>plus2")) {
        cFamilyPlayRegionPopup::show(m_playRegion, this, &cFamilyCreateLayer::onCallbackPlayRegion);
    } else if (named(command, "<btn>check1") || named(command, "<btn>check2")) {
        m_joinType = named(command, "<btn>check1") ? 0 : 1;
        updateOptionUi();
    } else if (named(command, "<btn>family_make")) {
        checkMakeFamily();
    } else if (named(command, "<btn>emblem_make")) {
        updateUiMode(MODE_EMBLEM);
    } else if (named(command, "<btn>emblem_reset")) {
        m_emblem = m_defaultEmblem;
        // In emblem mode the editor holds its own view of the emblem, so it has to be told of the
        // reset besides the preview. The typed name and the options are not touched.
        if (cFamilyEmblemSetting* editor = getEmblemUi()) editor->updateEmblem(m_emblem, false);
        updateConfirmUi();
    }
}
