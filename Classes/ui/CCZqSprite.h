#pragma once
// The node that shows one sprite-animation file: a sheet, a scene or a multi-scene, played by
// the node's own clock. Multi-scenes play their sound events, report their script events and
// drive linked skeletal nodes; a node ends (pauses on its last frame, or stops) when its clock
// reaches the length, unless it loops. Drawing goes through the render library inside one
// custom render command; whatever the node swaps into the library for a draw is put back.
//
// Clock rules: the clock runs only while playing, advancing by dt × speed; a negative time
// draws nothing and ends nothing; sounds and scripts are queried only when the millisecond
// value changed; the loop flag handed to the library is play loop or a repeat count above 1.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CCZqNode.h"
#include "engine/ActionInterval.h"
#include "zqrender/XSprAniData.h"
#include "zqrender/ZqSheet.h"
#include "zqrender/ZqSprite.h"

class CCZqSprite;

// Sprite events call a member with the sprite and the event's record.
using SpriteEventCallback = engine::Callback<engine::Node*, void*>;

class CCZqSpriteErrorCallBack {
public:
    virtual ~CCZqSpriteErrorCallBack() = default;
    virtual void SpriteErrorCallBack(const char* fileName, int kind, const char* detail) = 0;
};

class CCZqSprite : public CCZqNode, public ZqTextureListener {
public:
    enum DrawingType {
        kDrawingTypeNone = 0,
        kDrawingTypeSheet = 1,
        kDrawingTypeScene = 2,
        kDrawingTypeMultiScene = 3,
    };
    enum ErrorKind {
        kErrorSetSheet = 0,
        kErrorSetSceneNo = 1,
        kErrorSetSceneName = 2,
        kErrorSetMultiSceneNo = 3,
        kErrorSetMultiSceneName = 4,
    };

    // ---- creation (autoreleased, null on any failure) ----
    static CCZqSprite* spriteWithFile(const char* path);
    // The same node holding one reference for the caller and never autoreleased, so a worker
    // thread can make it (the autorelease pool is the main thread's); null when it fails. The
    // caller hands the node to the main thread, which alone may release it.
    static CCZqSprite* newWithFile(const char* path);
    static CCZqSprite* spriteSheetWithFile(const char* path, int sheet);
    static CCZqSprite* spriteSceneWithFile(const char* path, int scene);
    static CCZqSprite* spriteSceneWithFile(const char* path, const char* scene);
    static CCZqSprite* spriteMultiSceneWithFile(const char* path, int mscene);
    static CCZqSprite* spriteMultiSceneWithFile(const char* path, const char* mscene, bool attachSpine = false);
    bool init() override { return true; }
    bool initWithFile(const char* path);
    bool initSheetWithFile(const char* path, int sheet);
    bool initSceneWithFile(const char* path, int scene);
    bool initSceneWithFile(const char* path, const char* scene);
    bool initMultiSceneWithFile(const char* path, int mscene);
    bool initMultiSceneWithFile(const char* path, const char* mscene);
    ~CCZqSprite() override;

    static void SetSpriteErrorCallBack(CCZqSpriteErrorCallBack* callback);
    static CCZqSpriteErrorCallBack* GetSpriteErrorCallBack();

    // ---- selection ----
    bool setSheet(int n);
    bool setScene(int n, bool play);
    bool setMultiScene(int n, bool play);
    bool setSceneWithName(const char* name, bool play);
    bool setMultiSceneWithName(const char* name, bool play);
    bool isValidSheet(int n) const;
    bool isValidScene(int n) const;
    bool isValidMultiScene(int n) const;

    // ---- play ----
    void playAnimation();
    void pauseAnimation();
    void resumeAnimation();
    void stopAnimation();
    void playSpineListAnimation();
    void pauseSpineListAnimation();
    void resumeSpineListAnimation();
    void stopSpineListAnimation();
    bool runScheduler();
    bool stopScheduler();
    bool aniIsPlaying() const { return m_schedulerRunning && m_playing; }
    bool aniIsPaused() const { return m_schedulerRunning && !m_playing; }

    void aniSetCurrentTime(float t) { m_currentTime = m_previousTime = t; }
    float aniGetCurrentTime() const { return m_currentTime; }
    void aniSetSpeed(float speed) { m_speed = speed; }
    float aniGetSpeed() const { return m_speed; }
    void aniSetPlayLoop(bool loop) { m_playLoop = loop; }
    bool aniGetPlayLoop() const { return m_playLoop; }
    void aniSetPauseOnEnd(bool pause) { m_pauseOnEnd = pause; }
    bool aniGetPauseOnEnd() const { return m_pauseOnEnd; }
    void setRepeatCount(float repeat) { m_repeatCount = repeat; }
    float getRepeatCount() const { return m_repeatCount; }
    void setEnablePlaySound(bool on) { m_enablePlaySound = on; }
    bool getEnablePlaySound() const { return m_enablePlaySound; }
    void setOverlayColor(const ZqColorB& color) { m_overlayColor = color; }
    const ZqColorB& getOverlayColor() const { return m_overlayColor; }
    void setNativeOffset(const engine::Vec2& offset) { m_nativeOffset = offset; }
    const engine::Vec2& getNativeOffset() const { return m_nativeOffset; }
    void setNativeScale(const engine::Vec2& scale) { m_nativeScale = scale; }
    const engine::Vec2& getNativeScale() const { return m_nativeScale; }
    int aniGetDrawingType() const { return m_drawingType; }
    int aniGetDrawingNo() const { return m_drawingNo; }
    ZqSprite* getSprite() const { return m_sprite; }

    // ---- length and progress (seconds) ----
    float getAnimationLength(int type, int n);
    float aniGetLength() { return getAnimationLength(m_drawingType, m_drawingNo); }
    float getSceneLength(const char* name);
    float getMultiSceneLength(const char* name);
    // The longest length of the skeletal children, in ms.
    unsigned getSpineListLength();
    void aniSetProgressRatio(float ratio);
    float aniGetProgressRatio();

    // ---- bounds and content ----
    bool aniGetBoundingRect(engine::Rect* out, bool native);
    bool getBoundingRect(int type, int n, float time, bool native, engine::Rect* out);
    void adjustContentWithBound(const engine::Rect& rect, const engine::Vec2& anchor);
    bool aniMakeContentToCenter();
    bool aniMakeContentToPivot();
    bool makeContentToCenter(float time);
    bool makeContentToPivot(float time);

    // ---- file contents ----
    XSceneData* getScene(int n) const;
    XSceneData* getScene(const char* name) const;
    int getSceneNo(const char* name) const;
    const char* getSceneName(int n) const;
    XMSceneData* getMultiScene(int n) const;
    XMSceneData* getMultiScene(const char* name) const;
    int getMultiSceneNo(const char* name) const;
    const char* getMultiSceneName(int n) const;
    ZqSheet* getSheet(int n) const;
    ZqXSprAni* getXSprAni() const { return m_sprite ? m_sprite->GetXSprAni() : nullptr; }
    const char* getFileName() const { return m_sprite ? m_sprite->GetFileName() : ""; }
    const char* getSpriteFileName() const { return getFileName(); }

    XLayerData* getLayer(int scene, int layer) const;
    XLayerData* getLayer(const char* scene, const char* layer) const;
    XLayerData* getLayer(int scene, const char* layer) const;
    int getLayerNo(int scene, const char* name) const;
    const char* getLayerName(int scene, int layer) const;
    XLayerData* aniGetLayer(int layer) const;
    XLayerData* aniGetLayer(const char* layer) const;
    int aniGetLayerNo(const char* name) const;
    // The layer's rect at a key in the node's space; empty unless a scene is shown.
    engine::Rect aniGetLayerBound(int layer, int key, bool native) const;

    XTrackData* getTrack(int mscene, int track) const;
    XTrackData* getTrack(const char* mscene, const char* track) const;
    XTrackData* getTrack(int mscene, const char* track) const;
    int getTrackNo(int mscene, const char* name) const;
    const char* getTrackName(int mscene, int track) const;
    XTrackData* aniGetTrack(int track) const;
    XTrackData* aniGetTrack(const char* track) const;
    int aniGetTrackNo(const char* name) const;

    XOVERRIDELAYERINFO* getOverrideLayerInfo(int scene, int layer);
    XOVERRIDETRACKINFO* getOverrideTrackInfo(int mscene, int track);
    XOVERRIDELAYERINFO* aniGetOverrideLayerInfo(int layer);
    XOVERRIDELAYERINFO* aniGetOverrideLayerInfo(const char* layer);
    XOVERRIDETRACKINFO* aniGetOverrideTrackInfo(int track);
    XOVERRIDETRACKINFO* aniGetOverrideTrackInfo(const char* track);

    const XSCRIPTINFO* getScriptInfo(int mscene, const char* name);
    const XSCRIPTINFO* getScriptInfo(const char* mscene, const char* name);
    float getScriptDelay(int mscene, const char* name);
    float getScriptDelay(const char* mscene, const char* name);
    engine::Rect getScriptRect(int mscene, const char* name);
    engine::Rect getScriptRect(const char* mscene, const char* name);
    std::vector<std::string> getAllSoundFileList() const;

    // ---- track actions and skeletal links ----
    // The track's keyed movement as an action sequence (autoreleased), or null.
    engine::FiniteTimeAction* getTrackAction(const XTrackData* track, bool relative);
    void attachSpineLink(const char* multiSceneName);
    void AddSpineLink(int track, engine::Node* node);
    std::vector<engine::Node*>* FindSpineLinks(int track);
    void ReplaceSpineLink(engine::Node* newNode, engine::Node* oldNode);
    void ClearSpineLink();
    void UpdateSpineTransform();

    // ---- callbacks and drawing options ----
    template <class T, class U>
    void soundTarget(T* target, void (U::*fn)(engine::Node*, void*)) {
        m_soundTarget = SpriteEventCallback(target, fn);
    }
    template <class T, class U>
    void scriptTarget(T* target, void (U::*fn)(engine::Node*, void*)) {
        m_scriptTarget = SpriteEventCallback(target, fn);
    }
    template <class T, class U>
    void playEndTarget(T* target, void (U::*fn)(engine::Node*)) {
        m_playEnd = engine::Callback<engine::Node*>(target, fn);
    }
    template <class T, class U>
    void drawingCellTarget(T* target, void (U::*fn)(engine::Node*, void*)) {
        m_drawingCellTarget = SpriteEventCallback(target, fn);
    }
    template <class T, class U>
    void drawingSceneTarget(T* target, void (U::*fn)(engine::Node*, void*)) {
        m_drawingSceneTarget = SpriteEventCallback(target, fn);
    }
    void setMultiSceneDrawingTrackScope(int16_t first, int16_t last) {
        m_trackScopeFirst = first;
        m_trackScopeLast = last;
    }
    void getMultiSceneDrawingTrackScope(int16_t* first, int16_t* last) const {
        if (first) *first = m_trackScopeFirst;
        if (last) *last = m_trackScopeLast;
    }
    void setBlendOption(unsigned src, unsigned dst) {
        m_sheetEffect.blendSrc = src;
        m_sheetEffect.blendDst = dst;
    }
    void setTexEnvType(int type, const ZqColorB& color) {
        m_sheetEffect.texEnvType = type;
        m_sheetEffect.color = color;
    }
    const ZqSheetEffect& getSheetEffect() const { return m_sheetEffect; }

    // ---- process-wide texture settings of the library ----
    static void setLazyCreateTextureMode(bool lazy) { ZqSprite::SetLazyCreateTextureMode(lazy); }
    static bool getLazyCreateTextureMode() { return ZqSprite::GetLazyCreateTextureMode(); }
    static void setImageRetainMode(int mode) { ZqSprite::SetImageRetainMode(mode); }
    static int getImageRetainMode() { return ZqSprite::GetImageRetainMode(); }
    static void setQuarterSizedTextureMode(bool quarter) { ZqSprite::SetQuarterSizedTextureMode(quarter); }
    static bool getQuarterSizedTextureMode() { return ZqSprite::GetQuarterSizedTextureMode(); }
    static int releaseAllTextureInImageRetainMode();
    static void setStrongOfLightenEffect(float strength) { ZqSprite::SetStrongOfLightenEffect(strength); }
    static float getStrongOfLightenEffect() { return ZqSprite::GetStrongOfLightenEffect(); }

    // ---- virtual hooks ----
    // A derived node may veto a sound event.
    virtual bool wouldPlaySound(const XQUERYMSCENE_SOUND& sound);
    virtual void _callDrawingCellSelector(XDRAWINGCELLDESC* desc);
    virtual void _callDrawingSceneSelector(XDRAWINGSCENEDESC* desc);
    void bindTexture(bool useAlpha, unsigned texture, unsigned alphaTexture) override;

    void update(float dt) override;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    void onDraw(const engine::Mat4& transform, uint32_t flags) override;

    // The loop flag the library gets: play loop or a repeat count above 1.
    bool libraryLoop() const { return m_playLoop || m_repeatCount > 1; }

protected:
    friend class CCZqSpriteFactory;
    CCZqSprite() = default;

    void reportError(int kind, const char* detail) const;
    void reportError(int kind, int number) const;
    // Runs the sound and script events in (fromMs, toMs], whose kinds (ZqXSprAni::
    // MSceneEventKinds) are given, from the window's runs when it lies in one cycle
    // (ZqXSprAni::FindMSceneEventRuns) and through the queries otherwise; false when a callback
    // dropped the node's last other reference (the node is gone once this returns).
    bool queryEvents(unsigned fromMs, unsigned toMs, unsigned kinds, const ZqXSprAni::MSceneEventRuns* runs);
    bool multiSceneEvents(unsigned previousMs, unsigned currentMs, bool loop);
    // Pauses or stops the node once its clock reached the length, and reports the end.
    void endIfDone();
    bool outsideTrackScope(int track) const;
    // Translation by the native offset, pre-multiplied by the native scale when that is not 1.
    ZqMatrix3 nativeMatrix() const;
    void forEachSpine(void (*fn)(class CCZqSpine*));
    void drawSelection(const ZqMatrix3& matrix);

    // Layout: what a playing node's clock reads and writes each frame comes first, in one cache
    // line, then what its events read; the rest is touched by drawing or by callers.
    ZqSprite* m_sprite = nullptr;
    // A stretch of the multi-scene clock without events (ZqXSprAni::MSceneQuietUntil), for the
    // animation, multi-scene and loop flag it was found for: frames inside it skip the check.
    const ZqXSprAni* m_quietAni = nullptr;
    int m_drawingType = kDrawingTypeNone;
    int m_drawingNo = -1;
    float m_speed = 1.0f;
    float m_currentTime = 0, m_previousTime = 0;
    float m_repeatCount = 1.0f;
    int m_quietNo = -1;
    unsigned m_quietFrom = 0, m_quietUntil = 0;
    bool m_quietLoop = false;
    bool m_playing = false;
    bool m_playLoop = false;
    bool m_enablePlaySound = true;
    bool m_schedulerRunning = false;
    bool m_pauseOnEnd = true;
    // The runs of the last event frame, where the next event frame's searches start.
    ZqXSprAni::MSceneEventRuns m_eventRuns;
    int16_t m_trackScopeFirst = -1, m_trackScopeLast = -1;
    SpriteEventCallback m_soundTarget, m_scriptTarget;
    engine::Callback<engine::Node*> m_playEnd;
    ZqColorB m_overlayColor;
    engine::Vec2 m_nativeOffset{0, 0};
    engine::Vec2 m_nativeScale{1, 1};
    SpriteEventCallback m_drawingCellTarget, m_drawingSceneTarget;
    std::unique_ptr<XOverrideLayerTable> m_overrideLayers;  // made on first use
    std::unique_ptr<XOverrideTrackTable> m_overrideTracks;
    ZqSheetEffect m_sheetEffect;
    std::map<int, std::vector<engine::Node*>> m_spineLinks;
    engine::Mat4 m_lastTransform;  // the model-view of the draw under way, for the cells its textures bind
};
