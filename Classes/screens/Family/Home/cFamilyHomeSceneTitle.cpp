// The family home's title bar: the shown family's emblem and name, the manage button of a
// member with a managing right, and the join button and its labels for a visitor.
#include <string>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Family/FamilyUi.h"
#include "screens/Family/cFamilyEmblem.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyInfoPopup.h"
#include "screens/Family/cFamilyDetailPopups.h"
#include "screens/Family/cFamilyManageTabPopup.h"
#include "screens/Family/cFamilyMemberManageTabUI.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFamilyMessageBox.h"
#include "screens/Family/cFamilySafePopup.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "ui/Text/UiText.h"

namespace {
constexpr int kTagTitleBar = 10000;
constexpr const char* kFile = "spr/Family_main.zqspr";
// The title bar and the manage menu can share one tag number because each is looked up only under
// its own holder, "<layer>title_layer" for the one and "<layer>manage_btn" for the other. Moving
// both under one holder would make them replace each other.
constexpr int kTagManageMenu = 10000;
constexpr int kTagManagePopup = 637;
constexpr int kButtonSound = 7;

using uitext::text;
}  // namespace

// Null when the home UI, the holder or the title itself is absent, so callers test the result
// before using it.
CCZqUILayerEx* cFamilyHomeScene::getTitleBarUILayer() const {
    CCZqUILayerEx* ui = getHomeUI();
    engine::Node* holder = ui ? ui->getControl("<layer>title_layer") : nullptr;
    return holder ? dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(kTagTitleBar)) : nullptr;
}

// True as soon as one of the four permits is held. These are the same permits OnCommandManager
// tests, so a member who can only kick still gets the menu, may open the member tab, and is
// answered with a notice on the info entry.
bool cFamilyHomeScene::hasManageRight() {
    cFamilyManager* family = cFamilyManager::sharedClass();
    for (eFAMILY_PERMIT permit : {FM_PERMIT_JOIN_ANSWER, FM_PERMIT_KICK, FM_PERMIT_INFO, FM_PERMIT_GRADE})
        if (family->checkPermit(permit)) return true;
    return false;
}

void cFamilyHomeScene::updateManageButton() {
    if (CCZqUILayerEx* title = getTitleBarUILayer()) familyui::show(title, "<btn>manage", isOwnHome() && hasManageRight());
}

// Rebuilds the title from m_visitFamilyInfo and then sets the join controls from the user's own
// family status. It can be called repeatedly, since the previous title is removed by tag before
// the new one is added.
void cFamilyHomeScene::updateFamilyStatusUI() {
    CCZqUILayerEx* ui = getHomeUI();
    if (!ui) return;
    const bool own = isOwnHome();
    if (engine::Node* holder = ui->getControl("<layer>title_layer")) {
        holder->removeChildByTag(kTagTitleBar);
        if (CCZqUILayerEx* title = CCZqUILayerEx::simpleUI(kFile, own ? "home_title_member" : "home_title_visit")) {
            if (engine::Node* place = title->getControl("<layer>family_emblem"))
                if (cFamilyEmblem* emblem = cFamilyEmblem::create(place->getContentSize(), m_visitFamilyInfo.EmblemInfo))
                    place->addChild(emblem);
            std::string name = text("v62_1206");
            STRINGUTIL::replace(name, "##FamilyName##", familyui::field(m_visitFamilyInfo.FamName, sizeof m_visitFamilyInfo.FamName).c_str());
            familyui::setLabel(title, "<text>family_name", name);
            // The visitor's title gets no command target here, so OnCommandTitleInfor serves the
            // member's title alone.
            if (own) title->setCommandTarget(this, &cFamilyHomeScene::OnCommandTitleInfor);
            holder->addChild(title, 0, kTagTitleBar);
        }
    }
    if (own) updateFamilyPointUI();
    // The manage button sits inside the title, so its visibility has to be set again once the new
    // title hangs under the holder where getTitleBarUILayer looks for it.
    updateManageButton();
    cFamilyManager* family = cFamilyManager::sharedClass();
    const int status = family->getFamilyStatus();
    // A pending request counts only for the family it was sent to. With a request pending at
    // family 12, the button is disabled while visiting 12 but stays enabled while visiting 15.
    const bool applied = status == FM_STATUS_JOIN_REQUEST && m_visitFamID == family->getFamID();
    familyui::show(ui, "<btn>btn_join", !own && status != FM_STATUS_MEMBER);
    if (CCZqMenuItemSprite* join = ui->getControlAsCCZqMenuItemSprite("<btn>btn_join")) join->setEnabled(!applied);
    // For a member of a family the label text is left as it was; otherwise it tells a pending
    // request from an open offer.
    if (status != FM_STATUS_MEMBER) familyui::setLabel(ui, "<_text>join", text(applied ? "v62_1202" : "v62_1201"));
    updateJoinInvite();
    // The two labels take opposite values of one flag, so one replaces the other and they do not
    // overlap.
    familyui::show(ui, "<_text>join", !m_joinOkShown);
    familyui::show(ui, "<_text>join_ok", m_joinOkShown);
    family->addFamilyChatBtn(this);
}

void cFamilyHomeScene::OnCommandTitleInfor(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kButtonSound), false);
    if (familyui::named(command, "<btn>manage")) {
        showManageUI();
    } else if (familyui::named(command, "<btn>total_familing")) {
        FamilySafePopup* safe = FamilySafePopup::node();
        if (safe && safe->InitFamilySafePopup())
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(safe, FamilySafePopup::kTag, true);
        // Runs whether or not the popup could be built and shown.
        checkMaxDailyFamilyPointEffect(false);
    } else if (familyui::named(command, "<btn>tutorial")) {
        cFamilyGuidePopup::show();
    }
}

// May return either the open menu or the closing animation, because both are kept under the same
// tag.
engine::Node* cFamilyHomeScene::getManageUI() const {
    CCZqUILayerEx* ui = getHomeUI();
    engine::Node* holder = ui ? ui->getControl("<layer>manage_btn") : nullptr;
    return holder ? holder->getChildByTag(kTagManageMenu) : nullptr;
}

// The manage menu opens unless it is already open; it closes on a tap outside it.
void cFamilyHomeScene::showManageUI() {
    CCZqUILayerEx* ui = getHomeUI();
    engine::Node* holder = ui ? ui->getControl("<layer>manage_btn") : nullptr;
    // The cast tells the two possible children apart: an open menu is a CCZqPopupEx and ends the
    // call, while a closing animation still playing is a plain sprite, which is removed on the
    // next step so that the menu can reopen at once.
    if (!holder || dynamic_cast<CCZqPopupEx*>(holder->getChildByTag(kTagManageMenu))) return;
    holder->removeChildByTag(kTagManageMenu);
    CCZqPopupEx* menu = CCZqPopupEx::simplePopup(kFile, "manage_btn_open", false);
    if (!menu) return;
    menu->enableAutoCloseByTouch(false, true);
    menu->adjustUINodeToPivot(true);
    menu->setCommandTarget(this, &cFamilyHomeScene::OnCommandManager);
    holder->addChild(menu, 0, kTagManageMenu);
}

// A right-holder opens the management popup; others are told they lack the right.
void cFamilyHomeScene::OnCommandManager(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kButtonSound), false);
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (familyui::named(command, "<btn>info_manage")) {
        if (family->checkPermit(FM_PERMIT_INFO))
            ShowFamilyManagePopup(FAMILY_MANAGE_TAB_INFO);
        else
            cFamilyMessageBox::showNotice("v64_1315");
    } else if (familyui::named(command, "<btn>member_manage")) {
        // Any one of the three member permits is enough for this tab, whereas the info tab needs
        // its single permit.
        if (family->checkPermit(FM_PERMIT_JOIN_ANSWER) || family->checkPermit(FM_PERMIT_KICK) ||
            family->checkPermit(FM_PERMIT_GRADE))
            ShowFamilyManagePopup(FAMILY_MANAGE_TAB_MEMBER);
        else
            cFamilyMessageBox::showNotice("v64_1315");
    }
    // The menu goes after its own command has returned.
    runAction(engine::CallFunc::create([this] { callbackDestroyManageUI(); }));
}

// Swaps the menu for a one-shot closing animation under the same tag. If the animation cannot be
// loaded, the menu is simply gone.
void cFamilyHomeScene::callbackDestroyManageUI() {
    CCZqUILayerEx* ui = getHomeUI();
    engine::Node* holder = ui ? ui->getControl("<layer>manage_btn") : nullptr;
    if (!holder) return;
    holder->removeChildByTag(kTagManageMenu);
    CCZqSprite* closing = CCZqSprite::spriteMultiSceneWithFile(kFile, "manage_btn_close");
    if (!closing) return;
    closing->aniSetPlayLoop(false);
    // The sprite does not loop, and the end callback takes it off the holder; without that its
    // last frame would stay as a child.
    closing->playEndTarget(this, &cFamilyHomeScene::callbackEndManageUIClose);
    closing->playAnimation();
    holder->addChild(closing, 0, kTagManageMenu);
}

void cFamilyHomeScene::callbackEndManageUIClose(engine::Node* node) {
    if (node) node->removeFromParent();
}

// Keeps a single management popup: when one is already open under the tag, it is switched to the
// requested tab and no second one is stacked on top. A new popup is added only after its init
// succeeds.
void cFamilyHomeScene::ShowFamilyManagePopup(int tab) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (auto* open = dynamic_cast<cFamilyManageTabPopup*>(popups->getInstantPopupByTag(kTagManagePopup))) {
        open->updateTab(tab);
        return;
    }
    cFamilyManageTabPopup* manage = cFamilyManageTabPopup::node();
    if (manage && manage->initFamilyManageTabPopup(tab)) popups->instantPopupCurSceneAddChild(manage, kTagManagePopup, true);
}
