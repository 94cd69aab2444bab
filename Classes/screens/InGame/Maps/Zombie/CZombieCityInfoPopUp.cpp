/*
 * Fills the zombie map's city information page. Both the city and the tour page show the attack
 * rise that the board reports for the square, while a laboratory gets its own fortress layout.
 * Tour and fortress pages also pick a picture by the side of the board the square lies on. Without
 * a zombie board these additions are skipped.
 */
#include "CZombieCityInfoPopUp.h"

#include <cstdio>
#include <string>

#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "cZombieBoard.h"
#include "cZombieMap.h"
#include "ui/CCZqSprite.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/PosType.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/UiText.h"

namespace {

int sideOf(int square) {
    CInGameData* data = CInGameData::instanceIfAny();
    if (CObjectBlock* block = data ? data->getObjectBlock(square) : nullptr) return block->getSide();
    return CRgnInfo::GetLineNum(square) - 1;
}

using uitext::text;

}  // namespace

CZombieCityInfoPopUp* CZombieCityInfoPopUp::node() { return finishNode(new CZombieCityInfoPopUp); }

CZombieCityInfoPopUp::~CZombieCityInfoPopUp() = default;

void CZombieCityInfoPopUp::showSideScene(const char* control, const char* format) {
    char scene[32];
    // Sides count from 0 but scene names from 1, so side 2 selects "fortress_3" or "travel_3".
    std::snprintf(scene, sizeof scene, format, sideOf(getCityIndex()) + 1);
    if (CCZqSprite* sprite = getControlAsCCZqSprite(control)) sprite->setSceneWithName(scene, true);
}

bool CZombieCityInfoPopUp::OnInitSpecialRegionInfo(int squareType) {
    if (!cZombieMap::getMapBoard() || squareType != PosType_Laboratory) return false;
    const bool built = initWithMultiSceneOfFileForIngame(kFile, "popFortressInfo", false, kPopupOpenActionType_None);
    if (built) showSideScene("<scene>BaseCamp", "fortress_%d");
    return built;
}

void CZombieCityInfoPopUp::showPowerUp(const char* key, const char* marker) {
    cZombieBoard* board = cZombieMap::getMapBoard();
    if (!board) return;
    std::string t = text(key);
    STRINGUTIL::replace(t, marker, board->getZombieKingAttackRisePercent(getCityIndex()));
    setText("<text>power_up", t.c_str());
}

void CZombieCityInfoPopUp::OnInitCityInfo() { showPowerUp("s9540", "##Buildpower##"); }

void CZombieCityInfoPopUp::OnInitTourInfo() {
    if (!cZombieMap::getMapBoard()) return;
    showPowerUp("s7569", "##plantpower##");
    showSideScene("<scene>travel", "travel_%d");
}
