#pragma once
// The opening view (instant popup 249): the cube assembles, the player pulls it open along the
// slide area, it bursts, and the reward popups follow. Missing animations skip their phase.
#include <cstdint>

#include "ui/CCZqPopupEx.h"
#include "model/Data/ShopTableRecords.h"

class CCZqSprite;

class cCubeViewPopup : public CCZqPopupEx {
public:
    static cCubeViewPopup* node();
    // Loads the layout; false without it.
    bool initPopup();

    void InitcCubeViewPopup(const _CUBE_DATA_INFO& row, bool assembleFirst);
    // Places the node at the child offset on the base layer (z 0: the node's own z order).
    void AddChild(engine::Node* node, int z);
    void Assemble();
    void Assembled(engine::Node* node);
    void Open();
    // The end of the opening: closes and opens the reward or selection popup, once.
    void Opened(engine::Node* node);

    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onExit() override;
    void OnCommand(engine::Node* node, void* command);

    const _CUBE_DATA_INFO& getCubeInfo() const { return m_row; }
    float getProgress() const { return m_progress; }
    float getTarget() const { return m_target; }
    // The "spr/%s.zqspr" file of the row's opening animation; empty for an unsafe name.
    std::string openFile() const;

protected:
    cCubeViewPopup();

private:
    CCZqSprite* loadAnimation(const char* scene, std::size_t width) const;
    // Plays a scene of the row's file once as the effect child (115); false without it.
    bool playOnce(const char* scene, std::size_t width, void (cCubeViewPopup::*ended)(engine::Node*));
    engine::Node* baseLayer() const;
    engine::Vec2 slidePoint(engine::Touch* touch) const;
    void assembleEnded(engine::Node* node);
    void burstEnded(engine::Node* node);
    void assembledLater(float dt);
    void openedLater(float dt);
    void playSoundsBetween(CCZqSprite* ani, float from, float to);

    _CUBE_DATA_INFO m_row;
    engine::Vec2 m_childOffset;
    bool m_slideMode = false;
    engine::Rect m_slideRect;
    engine::Vec2 m_lastTouch;
    int m_slideDistance = 0;
    float m_progress = 0;
    float m_target = 0;
    bool m_opening = false;
    bool m_opened = false;
};
