#pragma once
// The base of every object of a match: a scene-base layer with a state number and
// Enter / Execute / Exit hooks, a 1/60 s heartbeat that runs Execute, the telegram receiver
// OnMessage, helpers that place and find children by combined z-order and tag bits, and the
// tables of named activities and effects read from the named tracks of a sprite-animation file,
// from which the object builds its animation sprites.
#include <deque>
#include <map>
#include <string>

#include "ui/ZqString.h"
#include "screens/Scene/cSceneBase.h"
#include "engine/Callback.h"
#include "engine/Types.h"

class CCZqSpriteACT;
struct defaulTel;

// One activity or effect: where to draw it and which file and scene to build it from.
struct _stateSprite {
    engine::Rect linkBound;
    std::string name;       // lower case
    std::string sprFile;    // a path, or "NoSpr"
    bool isMultiScene = false;
    std::string sceneName;
};

class CStateMachine : public cSceneBase {
public:
    static constexpr float kHeartbeat = 0.016666668f;
    static constexpr const char* kNoSpr = "NoSpr";

    using ActivityTable = std::map<std::string, _stateSprite>;
    using EffectTable = std::map<std::string, std::map<std::string, _stateSprite>>;

    CStateMachine();
    ~CStateMachine() override;

    virtual void Enter() {}
    virtual void Execute() {}
    virtual void Exit() {}
    virtual void OnMessage(defaulTel* tel) { (void)tel; }

    // The heartbeat: calls the execute target; the elapsed time is not passed on.
    void UpdateScene(float dt) override;
    void startSchedule();
    template <class T, class U>
    void setExcuteTarget(T* target, void (U::*fn)()) {
        m_executeTarget = target && fn ? engine::Callback<>(target, fn) : engine::Callback<>();
    }

    void changeState(int state);
    int getState() const { return m_state; }

    // ---- children by z-order and tag bits ----
    void addChildWithZorderTag(engine::Node* child, int zorder, int tag);
    engine::Node* getChildWithZorderTag(int zorder, int tag) const;
    void removeChildWithZorderTag(int zorder, int tag);
    void removeChildWithTag(int tag);
    // The first child, in child order, with a non-negative tag sharing a bit with bits.
    engine::Node* getChildByFrontBitTag(int bits) const;
    void removeChildByFrontBitTag(int bits);

    static engine::Vec2 posAddPos(const engine::Vec2& a, const engine::Vec2& b) { return a + b; }
    // The node moved by this object's position; null for null.
    engine::Node* setWorldPosition(engine::Node* node) const;

    // ---- activities and effects ----
    bool activityFromMultiScene(const char* file, const char* multiScene);
    const _stateSprite* getActivity(const ZqString& name) const;
    CCZqSpriteACT* getActivitySpr(const ZqString& name) const;
    const _stateSprite* getEffect(const ZqString& activity, const ZqString& effect) const;
    CCZqSpriteACT* getEffectSpr(const ZqString& activity, const ZqString& effect, int sceneOffset, int colour) const;
    CCZqSpriteACT* getEffectSprTCV(const ZqString& activity, const ZqString& effect, int colour) const;
    CCZqSpriteACT* getEffectStartSpr(const ZqString& activity, int sceneOffset, int colour) const;
    CCZqSpriteACT* getEffectEndSpr(const ZqString& activity, int sceneOffset, int colour) const;
    CCZqSpriteACT* getEffectKeepSpr(const ZqString& activity, int sceneOffset, int colour) const;
    CCZqSpriteACT* getEffectReleaseSpr(const ZqString& activity, int sceneOffset, int colour) const;
    // The start sprite (self-removing), then the end sprite (self-removing) and the keep sprite
    // chained behind it; null without a start sprite. The caller adds it to a layer.
    CCZqSpriteACT* setEffectPlayer(const ZqString& activity, int sceneOffset, bool offsetByPosition);

    const ActivityTable& getActivityTable() const { return m_activities; }
    const EffectTable& getEffectTable() const { return m_effects; }
    const std::string& getSprFile() const { return m_sprFile; }
    void setCurActivitySpr(CCZqSpriteACT* sprite) { m_curActivitySpr = sprite; }

    // ---- script text ----
    // The text with a newline appended, split at any of "()=,\n<>", each token trimmed of
    // " \t\n\v"; after a token "text" the next runs to the end of its line untrimmed; with pad a
    // token "0" becomes empty tokens up to the next multiple of four.
    static std::deque<ZqString> scriptParser(const ZqString& text, bool pad);
    static std::deque<ZqString> scriptParserBySEPARATOR(const ZqString& text, const ZqString& separator);
    static std::string trim(const std::string& text, const char* chars);
    static std::string typeTokenFromString(const char* text);
    static std::string nameTokenFromString(const char* text);

protected:
    // The sprite of a record (its multi-scene or scene), or null for none or "NoSpr".
    static CCZqSpriteACT* buildRecordSprite(const _stateSprite& record);
    // Reads one "<activity>" or "<effect>" track's records; false when the tokens do not make
    // whole records.
    bool readRecords(const std::string& text, bool effect, std::map<std::string, _stateSprite>* out) const;

    int m_state = -1;
    engine::Rect m_linkBound;
    engine::Callback<> m_executeTarget;
    ActivityTable m_activities;
    EffectTable m_effects;
    std::string m_sprFile;
    CCZqSpriteACT* m_curActivitySpr = nullptr;
    float m_collX[4] = {0, 0, 0, 0};
    float m_collY[4] = {0, 0, 0, 0};
    int m_colorIndex = -1;
};
