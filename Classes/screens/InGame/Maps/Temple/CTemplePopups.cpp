/*
 * Puts the temple map's choices to the player and passes the answers on. A popup comes from node()
 * and then has its scene set up by its init method, which picks the scene from the board or the
 * arguments and, for the three choice popups, binds onCommand. That handler matches button names
 * exactly, gives the answer to the map's network call and closes the popup. While a script runs,
 * buttons are reported to the script or ignored, and the map is sent nothing. The city information
 * only shows a scene.
 */
#include "CTemplePopups.h"

#include <cstdio>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "TempleRecords.h"
#include "cTempleBoard.h"
#include "cTempleMap.h"
#include "screens/InGame/Popup/ChoiceNotice.h"
#include "screens/InGame/Popup/PopupQueries.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"

using namespace temple;

namespace {

constexpr int kSoundOpen = 7;
constexpr int kSoundUse = 18;
constexpr int kButtonLandUp = 108;
constexpr int kButtonBuildUp = 107;
constexpr int kButtonHermesOk = 100;
constexpr const char* kNoticeFile = "spr/pop_notice.zqspr";
constexpr const char* kBlockupFile = "spr/GameEffectBlockup.zqspr";

void playSound(int effect) {
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(effect), false);
}

// Takes over a popup fresh from a nothrow new: null passes through, one whose init fails is
// deleted, and a good one comes back autoreleased, so a caller that wants to keep it must retain
// it or add it to a parent.
template <class T>
T* made(T* popup) {
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

}  // namespace

// ---- land up or build up ----

CTempleLandUpORBuildUpChoosePopUp* CTempleLandUpORBuildUpChoosePopUp::node() {
    return made(new (std::nothrow) CTempleLandUpORBuildUpChoosePopUp());
}
CTempleLandUpORBuildUpChoosePopUp::~CTempleLandUpORBuildUpChoosePopUp() = default;

bool CTempleLandUpORBuildUpChoosePopUp::initTempleLandUpORBuildUpChoosePopUp(int buildUpRange, bool diceDouble,
                                                                            int remoteBuildWay) {
    cTempleBoard* board = cTempleMap::getMapBoard();
    if (!board) return true;
    // Building is possible when the walk offers at least one square; the squares go back to normal.
    board->BuildUp(buildUpRange, buildUpRange, remoteBuildWay);
    bool buildable = false;
    for (int i = 0; i < skillmsg::squareCount(); ++i) {
        CObjectBlock* square = skillmsg::squareOf(i);
        if (!square) continue;
        buildable = buildable || square->getState() == kStateBuildUpChoice;
        // The loop does not stop at the first square found, because each marked square has to be
        // reset or it would stay marked on the board.
        square->changeState(kStateNormal);
    }
    const bool landUp = board->getLandUpPossible();
    // With neither choice open no popup scene is loaded. The cancel is sent at once, so the map
    // gets its answer though no button was pressed.
    if (!buildable && !landUp) {
        board->BOARD_POP_NOTICE(0, nullptr, "buildnotice_1");
        if (cTempleMap* map = cTempleMap::getMapProcess()) map->SEND_NET_LAND_UP_OR_BUILD_UP_CHOICE(0, nullptr, ETCT_CANCLE);
        return false;
    }
    // A possible land up picks attackpop1, otherwise attackpop3, with _2 added for a double: land
    // up on a double gives attackpop1_2. attackpop3 implies that building is possible, as the case
    // of neither has already returned.
    const char* scene = landUp ? (diceDouble ? "attackpop1_2" : "attackpop1") : (diceDouble ? "attackpop3_2" : "attackpop3");
    if (!initWithMultiSceneOfFileForIngame(kNoticeFile, scene, false, kPopupOpenActionType_None)) return false;
    // This is reached only when land up is possible, so disabling the build button still leaves a
    // choice.
    if (!buildable) {
        if (CCZqMenuItemSprite* build = getControlAsCCZqMenuItemSprite("<btn>btn2")) build->setEnabled(false);
        if (CCZqFont* info = getControlAsCCZqFont("<_text>info2")) info->setText(popupquery::text("s10146").c_str());
    }
    preventTouchInside(false);
    setCommandTarget(this, &CTempleLandUpORBuildUpChoosePopUp::onCommand);
    return true;
}

void CTempleLandUpORBuildUpChoosePopUp::onCommand(engine::Node*, void* name) {
    // A script gets only the button's number; no choice is sent, and this branch leaves the popup
    // open.
    if (popupquery::scriptRuns()) {
        if (choicenotice::exactly(name, "<btn>btn1")) popupquery::reportButton(kButtonLandUp, true);
        if (choicenotice::exactly(name, "<btn>btn2")) popupquery::reportButton(kButtonBuildUp, true);
        return;
    }
    playSound(kSoundOpen);
    // A name other than the two buttons counts as a cancel. A cancel is sent but does not
    // overwrite the choice type held by the map, while a real choice is stored before it is sent.
    int choice = ETCT_CANCLE;
    if (choicenotice::exactly(name, "<btn>btn1")) choice = ETCT_LAND_UP;
    if (choicenotice::exactly(name, "<btn>btn2")) choice = ETCT_BUILD_UP;
    if (cTempleMap* map = cTempleMap::getMapProcess()) {
        if (choice != ETCT_CANCLE) map->setChoiceType(choice);
        map->SEND_NET_LAND_UP_OR_BUILD_UP_CHOICE(0, nullptr, choice);
    }
    closeUiPopUp();
}

// ---- the square notice ----

CTempleNoticeChoosePopUp* CTempleNoticeChoosePopUp::node() { return made(new (std::nothrow) CTempleNoticeChoosePopUp()); }
CTempleNoticeChoosePopUp::~CTempleNoticeChoosePopUp() = default;

bool CTempleNoticeChoosePopUp::initTempleNoticeChoosePopUp(int kind) {
    m_iNoticeKind = kind;
    const char* scene = kind == kNoticeLandUp ? "pop_blockup1" : "pop_blockup0";
    if (!initWithMultiSceneOfFileForIngame(kBlockupFile, scene, false, kPopupOpenActionType_None)) return false;
    adjustUINodeToPivot(true);
    preventTouchInside(false);
    setCommandTarget(this, &CTempleNoticeChoosePopUp::onCommand);
    return true;
}

void CTempleNoticeChoosePopUp::onCommand(engine::Node*, void* name) {
    if (popupquery::scriptRuns()) return;
    playCommandSound(name);
    // Only cancel is answered here; other buttons leave the popup open. The squares are reset and
    // the popup closes even when there is no map to tell.
    if (!choicenotice::exactly(name, "<btn>cancel")) return;
    if (cTempleMap* map = cTempleMap::getMapProcess()) map->SEND_NET_LAND_UP_OR_BUILD_UP_SELECT_RGN(0, nullptr, 0, ETCT_CANCLE);
    choicenotice::squaresToNormal();
    closeUiPopUp();
}

// ---- the Hermes shoes ----

CTempleHermesUsePopUp* CTempleHermesUsePopUp::node() { return made(new (std::nothrow) CTempleHermesUsePopUp()); }
CTempleHermesUsePopUp::~CTempleHermesUsePopUp() = default;

bool CTempleHermesUsePopUp::initTempleHermesUsePopUp(int serverPnum, int chanceCard) {
    // Both numbers are kept because the answer has to carry them when a button is pressed later.
    m_iSvrPNum = serverPnum;
    m_iChanceCardNo = chanceCard;
    setPopupKind(kKind);
    if (!initWithMultiSceneOfFileForIngame(kNoticeFile, "popDefense_5", false, kPopupOpenActionType_None)) return false;
    setCommandTarget(this, &CTempleHermesUsePopUp::onCommand);
    return true;
}

void CTempleHermesUsePopUp::onCommand(engine::Node*, void* name) {
    if (!popupquery::matchSceneRuns()) return;
    if (popupquery::scriptRuns()) {
        if (!choicenotice::exactly(name, "<btn>btnOk")) return;
        cInGameHelper* helper = cInGameHelper::sharedClass();
        // The stored number is the server's, so it is translated to the local one before the
        // player is looked up. This branch sends no card use, so the card is cleared in the local
        // match state.
        if (cPlayer* player = helper->GetPlayerInfo(helper->GetPNum_ByServPN(m_iSvrPNum)))
            player->GetMatchState()[cPlayer::kMatchChanceCard] = 0;
        popupquery::reportButton(kButtonHermesOk, true);
        playSound(kSoundUse);
        closeUiPopUp();
        return;
    }
    playCommandSound(name);
    cMapBase* map = cTempleMap::getMapProcess();
    // Both answers go to the map, true for using the card and false for keeping it. The names are
    // compared exactly, so "cancle" must stay spelled as the scene's button is.
    if (choicenotice::exactly(name, "<btn>btnOk")) {
        if (map) map->NET_KEEP_CHANCE_CARD_USE(0, nullptr, m_iSvrPNum, m_iChanceCardNo, true);
        playSound(kSoundUse);
        closeUiPopUp();
    } else if (choicenotice::exactly(name, "<btn>cancle")) {
        if (map) map->NET_KEEP_CHANCE_CARD_USE(0, nullptr, m_iSvrPNum, m_iChanceCardNo, false);
        closeUiPopUp();
    }
}

// ---- the city information ----

CTempleCityInfoPopUp* CTempleCityInfoPopUp::node() { return made(new (std::nothrow) CTempleCityInfoPopUp()); }
CTempleCityInfoPopUp::~CTempleCityInfoPopUp() = default;

bool CTempleCityInfoPopUp::OnInitSpecialRegionInfo(int squareType) {
    // True for another kind of square means that nothing failed, not that a scene was loaded.
    if (squareType != PosType_Temple) return true;
    if (!initWithMultiSceneOfFileForIngame(kFile, "poptemp", false, kPopupOpenActionType_None)) return false;
    CObjectBlock* square = skillmsg::squareOf(getCityIndex());
    char scene[32];
    // Sides count from 0 and the scene names from 1: side 0 shows temp_1 and side 3 shows temp_4.
    // A missing square is taken as side 0.
    std::snprintf(scene, sizeof scene, "temp_%d", (square ? square->getSide() : 0) + 1);
    if (CCZqSprite* camp = getControlAsCCZqSprite("<scene>BaseCamp")) camp->setMultiSceneWithName(scene, true);
    return true;
}
