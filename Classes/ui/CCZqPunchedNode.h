#pragma once
// A veil (a sprite animation stretched over the node) with one rectangular hole, so that a
// tutorial can point at one control. The hole is a rect in the node's space or follows another
// node's bounding box. The veil is drawn up to four times, each clipped to one band around the
// hole, and never inside it.
#include "CCZqNode.h"
#include "engine/Renderer.h"
#include "engine/Types.h"

class CCZqSprite;

class CCZqPunchedNode : public CCZqNode {
public:
    enum Band { kBottom = 0, kTop = 1, kLeft = 2, kRight = 3, kBands = 4 };

    static CCZqPunchedNode* nodeWithFile(const char* path);
    static CCZqPunchedNode* nodeWithSheet(const char* path, int n);
    static CCZqPunchedNode* nodeWithScene(const char* path, int n);
    static CCZqPunchedNode* nodeWithSceneName(const char* path, const char* name);
    bool initWithFile(const char* path);
    ~CCZqPunchedNode() override;

    // Stretches the veil over the whole node.
    void setContentSize(const engine::Size& size) override;
    void setPunchedRect(const engine::Rect& rect);
    // The hole follows node's bounding box (the node is retained until replaced).
    void setPunchedRectWithNode(engine::Node* node);
    void updatePunchedRect();
    engine::Node* getPunchedNode() const { return m_punchedNode; }
    CCZqSprite* getSprite() const { return m_sprite; }

    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

protected:
    CCZqPunchedNode() = default;
    void drawBand(int band, const engine::Mat4& transform, uint32_t flags);

    CCZqSprite* m_sprite = nullptr;
    engine::Rect m_punchedRect;
    engine::Node* m_punchedNode = nullptr;
    engine::CustomCommand m_bandCommands[kBands];
    engine::Vec2 m_bandQuads[kBands][4];
    unsigned m_lastBands = 0;
};
