/*
 * Shows the win streak and three tappable boxes, and turns one tap into a reward request on the
 * result screen. initRewardSelect must run after node(), since it loads the layout, stores the
 * parent screen and wires both the outer layout and the nested box layout to onCommand. A box tap
 * goes through showOpenRewardBox, which records the choice on the parent and starts a short delay;
 * AskReward then has the parent send the request. The exit button bypasses all this and leaves
 * according to the seed type.
 */
#include "cGameRewardSelect.h"

#include <cstdio>
#include <new>

#include "cResult.h"
#include "cResultPopups.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqSprite.h"
#include "shell/SceneID.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {
constexpr int kSeedChampion = 6;
}

cGameRewardSelect* cGameRewardSelect::node() {
    auto* layer = new (std::nothrow) cGameRewardSelect();
    if (!layer) return nullptr;
    layer->autorelease();
    return layer;
}

// Returns false when there is no in-game player or the layout fails to load. A null result is
// accepted here, but box taps then do nothing, because showOpenRewardBox needs m_Parent.
bool cGameRewardSelect::initRewardSelect(cResult* result) {
    cPlayer* me = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
    if (!me) return false;
    setResultParent(result);
    const bool champion = cGlobal::sharedClass()->getSelectSeedType() == kSeedChampion;
    if (!initWithMultiSceneOfFile(resultpopups::kFile, champion ? "Add_Compensation2" : "Add_Compensation"))
        return false;
    setCommandTarget(this, &cGameRewardSelect::onCommand);
    const int streak = me->GetUserInfo()->winConsecutive;
    if (engine::Node* none = getControl("<scene>noinfo")) none->setVisible(streak < 2);
    if (CCZqLayer* boxes = getControlAsCCZqLayer("<layer>Treasure_Box")) {
        if (CCZqUILayerEx* treasure = CCZqUILayerEx::simpleUI(resultpopups::kFile, "TreasureBox")) {
            treasure->setCommandTarget(this, &cGameRewardSelect::onCommand);
            boxes->addChild(treasure, 0, 0);
        }
    }
    // The last two digits, tens first; leading zeros stay hidden.
    int32_t digits[2] = {0, 0};
    // A streak of 7 gives the digits 0 and 7: number0 stays hidden and number1 shows
    // Add_Compensation_7. A streak of 10 gives 1 and 0, and the zero is shown because started is
    // already true. A streak of 0 shows no digit.
    cUtil::divideDigitNumber(streak, digits, 2, false);
    bool started = false;
    for (int i = 0; i < 2; ++i) {
        char name[24];
        std::snprintf(name, sizeof(name), "<scene>number%d", i);
        CCZqSprite* control = getControlAsCCZqSprite(name);
        if (control) control->setVisible(false);
        if (digits[i] != 0) started = true;
        if (!started || !control) continue;
        char scene[32];
        std::snprintf(scene, sizeof(scene), "Add_Compensation_%d", digits[i]);
        control->setMultiSceneWithName(scene, true);
        control->setVisible(true);
    }
    resultpopups::setLabel(this, "<text>info", cStringTable::sharedClass()->getText("s3668").c_str());
    scheduleOnce(&cGameRewardSelect::changeTip, kTipAfter);
    if (champion && result && result->getResult()) {
        // The mask keeps the row index within 0 to 3 even for a negative rank index; -1 becomes 3.
        const GAMEOVERUSERINFO& row = result->getResult()->Gui[result->getMyRankIndex() & 3];
        resultpopups::setLabel(this, "<text>totalVictory", cUtil::NumToMoney(row.iClWinConsecutive, -1, "_").c_str());
        engine::Node* mvp = getControl("<scene>mvp");
        if (mvp) mvp->setVisible(false);
        std::string cp = cUtil::NumToMoney(row.tGetCp, -1, "_").c_str();
        // The MVP share is appended and its icon shown only when positive, so 300 with a share of
        // 50 reads as "300 + 50", and without one as "300".
        if (row.tGetMvpCP > 0) {
            cp += " + ";
            cp += cUtil::NumToMoney(row.tGetMvpCP, -1, "_").c_str();
            if (mvp) mvp->setVisible(true);
        }
        resultpopups::setLabel(this, "<text>cp", cp.c_str());
    }
    return true;
}

void cGameRewardSelect::changeTip(float) {
    resultpopups::setLabel(this, "<text>info", cStringTable::sharedClass()->getText("s3669").c_str());
}

void cGameRewardSelect::onCommand(engine::Node* node, void* name) {
    static const char* const kBoxes[] = {"<btn>Treasure_Box1", "<btn>Treasure_Box2", "<btn>Treasure_Box3"};
    for (int i = 0; i < 3; ++i)
        if (resultpopups::isName(name, kBoxes[i])) return showOpenRewardBox(node, i);
    if (!resultpopups::isName(name, "<_btn>Exit")) return;
    cPlayer* me = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
    cGlobal* global = cGlobal::sharedClass();
    const int seed = global->getSelectSeedType();
    // Seed types 3 to 6 ask the server to let the player out, and the self-kick description is
    // reset even if no request could be sent. Types 0 to 2 just change scene; other values do
    // nothing.
    if (seed >= 3 && seed <= 6) {
        const ROOMINFO* room = global->getRoomInfo();
        if (me && room)
            cNet::sharedClass()->SendCS_ASK_OUTROOM(room->RoomNum, me->GetUserInfo()->UNum, me->GetUserInfo()->userUID);
        global->SetSelfkickUserDescription(0);
    } else if (seed >= 0 && seed <= 2) {
        cSceneManager::sharedClass()->ChangeScene(SCENE_ROOM);
    }
}

// A second tap replays the opening but the request still goes out once (the screen keeps that).
void cGameRewardSelect::showOpenRewardBox(engine::Node* node, int index) {
    cPlayer* me = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
    if (!node || !me || !m_Parent) return;
    // The choice is stored before the reward flag is tested, as AskReward later passes no index of
    // its own. Without the flag the method ends here, with no animation and no request.
    m_Parent->setGameRewardSelectNum(index);
    if (!me->getRewardGameFlag()) return;
    CCZqLayer* boxes = getControlAsCCZqLayer("<layer>Treasure_Box");
    if (boxes) {
        // Tag 0 is the closed-box layout that initRewardSelect added. The opening animation goes
        // in at z-order 1, above it, and its scene name counts from one: index 2 plays open_03.
        if (engine::Node* closed = boxes->getChildByTag(0)) closed->setVisible(false);
        char scene[24];  // fits any int
        std::snprintf(scene, sizeof(scene), "open_0%d", index + 1);
        if (CCZqSprite* open = CCZqSprite::spriteMultiSceneWithFile(resultpopups::kFile, scene)) {
            open->playAnimation();
            boxes->addChild(open, 1);
        }
    }
    // The request waits half a second so that the opening can be seen before the result screen
    // acts on it.
    scheduleOnce(&cGameRewardSelect::AskReward, kAskDelay);
}

void cGameRewardSelect::AskReward(float) {
    unschedule(&cGameRewardSelect::AskReward);
    if (m_Parent) m_Parent->askRewardResult();
}
