#pragma once
// What the variant map suites share: the money match on the loopback game peer turned into a
// variant's match, with the variant's map process behind a match scene node that hands it out,
// the variant's board in place of the basic one, its art, and a clock stepped in frames of 1/60 s.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "Classes/InGame/MapProcess/MoneyMatchFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqUILayer.h"
#include "model/CLocalizeManager.h"
#include "model/Account/cGlobal.h"
#include "engine/Director.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace maptest {

// The match scene node: hands out the map process and says whether the match runs unseen.
class VariantStage : public CStateMachine, public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return invisible; }
    cMapBase* getMapProcess() const override { return map; }
    bool invisible = false;
    cMapBase* map = nullptr;
};

// The arrival mark as the board drew it: its child that plays the arrival-mark file (null when
// no mark was drawn yet).
inline CCZqSpriteACT* arrivalMarkOf(engine::Node* board) {
    if (!board) return nullptr;
    for (engine::Node* child : board->getChildren())
        if (auto* mark = dynamic_cast<CCZqSpriteACT*>(child))
            if (std::strstr(mark->getFileName(), CObjectBoard::kArrivalMarkFile)) return mark;
    return nullptr;
}

// A body of int32 words.
inline std::vector<char> ints(const std::vector<int32_t>& values) {
    netclient::Bytes b;
    for (int32_t v : values) b.i32(v);
    return b;
}

class VariantMatch : public moneytest::Match {
protected:
    // The match scene node on the stage, named the match scene.
    void openStageNode() {
        stageNode = new VariantStage();
        stageNode->init();
        stage->addChild(stageNode);
        stageNode->release();
        CInGameData::sharedClass()->setSceneGame(stageNode);
    }
    // The variant's map process in the match's map slot, on the stage and behind the scene node.
    void useProcess(cMapBase* process) {
        ASSERT_NE(process, nullptr);
        process->retain();
        map->release();
        map = process;
        stageNode->map = process;
        stage->addChild(process);
    }
    // The variant's board in place of the basic one, on the scene node (its popups open there).
    void useBoard(CObjectBoard* variantBoard) {
        ASSERT_NE(variantBoard, nullptr);
        stage->removeChild(board, true);
        board = nullptr;
        stageNode->addChild(variantBoard);
        g_pObjBoard = variantBoard;
    }
    // The art of the fixture folders (searched in order), the texts, and the test font; the
    // localisation manager is made first, as it names a default font of its own.
    static void searchArt(std::initializer_list<const char*> folders) {
        ZqFileUtils::RemoveAllSearchPaths();
        for (const char* folder : folders) ZqFileUtils::AddSearchPath(::testsupport::fixturePath(folder));
        ZqFileUtils::ClearSearchPath();
        CLocalizeManager::sharedClass();
        CCZqUILayer::s_defaultFontName = ::testsupport::fixturePath("/fonts/DejaVuSans.ttf");
    }
    void TearDown() override {
        g_pObjBoard = nullptr;
        moneytest::Match::TearDown();
        gGlobal = nullptr;
    }
    void frame() {
        nowMs += 17;
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        CMessenger::sharedClass()->dispatchDelayedMessage(0);
    }
    // Steps the clock to ms after start in frames.
    void runTo(int64_t start, int64_t ms) {
        while (nowMs < start + ms) frame();
    }

    VariantStage* stageNode = nullptr;
};

}  // namespace maptest
