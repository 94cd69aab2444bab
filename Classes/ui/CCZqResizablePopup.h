#pragma once
// A popup whose frame grows to fit its body, tail and title texts: the "<scene>resize" scene is
// stretched, the texts grow with it, and every other control moves with the edge it lies
// beside (arrange flags: 1 grow in width, 2 grow in height, 4 move up, 8 move down, 16 move
// left, 32 move right). The built rect is kept for every later resize; the frame never grows
// beyond the max popup size, and the body never beyond the max body width.
#include <string>

#include "CCZqPopup.h"

class CCZqResizablePopup : public CCZqPopup {
public:
    enum {
        kArrangeGrowWidth = 1,
        kArrangeGrowHeight = 2,
        kArrangeMoveUp = 4,
        kArrangeMoveDown = 8,
        kArrangeMoveLeft = 16,
        kArrangeMoveRight = 32,
    };

    static CCZqResizablePopup* simplePopup(const char* file, const char* scene, bool backColor,
                                           ePopupOpenActionType openType = kPopupOpenActionType_Default);
    using CCZqPopup::initWithMultiSceneOfFile;
    bool initWithMultiSceneOfFile(const char* file, const char* scene, bool backColor,
                                  ePopupOpenActionType openType) override;

    virtual float getRequiredTitleTextWidth(const char* text);
    virtual engine::Size getRequiredBodyTextSize(CCZqFont* label, float width, const char* text);
    virtual void prepareVariableControl();
    virtual void arrangeControls(const engine::Vec2& offset, bool useBodyTail);
    void update(float dt) override;

    void resizeWithText(const char* body, const char* title);
    void resizeWithBodyTailText(const char* body, const char* tail, const char* title);
    void resizeByBodyTextContentSize(const engine::Size& size);
    void resizePopup(const engine::Size& size, bool useBodyTail);
    void setMaxPopupSize(const engine::Size& size);
    void enableLockWidth();
    void setGuaranteeWidthOnLinebreak(bool on) { m_guaranteeWidthOnLinebreak = on; }
    static void ZeroTimeUpdate(engine::Node* node);

    const engine::Rect& getBuiltRect() const { return m_builtRect; }
    const engine::Size& getMaxPopupSize() const { return m_maxPopupSize; }
    float getMaxTailWidth() const { return m_maxTailWidth; }
    CCZqSprite* getResizeSceneControl() const { return m_resizeSprite; }
    CCZqFont* getTitleTextControl() const { return m_titleLabel; }
    CCZqFont* getBodyTextControl() const { return m_bodyLabel; }
    CCZqFont* getTailTextControl() const { return m_tailLabel; }

protected:
    CCZqResizablePopup() = default;
    // Body and tail measured together: the new size and the centre offsets of both.
    engine::Size layoutBodyTail(const char* body, const char* tail, const char* title);
    // The rect of a control in the UI node's space.
    engine::Rect rectInUINode(const ControlProperty* property) const;

    engine::Rect m_builtRect;
    engine::Size m_maxPopupSize{20, 20};
    float m_maxBodyWidth = 10.0f;
    float m_maxTailWidth = 10.0f;
    ControlProperty* m_resizeProperty = nullptr;
    CCZqSprite* m_resizeSprite = nullptr;
    ControlProperty* m_titleProperty = nullptr;
    CCZqFont* m_titleLabel = nullptr;
    ControlProperty* m_bodyProperty = nullptr;
    CCZqFont* m_bodyLabel = nullptr;
    ControlProperty* m_tailProperty = nullptr;
    CCZqFont* m_tailLabel = nullptr;
    bool m_guaranteeWidthOnLinebreak = false;
    float m_bodyCenterOffset = 0, m_tailCenterOffset = 0;
    float m_bodyHeight = 0, m_tailHeight = 0;
};
