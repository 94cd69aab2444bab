/*
 * Runs the family management popup: one frame holding two tab layers, of which updateTab() shows
 * one and hides the other. Opening a tab throws away its previous content and builds it again, so
 * the content starts from fresh data each time. The permit checks sit in the button handler, so
 * initFamilyManageTabPopup() and updateTab() open the tab they are given without one. Other code
 * reaches the content through the two getters, which return null while that tab has none.
 */
#include "cFamilyManageTabPopup.h"

#include "ui/CCZqUILayerEx.h"
#include "FamilyUi.h"
#include "cFamilyInfoManageTabUI.h"
#include "cFamilyManager.h"
#include "cFamilyMemberManageTabUI.h"
#include "cFamilyMessageBox.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {
using familyui::named;
using familyui::show;
}  // namespace

cFamilyManageTabPopup* cFamilyManageTabPopup::node() {
    auto* popup = new cFamilyManageTabPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Both layers must be in place before updateTab(), which finds them by tag. The tab has to be one
// of the two constants; with another value updateTab() returns at once and neither layer gets
// content.
bool cFamilyManageTabPopup::initFamilyManageTabPopup(int tab) {
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "manage_bg", true, kPopupOpenActionType_Default)) {
        engine::logError("family management: no scene manage_bg in %s", cFamilyMessageBox::kFile);
        return false;
    }
    setCommandTarget(this, &cFamilyManageTabPopup::OnCommand);
    adjustUINodeToPivot(true);
    const struct {
        const char* scene;
        int tag;
    } tabs[] = {{"manage_tab1", kTagInfoTab}, {"manage_tab2", kTagMemberTab}};
    for (const auto& t : tabs) {
        CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, t.scene);
        if (!layer) {
            engine::logError("family management: no scene %s in %s", t.scene, cFamilyMessageBox::kFile);
            return false;
        }
        // The tab buttons are looked up in these layers, not in the frame, so each layer has to
        // send its commands to this popup as well.
        layer->setCommandTarget(this, &cFamilyManageTabPopup::OnCommand);
        addChild(layer, 1, t.tag);
    }
    updateTab(tab);
    return true;
}

// Every value other than FAMILY_MANAGE_TAB_INFO selects the member layer.
CCZqUILayer* cFamilyManageTabPopup::getTabLayer(int tab) const {
    return dynamic_cast<CCZqUILayer*>(getChildByTag(tab == FAMILY_MANAGE_TAB_INFO ? kTagInfoTab : kTagMemberTab));
}

// Content is added, removed and looked up through this one function, so all three agree on the
// parent, whether the layer has a "<layer>bg" or has to serve as holder itself.
engine::Node* cFamilyManageTabPopup::tabContentHolder(int tab) const {
    CCZqUILayer* layer = getTabLayer(tab);
    if (!layer) return nullptr;
    engine::Node* bg = layer->getControl("<layer>bg");
    return bg ? bg : layer;
}

void cFamilyManageTabPopup::updateTab(int tab) {
    if (tab != FAMILY_MANAGE_TAB_INFO && tab != FAMILY_MANAGE_TAB_MEMBER) return;
    for (int t : {FAMILY_MANAGE_TAB_INFO, FAMILY_MANAGE_TAB_MEMBER})
        if (CCZqUILayer* layer = getTabLayer(t)) layer->setVisible(t == tab);
    m_tab = tab;
    engine::Node* holder = tabContentHolder(tab);
    if (!holder) return;
    if (tab == FAMILY_MANAGE_TAB_INFO) {
        // Pressing the button of the tab already open also comes here, so changes in the info tab
        // that were not yet applied are lost with the old content.
        holder->removeChildByTag(cFamilyInfoManageTabUI::kTag);
        cFamilyInfoManageTabUI* info = cFamilyInfoManageTabUI::node();
        // If the content cannot be built, the tab stays visible but empty and its getter returns
        // null.
        if (info && info->initFamilyInfoManageTabUI()) holder->addChild(info, 1, cFamilyInfoManageTabUI::kTag);
    } else {
        holder->removeChildByTag(cFamilyMemberManageTabUI::kTag);
        const stFAMILY_INFO family = cFamilyManager::sharedClass()->getFamilyInfo();
        cFamilyMemberManageTabUI* members = cFamilyMemberManageTabUI::node();
        if (members && members->initFamilyMemberManageTabUI(family))
            holder->addChild(members, 1, cFamilyMemberManageTabUI::kTag);
    }
}

// Hiding a tab does not remove its content, so this can return the member list while the info tab
// is in front. It is null until the member tab has been opened once.
cFamilyMemberManageTabUI* cFamilyManageTabPopup::getFamilyMemberManageTabUI() const {
    engine::Node* holder = tabContentHolder(FAMILY_MANAGE_TAB_MEMBER);
    return holder ? dynamic_cast<cFamilyMemberManageTabUI*>(holder->getChildByTag(cFamilyMemberManageTabUI::kTag)) : nullptr;
}

cFamilyInfoManageTabUI* cFamilyManageTabPopup::getFamilyInfoManageTabUI() const {
    engine::Node* holder = tabContentHolder(FAMILY_MANAGE_TAB_INFO);
    return holder ? dynamic_cast<cFamilyInfoManageTabUI*>(holder->getChildByTag(cFamilyInfoManageTabUI::kTag)) : nullptr;
}

// The tab chooses the layer, not the button: all four tab controls in that layer are shown or
// hidden together.
void cFamilyManageTabPopup::visibleTabBtn(int tab, bool visible) {
    CCZqUILayer* layer = getTabLayer(tab);
    if (!layer) return;
    for (const char* c : {"<btn>tab1", "<btn>tab2", "<scene>tab1", "<scene>tab2"}) show(layer, c, visible);
}

void cFamilyManageTabPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (named(command, "<btn>close")) {
        closePopup(nullptr);
    } else if (named(command, "<btn>tab1")) {
        if (family->checkPermit(FM_PERMIT_INFO)) updateTab(FAMILY_MANAGE_TAB_INFO);
        else cFamilyMessageBox::showNotice("v64_1315");
    } else if (named(command, "<btn>tab2")) {
        // Any one of these three permits opens the member tab, while the info tab depends on a
        // single permit of its own.
        if (family->checkPermit(FM_PERMIT_JOIN_ANSWER) || family->checkPermit(FM_PERMIT_KICK) ||
            family->checkPermit(FM_PERMIT_GRADE))
            updateTab(FAMILY_MANAGE_TAB_MEMBER);
        else
            cFamilyMessageBox::showNotice("v64_1315");
    }
}
