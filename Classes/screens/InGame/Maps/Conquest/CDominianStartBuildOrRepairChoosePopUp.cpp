/*
 * Builds the start-square notice for one server player number and, when its OK button is tapped,
 * sends that player's choice and closes. The init stores the number and binds the command handler
 * only after the scene is built, and the handler later turns the number back into a player.
 */
#include "CDominianStartBuildOrRepairChoosePopUp.h"

#include <cstring>

#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "DominianPopupBuild.h"
#include "cDominianMap.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"

using namespace skillmsg;

namespace {
constexpr int kSoundButton = 7;
}  // namespace

CDominianStartBuildOrRepairChoosePopUp* CDominianStartBuildOrRepairChoosePopUp::node() {
    return finishNode(new CDominianStartBuildOrRepairChoosePopUp);
}

CDominianStartBuildOrRepairChoosePopUp::~CDominianStartBuildOrRepairChoosePopUp() = default;

bool CDominianStartBuildOrRepairChoosePopUp::initDominianStartBuildOrRepairChoosePopUp(int serverNumber) {
    if (!dominianpopup::build(this, kKind, dominianpopup::kNoticeFile, "conquer_Attack3", true, true)) return false;
    m_serverNumber = serverNumber;
    setCommandTarget(this, &CDominianStartBuildOrRepairChoosePopUp::onCommand);
    return true;
}

void CDominianStartBuildOrRepairChoosePopUp::onCommand(engine::Node*, void* name) {
    if (!name || !sceneNode() || !CInGameData::getMapData()) return;
    cPlayer* player = helper()->GetControlledPlayerInfoByServerPnum(m_serverNumber);
    // While a script layer is up the tap is dropped before the sound, so it has no effect at all.
    if (g_pScriptSystem && g_pScriptSystem->IsScriptLayer()) return;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    // A player this client does not control confirms nothing here.
    if (!player) return;
    if (std::strcmp(static_cast<const char*>(name), "<btn>taxOk") != 0) return;
    // Every square goes back to state 1 before the choice is sent, even if the map cast below
    // fails and nothing is sent.
    for (int i = 0; i < squareCount(); ++i)
        if (CObjectBlock* block = squareOf(i)) block->changeState(1);
    CInGameSceneLink* link = sceneLink();
    if (auto* map = link ? dynamic_cast<cDominianMap*>(link->getMapProcess()) : nullptr)
        map->SEND_START_POS_CHOOSE(0, map, player->GetPlayerNum(), 1);
    closeUiPopUp();
}
