#pragma once
// The one-line ticker of the match scene: notices grouped by index scroll from right to left
// through the clipped bar. One random notice of a group runs through, then the next group's;
// after the last group comes group 0 again.
#include <map>
#include <string>

#include "ui/CCZqUILayerEx.h"
#include "engine/Types.h"

class CCZqFont;
class CCZqSprite;

struct _stMapNoticeInfo {
    std::string icon;  // a UI scene of the matching sprite file, or empty
    std::string text;
};

class cMapNoticeLayer : public CCZqUILayerEx {
public:
    static constexpr float kSpeed = 100.0f;
    static constexpr int kIconTag = 1;

    static cMapNoticeLayer* node();
    bool initcMapNoticeLayer();

    void addNoticeData(int group, const std::string& text, const std::string& icon);
    void startNotice(int groupCount);
    void setNotice(int group);
    int getNextNoticeIndex(int group) const;
    void update(float dt) override;

    const std::multimap<int, _stMapNoticeInfo>& getNotices() const { return m_notices; }
    float getRemaining() const { return m_remaining; }
    CCZqSprite* getBar() const { return m_bar; }

protected:
    cMapNoticeLayer() = default;

private:
    std::multimap<int, _stMapNoticeInfo> m_notices;
    int m_currentGroup = 0;
    int m_groupCount = 0;
    CCZqFont* m_text = nullptr;  // held by the clipped layer
    CCZqSprite* m_bar = nullptr;
    engine::Vec2 m_textPosition;
    float m_remaining = 0;
    float m_speed = kSpeed;
    bool m_running = false;
};
