#pragma once
// General-purpose timed actions the screens run next to the engine's own: fades over a whole
// node tree, moves and jumps that combine with other moves, number counters, a punched hole that
// grows or shrinks, music fades, a delay that removes its node, and actions that drive a sprite
// animation's clock or progress. Each has create (autoreleased), clone and reverse.
#include <cstdint>
#include <functional>
#include <string>

#include "ZqString.h"
#include "engine/ActionInterval.h"
#include "engine/Callback.h"
#include "engine/Types.h"

class CCZqSprite;

// Calls a member of an object with t every frame; steps run dt × time scale.
class CCIntervalCallFunc : public engine::ActionInterval {
public:
    static CCIntervalCallFunc* create(float duration, const engine::Callback<float>& callback);
    template <class T, class U>
    static CCIntervalCallFunc* create(float duration, T* target, void (U::*fn)(float)) {
        return create(duration, engine::Callback<float>(target, fn));
    }
    bool initWithDuration(float duration, const engine::Callback<float>& callback);
    CCIntervalCallFunc* clone() const override;
    CCIntervalCallFunc* reverse() const override;
    void step(float dt) override;
    void update(float t) override;
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

protected:
    CCIntervalCallFunc() = default;
    float m_timeScale = 1.0f;
    engine::Callback<float> m_callback;
};

class CCZqFadeInEx : public engine::FadeIn {
public:
    static CCZqFadeInEx* create(float duration, bool multiply);
    bool initWithDuration(float duration, bool multiply);
    engine::FadeTo* reverse() const override;
    void update(float t) override;

protected:
    CCZqFadeInEx() = default;
    bool m_multiply = false;
};

class CCZqFadeOutEx : public engine::FadeOut {
public:
    static CCZqFadeOutEx* create(float duration, bool multiply);
    bool initWithDuration(float duration, bool multiply);
    engine::FadeTo* reverse() const override;
    void update(float t) override;

protected:
    CCZqFadeOutEx() = default;
    bool m_multiply = false;
};

// Calls a member with a value once the delay has run out.
class DelayCallFuncInt64 : public engine::ActionInterval {
public:
    static DelayCallFuncInt64* create(float duration, const engine::Callback<int64_t>& callback, int64_t value);
    template <class T, class U>
    static DelayCallFuncInt64* create(float duration, T* target, void (U::*fn)(int64_t), int64_t value) {
        return create(duration, engine::Callback<int64_t>(target, fn), value);
    }
    bool initWithDuration(float duration, const engine::Callback<int64_t>& callback, int64_t value);
    DelayCallFuncInt64* clone() const override;
    void update(float t) override;

protected:
    DelayCallFuncInt64() = default;
    engine::Callback<int64_t> m_callback;
    int64_t m_value = 0;
};

// Adds only the change since the previous frame, so other actions may move the node as well.
class CCLocalMoveBy : public engine::MoveBy {
public:
    static CCLocalMoveBy* create(float duration, const engine::Vec2& delta);
    CCLocalMoveBy* clone() const override;
    CCLocalMoveBy* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

protected:
    CCLocalMoveBy() = default;
    float m_last = 0;
};

class CCLocalJumpBy : public engine::JumpBy {
public:
    static CCLocalJumpBy* create(float duration, const engine::Vec2& delta, float height, unsigned int jumps);
    CCLocalJumpBy* clone() const override;
    CCLocalJumpBy* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

protected:
    CCLocalJumpBy() = default;
    unsigned int m_jumpCount = 1;
    float m_last = 0;
};

class CCZqRecurseFadeToEX : public engine::FadeTo {
public:
    static CCZqRecurseFadeToEX* create(float duration, uint8_t from, uint8_t to, bool multiply);
    bool initWithDuration(float duration, uint8_t from, uint8_t to, bool multiply);
    CCZqRecurseFadeToEX* clone() const override;
    CCZqRecurseFadeToEX* reverse() const override;
    void update(float t) override;

protected:
    CCZqRecurseFadeToEX() = default;
    uint8_t m_to = 0;
    uint8_t m_from = 0;
    bool m_multiply = false;
};

// A delay whose node is removed (with clean-up) when it ends or is stopped early.
class RemoveSelfDelayTime : public engine::DelayTime {
public:
    static RemoveSelfDelayTime* create(float duration);
    RemoveSelfDelayTime* clone() const override;
    RemoveSelfDelayTime* reverse() const override;
    void stop() override;

protected:
    RemoveSelfDelayTime() = default;
};

// Sets a sprite's (or an animation UI layer's) animation time from one moment to another.
class ActPlayAnimationByTime : public engine::ActionInterval {
public:
    static ActPlayAnimationByTime* create(float duration, float from, float to);
    bool initWithDuration(float duration, float from, float to);
    ActPlayAnimationByTime* clone() const override;
    ActPlayAnimationByTime* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

protected:
    ActPlayAnimationByTime() = default;
    float m_from = 0;
    float m_to = 0;
    engine::Node* m_node = nullptr;
};

// Moves a sprite's progress ratio from where it stands to a ratio, telling a callback.
class ActPlayRatioWithFunction : public engine::ActionInterval {
public:
    using RatioFunction = std::function<void(float)>;
    static ActPlayRatioWithFunction* create(float duration, float to, RatioFunction callback);
    bool initWithDuration(float duration, float to, RatioFunction callback);
    ActPlayRatioWithFunction* clone() const override;
    ActPlayRatioWithFunction* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

protected:
    ActPlayRatioWithFunction() = default;
    CCZqSprite* m_sprite = nullptr;
    RatioFunction m_callback;
    float m_fromRatio = 0;
    float m_toRatio = 0;
    float m_givenTo = 0;
};

// Rolls a shown amount ("1,234") on an image number or a font node.
class CCActionNumbering : public engine::ActionInterval {
public:
    static CCActionNumbering* create(float duration, int64_t from, int64_t to);
    bool initWithDuration(float duration, int64_t from, int64_t to);
    CCActionNumbering* clone() const override;
    CCActionNumbering* reverse() const override;
    void update(float t) override;

protected:
    CCActionNumbering() = default;
    int64_t m_lastShown = 0;
    int64_t m_from = 0;
    int64_t m_to = 0;
    int64_t m_delta = 0;
};

// Rolls two amounts inside a text of the text table, every frame.
class CCActionNumberingToWords : public engine::ActionInterval {
public:
    static CCActionNumberingToWords* create(float duration, const char* key, const char* placeholder1,
                                            const char* placeholder2, int64_t from1, int64_t from2, int64_t to1,
                                            int64_t to2);
    bool initWithDuration(float duration, const char* key, const char* placeholder1, const char* placeholder2,
                          int64_t from1, int64_t from2, int64_t to1, int64_t to2);
    CCActionNumberingToWords* clone() const override;
    CCActionNumberingToWords* reverse() const override;
    void update(float t) override;

protected:
    CCActionNumberingToWords() = default;
    std::string m_key;
    std::string m_placeholder1, m_placeholder2;
    int64_t m_from1 = 0, m_to1 = 0;
    int64_t m_from2 = 0, m_to2 = 0;
    int64_t m_delta1 = 0;
    std::string m_keyText;
};

// Scales a punched node's hole about its centre from one factor to another.
class ccChangeRect : public engine::ActionInterval {
public:
    static ccChangeRect* create(float duration, float from, float to, const engine::Rect& rect);
    bool initWithTarget(float duration, float from, float to, const engine::Rect& rect);
    ccChangeRect* clone() const override;
    ccChangeRect* reverse() const override;
    void update(float t) override;
    engine::Rect calqRect(float scale) const;

protected:
    ccChangeRect() = default;
    float m_from = 0;
    float m_to = 0;
    float m_delta = 0;
    engine::Rect m_rect;
};

// Music fades over the user's music volume, on channel 0.
class CCPlayBGMFadeIn : public engine::ActionInterval {
public:
    // Silences the music at once, before the action runs.
    static CCPlayBGMFadeIn* create(float duration);
    bool initWithSound(float duration);
    CCPlayBGMFadeIn* clone() const override;
    engine::ActionInterval* reverse() const override;
    void update(float t) override;

protected:
    CCPlayBGMFadeIn() = default;
};

class CCPlayBGMFadeOut : public engine::ActionInterval {
public:
    static CCPlayBGMFadeOut* create(float duration);
    bool initWithSound(float duration);
    CCPlayBGMFadeOut* clone() const override;
    engine::ActionInterval* reverse() const override;
    void update(float t) override;

protected:
    CCPlayBGMFadeOut() = default;
};
