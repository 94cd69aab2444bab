#pragma once
// The match scene of the winter festival tests: a state machine that popups and notices are
// added to, and the scene link that names the map process.
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/Common/CStateMachine.h"

namespace wintertest {

class WinterStage : public CStateMachine, public CInGameSceneLink {
public:
    static WinterStage* make() {
        auto* scene = new WinterStage();
        scene->init();
        scene->autorelease();
        return scene;
    }
    bool getInVisibleProcess() const override { return false; }
    cMapBase* getMapProcess() const override { return process; }
    cMapBase* process = nullptr;
};

}  // namespace wintertest
