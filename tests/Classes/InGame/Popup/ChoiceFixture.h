#pragma once
// The decision fixture with the own player named, chance-card types set per test, and helpers
// for the shortfall popups, chance cards and choice notices (their layouts are among the shared
// popup fixtures).
#include <cstring>
#include <string>

#include "DecisionFixture.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "zqrender/ZqFileUtils.h"

namespace ingamepopup {

// A command into the handler of a popup held by its base.
template <class T>
void pressAs(CUIPopUp* popup, const char* name) {
    command(static_cast<T*>(popup), name);
}
using Press = void (*)(CUIPopUp*, const char*);

// The match's board of map kind 0 without its frame work, so that SetAllBlockState reaches
// the squares.
class KindBoard : public CObjectBoard {
public:
    static KindBoard* make(int kind) {
        auto* board = new KindBoard;
        board->init();
        board->m_mapKind = kind;
        board->autorelease();
        return board;
    }
};

class Choice : public Decision {
protected:
    void SetUp() override {
        Decision::SetUp();
        if (HasFatalFailure()) return;
        board->release();
        board = KindBoard::make(0);
        board->retain();
        g_pObjBoard = board;
        std::strncpy(me->GetUserInfo()->NickName, "Kim", sizeof(me->GetUserInfo()->NickName));
        // The card and sell popups' own sounds.
        for (int id : {5, 40}) {
            sounds[id] = "Sound/se" + std::to_string(id) + ".wav";
            data.write(sounds[id], "audio");
            (*cSoundManager::sharedClass()->getSETable())[id] = sounds[id];
        }
        ZqFileUtils::ClearSearchPath();
    }
    void TearDown() override {
        cGlobal::sharedClass()->setWatchingObserveGame(false);
        Decision::TearDown();
    }
    // The loaded type record of a chance card, rewritten in place for the test.
    void setCardType(int card, int grade, int usage, bool keep) {
        auto& type = const_cast<stGoldenKeyInfo&>(cGlobal::sharedClass()->getRgnInfo()->GetGkTypeData(card));
        type.iGrade = grade;
        type.iUseKind = usage;
        type.cCollect = keep ? 1 : 0;
    }
    static bool enabled(CCZqPopup* popup, const char* name) {
        CCZqMenuItemSprite* b = popup ? popup->getControlAsCCZqMenuItemSprite(name) : nullptr;
        return b && b->isEnabled();
    }
    static std::string sceneOf(CCZqPopup* popup) { return popup ? popup->getMultiSceneName().c_str() : ""; }
    // Steps the virtual clock of the scene graph in frames of the given length.
    void frames(int n, float seconds = 0.1f) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(seconds);
    }
    CObjectBlock* square(int i) { return CInGameData::sharedClass()->getObjectBlock(i); }
};

}  // namespace ingamepopup
