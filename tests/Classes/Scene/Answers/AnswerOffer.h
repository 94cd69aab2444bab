#pragma once
// Every answer id of the protocol offered through the client's receive road: the least
// well-formed body of each id, the same one byte short, random bytes of the same length and the
// well-formed body twice in a row, with the checks that the client holds: at most one log line
// for a refused message, and no popup left by a short answer that its well-formed form did not
// ask for (no crash and no sanitizer report need no check of their own).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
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
#include "model/cPopUpManager.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "support/SceneTransition.h"
#include "ui/CCZqPopup.h"
#include "wire/NetProtocol.h"

namespace answers {

struct AnswerId {
    const char* name;
    int id;
};

// Every id the protocol names (generated from its header by this suite's CMakeLists).
constexpr AnswerId kAnswerIds[] = {
#include "AnswerIds.inc"
};

constexpr uint32_t kSeed = 162;
// The id of the screen that is current while no registered scene is.
constexpr SCENE kOffScreen = SCENE_EASYMODE;

// The distinct ids, in ascending order (two names may share an id).
inline std::vector<int> answerIds() {
    std::set<int> ids;
    for (const AnswerId& a : kAnswerIds) ids.insert(a.id);
    return std::vector<int>(ids.begin(), ids.end());
}

inline std::string nameOf(int id) {
    for (const AnswerId& a : kAnswerIds)
        if (a.id == id) return a.name;
    return std::to_string(id);
}

inline int countPopups(engine::Node* node) {
    if (!node) return 0;
    int count = dynamic_cast<CCZqPopup*>(node) ? 1 : 0;
    for (engine::Node* child : node->getChildren()) count += countPopups(child);
    return count;
}

inline void removePopups(engine::Node* node) {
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

// The offering, over the scene manager's registry and the screen that is current.
class AnswerOffer {
public:
    // The least body each id needs: what the refusals of an empty body name (every route table,
    // the match's among them once its board stands, logs the size it needs) and the records the
    // game peer knows. Probed once, with the receivers that are built when first asked.
    const std::map<int, int>& leastBodies() {
        std::map<int, int>& least = m_least;
        if (m_probed) return least;
        m_probed = true;
        const std::regex needed("\\b0 (?:body )?bytes, ([0-9]+) (?:needed|expected)");
        for (int id : answerIds()) {
            MainThreadLog logs;
            gamepeer::DeliverToScenes(id, {});
            int size = 0;
            for (const std::string& line : logs.finish()) {
                for (std::sregex_iterator it(line.begin(), line.end(), needed), end; it != end; ++it)
                    size = std::max(size, std::stoi((*it)[1].str()));
                if (matchListRefusal(line, id)) m_lists.insert(id);
            }
            least[id] = size;
        }
        return least;
    }
    // A list: an id whose empty body the match's dispatcher passes to its handler, which refuses
    // it in its own words (probed with leastBodies).
    bool isList(int id) {
        leastBodies();
        return m_lists.count(id) > 0;
    }

    // A line of the match's own list handler about the id: from the match, naming the id, and
    // none of the dispatcher's lines (the sized refusal, the board not built yet).
    static bool matchListRefusal(const std::string& line, int id) {
        static const std::regex dispatcher("^cMapBase: message -?[0-9]+ (?:has [0-9]+ body bytes|before the board)");
        static const std::regex number("-?[0-9]+");
        if (line.rfind("cMapBase: ", 0) != 0 || std::regex_search(line, dispatcher)) return false;
        for (std::sregex_iterator it(line.begin(), line.end(), number), end; it != end; ++it)
            if (it->str() == std::to_string(id)) return true;
        return false;
    }

    engine::Scene* sceneOf(SCENE id) const {
        const auto* registry = manager->getRegistry();
        auto it = registry->find(id);
        return it == registry->end() ? nullptr : it->second;
    }

    // The current screen when it is none of the registry's scenes (the off-screen state).
    engine::Node* unregisteredCurrent() const {
        cSceneBase* current = manager->getCurScene();
        if (!current || sceneOf(manager->getCurSceneID())) return nullptr;
        return current;
    }

    int popups() const {
        int count = cPopUpManager::sharedClass()->getInstantPopupCount();
        // The queued ones, by the scene each waits for (-1: any).
        for (int scene = -1; scene < RESTORE_TAG_END; ++scene)
            count += cPopUpManager::sharedClass()->getSceneOrderPopupCount(scene);
        for (int scene : {SCENE_RECONNECT, SCENE_RESTART, SCENE_SHOP_FOR_MISSION, SCENE_MISSION, SCENE_SHOP})
            count += cPopUpManager::sharedClass()->getSceneOrderPopupCount(scene);
        for (auto& entry : *manager->getRegistry()) count += countPopups(entry.second);
        count += countPopups(unregisteredCurrent());
        return count;
    }

    void clearPopups() {
        cPopUpManager::sharedClass()->removeAllInstantPopup();
        cPopUpManager::sharedClass()->removeAllOrderPopup();
        for (auto& entry : *manager->getRegistry()) removePopups(entry.second);
        removePopups(unregisteredCurrent());
    }

    // The lines of the main thread less those about the layouts and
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

    // One frame, so that what the answer scheduled runs and the autorelease pool drains (a
    // match steps its own clock and peer too).
    std::function<void()> step = [] { engine::Director::getInstance()->mainLoop(0.05f); };

    // Delivers one body; returns the lines that the main thread logged meanwhile (a patch
    // worker the start-up manager began may log on its own thread).
    int deliverAnswer(int id, const std::vector<char>& body, std::string* text = nullptr, int* popupsAfter = nullptr) {
        MainThreadLog logs;
        EXPECT_TRUE(gamepeer::DeliverToScenes(id, body)) << nameOf(id);
        const int lines = ownLines(logs.finish(), text);
        if (popupsAfter) *popupsAfter = popups();
        step();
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
            deliverAnswer(id, minimal, nullptr, &after);
            // The popups that the well-formed answer asks for (an error code of zero may).
            const int asked = after - before;
            if (current == kOffScreen) noteOffScreen(id, asked);
            deliverAnswer(id, minimal);
            restore(current);

            if (!minimal.empty()) {
                clearPopups();
                const int before = popups();
                std::string text;
                int after = 0;
                const int lines = deliverAnswer(id, gamepeer::ShortBody(minimal), &text, &after);
                EXPECT_LE(lines, 1) << what << ", one byte short:\n" << text;
                EXPECT_LE(after - before, asked) << what << ", one byte short, left a popup";
                restore(current);
            }

            clearPopups();
            deliverAnswer(id, gamepeer::RandomBody(static_cast<int>(minimal.size()), kSeed + static_cast<uint32_t>(id)));
            restore(current);
            ++tried;
        }
        clearPopups();
        step();
        answersTried += tried;
    }

    // An answer may change the scene; the next one meets the state under test again.
    void restore(SCENE current) {
        testsupport::finishSceneTransition();
        if (manager->getCurSceneID() == current) return;
        if (current == kOffScreen) {
            offScreenActs.push_back(nameOf(lastOffScreenId) + " changed the scene to " +
                                    std::to_string(manager->getCurSceneID()));
            manager->setCurScene(offScreenLayer);
        } else {
            manager->setCurScene(manager->GetSceneBase(current));
        }
        manager->setCurSceneID(current);
    }
    // What an answer did while no registered scene was current, for the run's summary.
    void noteOffScreen(int id, int newPopups) {
        if (newPopups > 0) offScreenActs.push_back(nameOf(id) + " opened " + std::to_string(newPopups) + " popup(s)");
        lastOffScreenId = id;
    }

    cSceneManager* manager = nullptr;
    std::map<int, int> m_least;
    std::set<int> m_lists;
    bool m_probed = false;
    int answersTried = 0;
    cSceneBase* offScreenLayer = nullptr;
    int lastOffScreenId = 0;
    // What answers did while no registered scene was current.
    std::vector<std::string> offScreenActs;
};

}  // namespace answers
