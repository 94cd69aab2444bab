/*
 * Builds the family card, the paged guide and the settings help, and supplies two comparison
 * functions for sorting members. The show() functions create a popup, initialise it and pass it to
 * familyenter::addInstant under its tag; only the card, during a match, is attached straight to
 * the running scene instead. The card works from its own copy of the family record, so its labels
 * and its buttons use the same data. The guide keeps a name and a page number and joins them into
 * a scene name whenever it draws a page. The button handlers play the click sound first and then
 * compare the command with control names.
 */
#include "ui/Text/UiText.h"
#include "cFamilyInfoPopup.h"

#include "model/Family/cFamilyMemberInfo.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "FamilyEnterUi.h"
#include "FamilyUi.h"
#include "cFamilyEmblem.h"
#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {
using familyui::field;
using familyui::named;
using familyui::setLabel;
using familyenter::filled;
using familyenter::kClick;
using uitext::text;

// A join type other than 0 or 1 gives an empty string, so the card shows a blank there instead of
// a wrong label.
std::string joinText(int joinType) {
    if (joinType == 0) return text("v62_1316");
    if (joinType == 1) return text("v62_1317");
    return std::string();
}
}  // namespace

// ---- family card ----

cFamilyInfoPopup* cFamilyInfoPopup::node() { return familyui::finish(new cFamilyInfoPopup()); }

// The record is copied before anything is built, so the caller's pointer has to live only for this
// call. The labels are filled after buildPopup because UpdateFamilyInfo looks up controls that
// exist only once the layout is loaded.
bool cFamilyInfoPopup::initFamilyInfoPopup(const stFAMILY_INFO* info) {
    if (!info) return false;
    m_info = *info;
    if (!familyenter::buildPopup(this, "pop_family_info", false, kPopupOpenActionType_Default)) return false;
    UpdateFamilyInfo();
    setCommandTarget(this, &cFamilyInfoPopup::OnCommand);
    adjustUINodeToPivot(true);
    return true;
}

cFamilyInfoPopup* cFamilyInfoPopup::show(const stFAMILY_INFO* info) {
    cFamilyInfoPopup* popup = node();
    if (!popup || !popup->initFamilyInfoPopup(info)) return nullptr;
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() == SCENE_INGAME) {
        cSceneBase* game = scenes->getCurScene();
        if (!game) return nullptr;
        // The card already shown is removed first, so a second call during a match replaces it
        // instead of stacking another one under the same tag.
        game->removeChildByTag(kMatchTag);
        game->addChild(popup, kMatchZ, kMatchTag);
        return popup;
    }
    return familyenter::addInstant(popup, kTag);
}

// Buttons are only hidden here, never shown again. In a match all three go; a player who has a
// family keeps "<btn>visit_center"; a player without one keeps "<btn>join" and "<btn>visit". The
// labels are written on each call, so it can run again on the same popup.
void cFamilyInfoPopup::UpdateFamilyInfo() {
    const bool inMatch = cSceneManager::sharedClass()->getCurSceneID() == SCENE_INGAME;
    if (inMatch) {
        for (const char* b : {"<btn>join", "<btn>visit", "<btn>visit_center"}) familyui::show(this, b, false);
    } else if (cFamilyManager::sharedClass()->isFamilyMember()) {
        familyui::show(this, "<btn>join", false);
        familyui::show(this, "<btn>visit", false);
    } else {
        familyui::show(this, "<btn>visit_center", false);
    }
    if (engine::Node* holder = getControl("<layer>emblem")) {
        // Without this a repeated update would lay a new emblem over the old one.
        holder->removeAllChildren();
        const stEMBLEM_INFO emblem = m_info.EmblemInfo;
        if (cFamilyEmblem* drawn = cFamilyEmblem::create(holder->getContentSize(), emblem)) holder->addChild(drawn);
    }
    cDataFileManager* data = cDataFileManager::sharedClass();
    // The text carries two placeholders and is filled in two steps: for 12 members of at most 30,
    // filled() puts 12 in place of ##NowMember## and the replace below puts 30 in place of
    // ##MaxMember##.
    std::string members = filled("v62_1298", "##NowMember##", m_info.MemberCount);
    STRINGUTIL::replace(members, "##MaxMember##", static_cast<long long>(m_info.MaxMemberCount));
    setLabel(this, "<text>family_name", field(m_info.FamName, sizeof m_info.FamName));
    setLabel(this, "<text>master_name2", field(m_info.szMasterNickName, sizeof m_info.szMasterNickName));
    setLabel(this, "<text>family_num2", members);
    setLabel(this, "<text>area_info2", data->getFamilyPlayRegionText(m_info.cPlayAreaCD));
    setLabel(this, "<text>life_pattern2", data->getFamilyPlayTimeText(m_info.PlayTime));
    setLabel(this, "<text>join_info2", joinText(m_info.cJoinType));
    setLabel(this, "<text>furniture_num2", filled("v66_1106", "##AmountFurniture##", m_info.FunitureCount));
    setLabel(this, "<text>introduce2", field(m_info.Introduce, sizeof m_info.Introduce));
}

void cFamilyInfoPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kClick, false);
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (named(command, "<btn>visit") || named(command, "<btn>visit_center")) {
        family->setVisitFromFamilyInfo(true);
        // The manager gets a pointer to this local copy, not to m_info, so the record stays valid
        // through the call even if the scene change destroys the popup. It ends with this block.
        const stFAMILY_INFO info = m_info;
        family->changeFamilyHomeScene(&info, FAMILY_HOME_ENTER_VISIT, false, 0);
    } else if (named(command, "<btn>join")) {
        const stFAMILY_INFO info = m_info;
        family->sendFamilyJoin(FM_JOIN_REQUEST_TYPE_NORMAL, &info);
    } else if (named(command, "<btn>close")) {
        closePopup(nullptr);
    }
}

// ---- guide ----

cFamilyGuidePopup* cFamilyGuidePopup::node(const std::string& name) {
    // Until autorelease() the popup belongs to this function alone, which is why a failed init
    // deletes it directly. After autorelease() a delete would free it twice.
    auto* popup = new cFamilyGuidePopup();
    if (!popup->init(name)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cFamilyGuidePopup* cFamilyGuidePopup::show() {
    const SCENE scene = cSceneManager::sharedClass()->getCurSceneID();
    // The name is a prefix, not a full scene name: page 1 of the home guide is the scene
    // "guide_family_home1".
    const char* name = scene == SCENE_FAMILY_ENTER ? "guide_family_enter" : scene == SCENE_FAMILY_HOME ? "guide_family_home" : nullptr;
    if (!name) return nullptr;
    cFamilyGuidePopup* popup = node(name);
    if (!popup) return nullptr;
    return familyenter::addInstant(popup, kTag);
}

// The name and page must be set before updateInfo(), which builds the scene name from them.
bool cFamilyGuidePopup::init(const std::string& name) {
    if (!CCZqPopupEx::init()) return false;
    if (!familyenter::buildPopup(this, "guide_bg", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cFamilyGuidePopup::onCommand);
    m_name = name;
    m_page = 1;
    updateInfo();
    return true;
}

// The page's scene is in the file the guide's frame came from.
bool cFamilyGuidePopup::hasPage(int page) const {
    // A negative scene number counts as "no such page". When the frame has no sprite the answer is
    // false too, so the next button then does nothing.
    CCZqSprite* file = GetMainSpr();
    return page >= 1 && file && file->getMultiSceneNo((m_name + std::to_string(page)).c_str()) >= 0;
}

// The old page is removed before the new one is loaded, so a scene that fails to load leaves the
// area empty. Each page sends its commands to the same handler as the frame, so buttons placed on
// either work alike.
void cFamilyGuidePopup::updateInfo() {
    engine::Node* info = getControl("<layer>info");
    if (!info) return;
    info->removeAllChildren();
    CCZqUILayerEx* page = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, (m_name + std::to_string(m_page)).c_str());
    if (!page) return;
    page->setCommandTarget(this, &cFamilyGuidePopup::onCommand);
    page->adjustUINodeToPivot(true);
    info->addChild(page);
}

void cFamilyGuidePopup::onCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kClick, false);
    if (named(command, "<btn>close")) {
        closePopup(nullptr);
    } else if (named(command, "<btn>next")) {
        // Only to a page that has a scene: the guide never shows an empty page.
        if (!hasPage(m_page + 1)) return;
        ++m_page;
        updateInfo();
    } else if (named(command, "<btn>previous")) {
        // Going back needs only this lower bound: the pages below the current one were all passed
        // on the way up from page 1.
        if (m_page <= 1) return;
        --m_page;
        updateInfo();
    }
}

// ---- settings help ----

cFamilyOptionInfoHelpPopup* cFamilyOptionInfoHelpPopup::node() {
    // Null when either finish() or the layout fails, so show() has a single pointer to test.
    cFamilyOptionInfoHelpPopup* made = familyui::finish(new cFamilyOptionInfoHelpPopup());
    return made && made->initHelpPopup() ? made : nullptr;
}

cFamilyOptionInfoHelpPopup* cFamilyOptionInfoHelpPopup::show() {
    cFamilyOptionInfoHelpPopup* popup = node();
    if (!popup) return nullptr;
    return familyenter::addInstant(popup, kTag);
}

bool cFamilyOptionInfoHelpPopup::initHelpPopup() {
    if (!familyenter::buildPopup(this, "pop_help", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cFamilyOptionInfoHelpPopup::onCommand);
    return true;
}

void cFamilyOptionInfoHelpPopup::onCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kClick, false);
    if (named(command, "<btn>ok") || named(command, "<btn>close")) closePopup(nullptr);
}

// ---- member orderings ----

bool lessByMemberJoinResultTime(const cFamilyMemberInfo* a, const cFamilyMemberInfo* b) {
    // Members with equal times give false in both directions, as std::sort requires of its
    // comparison; changing < to <= would break that.
    if (!a || !b) return false;
    const int64_t first = a->getFamilyMemberInfo().JoinResultDT;
    const int64_t second = b->getFamilyMemberInfo().JoinResultDT;
    return first < second;
}

bool lessByMemberGrade(const cFamilyMemberInfo* a, const cFamilyMemberInfo* b) {
    if (!a || !b) return false;
    // Members of the same grade compare as equal, so their order among themselves is kept only by
    // a stable sort.
    return a->getFamilyMemberInfo().MemberGrade < b->getFamilyMemberInfo().MemberGrade;
}
