/*
 * Builds one tutorial row and handles its press. SetTutoData loads the layout, stores the tutorial
 * number and registers the command handler, which later looks the tutorial up again by that
 * number. A press on the button then branches on the tutorial's map kind.
 */
#include "cStudyBtnSlot.h"

#include <cstdio>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Lobby/cClassSelectScene.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kFile = "spr/character_matching.zqspr";

using uilayout::show;
using uilayout::setLabel;
}  // namespace

// The slot comes back autoreleased and without a layout, so SetTutoData has to succeed before it
// is put in a list.
cStudyBtnSlot* cStudyBtnSlot::node() {
    auto* slot = new cStudyBtnSlot;
    slot->autorelease();
    return slot;
}

bool cStudyBtnSlot::SetTutoData(int, int number, const char* title, const char* description, int reward, bool cleared) {
    if (!initWithMultiSceneOfFile(kFile, "tuto_btn")) return false;
    m_tutorialNumber = number;
    if (auto* button = getControlAsCCZqMenuItemSprite("<btn>tuto_on")) {
        char scene[32];
        // The button picture is chosen by number, padded to two digits: 3 gives "tuto_on_03".
        std::snprintf(scene, sizeof(scene), "tuto_on_%02d", number);
        button->setMultiSceneOfFile(kFile, scene, nullptr, nullptr);
    }
    setLabel(this, "<_text>tuto_title1", title);
    setLabel(this, "<_text>tuto_text1", description);
    // A row without a reward hides its title and description too, leaving the button picture to
    // stand for the tutorial.
    show(this, "<_text>tuto_title1", reward > 0);
    show(this, "<_text>tuto_text1", reward > 0);
    // Three states: no reward hides all the extras, an uncleared tutorial shows the coin and
    // amount, and a cleared one shows the clear mark and the repeat text.
    if (reward <= 0) {
        for (const char* name : {"<_scene>coin", "<_scene>clear", "<_text>tuto_repeat", "<_text>tuto_num1", "<_text>tuto_reward"})
            show(this, name, false);
    } else if (!cleared) {
        show(this, "<_scene>clear", false);
        char amount[16];
        std::snprintf(amount, sizeof(amount), "%d", reward);
        setLabel(this, "<_text>tuto_num1", amount);
        setLabel(this, "<_text>tuto_reward", cStringTable::sharedClass()->getText("to51").c_str());
        show(this, "<_text>tuto_repeat", false);
    } else {
        show(this, "<_scene>coin", false);
        setLabel(this, "<_text>tuto_repeat", cStringTable::sharedClass()->getText("to50").c_str());
        show(this, "<_text>tuto_num1", false);
        show(this, "<_text>tuto_reward", false);
    }
    setCommandTarget(this, &cStudyBtnSlot::OnCommand);
    return true;
}

float cStudyBtnSlot::GetWidth() const { return getBoundingBox().size.width; }
float cStudyBtnSlot::GetHeight() const { return getBoundingBox().size.height; }

void cStudyBtnSlot::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name || std::strcmp(name, "<btn>tuto_on") != 0) return;
    // While a guide script holds touches, the press is dropped.
    if (CScriptMgr::sharedClass()->GetUseOutGameScript() && g_pScriptSystem && g_pScriptSystem->getHoldTouch()) return;
    TutorialInfoView info;
    // The lobby tutorial's map kind is tested first because it leads to a scene of its own. A kind
    // that fits neither branch starts nothing.
    if (cTutorialManager::getTutorialInfo(m_tutorialNumber, info)) {
        if (info.mapKind == kLobbyTutorialMapKind) {
            cSceneManager::sharedClass()->ChangeScene(SCENE_AIMATCH, nullptr);
        } else if (info.mapKind >= 0 && info.mapKind <= cTutorialManager::kInGameMaxMapKind) {
            // Returning here also skips the flag below, so a press that ends in the download
            // notice does not change what the class selection scene does at its start.
            if (mapres::packs()->isNeedMapDownload(info.mapKind)) {
                MapResDownloadUI::showMessageBox_NeedMapResDownload();
                return;
            }
            // The first false leaves out the reward popup, so the match starts directly.
            cTutorialManager::sharedClass()->playTutorial(m_tutorialNumber, false, false);
        }
    }
    // Asks the class selection scene to show the tutorial popup at its next start; the popup's
    // Exit button takes this back.
    if (auto* scene = dynamic_cast<cClassSelectScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_CLASS_SELECT)))
        scene->setShowTutorialPopupOnStart(true);
}
