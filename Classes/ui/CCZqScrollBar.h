#pragma once
// The thin thumb line a scroll layer draws along its trailing edge: where the view lies in the
// content. It shows from a container move and fades out over the second after the last one
// (read on the toolkit clock); with auto hide off it always shows at full alpha. Drawn with the
// render library's stroke through the program's GL bridge.
#include "CCZqClock.h"
#include "CCZqNode.h"
#include "engine/Types.h"

class CCZqScrollLayer;

class CCZqScrollBar : public CCZqNode {
public:
    // Null when the initialisation fails.
    static CCZqScrollBar* createScrollBar(CCZqScrollLayer* owner, engine::Node* container, int type);
    using CCZqNode::init;
    bool init(CCZqScrollLayer* owner, engine::Node* container, int type);

    void setThick(float thick);
    void setScrollBarType(int type) { m_type = type; }
    int getScrollBarType() const { return m_type; }
    void setScrollRect(const engine::Rect& rect) { m_scrollRect = rect; }
    void setThumbColor(const engine::Color4B& color) { m_thumbColor = color; }
    void setContainer(engine::Node* container) { m_container = container; }
    engine::Node* getContainer() const { return m_container; }
    void setAutoHide(bool autoHide) { m_autoHide = autoHide; }
    bool getAutoHide() const { return m_autoHide; }

    // The ends of the thumb and its colour as the next draw would give them; false when the
    // thumb would not be drawn. Updates the fade state as a draw does.
    bool computeThumb(engine::Vec2* from, engine::Vec2* to, engine::Color4B* color);

    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    void onDraw(const engine::Mat4& transform, uint32_t flags) override;
    // A bar of the given width from one point to another in the node space of transform.
    static void drawBarLine(const engine::Mat4& transform, float width, const engine::Vec2& from,
                            const engine::Vec2& to, const engine::Color4B& color);

protected:
    CCZqScrollBar() = default;

    CCZqScrollLayer* m_owner = nullptr;  // not retained
    engine::Node* m_container = nullptr;  // not retained
    int m_type = 0;
    engine::Rect m_scrollRect;
    float m_thick = 5;
    engine::Color4B m_thumbColor{255, 255, 255, 180};
    bool m_showing = false;
    bool m_autoHide = true;
    CCZqTimeOfDay m_lastMoveTime;
    engine::Vec2 m_lastContainerPosition;
    engine::CustomCommand m_barCommand;
};
