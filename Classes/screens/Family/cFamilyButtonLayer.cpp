/*
 * Turns the presses on the family entry scene's main buttons into searches, popups or a change of
 * that scene's state. onCommand() dispatches by button name; the time and region buttons only open
 * a picker, and the search is sent later from the matching callback. Each search starts from the
 * family manager's default data, with at most one field replaced. The layer keeps no state of its
 * own, so limits and search defaults are asked from the manager when they are needed.
 */
#include "cFamilyButtonLayer.h"

#include <cstring>

#include "ui/CCZqMenuItemSprite.h"
#include "cFamilyEnterScene.h"
#include "cFamilyInfoPopup.h"
#include "cFamilyInviteListPopup.h"
#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "cFamilyPickerPopups.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"

namespace {
constexpr const char* kFile = "spr/Family_main.zqspr";
constexpr int kButtonSound = 7;

bool is(const char* command, const char* name) { return std::strcmp(command, name) == 0; }
}  // namespace

cFamilyButtonLayer* cFamilyButtonLayer::node() {
    auto* layer = new cFamilyButtonLayer();
    if (!layer->initButtonLayer()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cFamilyButtonLayer::initButtonLayer() {
    if (!initWithMultiSceneOfFile(kFile, "main_btn")) return false;
    setCommandTarget(this, &cFamilyButtonLayer::onCommand);
    // The level is read once, while the layer is built; the re-join time is checked separately, on
    // the press itself.
    if (CCZqMenuItemSprite* make = getControlAsCCZqMenuItemSprite("<btn>make"))
        make->setEnabled(cFamilyManager::sharedClass()->checkCreateLimitLv());
    return true;
}

// Returns true when the player may go on. Otherwise the notice is already on screen when this
// returns, so the caller just stops.
bool cFamilyButtonLayer::checkCreateLimit() {
    cFamilyManager* family = cFamilyManager::sharedClass();
    const bool free = family->checkReJoinLimitTime();
    if (!free)
        cFamilyMessageBox::showOk(family->getFamStateReJoinTimeNotiString("v62_1116", "v65_1000").c_str(), "v62_1123",
                                  cFamilyManager::kTagGeneral);
    return free;
}

void cFamilyButtonLayer::onCommand(engine::Node*, void* data) {
    const char* command = static_cast<const char*>(data);
    // The null test must come first, as is() hands the pointer to strcmp. While an out-game script
    // runs, presses are dropped without even a sound.
    if (!command || CScriptMgr::sharedClass()->GetUseOutGameScript()) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kButtonSound), false);
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (is(command, "<btn>time")) {
        // -1 opens the picker with no current choice; the same value coming back means that
        // nothing was picked.
        cFamilyPlayTimePopup::show(-1, this, &cFamilyButtonLayer::onCallbackPlayTime);
    } else if (is(command, "<btn>map")) {
        cFamilyPlayRegionPopup::show(-1, this, &cFamilyButtonLayer::onCallbackPlayRegion);
    } else if (is(command, "<btn>tutorial")) {
        cFamilyGuidePopup::show();
    } else if (is(command, "<btn>find")) {
        stCS_FAM_SEARCH search = family->getDefaultSearchData(1);
        family->sendFamilySearch(search);
    } else if (is(command, "<btn>make")) {
        if (!checkCreateLimit()) return;
        // The creation form belongs to the enter scene, so under another current scene the cast
        // gives null and the press has no further effect.
        if (auto* enter = dynamic_cast<cFamilyEnterScene*>(cSceneManager::sharedClass()->getCurScene()))
            enter->updateState(cFamilyEnterScene::STATE_CREATE);
    } else if (is(command, "<btn>family_invite")) {
        cFamilyInviteListPopup* list = cFamilyInviteListPopup::node();
        if (!list) return;
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(list, cFamilyInviteListPopup::kTag, true);
        // Reached only when the list could be built; otherwise neither the recorded time nor the
        // bubble is touched here.
        family->RecordLastInviteExpireTime();
        family->RefreshFamilyInviteBubble();
    }
}

void cFamilyButtonLayer::onCallbackPlayTime(int choice) {
    if (choice == -1) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    stCS_FAM_SEARCH search = family->getDefaultSearchData(FAM_SEARCH_TYPE_RANDOM);
    // The search record holds the play time in eight bits, so picker values must stay within
    // int8_t.
    search.cSearchTime = static_cast<int8_t>(choice);
    family->sendFamilySearch(search);
}

void cFamilyButtonLayer::onCallbackPlayRegion(int choice) {
    if (choice == -1) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    stCS_FAM_SEARCH search = family->getDefaultSearchData(FAM_SEARCH_TYPE_RANDOM);
    search.nSearchArea = choice;
    family->sendFamilySearch(search);
}
