// Every answer id of the protocol, offered through the client's receive road to the whole
// registry of scenes, with each registered scene current and then not current: the least
// well-formed body, the same one byte short, random bytes of the same length and the
// well-formed body twice in a row. The client must hold: no crash, no sanitizer report, at most
// one log line for a refused message and no popup that a refused message did not ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AnswerBodies.h"
#include "ClientRoad.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cPopUpManager.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "support/HeldRef.h"
#include "support/SceneBodies.h"
#include "support/SceneTransition.h"
#include "ui/CCZqPopup.h"
#include "wire/NetProtocol.h"
#include "zqrender/ZqFileUtils.h"

namespace {

struct AnswerId {
    const char* name;
    int id;
};

// Every id the protocol names (generated from its header by this suite's CMakeLists).
constexpr AnswerId kAnswerIds[] = {
#include "AnswerIds.inc"
};

// The scenes the scene manager builds and keeps: the start-up ones and those of a rebuild.
constexpr SCENE kScenes[] = {
    SCENE_INTRO,         SCENE_PATCH,           SCENE_LOGIN,           SCENE_LOBBY,
    SCENE_CHARCREATE,    SCENE_CLASS_SELECT,    SCENE_TREASURE_SELECT, SCENE_MATCH,
    SCENE_ROOM,          SCENE_INGAMELOADING,   SCENE_INGAME,          SCENE_INVENTORY,
    SCENE_INVENTORYDICE, SCENE_AIMATCH,         SCENE_LUCKYITEM,       SCENE_CUBE,
    SCENE_CHAMPION_LEAGUE, SCENE_COLLECTION,    SCENE_TREASUREPVPATTACK, SCENE_TREASUREPVPDEFEND,
    SCENE_TREASURE_INGAME, SCENE_GUIDE,         SCENE_WORLD_TOUR,      SCENE_FAMILY_ENTER,
    SCENE_FAMILY_HOME,   SCENE_DECK,            SCENE_JACKPOT_LEAGUE,  SCENE_RECONNECT,
    SCENE_RESTART,
};

constexpr uint32_t kSeed = 162;
// The id of the screen that is current while no registered scene is.
constexpr SCENE kOffScreen = SCENE_EASYMODE;

// The distinct ids, in ascending order (two names may share an id).
std::vector<int> answerIds() {
    std::set<int> ids;
    for (const AnswerId& a : kAnswerIds) ids.insert(a.id);
    return std::vector<int>(ids.begin(), ids.end());
}

std::string nameOf(int id) {
    for (const AnswerId& a : kAnswerIds)
        if (a.id == id) return a.name;
    return std::to_string(id);
}

int countPopups(engine::Node* node) {
    if (!node) return 0;
    int count = dynamic_cast<CCZqPopup*>(node) ? 1 : 0;
    for (engine::Node* child : node->getChildren()) count += countPopups(child);
    return count;
}

void removePopups(engine::Node* node) {
    if (!node) return;
    std::vector<engine::Node*> popups;
    for (engine::Node* child : node->getChildren()) {
        if (dynamic_cast<CCZqPopup*>(child)) popups.push_back(child);
        else removePopups(child);
    }
    for (engine::Node* popup : popups) popup->removeFromParent();
}

// The lines that the main thread logs while it lives, kept from stderr. A worker that a
// start-up scene began (the patch download) may log meanwhile: its lines are not the message's.
// The text is read once the sink is restored, so no worker writes it while it is read.
class MainThreadLog {
public:
    MainThreadLog() : m_main(std::this_thread::get_id()) {
        m_previous = engine::setLogSink([this](engine::LogLevel, const std::string& line) {
            if (std::this_thread::get_id() == m_main) m_lines.push_back(line);
        });
    }
    ~MainThreadLog() { finish(); }
    MainThreadLog(const MainThreadLog&) = delete;
    MainThreadLog& operator=(const MainThreadLog&) = delete;

    const std::vector<std::string>& finish() {
        if (!m_done) engine::setLogSink(std::move(m_previous));
        m_done = true;
        return m_lines;
    }

private:
    std::thread::id m_main;
    engine::LogSink m_previous;
    std::vector<std::string> m_lines;
    bool m_done = false;
};

class EveryAnswer : public ::testing::TestWithParam<SCENE> {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        USERINFO me{};
        me.userUID = 1001;
        me.UNum = 77;
        cGlobal::sharedClass()->SetMyPlayerInfo(&me);
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        scenes->Init();
        scenes->RestoreScene(SCENE_NONE);
    }
    void TearDown() override {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }

    // The least body each id needs: what the refusals of an empty body name (every route table
    // logs the size it needs), the match's table and the records the game peer knows.
    static const std::map<int, int>& leastBodies() {
        static std::map<int, int> least;
        static bool probed = false;
        if (probed) return least;
        probed = true;
        const std::regex needed("\\b0 (?:body )?bytes, ([0-9]+) (?:needed|expected)");
        for (int id : answerIds()) {
            MainThreadLog logs;
            gamepeer::DeliverToScenes(id, {});
            int size = 0;
            for (const std::string& line : logs.finish())
                for (std::sregex_iterator it(line.begin(), line.end(), needed), end; it != end; ++it)
                    size = std::max(size, std::stoi((*it)[1].str()));
            const int match = cMapBase::ReceiveBodySize(id);
            if (match > size) size = match;
            least[id] = size;
        }
        return least;
    }
    static bool isList(int id) { return cMapBase::ReceiveBodySize(id) == cMapBase::kListBody; }

    engine::Scene* sceneOf(SCENE id) const {
        const auto* registry = scenes->getRegistry();
        auto it = registry->find(id);
        return it == registry->end() ? nullptr : it->second;
    }

    // The scene becomes current as a scene change makes it; a change that the manager routes
    // elsewhere (the start-up scenes) sets it directly.
    void makeCurrent(SCENE id) {
        if (scenes->getCurSceneID() == id) return;
        scenes->ChangeScene(id);
        testsupport::finishSceneTransition();
        if (scenes->getCurSceneID() != id) {
            scenes->setCurScene(scenes->GetSceneBase(id));
            scenes->setCurSceneID(id);
        }
    }

    int popups() const {
        int count = cPopUpManager::sharedClass()->getInstantPopupCount() +
                    cPopUpManager::sharedClass()->getOrderPopupCount();
        for (auto& entry : *scenes->getRegistry()) count += countPopups(entry.second);
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (running && !sceneOf(scenes->getCurSceneID())) count += countPopups(running);
        return count;
    }

    void clearPopups() {
        cPopUpManager::sharedClass()->removeAllInstantPopup();
        cPopUpManager::sharedClass()->removeAllOrderPopup();
        for (auto& entry : *scenes->getRegistry()) removePopups(entry.second);
    }

    // The lines of the main thread (those of the log context) less those about the layouts and
    // fonts that this suite does not install: a popup that an answer asks for is built without
    // them here.
    static int ownLines(const std::vector<std::string>& logged, std::string* text) {
        int lines = 0;
        for (const std::string& line : logged) {
            if (text) *text += line + "\n";
            if (line.find(".zqspr") != std::string::npos || line.find("font/") != std::string::npos ||
                line.find("Font data") != std::string::npos)
                continue;
            ++lines;
        }
        return lines;
    }

    // One frame, so that what the answer scheduled runs and the autorelease pool drains.
    void frame() { engine::Director::getInstance()->mainLoop(0.05f); }

    // Delivers one body; returns the lines it logged.
    // Delivers one body; returns the lines that the main thread logged meanwhile (a patch
    // worker the start-up scenes began may log on its own thread).
    int deliver(int id, const std::vector<char>& body, std::string* text = nullptr, int* popupsAfter = nullptr) {
        MainThreadLog logs;
        EXPECT_TRUE(gamepeer::DeliverToScenes(id, body)) << nameOf(id);
        const int lines = ownLines(logs.finish(), text);
        if (popupsAfter) *popupsAfter = popups();
        frame();
        return lines;
    }

    // Every id in its four forms; `where` names the state for the failure messages.
    void offerEveryAnswer(SCENE current, const char* where) {
        int tried = 0;
        for (int id : answerIds()) {
            const std::vector<char> minimal = gamepeer::MinimalBody(id, leastBodies().at(id), isList(id));
            const std::string what = nameOf(id) + " (" + std::to_string(id) + ") " + where;

            clearPopups();
            const int before = popups();
            int after = 0;
            deliver(id, minimal, nullptr, &after);
            // The popups that the well-formed answer asks for (an error code of zero may).
            const int asked = after - before;
            if (current == kOffScreen) noteOffScreen(id, asked);
            deliver(id, minimal);
            restore(current);

            if (!minimal.empty()) {
                clearPopups();
                const int before = popups();
                std::string text;
                int after = 0;
                const int lines = deliver(id, gamepeer::ShortBody(minimal), &text, &after);
                EXPECT_LE(lines, 1) << what << ", one byte short:\n" << text;
                EXPECT_LE(after - before, asked) << what << ", one byte short, left a popup";
                restore(current);
            }

            clearPopups();
            deliver(id, gamepeer::RandomBody(static_cast<int>(minimal.size()), kSeed + static_cast<uint32_t>(id)));
            restore(current);
            ++tried;
        }
        clearPopups();
        frame();
        answersTried += tried;
    }

    // An answer may change the scene; the next one meets the state under test again.
    void restore(SCENE current) {
        testsupport::finishSceneTransition();
        if (scenes->getCurSceneID() == current) return;
        if (current == kOffScreen) {
            offScreenActs.push_back(nameOf(lastOffScreenId) + " changed the scene to " +
                                    std::to_string(scenes->getCurSceneID()));
            scenes->setCurScene(offScreenLayer);
        } else {
            scenes->setCurScene(scenes->GetSceneBase(current));
        }
        scenes->setCurSceneID(current);
    }
    void noteOffScreen(int id, int newPopups) {
        if (newPopups > 0) offScreenActs.push_back(nameOf(id) + " opened " + std::to_string(newPopups) + " popup(s)");
        lastOffScreenId = id;
    }

    cSceneManager* scenes = nullptr;
    int answersTried = 0;
    cSceneBase* offScreenLayer = nullptr;
    int lastOffScreenId = 0;
    // What answers did while no registered scene was current.
    std::vector<std::string> offScreenActs;
};

TEST(EveryAnswerScenes, TheListHoldsEveryScenesTheManagerBuilds) {
    engine::Director::getInstance();
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->Init();
    scenes->RestoreScene(SCENE_NONE);
    std::set<int> built;
    for (auto& entry : *scenes->getRegistry()) built.insert(entry.first);
    std::set<int> listed(std::begin(kScenes), std::end(kScenes));
    EXPECT_EQ(built, listed);
}

TEST_P(EveryAnswer, HoldsWhenCurrentAndWhenNotCurrent) {
    const SCENE id = GetParam();
    ASSERT_NE(sceneOf(id), nullptr);
    makeCurrent(id);
    ASSERT_EQ(scenes->getCurSceneID(), id);
    offerEveryAnswer(id, "to the current scene");

    // A screen of no registered id becomes current: every built scene is off-screen.
    offScreenLayer = testsupport::PlainScene::make(kOffScreen);
    testsupport::HeldRef hold(offScreenLayer);
    scenes->setCurScene(offScreenLayer);
    scenes->setCurSceneID(kOffScreen);
    offerEveryAnswer(kOffScreen, "with the scene not current");
    std::printf("scene %d: %d answers tried in 4 forms, current and not current\n", static_cast<int>(id),
                answersTried / 2);
    for (const std::string& seen : offScreenActs) std::printf("  off-screen: %s\n", seen.c_str());
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryAnswer, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SCENE>& info) {
                             return "Scene" + std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
