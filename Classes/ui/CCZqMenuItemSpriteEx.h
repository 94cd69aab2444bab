#pragma once
// The extended sprite button: the base button with click modes, a toggle flag, a locked look
// and text nodes for its states.
//
// Click modes: normal; repeat (held down, the click fires after 0.1 s, then each interval is
// × 0.65 with a floor of 0.05 s, and lifting fires once more); long touch (held 0.8 s it fires
// once and pops up, and lifting then fires nothing). Both run on one timer sequence tagged
// kReleaseTimerTag that a release or click stops. DisableLongTouchMode (shared, set by the
// scripts) keeps long touches from firing.
// Locked look: a sprite child (tag 4, "<normal>_l" by default) shown by locked() instead of
// the normal and disabled pictures.
// Texts: state 0 shows the normal text, 1 the select text, 2 the lock text.
#include "CCZqFont.h"
#include "CCZqMenuItemSprite.h"

class CCZqMenuItemSpriteEx : public CCZqMenuItemSprite {
public:
    enum _BUTTON_CLICKMODE { _BCM_NORMAL = 0, _BCM_REPEAT = 1, _BCM_LONGTOUCH = 2 };
    using NodeCallback = engine::Callback<engine::Node*>;

    static constexpr int kReleaseTimerTag = 263183;  // 0x4040F
    static constexpr int kLockedSpriteTag = 4;
    static constexpr float kLongTouchTime = 0.8f;
    static constexpr float kRepeatFloor = 0.05f;
    static constexpr float kRepeatFactor = 0.65f;

    // Shared by every button; while true, long touches fire nothing.
    static bool DisableLongTouchMode;

    // ---- factories: the pictures, then the locked look (autoreleased, null on failure) ----
    // For the name forms an empty locked name means the normal name with "_l".
    static CCZqMenuItemSpriteEx* itemWithMultiSceneOfFile(const char* file, const char* normal, const char* selected,
                                                          const char* disabled, const char* locked,
                                                          const ClickCallback& callback);
    static CCZqMenuItemSpriteEx* itemWithSceneOfFile(const char* file, const char* normal, const char* selected,
                                                     const char* disabled, const char* locked,
                                                     const ClickCallback& callback);
    static CCZqMenuItemSpriteEx* itemWithSprite(CCZqSprite* normal, CCZqSprite* selected, CCZqSprite* disabled,
                                                CCZqSprite* locked, const ClickCallback& callback);
    static CCZqMenuItemSpriteEx* itemWithSheetOfFile(const char* file, int normal, int selected, int disabled,
                                                     int locked, const ClickCallback& callback);
    template <class T, class U>
    static CCZqMenuItemSpriteEx* itemWithMultiSceneOfFile(const char* file, const char* normal, const char* selected,
                                                          const char* disabled, const char* locked, T* target,
                                                          void (U::*fn)(engine::Ref*)) {
        return itemWithMultiSceneOfFile(file, normal, selected, disabled, locked, ClickCallback(target, fn));
    }
    template <class T, class U>
    static CCZqMenuItemSpriteEx* itemWithSceneOfFile(const char* file, const char* normal, const char* selected,
                                                     const char* disabled, const char* locked, T* target,
                                                     void (U::*fn)(engine::Ref*)) {
        return itemWithSceneOfFile(file, normal, selected, disabled, locked, ClickCallback(target, fn));
    }
    template <class T, class U>
    static CCZqMenuItemSpriteEx* itemWithSprite(CCZqSprite* normal, CCZqSprite* selected, CCZqSprite* disabled,
                                                CCZqSprite* locked, T* target, void (U::*fn)(engine::Ref*)) {
        return itemWithSprite(normal, selected, disabled, locked, ClickCallback(target, fn));
    }
    template <class T, class U>
    static CCZqMenuItemSpriteEx* itemWithSheetOfFile(const char* file, int normal, int selected, int disabled,
                                                     int locked, T* target, void (U::*fn)(engine::Ref*)) {
        return itemWithSheetOfFile(file, normal, selected, disabled, locked, ClickCallback(target, fn));
    }
    ~CCZqMenuItemSpriteEx() override;

    // ---- locked look ----
    // A sprite of the normal picture's file; nothing without a normal picture, for a null name,
    // a negative number or a scene the file lacks.
    void setLockedMScene(const char* name);
    void setLockedScene(const char* name);
    void setLockedSheet(int sheet);
    void setLockedSprite(CCZqSprite* sprite);
    CCZqSprite* getLockedSprite() const { return m_lockedSprite; }
    void setIsLocked(bool locked, bool swapDisabledPicture);
    bool getIsLocked() const { return m_isLocked; }
    virtual void locked();
    virtual void unlocked();

    // ---- nodes already on the button (not owned); all but the normal text hide at once ----
    void setLockSprite(CCZqSprite* sprite);
    void setNormalText(CCZqFont* font);
    void setSelectText(CCZqFont* font);
    void setLockText(CCZqFont* font);
    // 0 normal, 1 select, 2 lock text shown; any other value hides all three.
    void SetButtonTextState(int state);

    // ---- click modes and targets ----
    void setTouchMode(int mode) { m_touchMode = mode; }
    int getTouchMode() const { return m_touchMode; }
    void setReleaseCheckTime(float seconds) { m_releaseCheckTime = seconds; }
    void setSelectScale(float scale) { setSelectScale(scale, scale); }
    void setSelectScale(float sx, float sy) {
        m_selectScaleX = sx;
        m_selectScaleY = sy;
    }
    void setSelectedTarget(const NodeCallback& callback) { m_selectedTarget = callback; }
    void setCanceledTarget(const NodeCallback& callback) { m_canceledTarget = callback; }
    template <class T, class U>
    void setSelectedTarget(T* target, void (U::*fn)(engine::Node*)) {
        setSelectedTarget(NodeCallback(target, fn));
    }
    template <class T, class U>
    void setCanceledTarget(T* target, void (U::*fn)(engine::Node*)) {
        setCanceledTarget(NodeCallback(target, fn));
    }
    bool getIsLongTouch() const { return m_longTouchFired; }
    int getSelectionCounter() const { return m_selectionCounter; }

    virtual bool getIsSetDisableColor() const { return m_isSetDisableColor; }
    virtual void setIsSetDisableColor(bool on) { m_isSetDisableColor = on; }

    // ---- toggle ----
    void ToggleSelected();
    void ToggleUnSelected();
    void setToggleSelected(bool on) { m_toggleSelected = on; }
    bool getToggleSelected() const { return m_toggleSelected; }

    int getInitType() const { return m_nInitType; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    CCZqMenuItemSpriteEx() = default;

    bool initWithMultiSceneOfFileEx(const char* file, const char* normal, const char* selected, const char* disabled,
                                    const char* locked, const ClickCallback& callback);
    bool initWithSceneOfFileEx(const char* file, const char* normal, const char* selected, const char* disabled,
                               const char* locked, const ClickCallback& callback);
    // A new sprite of the normal picture's file, positioned like the normal picture.
    CCZqSprite* pictureLikeNormal(CCZqSprite* sprite) const;
    // Starts (again) the release-check timer.
    void callReleaseAction();
    void stopReleaseAction();
    void callbackRelease();

    bool loopsSelectedPicture() const override { return true; }
    engine::ActionInterval* defaultPressAction() override;
    bool changesColorWhenEnabling() const override { return m_isSetDisableColor; }

    bool m_isSetDisableColor = true;
    ZqString m_strNormalSpriteMultiSceneName;
    ZqString m_strNormalSpriteSceneName;
    int32_t m_nInitType = 0;  // 0 multi-scenes, 1 scenes, 2 given sprites, 3 sheets
    CCZqFont* m_normalText = nullptr;  // not owned
    CCZqFont* m_selectText = nullptr;
    CCZqFont* m_lockText = nullptr;
    NodeCallback m_selectedTarget;
    NodeCallback m_canceledTarget;
    bool m_lockShown = false;
    bool m_isLocked = false;
    int32_t m_touchMode = _BCM_NORMAL;
    bool m_holding = false;  // on while a repeat or long-touch press is held
    bool m_longTouchFired = false;
    float m_baseReleaseCheckTime = 0.1f;
    float m_releaseCheckTime = 0.1f;
    float m_selectScaleX = 1.02f;
    float m_selectScaleY = 1.02f;
    CCZqSprite* m_lockedSprite = nullptr;          // a child; the child list owns it
    CCZqSprite* m_storedDisabledSprite = nullptr;  // retained while put aside
    int32_t m_selectionCounter = 0;
    bool m_toggleSelected = false;
};
