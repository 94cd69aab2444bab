// The scenario script of the script system: its registration, its waits and the frame update
// that resumes it; the control slots' neighbours: turn counters, action flags, button records
// and draws.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Script/CScriptMgr.h"
#include "Script/cLuaManager.h"
#include "Script/cLuaScript.h"
#include "Script/cScriptSystem.h"
#include "Util/cStringTable.h"
#include "engine/Log.h"

namespace {

// A bare file name: not empty, no directory separators, no "..", not absolute.
bool isBareName(const char* name) {
    if (!name || !*name) return false;
    // The colon test also refuses drive-prefixed names such as C:a, which contain no separator.
    if (std::strchr(name, '/') || std::strchr(name, '\\') || std::strchr(name, ':')) return false;
    return std::strstr(name, "..") == nullptr;
}

// Pauses the script manager around a call into a script, so its frame update never runs
// inside one.
class ManagerPaused {
public:
    ManagerPaused()
        : m_node(CScriptMgr::hasSharedClass() ? CScriptMgr::sharedClass()->getManagerNode() : nullptr) {
        if (m_node) m_node->pause();
    }
    ~ManagerPaused() {
        if (m_node) m_node->resume();
    }
    // A copy would resume the node a second time, possibly while the first pause is still needed.
    ManagerPaused(const ManagerPaused&) = delete;
    ManagerPaused& operator=(const ManagerPaused&) = delete;

private:
    engine::Node* m_node;
};

// Bytes of the UTF-8 character that starts with lead; 0 when it cannot start one.
int utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    // The top bits give the length: for 0xE3, masking with 0xF0 leaves 0xE0, so the character
    // takes three bytes. Continuation bytes, 0x80 to 0xBF, match no case and give 0.
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

// ---- registration ----

bool cScriptSystem::registerPath(const std::string& path, bool setAside) {
    // Both checks come before any change, so without a manager or a runtime the current scenario
    // and its wait stay as they were.
    if (!CScriptMgr::hasSharedClass()) return false;
    cLuaManager* runtime = CScriptMgr::sharedClass()->getLuaManager();
    if (!runtime) return false;
    m_waitState = kWaitRunning;
    if (m_scenario) {
        if (setAside)
            m_setAside.push_back(m_scenario);
        else
            delete m_scenario;
        m_scenario = nullptr;
    }
    // The kept copy is cut at 259 characters, while the load below uses the whole path.
    std::snprintf(m_scenarioPath, sizeof m_scenarioPath, "%s", path.c_str());
    cLuaScript* script = runtime->CreateScript();
    // Set before the file is run, so a lookup of the current scenario during the load already
    // finds this script.
    m_scenario = script;
    if (!script->RunFile(path.c_str(), true)) {
        engine::logError("cScriptSystem: scenario <%s> did not load: %s", path.c_str(),
                         script->getErrorText());
        if (m_scenario == script) m_scenario = nullptr;
        delete script;
        return false;
    }
    return true;
}

bool cScriptSystem::RegisterCore(const char* name) {
    if (!isBareName(name)) {
        engine::log("cScriptSystem: scenario name refused");
        return false;
    }
    const bool outGame = CScriptMgr::hasSharedClass() && CScriptMgr::sharedClass()->GetUseOutGameScript();
    return registerPath(std::string(outGame ? "Script/Guide/" : "Script/") + name, true);
}

bool cScriptSystem::RegisterCoreNotDir(const char* path) {
    const char* name = nullptr;
    // The longer prefix must be tested first: "Script/Guide/a" also starts with "Script/", which
    // would leave "Guide/a", a name refused for its slash. A null path or another prefix leaves
    // name null, which is refused too.
    if (path && std::strncmp(path, "Script/Guide/", 13) == 0)
        name = path + 13;
    else if (path && std::strncmp(path, "Script/", 7) == 0)
        name = path + 7;
    if (!isBareName(name)) {
        engine::log("cScriptSystem: scenario path refused");
        return false;
    }
    return registerPath(path, false);
}

bool cScriptSystem::RegisterIS(const char* name) {
    // Init has already deleted the current scenario when RegisterCore runs, so nothing is set
    // aside here. A refused name still leaves the match state reset.
    Init();
    return RegisterCore(name);
}

void cScriptSystem::deleteSetAside() {
    std::vector<cLuaScript*> old;
    // The list is emptied before the deletes, so a call that comes back here meanwhile finds
    // nothing to delete again.
    old.swap(m_setAside);
    for (cLuaScript* script : old) delete script;
}

void cScriptSystem::ScriptClear() {
    m_waitState = kWaitIdle;
    delete m_scenario;
    m_scenario = nullptr;
    deleteSetAside();
}

void cScriptSystem::SetState(int state) {
    m_waitState = state;
    // Running resumes the scenario within this call, not at the next frame; the other states are
    // only stored.
    if (state == kWaitRunning && m_scenario) m_scenario->Resume(0);
}

// ---- waits ----

void cScriptSystem::SetMessageText(const std::string& text) {
    m_messageText = text;
    m_waitState = kWaitMessage;
    m_messagePos = 0;
    m_messageComplete = false;
    // A press left over from an earlier balloon must not answer this one.
    m_touch = false;
}

void cScriptSystem::SetMessage(const char* key) {
    // A null key gives an empty message, which still waits for a press.
    SetMessageText(key ? cStringTable::sharedClass()->getText(key).str() : std::string());
}

void cScriptSystem::setTouch(bool touch) {
    if (m_waitState != kWaitMessage && m_waitState != kWaitMask) return;
    ManagerPaused paused;
    m_touch = touch;
}

void cScriptSystem::StopProcess() {
    ++m_stopRequests;
    // Reports outside the event wait are only counted and do not carry over to a later wait.
    if (m_waitState == kWaitEvent) m_eventDone = true;
}

bool cScriptSystem::UpdateDelay(int n) {
    m_delayCount -= n;
    return m_delayCount <= 0;
}

bool cScriptSystem::updateConversation() {
    ManagerPaused paused;
    // A press counts only once the text is whole; one made during typing is used up here and skips
    // nothing.
    if (m_touch) {
        m_touch = false;
        if (m_messageComplete) return true;
    }
    if (!m_messageComplete) {
        const int size = static_cast<int>(m_messageText.size());
        // Seven ASCII characters take the position to 3, 6 and 7, so the text is whole on the
        // third update. An empty text is whole on the first.
        for (int typed = 0; typed < 3 && m_messagePos < size; ++typed) {
            const int length = utf8Length(static_cast<unsigned char>(m_messageText[m_messagePos]));
            // A byte that starts no character, or a character cut off by the end of the text,
            // moves straight to the end; a length of 0 would otherwise hold the position still and
            // the message would never be whole.
            m_messagePos = length == 0 || m_messagePos + length > size ? size : m_messagePos + length;
        }
        if (m_messagePos >= size) m_messageComplete = true;
    }
    ShowTypedMessage();
    return false;
}

void cScriptSystem::resumeScenario() {
    // Set before the resume, so a wait the script asks for while it runs replaces this state
    // instead of being overwritten.
    m_waitState = kWaitRunning;
    if (m_scenario) m_scenario->Resume(0);
    m_eventDone = false;
}

void cScriptSystem::Update(int /*ms*/) {
    // Runs before anything is resumed in this frame, so a script set aside during its own resume
    // lives until the next update.
    deleteSetAside();
    // In this switch a break means the wait is over and the scenario resumes, while a return keeps
    // waiting.
    switch (m_waitState) {
        case kWaitMessage:
            if (!updateConversation()) return;
            break;
        case kWaitDelay: {
            // The count is tested before it drops: SetDelay(3) sees 3, 2 and 1 and resumes on the
            // third update. A delay of 1 or less resumes on the first.
            const int left = m_delayCount--;
            if (left > 1) return;
            break;
        }
        case kWaitMask:
            if (!UpdateMaskWait()) return;
            break;
        case kWaitEvent:
            if (!m_eventDone) return;
            break;
        default:
            return;
    }
    resumeScenario();
}

// ---- counters, flags, records, draws ----

int cScriptSystem::GetRand(int base, int count) {
    // The result runs from base to base + count - 1, so GetRand(1, 6) gives 1 to 6. This test also
    // keeps the modulo below from dividing by zero.
    if (count < 1) return base;
    return base + static_cast<int>(lrand48() % count);
}

void cScriptSystem::InGameTurnStateUp(int side) {
    // The side whose turn is counted hands over to the other; a side other than 0 or 1 changes
    // nothing.
    if (side == 0) {
        ++m_turnCounter[0];
        m_actingSide = 1;
    } else if (side == 1) {
        ++m_turnCounter[1];
        m_actingSide = 0;
    }
}

void cScriptSystem::CompleteActionType(int bit) {
    // A set flag means the action is still open. After SetActionFlag(8), CheckActionType(3) is
    // false until CompleteActionType(3) clears that bit.
    m_actionFlags &= ~actionBit(bit);
}

bool cScriptSystem::CheckActionType(int bit) const {
    const uint32_t mask = actionBit(bit);
    // A negative bit has an empty mask and counts as complete.
    return mask == 0 || (m_actionFlags & mask) == 0;
}

void cScriptSystem::setButtonClick(int button, bool held) {
    m_lastButton = button;
    m_lastButtonPressed = held;
    ++m_buttonReports;
    ManagerPaused paused;
    // A negative type returns before the main script hears of it, though the last-report fields
    // above have already taken it.
    if (button < 0) {
        m_clickedType = m_heldType = button;
        return;
    }
    (held ? m_heldType : m_clickedType) = button;
    if (!CScriptMgr::hasSharedClass()) return;
    if (cLuaScript* main = CScriptMgr::sharedClass()->getRunningScript())
        main->CallFn("OnCommandByType", button);
}
