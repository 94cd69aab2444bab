/*
 * Builds the popup in which a player on a control centre picks a function, and turns the tapped
 * button into one choice request. The init picks the scene, makes the popup its own command target
 * and may switch the build button off after counting the squares left on the piece's line. The
 * command handler sends the choice with the server player number kept at init and then closes the
 * popup, so init has to run before a button can answer.
 */
#include "CControlSwitchOrChangeChoosePopUp.h"

#include <string>

#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "cControlMap.h"
#include "screens/InGame/Popup/ChoiceNotice.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/Data/CRgnInfo.h"
#include "model/cSoundManager.h"

using namespace skillmsg;

namespace {
constexpr int kSoundButton = 7;
constexpr int kPosTypeState = 0;
constexpr int kPosTypeTour = 1;
constexpr int kPosTypeBeach = 2;
constexpr int kLandmark = 4;
}  // namespace

CControlSwitchOrChangeChoosePopUp* CControlSwitchOrChangeChoosePopUp::node() {
    return finishNode(new CControlSwitchOrChangeChoosePopUp);
}

CControlSwitchOrChangeChoosePopUp::~CControlSwitchOrChangeChoosePopUp() = default;

// Judges each square of the line by its type: a state square counts until its landmark stands, a
// tour or beach square only while its owner flag is 0.
int CControlSwitchOrChangeChoosePopUp::buildableSquaresOnLine(int line) {
    int count = 0;
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* square = squareOf(i);
        if (!square || CRgnInfo::GetLineNum(i) != line) continue;
        const int type = square->getRgnType();
        const stSTRUCT_INFO& info = square->getStructInfo();
        if (type == kPosTypeState && !CObjectBlock::IsStructBuild(info, kLandmark)) ++count;
        if ((type == kPosTypeTour || type == kPosTypeBeach) && info.bOwnerFlag == 0) ++count;
    }
    return count;
}

bool CControlSwitchOrChangeChoosePopUp::initControlSwitchOrChangeChoosePopUp(int clientPnum, bool checkLine,
                                                                              bool diceDouble, int, int svrPNum) {
    m_svrPNum = svrPNum;
    if (!cGlobal::sharedClass()->getRgnInfo()) return false;
    cControlMap* map = cControlMap::getMapProcess();
    // With a map whose centres are inactive and a dice double the name becomes attackpop3_2;
    // without a map it starts from attackpop1.
    std::string scene = map && !map->getIsControlCenterActive() ? "attackpop3" : "attackpop1";
    if (diceDouble) scene += "_2";
    if (!choicenotice::build(this, choicenotice::kNoticeFile, scene.c_str(), false)) return false;
    setCommandTarget(this, &CControlSwitchOrChangeChoosePopUp::onCommand);
    if (checkLine) {
        CObjectPlayer* piece = pieceOf(clientPnum);
        // A missing piece gives line -1, which is no line of the board, so the count is 0 and the
        // build button goes off.
        const int line = piece ? CRgnInfo::GetLineNum(piece->getCurBlockNum()) : -1;
        if (buildableSquaresOnLine(line) == 0)
            if (CCZqMenuItemSprite* build = getControlAsCCZqMenuItemSprite("<btn>btn2")) build->setEnabled(false);
    }
    return true;
}

void CControlSwitchOrChangeChoosePopUp::onCommand(engine::Node*, void* name) {
    cControlMap* map = cControlMap::getMapProcess();
    if (!name || !map) return;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    int choice = -1;
    if (choicenotice::is(name, "<btn>btn1")) choice = 1;
    else if (choicenotice::is(name, "<btn>btn2")) choice = 2;
    else if (choicenotice::is(name, "<btn>closeBtn")) choice = 0;
    // 0 is a real answer (closed), so -1 marks a name that is none of the three buttons; the popup
    // then stays open and nothing is sent.
    if (choice < 0) return;
    map->SEND_NET_FUNCTION_CHOICE(0, nullptr, choice, m_svrPNum);
    closeUiPopUp();
}
