#pragma once
// A styled text that fits a long text into a fixed box by scrolling it: a too-wide one-line
// text runs sideways like a ticker, a too-tall text scrolls up or down, automatically, by the
// finger, or both; looping texts are followed by a second copy (child 100) so they wrap
// without a gap. The behaviour comes from an option script ("key:value,…") in a text track's
// description. Create(property) is also the factory of every text control: without an option
// script it gives an ordinary styled text node.
#include <map>
#include <memory>
#include <string>

#include "CCZqClock.h"
#include "CCZqFontEx.h"
#include "ZqString.h"
#include "engine/ActionInterval.h"
#include "engine/Callback.h"
#include "engine/Renderer.h"

struct ControlProperty;
struct XTrackTextData;
namespace engine {
class EventListenerTouchOneByOne;
class Touch;
class Event;
}  // namespace engine

class CCScrollText : public CCZqFontEx {
public:
    enum { VERTICAL = 0, HORIZONTAL = 1 };
    enum { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };
    enum { SCROLLSTATE_IDLE = 0, SCROLLSTATE_SLIDING = 1 };
    enum { TAG_SECOND_TEXT = 100 };

    struct Option {
        int32_t mode = HORIZONTAL;
        int32_t scrollDirection = LEFT;
        float scrollSpeed = 50.0f;
        float StartOffset = -1.0f;
        float Delay = 0;
        float scrollOffsetWeightValue = 1.0f;
        bool userScroll = false;
        bool autoScroll = true;
        bool autoScrollLoop = true;
        int32_t fontSizeType = 0;
        float rotation[3] = {0, 0, 0};
        ZqString fontKey;
        std::map<std::string, std::string> spForms;
    };

    struct ScrollData {
        engine::Vec2 m_localPos;
        float m_LeftBound = 0, m_RightBound = 0, m_TopBound = 0, m_BotBound = 0;
        float m_gap = 0;
        bool m_drawBar = false;
        bool m_bBarNowDrawing = false;
        engine::Vec2 m_barLastPos;
        CCZqTimeOfDay m_barLastDrawTime;
        engine::Vec2 m_prevTouchPoint;
        bool m_isMoveCheck = false;
        bool m_isSlidingCancel = false;
        int32_t m_state = SCROLLSTATE_IDLE;
        CCZqTimeOfDay m_lastTouchTime;
    };

    using EndCallback = engine::Callback<engine::Node*>;

    // ---- factories (autoreleased, or null) ----
    static CCZqFontEx* Create(ControlProperty* property);
    static CCZqFontEx* Create(const char* script, const engine::Rect& rect, const engine::Vec2& position);
    static CCZqFontEx* CreateWithScript(const char* script, const engine::Rect& rect, const engine::Vec2& position);
    static CCZqFontEx* CreateWithTextTrackAndScript(const XTrackTextData* text, const char* fontName,
                                                    const char* textKey, const char* script,
                                                    const engine::Rect& rect, const engine::Vec2& position);
    static CCZqFontEx* CreateWithTextTrack(const XTrackTextData* text, const char* fontName, const char* textKey,
                                           const engine::Rect& rect, const engine::Vec2& position, int autoSize);

    static bool ParseParam(const ZqString& script, Option& option, bool& flag);
    void setOption(Option& option);
    const Option& getOption() const { return m_option; }
    virtual bool Setup(const engine::Rect& box, Option& option, const XTrackTextData* text = nullptr,
                       const char* fontName = nullptr, const char* textKey = nullptr);

    void setText(const char* text) override;
    void setTextColor(const engine::Color4B& color) override;
    void reset();
    void setTouchEventListener();
    void onEnter() override;
    void onExit() override;
    ~CCScrollText() override;

    bool IsScrollable() const { return m_scrollable; }
    bool IsVerticalMode() const { return m_option.mode == VERTICAL; }
    bool IsHorizontalMode() const { return m_option.mode == HORIZONTAL; }
    CCZqFontEx* getSecondFont() const;
    ScrollData* getScrollData() const { return m_scrollData.get(); }
    bool CheckAutoScrollOnce() const { return m_option.autoScroll && !m_option.autoScrollLoop; }
    float getWaitTime() const { return m_waitTime; }
    const engine::Vec2& getPositionOffset() const { return m_positionOffset; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return m_touchListener; }

    // ---- motion ----
    void scheduleAutoScroll();
    void unscheduleUpdateScroll();
    void resetScrollWaitTime() { m_waitTime = 0; }
    engine::Vec2 getLocalPosition() const;
    void setLocalPosition(const engine::Vec2& point);
    template <class T, class U>
    void setAutoScrollEndCallback(T* target, void (U::*callback)(engine::Node*)) {
        m_endCallback = EndCallback(target, callback);
    }
    void OnAutoScrollEndCallback();
    void resetPostion(float across, bool keep, float along);
    void updateAutoScroll(float dt);
    void horizontalScroll(float dx);
    void verticalScroll(float dy);
    void checkPosition(int direction);
    void updateRenderTexturePos();
    // True when a fling started.
    bool checkSliding(const engine::Vec2& point);
    // The fling's gain for dt seconds since the last move.
    static float flingFactor(float dt);
    void checkScroll();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    // The scroll bar's two ends and colour as the last draw computed them (false: hidden).
    bool getBarLine(engine::Vec2* from, engine::Vec2* to, engine::Color4B* color) const;

protected:
    CCScrollText() = default;
    bool placeRenderTexture(float pictureHeight, float a) override;
    void makeFont(const char* file, float size);
    void drawBar(const engine::Mat4& transform);
    // The text's look from track data onto a node (colour, outline, shadow).
    static void applyTrackLook(CCZqFontEx* font, const XTrackTextData* text);

    float m_RenderTextureGap = 0;
    EndCallback m_endCallback;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    float m_waitTime = 0;
    std::unique_ptr<ScrollData> m_scrollData;
    engine::CustomCommand m_scissorOn, m_scissorOff;
    engine::Vec2 m_positionOffset;
    bool m_touchEnabled = false;
    bool m_scrollable = false;
    int32_t m_savedVertAlignment = kVertAlignment_Center;
    int32_t m_savedAlignment = kTextAlignment_Left;
    engine::Rect m_box;
    Option m_option;
    engine::Size m_textSize;
    engine::CustomCommand m_barCommand;
    bool m_barShown = false;
    engine::Vec2 m_barFrom, m_barTo;
    engine::Color4B m_barColor;
};

// Slides a scrolling text's scroll offset to a point.
class CCLocalMoveTo : public engine::ActionInterval {
public:
    static CCLocalMoveTo* create(float duration, const engine::Vec2& end);
    CCLocalMoveTo* clone() const override { return create(m_duration, m_end); }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

protected:
    engine::Vec2 m_end, m_start, m_difference;
    CCScrollText* m_text = nullptr;
};
