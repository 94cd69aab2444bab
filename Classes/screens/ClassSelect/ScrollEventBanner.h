#pragma once
// The strip of event pictures on the class and channel selection screen. Each page shows one
// server notice; the strip slides by itself from page to page (holding each page for client
// option 53 seconds, in the direction of client option 52), follows a drag, flings on a flick
// and opens a link, a screen or the shop when a page is tapped.
//
// Contract: pages live in a container inside a clipping layer of the banner's size; the
// current page sits at x = 0 and its neighbours at +width and -width. With fewer than three
// usable pages the strip neither slides nor follows drags; with no page it refuses touches.
// A banner narrower than one point never slides or flings.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/CCZqNode.h"
#include "model/NoticeRecords.h"
#include "engine/Types.h"

class CCZqClippingLayer;
class cMessageBox;

// One page: its own copy of a notice record and the notice's picture.
class ScrollEventNode : public CCZqNode {
public:
    static ScrollEventNode* Create(const _NOTICE_INFO& info, const engine::Size& size);
    bool Init(const _NOTICE_INFO& info, const engine::Size& size);

    // START_DATETIME <= server time <= END_DATETIME.
    bool IsOn() const;
    // Server time has reached END_DATETIME.
    bool IsOver() const;
    // The page counts as over from now on.
    void SetOver() { m_info.END_DATETIME = 0; }
    const _NOTICE_INFO& GetInfo() const { return m_info; }

protected:
    ScrollEventNode();

    _NOTICE_INFO m_info;
};

class ScrollEventBanner : public CCZqLayer {
public:
    // Tag of every slide action on the three visible pages.
    static constexpr int kScrollActionTag = 100;
    static constexpr float kDefaultMaxFlingDuration = 7.0f;
    static constexpr float kDefaultFlingSpeed = 1000.0f;
    static constexpr float kDefaultFlickFactor = 3.0f;
    static constexpr float kDefaultPageTime = 0.3f;
    static constexpr int kHoldTimeOption = 53;
    static constexpr int kDirectionOption = 52;

    // What a tapped page does, by its notice's KIND.
    enum KIND {
        KIND_LINK = 2,
        KIND_CARD_INVEN = 10,
        KIND_CARD_INVEN_STATE3 = 11,
        KIND_CARD_INVEN_STATE2 = 12,
        KIND_CARD_INVEN_STATE5 = 13,
        KIND_DICE = 20,
        KIND_LUCKYITEM = 30,
        KIND_LUCKYITEM_FORCE_MOVE = 40,
        KIND_SHOP_ITEM = 50,
        KIND_SHOP_SUB6 = 51,
        KIND_SHOP_SUB7 = 52,
        KIND_SHOP_SUB8 = 53,
        KIND_CUBE = 70,
    };

    static ScrollEventBanner* node();
    bool init() override;

    // ----- setting up -----
    // Touches on, defaults from the client options, the clipping container, then the pages of
    // the global notice list.
    void Init(const engine::Size& size);
    void InitEventList(const std::vector<_NOTICE_INFO>& list);
    // Marks the present pages over and appends pages for the valid records of list.
    void AddEventList(const std::vector<_NOTICE_INFO>& list);
    // STATE 1 and START_DATETIME < server time < END_DATETIME.
    bool IsValid(const _NOTICE_INFO& info) const;

    // ----- automatic slide -----
    void AutoScroll();
    void CallAutoScroll(float dt);
    void AutoScrollNext();
    void MakeAutoScrollAction();
    void StopScrollAction();

    // ----- fling and moving -----
    void FullScroll(float distance);
    void UpdateScroll(float dt);
    void MoveBy(float dx);

    // ----- pages -----
    void ChangeCurrNode();
    void UpdateNearNodes();
    // The first page that is on, walking back or forward from index i (wrapping); null when
    // the walk comes back to i.
    ScrollEventNode* PrevNode(int i);
    ScrollEventNode* NextNode(int i);
    int CurrNodeIndex() const;
    bool CurrNodeIsLast() const;
    void ClearOverNodes();
    void RemoveNode(ScrollEventNode* node);
    ScrollEventNode* TouchedNode(const engine::Vec2& point);

    // ----- direction -----
    bool DefaultIsLeftScroll() const { return m_defaultDirection == 0; }
    bool CurrentLeftScroll() const { return m_currentDirection == 0; }
    void ChangeDirection(int direction) { m_currentDirection = direction; }

    // ----- tap actions -----
    void GoToScene(int kind, std::string content);
    void OnCommandOpenLink(engine::Node* node, void* data);

    // Wall-clock milliseconds, through the engine's clock (virtual in tests).
    int64_t getNow() const;

    // ----- touches -----
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // ----- state, for the owner and tests -----
    engine::Node* GetContainer() const { return m_container; }
    float GetHoldTime() const { return m_holdTime; }
    int GetDefaultDirection() const { return m_defaultDirection; }
    int GetCurrentDirection() const { return m_currentDirection; }
    const std::string& GetLink() const { return m_link; }

protected:
    ScrollEventBanner() = default;
    ~ScrollEventBanner() override;

    // Pages for the valid records, laid out invisible; two pages are doubled to four.
    std::vector<ScrollEventNode*> MakeNodes(const std::vector<_NOTICE_INFO>& list);
    void PlaceNear();
    // The right and the left page, each once.
    std::vector<ScrollEventNode*> NearPages() const;
    bool HasThreePages() const { return m_currNode && m_leftNode && m_rightNode; }
    float Width() const { return m_bannerRect.size.width; }

    int64_t m_touchStartTime = 0;
    engine::Vec2 m_lastTouch;
    engine::Vec2 m_touchStart;
    float m_flingDistance = 0;
    float m_flingDuration = 0;
    float m_flingElapsed = 0;
    float m_flingMoved = 0;
    float m_maxFlingDuration = kDefaultMaxFlingDuration;
    float m_flingSpeed = kDefaultFlingSpeed;
    float m_flickFactor = kDefaultFlickFactor;
    float m_pageTime = kDefaultPageTime;
    float m_holdTime = 0;
    int m_defaultDirection = 0;
    int m_currentDirection = 0;
    engine::Node* m_container = nullptr;
    CCZqClippingLayer* m_clip = nullptr;
    ScrollEventNode* m_currNode = nullptr;
    ScrollEventNode* m_rightNode = nullptr;
    ScrollEventNode* m_leftNode = nullptr;
    std::vector<ScrollEventNode*> m_nodes;  // children of the container, not retained here
    engine::Rect m_bannerRect;
    cMessageBox* m_linkBox = nullptr;
    std::string m_link;
};
