/*
 * Drives the state hooks and heartbeat of a match object and gives it child lookup and script text
 * splitting. The constructor schedules UpdateScene, which calls the execute target on each beat,
 * while changeState calls Exit and Enter directly. Children added by z-order and tag are filed
 * under both values combined, so lookup and removal must use the same pair. The text helpers are
 * static and touch no object state.
 */
#include "CStateMachine.h"

#include <strings.h>

#include <vector>

#include "screens/InGame/Framework/CMessenger.h"
#include "ui/Text/StringUtil.h"

namespace {
constexpr const char* kTrimChars = " \t\n\v";
}

CStateMachine::CStateMachine() { startSchedule(); }

CStateMachine::~CStateMachine() {
    // Telegrams still addressed to this object would reach a dead receiver: they are dropped.
    if (CMessenger* messenger = CMessenger::instanceIfAny()) messenger->forgetReceiver(this);
}

void CStateMachine::startSchedule() {
    schedule(&CStateMachine::UpdateScene, kHeartbeat);
    // Execute is virtual, so the beat reaches the derived override. Calling startSchedule again
    // replaces a target set through setExcuteTarget.
    m_executeTarget = engine::Callback<>(this, &CStateMachine::Execute);
}

void CStateMachine::UpdateScene(float dt) {
    (void)dt;
    m_executeTarget();
}

// Exit still sees the old state number and Enter the new one. There is no test for an equal state,
// so changing to the current state runs both hooks again.
void CStateMachine::changeState(int state) {
    Exit();
    m_state = state;
    Enter();
}

// ---- children ----

void CStateMachine::addChildWithZorderTag(engine::Node* child, int zorder, int tag) {
    if (!child) return;
    // The pair 0x100 and 0x3 is filed as 0x103. The two values should use separate bits, because 1
    // with 2 and 3 with 0 both give 3.
    const int both = zorder | tag;
    addChild(child, both, both);
}

engine::Node* CStateMachine::getChildWithZorderTag(int zorder, int tag) const { return getChildByTag(zorder | tag); }

void CStateMachine::removeChildWithZorderTag(int zorder, int tag) { removeChildWithTag(zorder | tag); }

void CStateMachine::removeChildWithTag(int tag) {
    while (engine::Node* child = getChildByTag(tag)) removeChild(child, true);
}

engine::Node* CStateMachine::getChildByFrontBitTag(int bits) const {
    for (engine::Node* child : getChildren())
        if (child->getTag() >= 0 && (child->getTag() & bits) != 0) return child;
    return nullptr;
}

void CStateMachine::removeChildByFrontBitTag(int bits) {
    while (engine::Node* child = getChildByFrontBitTag(bits)) removeChild(child, true);
}

engine::Node* CStateMachine::setWorldPosition(engine::Node* node) const {
    if (!node) return nullptr;
    // The offset is added to the node's present position, so a second call moves it again.
    node->setPosition(posAddPos(getPosition(), node->getPosition()));
    return node;
}

// ---- script text ----

std::deque<ZqString> CStateMachine::scriptParser(const ZqString& text, bool pad) {
    std::deque<ZqString> out;
    for (std::string& token : SCRIPTPARSINGUTIL::scriptLineTokens(text.str(), pad))
        out.emplace_back(token);
    return out;
}

std::deque<ZqString> CStateMachine::scriptParserBySEPARATOR(const ZqString& text, const ZqString& separator) {
    std::deque<ZqString> out;
    const std::string& all = text.str();
    const std::string& sep = separator.str();
    // An empty separator would match at every position, so the whole text becomes one trimmed
    // token.
    if (sep.empty()) {
        if (!all.empty()) out.emplace_back(trim(all, kTrimChars));
        return out;
    }
    size_t start = 0;
    bool afterText = false;
    while (start < all.size()) {
        size_t found = all.find(sep, start);
        if (found == std::string::npos) found = all.size();
        std::string token = all.substr(start, found - start);
        // The token after "text" keeps its spaces: "text, hi" split at "," gives "text" and " hi".
        if (!afterText) token = trim(token, kTrimChars);
        afterText = strcasecmp(token.c_str(), "text") == 0;
        out.emplace_back(token);
        // Text ending in a separator gets no empty last token, but an empty token in the middle is
        // kept: "a,,b," gives "a", "" and "b".
        if (found >= all.size()) break;
        start = found + (all[found] == '\n' ? 2 : 1);  // one past the hit, two past a line feed
    }
    return out;
}

std::string CStateMachine::trim(const std::string& text, const char* chars) {
    if (!chars) return text;
    const size_t first = text.find_first_not_of(chars);
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(chars);
    return text.substr(first, last - first + 1);
}

// The brackets are kept: "<btn>econo" gives "<btn>", and text without a complete pair gives an
// empty string.
std::string CStateMachine::typeTokenFromString(const char* text) {
    if (!text) return std::string();
    const std::string s(text);
    const size_t open = s.find('<');
    if (open == std::string::npos) return std::string();
    const size_t close = s.find('>', open);
    if (close == std::string::npos) return std::string();
    return s.substr(open, close - open + 1);
}

std::string CStateMachine::nameTokenFromString(const char* text) {
    if (!text) return std::string();
    const std::string s(text);
    const size_t close = s.find('>');
    // "<btn>econo" gives "econo"; text without ">" counts as a name as a whole.
    return close == std::string::npos ? s : s.substr(close + 1);
}
