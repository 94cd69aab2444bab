#pragma once
// The UI layer built from one multi-scene of a ".zqspr" file: each track whose name carries a
// type tag ("<btn>ok", "<_text>body") becomes a live control, and the runs of other tracks
// between controls are drawn by effect sprites playing the same multi-scene limited to those
// tracks. Screens look controls up by their full track name and receive button presses through
// the command path: handler tracks, the scene script, onCommand or the command target.
//
// Building, the control table, meta policies and effect sprites are in CCZqUILayer.cpp; the
// default controls in CCZqUILayerControls.cpp; commands, touches, placement and track actions
// in CCZqUILayerCommand.cpp. Targets are plain pointers, never retained.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CCZqNode.h"
#include "ZqString.h"
#include "engine/Callback.h"
#include "zqrender/XSprAniData.h"

class CCZqSprite;
class CCZqFont;
class CCZqMenuItemSprite;
class CCZqScrollLayer;
class CCZqWebViewLayer;
class CCZqSpine;
namespace engine {
class FiniteTimeAction;
}

// One control track's record, owned by its layer.
struct ControlProperty {
    char controlName[64] = {0};
    engine::Rect boundRect;
    engine::Vec2 boundCenter;
    engine::Vec2 nativeScale{1.0f, 1.0f};
    int32_t trackNo = -1;
    engine::Node* parentControl = nullptr;  // not owned
    int32_t arrangeFlag = 0;
    int32_t iControlType = 0;
    CCZqSprite* mainSprite = nullptr;  // not owned

    XTrackData* getTrackPtr() const;
};

class CCZqUILayer : public CCZqLayer {
public:
    enum ePolicy { ePolicy_TimeLine = 0, ePolicy_LoopScene = 1, ePolicy_Max = 2 };

    class CPolicyInfo {
    public:
        bool isMatch(const char* name) const;
        // Reads a policy object: "tracknames" ("all" or an array) and "exclude" (an array).
        void Add(const struct cJSON* object);
        void clear();
        bool m_all = false;
        std::set<std::string> m_names, m_excludes;
    };

    class CMetaInfo {
    public:
        // False unless the text is a JSON object; several loads add up.
        bool load(const char* text);
        bool matchPolicy(int policy, const char* name) const;
        void clear();
        CPolicyInfo m_policies[ePolicy_Max];
    };

    using CommandCallback = engine::Callback<engine::Node*, void*>;
    using NodeCallback = engine::Callback<engine::Node*>;

    // ---- creation ----
    static CCZqUILayer* simpleUI(const char* fileName, const char* multiSceneName);
    bool initWithMultiSceneOfFile(const char* fileName, const char* multiSceneName);
    bool createUIFromMultiScene(const char* fileName, const char* multiSceneName);
    ~CCZqUILayer() override;

    // ---- virtual operations of the layer ----
    virtual void enableUI(bool enabled) { m_UIEnabled = enabled; }
    virtual void destroyUI();
    virtual void enableCommandHandler(bool enabled) { m_commandHandlerEnabled = enabled; }
    virtual engine::Node* adjustTrackAnimation(engine::Node* node, ControlProperty* property);
    virtual engine::Node* createDefaultControl(ControlProperty* property);
    virtual engine::Node* onCreateControl(ControlProperty* property) { return createDefaultControl(property); }
    virtual void onCommand(engine::Ref* sender, const char* name);
    virtual void onCommandHandler(engine::Ref* sender, const char* name, XTrackData* handlerTrack, bool& handled);
    virtual void onCommandScript(engine::Ref* sender, const char* name, XTrackData* track, bool& handled);
    virtual void defaultMenuCallback(engine::Ref* sender);

    // ---- the control table ----
    engine::Node* getControl(const char* name) const;
    engine::Node* getControlAsCCNode(const char* name) const { return getControl(name); }
    CCZqLayer* getControlAsCCZqLayer(const char* name) const;
    CCZqSprite* getControlAsCCZqSprite(const char* name) const;
    CCZqFont* getControlAsCCZqFont(const char* name) const;
    CCZqMenuItemSprite* getControlAsCCZqMenuItemSprite(const char* name) const;
    CCZqScrollLayer* getControlAsCCZqScrollLayer(const char* name) const;
    CCZqWebViewLayer* getControlAsCCZqWebViewLayer(const char* name) const;
    CCZqSpine* getControlAsCCZqSpine(const char* name) const;
    ControlProperty* getControlProperty(const char* name) const;
    ControlProperty* getControlProperty(engine::Ref* node) const;
    std::string getCommand(engine::Ref* node) const;
    std::string getCommandString(engine::Ref* node) const;
    engine::Node* getUINode() const { return m_UINode; }
    const engine::Rect& getUIRect() const { return m_UIRect; }
    CCZqSprite* GetMainSpr() const { return m_mainSprite; }
    const std::vector<engine::Node*>& getControls() const { return m_controls; }
    const std::vector<CCZqSprite*>& getEffectSprites() const { return m_effectSprites; }
    const CMetaInfo& getMetaInfo() const { return m_UIMetaInfo; }
    const ZqString& getSprFileName() const { return m_sprFileName; }
    const ZqString& getMultiSceneName() const { return m_multiSceneName; }
    bool addControl(engine::Node* node, const char* name, engine::Node* parent);

    // ---- fonts ----
    void setFont(const char* name, float size, int quality);
    const char* getFontName() const;
    float getFontSize() const;
    int getFontQuality() const;
    static void setDefaultFont(const char* name, int quality);
    static void setDefaultSprFolder(const char* folder) { s_defaultSprFolder = folder ? folder : ""; }
    static std::string changeToDefaultSprFolder(const char* path);

    // ---- effect sprites ----
    void playEffectSpriteAnimation();
    void pauseEffectSpriteAnimation();
    void resumeEffectSpriteAnimation();
    void stopEffectSpriteAnimation();
    CCZqSprite* getEffectSpriteContainingTrack(const char* trackName) const;

    // ---- texts of track names and scripts ----
    static std::string typeTokenFromString(const char* text);
    static std::string nameTokenFromString(const char* text);
    static bool scriptHaveRelativeScale(const char* text);
    const XTrackScriptData* getTextScript(ControlProperty* property) const;
    const XTrackTextData* getTextTrackData(ControlProperty* property) const;

    // ---- commands ----
    template <class T, class U>
    void setCommandTarget(T* target, void (U::*fn)(engine::Node*, void*)) {
        m_commandTarget = target ? CommandCallback(target, fn) : CommandCallback();
    }
    void clearCommandTarget() { m_commandTarget = CommandCallback(); }
    template <class T, class U>
    void setOnDestroyTarget(T* target, void (U::*fn)(engine::Node*)) {
        m_onDestroyTarget = target ? NodeCallback(target, fn) : NodeCallback();
    }
    bool sendCommand(const char* name);

    // ---- touches and priority ----
    void preventTouchInside(bool prevent) { m_preventTouchInside = prevent; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onAttachedToParent() override;
    void changeTouchPriority(int priority, float unused);
    void setTouchIgnoreForControl(bool ignore);
    void recursiveLayerTouchEnabled(bool enabled);
    static bool getInheritOpacity(engine::Node* parent, uint8_t* opacity);
    static engine::Node* inheritOpacity(engine::Node* node, engine::Node* parent);

    // ---- visibility ----
    void setVisible(bool visible) override;
    virtual void setIsVisible(bool visible) { setVisible(visible); }

    // ---- placement ----
    void adjustUINodeToPivot(bool center);
    engine::Node* adjustUINodeToCenter();
    void adjustUINodeAgain(bool restorePosition);

    // ---- track actions ----
    engine::FiniteTimeAction* getTrackAction(const char* trackName, bool flag);
    engine::FiniteTimeAction* getTrackAction(int trackIndex, bool flag);
    bool runTrackAction(const char* multiSceneName, bool flag);
    void stopAllTrackAction();

    static std::string s_defaultFontName;  // "font/NanumGothicBold.ttf" until start-up sets it
    static float s_defaultFontSize;        // 18
    static int s_defaultFontQuality;       // kFontQuality_Default (0)
    static std::string s_defaultSprFolder;  // "spr/"
    static bool s_usingDefaultFont4eTEXT;   // every text control takes the default font

protected:
    CCZqUILayer() = default;

    bool makeControlProperty(ControlProperty* property, const char* name);
    // The scene rect of a scene track: the scene's bound (or its "<bound>" layer) posed by the
    // track's start pose; false without scene data.
    bool sceneRectOfTrack(const XTrackData* track, engine::Rect* rect, engine::Vec2* scale) const;
    void addEffectSprite(int first, int last);
    engine::Node* createFileLinkControl(ControlProperty* property, XTrackData* track, const std::string& path,
                                        const std::string& sceneName, bool multiScene);
    engine::Node* createTextControl(ControlProperty* property, XTrackData* track);

    CMetaInfo m_UIMetaInfo;
    ZqString m_sprFileName, m_multiSceneName;
    ZqString m_fontName;
    float m_fontSize = 0;
    int m_fontQuality = 0;
    engine::Node* m_UINode = nullptr;  // child of the layer
    engine::Rect m_UIRect;
    bool m_UIEnabled = false;
    bool m_preventTouchInside = true;
    bool m_pivotPlacement = true;
    bool m_pivotCenter = true;
    bool m_commandHandlerEnabled = false;
    std::vector<CCZqSprite*> m_effectSprites;
    std::vector<engine::Node*> m_controls;  // each retained while the layer lives
    std::map<engine::Node*, std::string> m_nodeToName;
    std::map<std::string, engine::Node*> m_nameToNode;
    // Bumped by every write to m_nameToNode: what is kept from the map holds while it is unchanged.
    unsigned m_nameToNodeChanges = 0;
    std::vector<ControlProperty*> m_properties;  // owned
    std::map<std::string, ControlProperty*> m_nameToProperty;
    std::string m_lastParentName;
    CCZqSprite* m_mainSprite = nullptr;  // retained, never shown
    CommandCallback m_commandTarget;
    NodeCallback m_onDestroyTarget;
};
