#pragma once
// The endless row of map icons in the middle of the match scene. Seven roll positions of the
// layout differ in place, size and grey; a scroll offset of 100 units moves every map one
// position to the left. The player drags (with momentum when flicked) or taps a map; the row
// always comes to rest with a map in the middle, whose kind the match scene then requests.
// The touch history reads an injectable clock, so tests step a virtual one.
#include <sys/time.h>

#include <functional>
#include <vector>

#include "ui/CCZqUILayerEx.h"
#include "engine/Types.h"

namespace engine {
class Touch;
class Event;
}  // namespace engine

struct _stMapItemInfo {
    engine::Vec2 position;
    engine::Size size;
    engine::Color3B color;
};

struct TouchHistory {
    engine::Vec2 point;
    timeval time{};
};

class cMapSelectLayer : public CCZqUILayerEx {
public:
    static constexpr int kRollCount = 7;
    static constexpr int kCoverTag = 581;
    // The clock of the touch samples (gettimeofday unless a test sets one).
    static std::function<timeval()> s_clock;

    static cMapSelectLayer* node();

    void onExit() override;

    // ---- building ----
    void CheckBounds();
    void updateMapList();

    // ---- layout ----
    void updateMap(float offset);
    bool setCenterMap(int mapKind, bool animated);
    int getCurentCenterTag() const;

    // ---- touches (forwarded by the match scene) ----
    bool touchMapLayerBegan(engine::Touch* touch, engine::Event* event);
    void touchMapLayerMoved(engine::Touch* touch, engine::Event* event);
    void touchMapLayerEnded(engine::Touch* touch, engine::Event* event);

    // ---- momentum, eased scroll and snap ----
    bool checkSliding(engine::Vec2 endPoint);
    int findTouchHistoryIndex(timeval now, float window) const;
    void autoScrollUpdate(float t);
    void endSliding();
    void scrollCenterStopperUpdate(float dt);

    float getOffset() const { return m_offset; }
    void setOffset(float offset) { m_offset = offset; }
    float getProgress() const { return m_progress; }
    int getItemCount() const { return m_itemCount; }
    // The list indexes laid out for an offset, slot by slot (an index may repeat).
    std::vector<int> visibleTags(float offset) const;

protected:
    cMapSelectLayer() = default;

private:
    float wrap(float x) const;
    void startSnap();
    void stopSnap();
    void runEasedScroll();

    engine::Vec2 m_touchBoundMax;
    engine::Vec2 m_touchBoundMin;
    engine::Vec2 m_touchStart;
    std::vector<_stMapItemInfo> m_rollPositions;
    std::vector<TouchHistory> m_touchHistory;
    float m_itemSpacing = 100.0f;
    int m_itemCount = 0;
    float m_totalLength = 0;
    float m_offset = 0;
    float m_distance = 0;
    float m_progress = 0;
    float m_snapSpeed = 300.0f;
    bool m_snapping = false;
};
