#pragma once
// The lobby's corner buttons: the notice and event buttons (the publisher's notice view), the
// advert button, and the menu whose open and closed popups swap through a played animation.
#include "ui/CCZqPopupEx.h"
#include "engine/Layer.h"

class CCZqSprite;
class CCZqUILayer;

class cNoticeButton : public CCZqUILayer {
public:
    static cNoticeButton* node();
    bool initButton(const char* scene);
    void OnCommand(engine::Node* node, void* command);
    // Hides "<btn>event", waits, shows it and fades it in (children too).
    void ShowAction(float delay, float fade);
    int getNoticeViewCount() const { return m_noticeViews; }

protected:
    cNoticeButton() = default;
    template <class T>
    static T* make(T* button, const char* scene);
    int m_noticeViews = 0;
};

class cEventButton : public cNoticeButton {
public:
    static cEventButton* node();

private:
    cEventButton() = default;
};

class CAdsEvent : public cNoticeButton {
public:
    static CAdsEvent* node();
    void OnCommandAds(engine::Node* node, void* command);

private:
    CAdsEvent() = default;
};

class cMenuButton : public engine::Layer {
public:
    static constexpr float kToggleSpeed = 2.0f;
    static cMenuButton* node();
    bool InitMenuButton();
    void RunAction(bool open, float speed);
    void UpdateAction(float dt);
    void EndAction();
    void OnCommand(engine::Node* node, void* command);
    void AutoClose(engine::Node* node);

    bool isAnimating() const { return m_animating; }
    float getProgress() const;
    CCZqSprite* getAnimation() const { return m_ani; }

private:
    cMenuButton() = default;
    CCZqPopupEx* buildOpenPopup();

    CCZqPopupEx* m_closed = nullptr;
    CCZqPopupEx* m_openPopup = nullptr;
    CCZqSprite* m_ani = nullptr;
    bool m_open = false;
    bool m_animating = false;
    float m_speed = 0;
    float m_time = 0;
};
