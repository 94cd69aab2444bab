#pragma once
// A short text drawn with picture characters: one effect sprite per byte, showing the track (of
// a multi-scene) or the layer (of a scene) named like the character, case ignored. It can fit
// the row into a box and align it there, count between two values, play the characters one
// after the other and remove itself after a delay.
#include <cstdint>

#include "CCZqNode.h"
#include "ZqString.h"
#include "engine/Types.h"

namespace ImgNumberDefine {
enum TextAlignment { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };
// Any other vertical value leaves the vertical position alone.
enum VertAlignment { kAlignTop = 4, kAlignVCenter = 5, kAlignBottom = 6 };
}  // namespace ImgNumberDefine

class cImgNumber : public CCZqNode {
public:
    static cImgNumber* ImgNumberWithFile(const char* file, const char* name);
    bool initWithFile(const char* file, const char* name);

    virtual ZqString getDefaultSprName() const { return m_defaultSprName; }
    virtual void setDefaultSprName(const ZqString& name) { m_defaultSprName = name; }
    virtual ZqString getMultiSceneName() const { return m_multiSceneName; }
    virtual void setMultiSceneName(const ZqString& name) { m_multiSceneName = name; }
    virtual bool getisMultiScene() const { return m_isMultiScene; }
    virtual void setisMultiScene(bool on) { m_isMultiScene = on; }
    // Stores the origin the layout returns to before placing the row.
    void setPosition(const engine::Vec2& position) override;

    bool SetNumber(const ZqString& text, float gap, bool fit, const engine::Size* box, bool play);
    bool SetText(const ZqString& text, bool play);

    void SetAnimateNumber(int64_t start, int64_t end, float interval, int32_t steps, bool bigUnit);
    void SetAnimateNumberEx(int64_t start, int64_t end, float interval, int32_t steps, bool bigUnit);
    void SetAnimateNumber1(const ZqString& text, float interval);

    void timeToSayGoodbye(float delay);

    void SetAlign(int32_t horizontal, int32_t vertical) {
        m_hAlign = horizontal;
        m_vAlign = vertical;
    }
    void SetLayoutSize(const engine::Size& size) { m_layoutSize = size; }
    void AddOriginPositionX(float dx) { m_originPosition.x += dx; }

    const ZqString& getText() const { return m_text; }
    const engine::Vec2& getOriginPosition() const { return m_originPosition; }
    float getGap() const { return m_gap; }
    void setGap(float gap) { m_gap = gap; }
    bool getFit() const { return m_fit; }
    void setFit(bool fit) { m_fit = fit; }

protected:
    cImgNumber() = default;

    void UpdateAni(float dt);
    void UpdateAniEx(float dt);
    void UpdateAni1(float dt);
    void callbackSayGoodbye(float dt);

private:
    // Stores the counting state; the step avoids overflow of end − start.
    void startCounting(int64_t start, int64_t end, float interval, int32_t steps, bool bigUnit);
    // One counting tick; false when the end was reached and the tick should stop.
    bool advanceCounting();
    ZqString countingText(bool bigUnitFormat) const;
    // Adds the picture of one character at the cursor; its size, or false when the file has none.
    bool addCharacter(char key, bool play, const engine::Vec2& cursor, engine::Size* size);

    ZqString m_defaultSprName;
    ZqString m_multiSceneName;
    bool m_isMultiScene = true;
    bool m_bigUnitMoney = false;
    int64_t m_currentValue = 0;
    int64_t m_endValue = 0;
    float m_interval = 0;
    int32_t m_steps = 0;
    int64_t m_step = 0;
    engine::Vec2 m_originPosition{0, 0};
    ZqString m_text;
    float m_gap = 0;
    engine::Size m_measuredSize{0, 0};
    bool m_fit = false;
    engine::Size m_layoutSize{0, 0};
    int32_t m_hAlign = ImgNumberDefine::kAlignLeft;
    int32_t m_vAlign = ImgNumberDefine::kAlignVCenter;
    float m_scaleFactorX = 1.0f;
    float m_scaleFactorY = 1.0f;
    int32_t m_characterCount = 0;
    int32_t m_animationIndex = 0;
};
