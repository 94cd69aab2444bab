/*
 * Shows notices as a row of picture pages that slides by itself and can be dragged, flicked or
 * tapped. One page is current and sits at x = 0, with a left and a right neighbour one width away;
 * the sliding code moves the three together. When the current page has slid out, ChangeCurrNode
 * promotes a neighbour, drops expired pages and puts the new trio in place. Timed slides, touch
 * drags and flings all write the same positions, so a touch stops the other two before it moves
 * anything. m_currentDirection tells which neighbour comes in next, and AutoScroll resets it to
 * the default.
 */
#include "ScrollEventBanner.h"

#include <cmath>
#include <cstring>

#include "wire/NetText.h"
#include "screens/Platform/cUrlLink.h"
#include "ui/CCZqClippingLayer.h"
#include "ui/CCZqClock.h"
#include "ui/CUrlImageLayer.h"
#include "shell/SceneID.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

constexpr float kCentreTolerance = 5.0f;     // a page this close to x = 0 counts as centred
// Both limits are in milliseconds, the unit getNow returns. A release between 500 and 1000 ms is
// too slow for a tap but can still count as a flick.
constexpr int64_t kTapMillis = 500;
constexpr int64_t kHeldMillis = 1000;
// Below 10 a quick touch is a tap, above 20 a release is a flick; anything between just resumes
// the automatic slide.
constexpr float kTapDistance = 10.0f;
constexpr float kFlickDistance = 20.0f;
constexpr float kHalfPi = 1.5707963267948966f;

// Notice windows are judged by server time, while touch durations use getNow.
int64_t serverTime() { return cGlobal::sharedClass()->getServerTime(); }

}  // namespace

// ---------------------------------------------------------------- ScrollEventNode

ScrollEventNode::ScrollEventNode() { std::memset(&m_info, 0, sizeof m_info); }

// Returns an autoreleased page, so the caller must add it to a parent to keep it. On a failed init
// the page is deleted here and the result is null.
ScrollEventNode* ScrollEventNode::Create(const _NOTICE_INFO& info, const engine::Size& size) {
    auto* page = new ScrollEventNode();
    if (!page->CCZqNode::init() || !page->Init(info, size)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

// Copies the notice into the page, so the page does not depend on the list it was made from.
// Without a picture layer the page is still valid, just empty.
bool ScrollEventNode::Init(const _NOTICE_INFO& info, const engine::Size& size) {
    std::memcpy(&m_info, &info, sizeof m_info);
    if (CCustomUrlImageLayer* picture = CCustomUrlImageLayer::node()) {
        picture->setTargetSize(size);
        const std::string placeholder = engine::FileUtils::getInstance()->fullPathForFilename(
            "default_" + CLocalizeManager::sharedClass()->GetLocale() + ".png");
        // The address comes from the server: read no further than its field.
        const std::string url = nettext::FieldString(m_info.SCROLL_IMG_PAHT, sizeof m_info.SCROLL_IMG_PAHT);
        picture->setImageUrl(url.c_str(), placeholder.c_str());
        // Shifting the picture by half its size puts the page's origin at the picture's centre.
        // TouchedNode builds its hit rectangle on the same assumption.
        picture->setPosition(engine::Vec2(-size.width / 2.0f, -size.height / 2.0f));
        addChild(picture);
    }
    setContentSize(size);
    return true;
}

// Both ends of the window are inclusive here, unlike in IsValid. NextNode and PrevNode use this to
// skip pages outside their window.
bool ScrollEventNode::IsOn() const {
    const int64_t now = serverTime();
    return m_info.START_DATETIME <= now && now <= m_info.END_DATETIME;
}

// Tests the end time alone, so a page that has not started yet is not over and stays in the list.
bool ScrollEventNode::IsOver() const { return serverTime() >= m_info.END_DATETIME; }

// ---------------------------------------------------------------- ScrollEventBanner: set-up

ScrollEventBanner* ScrollEventBanner::node() {
    auto* banner = new ScrollEventBanner();
    if (!banner->init()) {
        delete banner;
        return nullptr;
    }
    banner->autorelease();
    return banner;
}

bool ScrollEventBanner::init() { return CCZqLayer::init(); }

ScrollEventBanner::~ScrollEventBanner() {
    // Gives back the reference GoToScene took on a link box that has not been answered yet.
    if (m_linkBox) m_linkBox->release();
}

// Must run before the banner is used, as it creates the container and the first pages. The
// rectangle, direction and container have to be set before InitEventList, since MakeNodes reads
// all three. Sliding is not started here; that takes a call to AutoScroll.
void ScrollEventBanner::Init(const engine::Size& size) {
    setTouchMode(TouchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    m_maxFlingDuration = kDefaultMaxFlingDuration;
    m_flingSpeed = kDefaultFlingSpeed;
    m_flickFactor = kDefaultFlickFactor;
    m_pageTime = kDefaultPageTime;
    cDataFileManager* data = cDataFileManager::sharedClass();
    m_holdTime = static_cast<float>(data->getClientOption_double(kHoldTimeOption));
    m_defaultDirection = data->getClientOption_int(kDirectionOption);
    m_currentDirection = m_defaultDirection;
    m_bannerRect = engine::Rect(0, 0, size.width, size.height);

    m_container = engine::Node::create();
    // With the container at the banner's centre, a page at x = 0 is centred, and all slide
    // arithmetic can use that as its origin.
    m_container->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    m_clip = CCZqClippingLayer::createClippingLayer(m_bannerRect, m_container);
    if (m_clip) {
        m_clip->setAnchorPoint(engine::Vec2(0, 0));
        m_clip->setPosition(engine::Vec2(0, 0));
        addChild(m_clip);
    } else {
        // Without a clipping layer the pages still show, but nothing cuts off the neighbours
        // beside the banner.
        addChild(m_container);
    }
    setContentSize(size);
    // Its pages are the scrolling banners, the second notice list.
    InitEventList(*cGlobal::sharedClass()->getNoticeList(1));
}

// Decides whether a notice gets a page at all: state 1 and strictly inside its window. Later
// changes of the clock are handled by IsOn and IsOver.
bool ScrollEventBanner::IsValid(const _NOTICE_INFO& info) const {
    const int64_t now = serverTime();
    return info.STATE == 1 && info.START_DATETIME < now && now < info.END_DATETIME;
}

// Builds hidden pages for the valid notices and adds them to the container, but not to m_nodes,
// which is left to the caller.
std::vector<ScrollEventNode*> ScrollEventBanner::MakeNodes(const std::vector<_NOTICE_INFO>& list) {
    std::vector<ScrollEventNode*> made;
    if (!m_container) return made;
    const engine::Size size = m_bannerRect.size;
    auto add = [&](const _NOTICE_INFO& info) {
        ScrollEventNode* page = ScrollEventNode::Create(info, size);
        if (!page) return;
        const float i = static_cast<float>(made.size());
        // Pages are laid out on the side they will come in from: with width 400 and direction 1
        // the third page starts at -800, otherwise at 800.
        const float x = m_currentDirection == 1 ? -(i * size.width) : i * size.width;
        page->setPosition(engine::Vec2(x, 0));
        page->setVisible(false);
        m_container->addChild(page);
        made.push_back(page);
    };
    for (const _NOTICE_INFO& info : list) {
        if (IsValid(info)) add(info);
    }
    // With two pages the left and the right neighbour would be one page; each is doubled.
    if (made.size() == 2) {
        // The test counts pages really made, not entries in the list. Notices A and B thus become
        // A, B, A, B, so each page has two distinct neighbours while all are on.
        const _NOTICE_INFO first = made[0]->GetInfo();
        const _NOTICE_INFO second = made[1]->GetInfo();
        add(first);
        add(second);
    }
    return made;
}

void ScrollEventBanner::InitEventList(const std::vector<_NOTICE_INFO>& list) {
    std::vector<ScrollEventNode*> made = MakeNodes(list);
    m_nodes.insert(m_nodes.end(), made.begin(), made.end());
    // With no page m_currNode stays null, and onTouchBegan then refuses touches.
    if (m_nodes.empty()) return;
    m_currNode = m_nodes.front();
    m_currNode->setVisible(true);
    m_currNode->setPosition(engine::Vec2(0, 0));
    UpdateNearNodes();
    PlaceNear();
}

// Nothing is erased here, so a page on screen does not vanish in mid-slide. Old pages leave the
// list through ChangeCurrNode, one slide at a time.
void ScrollEventBanner::AddEventList(const std::vector<_NOTICE_INFO>& list) {
    for (ScrollEventNode* page : m_nodes) page->SetOver();
    std::vector<ScrollEventNode*> made = MakeNodes(list);
    m_nodes.insert(m_nodes.end(), made.begin(), made.end());
    if (m_currNode || made.empty()) return;
    // A banner that had nothing to show takes the new first page as it would at set-up.
    m_currNode = made.front();
    m_currNode->setVisible(true);
    m_currNode->setPosition(engine::Vec2(0, 0));
    UpdateNearNodes();
    PlaceNear();
}

// ---------------------------------------------------------------- pages

int ScrollEventBanner::CurrNodeIndex() const {
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes[i] == m_currNode) return static_cast<int>(i);
    }
    return -1;
}

bool ScrollEventBanner::CurrNodeIsLast() const { return m_currNode && !m_nodes.empty() && m_nodes.back() == m_currNode; }

// Walks forward from index i, wrapping at the end, to the first page inside its window. Coming
// back to i yields null, so a lone usable page has no neighbour. An empty list skips the loop and
// with it the modulo by zero.
ScrollEventNode* ScrollEventBanner::NextNode(int i) {
    const int n = static_cast<int>(m_nodes.size());
    for (int step = 1; step <= n; ++step) {
        const int k = ((i + step) % n + n) % n;
        if (k == i) return nullptr;
        if (m_nodes[k]->IsOn()) return m_nodes[k];
    }
    return nullptr;
}

ScrollEventNode* ScrollEventBanner::PrevNode(int i) {
    const int n = static_cast<int>(m_nodes.size());
    for (int step = 1; step <= n; ++step) {
        // Adding n before the second modulo keeps the index from going negative: with n = 4, i = 0
        // and step 1, -1 becomes 3.
        const int k = ((i - step) % n + n) % n;
        if (k == i) return nullptr;
        if (m_nodes[k]->IsOn()) return m_nodes[k];
    }
    return nullptr;
}

// Finds the index afresh, because removals shift the list. The default direction, not the current
// one, decides the sides, so dragging backwards does not swap the neighbours.
void ScrollEventBanner::UpdateNearNodes() {
    const int index = CurrNodeIndex();
    if (DefaultIsLeftScroll()) {
        m_rightNode = NextNode(index);
        m_leftNode = PrevNode(index);
    } else {
        m_rightNode = PrevNode(index);
        m_leftNode = NextNode(index);
    }
    if (m_rightNode) m_rightNode->setVisible(true);
    if (m_leftNode) m_leftNode->setVisible(true);
}

// Where one page is both neighbours, the second placement wins and it ends up on the right.
void ScrollEventBanner::PlaceNear() {
    const float w = Width();
    if (m_leftNode) {
        m_leftNode->setPosition(engine::Vec2(-w, 0));
        m_leftNode->setVisible(true);
    }
    if (m_rightNode) {
        m_rightNode->setPosition(engine::Vec2(w, 0));
        m_rightNode->setVisible(true);
    }
}

// Collects first and removes afterwards, because RemoveNode erases from the vector being walked.
// The current page and both neighbours are spared and are looked at again on a later page change.
void ScrollEventBanner::ClearOverNodes() {
    std::vector<ScrollEventNode*> over;
    for (ScrollEventNode* page : m_nodes) {
        if (page != m_currNode && page != m_leftNode && page != m_rightNode && page->IsOver()) over.push_back(page);
    }
    for (ScrollEventNode* page : over) RemoveNode(page);
}

// m_nodes and the three page pointers are plain pointers, so they are cleared before the page
// leaves the container, which may destroy it.
void ScrollEventBanner::RemoveNode(ScrollEventNode* node) {
    if (!node) return;
    for (auto it = m_nodes.begin(); it != m_nodes.end(); ++it) {
        if (*it != node) continue;
        m_nodes.erase(it);
        if (m_currNode == node) m_currNode = nullptr;
        if (m_leftNode == node) m_leftNode = nullptr;
        if (m_rightNode == node) m_rightNode = nullptr;
        node->removeFromParentAndCleanup(true);
        // The erase has invalidated the iterator, so the loop must not go on.
        return;
    }
}

// Makes the neighbour that has slid in the current page. The new page must be set before
// ClearOverNodes, so that it is spared, and before UpdateNearNodes, which searches from its index.
void ScrollEventBanner::ChangeCurrNode() {
    if (!HasThreePages()) return;
    StopScrollAction();
    ScrollEventNode* old = m_currNode;
    // Direction 1 moves the pages to the right, which brings in the left one.
    ScrollEventNode* next = m_currentDirection == 1 ? m_leftNode : m_rightNode;
    old->setVisible(false);
    if (old->IsOver()) RemoveNode(old);
    m_currNode = next;
    ClearOverNodes();
    UpdateNearNodes();
    // Snapping to exactly 0 discards any overshoot, so rounding does not build up from page to
    // page.
    m_currNode->setPosition(engine::Vec2(0, 0));
    m_currNode->setVisible(true);
    PlaceNear();
}

// Takes the point as the touch reports it, not in banner coordinates, and converts it to the
// container's space, where the page positions live.
ScrollEventNode* ScrollEventBanner::TouchedNode(const engine::Vec2& point) {
    if (!m_container) return nullptr;
    const engine::Vec2 local = m_container->convertToNodeSpace(point);
    for (ScrollEventNode* page : {m_currNode, m_rightNode, m_leftNode}) {
        if (!page) continue;
        const engine::Size& size = page->getContentSize();
        const engine::Vec2& at = page->getPosition();
        const engine::Rect rect(at.x - size.width / 2.0f, at.y - size.height / 2.0f, size.width, size.height);
        if (rect.containsPoint(local)) return page;
    }
    return nullptr;
}

// ---------------------------------------------------------------- sliding

void ScrollEventBanner::StopScrollAction() {
    if (m_currNode) m_currNode->stopActionByTag(kScrollActionTag);
    for (ScrollEventNode* page : NearPages()) page->stopActionByTag(kScrollActionTag);
}

std::vector<ScrollEventNode*> ScrollEventBanner::NearPages() const {
    // With two usable pages the right and the left neighbour are one page; it moves once.
    std::vector<ScrollEventNode*> pages;
    if (m_rightNode) pages.push_back(m_rightNode);
    if (m_leftNode && m_leftNode != m_rightNode) pages.push_back(m_leftNode);
    return pages;
}

// Any running slide is stopped first, otherwise two sequences would move the same page. The
// direction is reset because a drag may have turned it.
void ScrollEventBanner::AutoScroll() {
    if (!HasThreePages()) return;
    StopScrollAction();
    m_currentDirection = m_defaultDirection;
    MakeAutoScrollAction();
}

void ScrollEventBanner::CallAutoScroll(float) {
    // Unscheduling itself makes the timer that UpdateScroll sets fire once.
    unschedule(&ScrollEventBanner::CallAutoScroll);
    AutoScroll();
}

void ScrollEventBanner::AutoScrollNext() {
    ChangeCurrNode();
    AutoScroll();
}

// Plans one slide from wherever the current page stands: go back to the centre if needed, pause,
// then move out by one width. A page already on its way out skips the pause and finishes the rest
// at the same speed.
void ScrollEventBanner::MakeAutoScrollAction() {
    if (!HasThreePages()) return;
    const float w = Width();
    // The page times below divide by the width.
    if (w < 1.0f) return;
    const float x = m_currNode->getPositionX();
    const float p = m_pageTime;
    const float h = m_holdTime;
    float firstBy = 0, firstTime = 0, pause = h, secondBy = 0, secondTime = p;
    // With width 400 and page time p, x = 100 goes back 100 in p/4, pauses, then moves -400 in p.
    // At x = -100 there is no pause: it moves -300 in 3p/4.
    if (CurrentLeftScroll()) {
        if (x >= kCentreTolerance) {
            firstBy = -x;
            firstTime = x / w * p;
        } else if (x <= -kCentreTolerance) {
            pause = 0;
            secondBy = -(w + x);
            secondTime = (w + x) / w * p;
        }
        if (x > -kCentreTolerance) secondBy = -w;
    } else {
        if (x <= -kCentreTolerance) {
            firstBy = -x;
            firstTime = -x / w * p;
        } else if (x >= kCentreTolerance) {
            pause = 0;
            secondBy = w - x;
            secondTime = (w - x) / w * p;
        }
        if (x < kCentreTolerance) secondBy = w;
    }
    // Builds new action objects on each call, because one action can drive only one node.
    auto steps = [&]() {
        std::vector<engine::FiniteTimeAction*> list;
        if (firstBy != 0) list.push_back(engine::MoveBy::create(firstTime, engine::Vec2(firstBy, 0)));
        if (pause > 0) list.push_back(engine::DelayTime::create(pause));
        list.push_back(engine::MoveBy::create(secondTime, engine::Vec2(secondBy, 0)));
        return list;
    };
    std::vector<engine::FiniteTimeAction*> current = steps();
    // Only the current page's sequence ends with the callback, so the page changes once per slide.
    current.push_back(engine::CallFunc::create(this, &ScrollEventBanner::AutoScrollNext));
    engine::Action* action = engine::Sequence::create(current);
    action->setTag(kScrollActionTag);
    m_currNode->runAction(action);
    for (ScrollEventNode* page : NearPages()) {
        engine::Action* near = engine::Sequence::create(steps());
        near->setTag(kScrollActionTag);
        page->runAction(near);
    }
}

// Moves the trio by dx and changes page once the current one is more than a width out in the
// direction of travel. m_currentDirection must already match the sign of dx, as ChangeCurrNode
// picks the incoming page by it.
void ScrollEventBanner::MoveBy(float dx) {
    if (!m_currNode) return;
    m_currNode->setPositionX(m_currNode->getPositionX() + dx);
    for (ScrollEventNode* page : NearPages()) page->setPositionX(page->getPositionX() + dx);
    const float x = m_currNode->getPositionX();
    const float w = Width();
    if ((dx < 0 && x < -w) || (dx > 0 && x > w)) ChangeCurrNode();
}

void ScrollEventBanner::FullScroll(float distance) {
    if (!HasThreePages()) return;
    const int width = static_cast<int>(Width());
    // Whole pages are cut with a modulo by the width.
    if (width < 1) return;
    const int whole = static_cast<int>(distance);
    // The modulo cuts the distance to whole pages before the current offset is added: with width
    // 400, 950 becomes 800.
    m_flingDistance = static_cast<float>(whole - whole % width) + m_currNode->getPositionX();
    m_flingDuration = m_flingDistance / m_flingSpeed;
    if (m_flingDuration > m_maxFlingDuration) m_flingDuration = m_maxFlingDuration;
    m_flingElapsed = 0;
    m_flingMoved = 0;
    // Interval 0 runs UpdateScroll on every frame until it unschedules itself.
    schedule(&ScrollEventBanner::UpdateScroll, 0);
}

void ScrollEventBanner::UpdateScroll(float dt) {
    m_flingElapsed += dt;
    // A duration of zero or less counts as finished, so such a fling is done in a single call and
    // nothing is divided by zero.
    const float progress = m_flingDuration > 0 ? std::fmin(m_flingElapsed / m_flingDuration, 1.0f) : 1.0f;
    // The sine makes the fling start fast and slow down: at half the time about 71% of the
    // distance is covered.
    const float eased = std::sin(progress * kHalfPi) * m_flingDistance;
    // MoveBy wants a difference, so what earlier frames have moved is subtracted.
    const float step = eased - m_flingMoved;
    MoveBy(m_currentDirection == 1 ? step : -step);
    m_flingMoved = eased;
    const bool centred = m_currNode && std::fabs(m_currNode->getPositionX()) < 1.0f;
    // Ends early on a centred page when less than one width remains, so the fling does not leave a
    // page it could not fully replace. It also ends when the distance is used up or no page is
    // left.
    if ((centred && m_flingDistance - m_flingMoved < Width()) || m_flingMoved >= m_flingDistance || !m_currNode) {
        unschedule(&ScrollEventBanner::UpdateScroll);
        schedule(&ScrollEventBanner::CallAutoScroll, m_holdTime);
    }
}

// ---------------------------------------------------------------- touches

int64_t ScrollEventBanner::getNow() const {
    const CCZqTimeOfDay now = CCZqClock::now();
    return now.sec * 1000 + now.usec / 1000;
}

bool ScrollEventBanner::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Returning false leaves the touch to others and the running slide untouched.
    if (!m_currNode || !touch) return false;
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    if (!m_bannerRect.containsPoint(point)) return false;
    m_touchStartTime = getNow();
    m_touchStart = point;
    m_lastTouch = point;
    // The timed slide, the waiting restart and a running fling must all stop here, or they would
    // pull the pages away from the finger.
    StopScrollAction();
    unschedule(&ScrollEventBanner::CallAutoScroll);
    unschedule(&ScrollEventBanner::UpdateScroll);
    return true;
}

void ScrollEventBanner::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    const float dx = point.x - m_lastTouch.x;
    m_lastTouch = point;
    if (!HasThreePages()) return;
    // Set before MoveBy, which may change the page by this direction.
    m_currentDirection = dx > 0 ? 1 : 0;
    MoveBy(dx);
}

// Sorts the release into tap, flick or neither. For example, 300 ms with 4 of movement is a tap,
// 600 ms with 50 is a flick, and 1200 ms resumes the slide whatever the distance.
void ScrollEventBanner::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    const float d = std::fabs(point.x - m_touchStart.x);
    const int64_t t = getNow() - m_touchStartTime;
    const bool inside = m_bannerRect.containsPoint(point);
    if (inside && t <= kTapMillis && d < kTapDistance) {
        // TouchedNode needs the unconverted location, not the banner point used above.
        if (ScrollEventNode* page = TouchedNode(touch->getLocation())) {
            const _NOTICE_INFO& info = page->GetInfo();
            const int kind = info.KIND;
            GoToScene(kind, nettext::FieldString(info.CONTENT, sizeof info.CONTENT));
            AutoScroll();
            return;
        }
    } else if (!inside || t > kTapMillis) {
        if (t > kHeldMillis) {
            AutoScroll();
            return;
        }
    }
    if (d > kFlickDistance) {
        // m_currentDirection still holds the direction of the last drag step, and the fling goes
        // on that way.
        FullScroll(d * m_flickFactor);
    } else {
        AutoScroll();
    }
}

// A cancelled touch has already stopped the slide, so it needs the same ending to set the banner
// moving again.
void ScrollEventBanner::onTouchCancelled(engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); }

// ---------------------------------------------------------------- tap actions

void ScrollEventBanner::GoToScene(int kind, std::string content) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cGlobal* global = cGlobal::sharedClass();
    auto shop = [&](int mainTab, int subTab) {
        // Does nothing when there is no current scene to carry the popup.
        if (cSceneBase* scene = scenes->getCurScene()) scene->showItemShopPopup(mainTab, subTab);
    };
    switch (kind) {
        case KIND_LINK: {
            // Kept in a member because the answer arrives later, in OnCommandOpenLink.
            m_link = std::move(content);
            if (m_linkBox) m_linkBox->release();
            m_linkBox = cMessageBox::ShowMessageBox(5, "s2264", nullptr, this, &ScrollEventBanner::OnCommandOpenLink);
            if (m_linkBox) {
                // The banner holds its own reference so that it can still close the box when the
                // answer comes. It is given back there, in the destructor, or when another link is
                // tapped.
                m_linkBox->retain();
                m_linkBox->SetBtnText("s2265", "s2266");
            }
            break;
        }
        case KIND_CARD_INVEN: scenes->ChangeScene(SCENE_INVENTORY); break;
        case KIND_CARD_INVEN_STATE3:
            // The state is set before the scene change, so that it is in place by the time the
            // inventory starts.
            global->setGotoState(3);
            scenes->ChangeScene(SCENE_INVENTORY);
            break;
        case KIND_CARD_INVEN_STATE2:
            global->setGotoState(2);
            scenes->ChangeScene(SCENE_INVENTORY);
            break;
        case KIND_CARD_INVEN_STATE5:
            global->setGotoState(5);
            scenes->ChangeScene(SCENE_INVENTORY);
            break;
        case KIND_DICE: scenes->ChangeScene(SCENE_INVENTORYDICE); break;
        case KIND_LUCKYITEM: scenes->ChangeScene(SCENE_LUCKYITEM); break;
        case KIND_LUCKYITEM_FORCE_MOVE:
            global->setForceMoveLuckyItem(true);
            scenes->ChangeScene(SCENE_LUCKYITEM);
            break;
        case KIND_SHOP_ITEM: shop(0, 4); break;
        case KIND_SHOP_SUB6: shop(1, 6); break;
        case KIND_SHOP_SUB7: shop(1, 7); break;
        case KIND_SHOP_SUB8: shop(1, 8); break;
        case KIND_CUBE: scenes->ChangeScene(SCENE_CUBE); break;
        // An unknown kind opens nothing, and the caller still resumes the slide.
        default: break;
    }
}

void ScrollEventBanner::OnCommandOpenLink(engine::Node*, void* data) {
    // Null data or any other button counts as a no.
    const bool yes = data && std::strcmp(static_cast<const char*>(data), "<btn>yesBtn") == 0;
    if (m_linkBox) {
        cMessageBox* box = m_linkBox;
        // Cleared before closePopup, so a repeated call finds no box to close twice. The reference
        // is released last, which keeps the box alive while it closes.
        m_linkBox = nullptr;
        box->closePopup(nullptr);
        box->release();
    }
    if (!yes) return;
    // Server text: only a web address reaches the browser.
    if (!cUrlLink::isWebAddress(m_link)) {
        engine::log("event banner: link refused (not a web address)");
        return;
    }
    cUrlLink::OpenLink(m_link);
}
