// The family home's title bar: the shown family's emblem and name, the manage button of a
// member with a managing right, and the join button and its labels for a visitor.
#include <string>

#include "RenderBridge/CCZqMenuItemSprite.h"
#include "RenderBridge/CCZqUILayerEx.h"
#include "Scene/Family/FamilyUi.h"
#include "Scene/Family/cFamilyEmblem.h"
#include "Scene/Family/cFamilyHomeScene.h"
#include "Scene/Family/cFamilyManager.h"
#include "Util/StringUtil.h"
#include "Util/cStringTable.h"

namespace {
constexpr int kTagTitleBar = 10000;
constexpr const char* kFile = "spr/Family_main.zqspr";

std::string textOf(const char* key) { return cStringTable::sharedClass()->getText(key).c_str(); }
}  // namespace

CCZqUILayerEx* cFamilyHomeScene::getTitleBarUILayer() const {
    CCZqUILayerEx* ui = getHomeUI();
    engine::Node* holder = ui ? ui->getControl("<layer>title_layer") : nullptr;
    // Null when the home UI, the holder or the bar is absent, or the child is of another type, so
    // callers must test the result.
    return holder ? dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(kTagTitleBar)) : nullptr;
}

bool cFamilyHomeScene::hasManageRight() {
    cFamilyManager* family = cFamilyManager::sharedClass();
    // One of these four permits is enough.
    for (eFAMILY_PERMIT permit : {FM_PERMIT_JOIN_ANSWER, FM_PERMIT_KICK, FM_PERMIT_INFO, FM_PERMIT_GRADE})
        if (family->checkPermit(permit)) return true;
    return false;
}

void cFamilyHomeScene::updateManageButton() {
    if (CCZqUILayerEx* title = getTitleBarUILayer()) familyui::show(title, "<btn>manage", isOwnHome() && hasManageRight());
}

void cFamilyHomeScene::updateFamilyStatusUI() {
    CCZqUILayerEx* ui = getHomeUI();
    if (!ui) return;
    const bool own = isOwnHome();
    if (engine::Node* holder = ui->getControl("<layer>title_layer")) {
        // The old bar goes first: the member and visitor bars are different scenes under the same
        // tag, and a leftover one could be found in place of the new.
        holder->removeChildByTag(kTagTitleBar);
        if (CCZqUILayerEx* title = CCZqUILayerEx::simpleUI(kFile, own ? "home_title_member" : "home_title_visit")) {
            // The emblem takes its size from the placeholder; without a placeholder the bar is
            // shown with no emblem.
            if (engine::Node* place = title->getControl("<layer>family_emblem"))
                if (cFamilyEmblem* emblem = cFamilyEmblem::create(place->getContentSize(), m_visitFamily.EmblemInfo))
                    place->addChild(emblem);
            std::string name = textOf("v62_1206");
            STRINGUTIL::replace(name, "##FamilyName##", familyui::field(m_visitFamily.FamName, sizeof m_visitFamily.FamName).c_str());
            familyui::setText(title, "<text>family_name", name);
            holder->addChild(title, 0, kTagTitleBar);
        }
    }
    if (own) updateFamilyPointUI();
    // Must follow the addChild above, because it finds the bar by its tag.
    updateManageButton();
    cFamilyManager* family = cFamilyManager::sharedClass();
    const int status = family->getFamilyStatus();
    // A pending request counts just for the family it was sent to. An applicant to family 7 who
    // visits family 9 still gets an enabled join button.
    const bool applied = status == FM_STATUS_JOIN_REQUEST && m_showFamilyID == family->getFamID();
    // Hidden at home and for a member of some other family.
    familyui::show(ui, "<btn>btn_join", !own && status != FM_STATUS_MEMBER);
    if (CCZqMenuItemSprite* join = ui->getControlAsCCZqMenuItemSprite("<btn>btn_join")) join->setEnabled(!applied);
    if (status != FM_STATUS_MEMBER) familyui::setText(ui, "<_text>join", textOf(applied ? "v62_1202" : "v62_1201"));
    updateJoinInvite();
    // m_joinOkShown picks one of the two labels, so they are never both switched on here.
    familyui::show(ui, "<_text>join", !m_joinOkShown);
    familyui::show(ui, "<_text>join_ok", m_joinOkShown);
    family->addFamilyChatBtn(this);
}
