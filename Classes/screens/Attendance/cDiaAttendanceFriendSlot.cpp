/*
 * Shows one mining friend at a time in an animated slot that is reused for the whole stream. A
 * real friend is prepared first and appears once his picture has loaded, which a scheduled check
 * polls for; a dummy is ready as soon as his card sprite is placed, and the caller then shows him.
 * Both paths end in ShowFriendSlot, which reports through the shown callback, and the end of the
 * animation hides the slot and reports completion. A picture that fails goes directly to
 * completion without showing anything.
 */
#include "cDiaAttendanceFriendSlot.h"

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CUrlImageCache.h"
#include "ui/CUrlImageLayer.h"
#include "AttendanceUi.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "engine/ClippingNode.h"

namespace {

// Friend pictures are fetched only from https addresses; any other shows the default picture.
std::string pictureAddress(const cFriendInfo* f) {
    const std::string url = f ? f->getPicture() : std::string();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. It is case-sensitive.
    return url.rfind("https://", 0) == 0 ? url : std::string();
}

}  // namespace

// The slot comes back autoreleased: the caller must add it to a parent or retain it.
cDiaAttendanceFriendSlot* cDiaAttendanceFriendSlot::node() {
    auto* slot = new cDiaAttendanceFriendSlot();
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

cDiaAttendanceFriendSlot::~cDiaAttendanceFriendSlot() {
    if (m_friend) m_friend->release();
    if (m_picture) m_picture->release();
}

// Cancels the pending picture check before giving up the references, so that a check meant for the
// previous friend can't run against the next one. The pointers are cleared to keep the destructor
// from releasing twice.
void cDiaAttendanceFriendSlot::dropFriend() {
    unschedule(&cDiaAttendanceFriendSlot::LoadRealFriendSlot);
    if (m_friend) m_friend->release();
    m_friend = nullptr;
    if (m_picture) m_picture->release();
    m_picture = nullptr;
}

bool cDiaAttendanceFriendSlot::init() {
    // Building the layout runs init() again: that inner call only sets up the layer itself.
    if (m_building) return CCZqAnimationUILayerEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(attendance::kFile, "friend", false);
    m_building = false;
    if (!built) return false;
    InitFriendSlot();
    return true;
}

// Leaves the slot hidden and stopped until ShowFriendSlot; one pass without looping is what brings
// the end callback.
void cDiaAttendanceFriendSlot::InitFriendSlot() {
    aniSetPlayLoop(false);
    stopAnimation();
    setVisible(false);
    playEndTarget(this, &cDiaAttendanceFriendSlot::callBackShowComplete);
}

void cDiaAttendanceFriendSlot::SetShowCallback(std::function<void()> shown, std::function<void()> showComplete) {
    m_shown = std::move(shown);
    m_showComplete = std::move(showComplete);
}

// Replaces the previous portrait with a new one, clipped by the mask sprite and centred in the
// holder. If the mask can't be loaded, a clipping node without a stencil is used.
void cDiaAttendanceFriendSlot::placePortrait(engine::Node* portrait) {
    engine::Node* holder = getControl("<layer>friend");
    if (!holder || !portrait) return;
    holder->removeChildByTag(kPortraitTag, true);
    // The removal may have destroyed the old clipping node, so the pointer is cleared before the
    // early return below.
    m_clipping = nullptr;
    CCZqSprite* mask = CCZqSprite::spriteMultiSceneWithFile(attendance::kFile, "ui_mask");
    engine::ClippingNode* clipping = mask ? engine::ClippingNode::create(mask) : engine::ClippingNode::create();
    if (!clipping) return;
    clipping->setAlphaThreshold(0.5f);
    const engine::Size size = holder->getContentSize();
    clipping->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    clipping->addChild(portrait);
    holder->addChild(clipping, 0, kPortraitTag);
    m_clipping = clipping;
}

// Returning true means prepared, not visible: the slot shows itself from LoadRealFriendSlot. False
// means the uid is unknown or no picture layer could be made, and then no check is scheduled.
bool cDiaAttendanceFriendSlot::SetRealFriendSlot(const std::string& uid, int value) {
    dropFriend();
    m_friend = cGlobal::sharedClass()->getSnsFriendInfo(uid);
    if (!m_friend) return false;
    m_friend->retain();
    CUrlImageLayer* picture = CUrlImageLayer::node();
    if (!picture) return false;
    engine::Size size(0, 0);
    if (engine::Node* frame = getControl("<scene>frame_circle")) {
        engine::Rect bounds;
        if (auto* sprite = dynamic_cast<CCZqSprite*>(frame); sprite && sprite->aniGetBoundingRect(&bounds, false))
            size = bounds.size;
        else
            size = frame->getContentSize();
    }
    picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    picture->setContentSize(size);
    picture->setTargetSize(size);
    const std::string url = pictureAddress(m_friend);
    picture->setImageUrl(url.empty() ? CUrlImageLayer::kDefaultPicture : url.c_str());
    m_picture = picture;
    // The picture has no parent until ShowRealFriendSlot, so the slot keeps its own reference
    // during the polling.
    picture->retain();
    SetMiningValueDesc(m_friend->getName(), value);
    m_pictureChecks = 0;
    scheduleOnce(&cDiaAttendanceFriendSlot::LoadRealFriendSlot, kPictureCheckDelay);
    return true;
}

// Without a usable address the default picture is shown at the first check. A missing cache record
// counts as still loading.
void cDiaAttendanceFriendSlot::LoadRealFriendSlot(float) {
    unschedule(&cDiaAttendanceFriendSlot::LoadRealFriendSlot);
    if (!m_friend || !m_picture) return;
    const std::string url = pictureAddress(m_friend);
    URL_IMAGE_INFO* record = url.empty() ? nullptr : CUrlImageCache::sharedManager()->GetUrlImageInfo(url.c_str());
    const bool complete = record && record->isComplete();
    const bool failed = record && !complete && record->state == URL_IMAGE_INFO::kFinished;
    if (url.empty() || complete) {
        ShowRealFriendSlot();
        return;
    }
    // A picture still on its way is checked again; one that ended without bytes, or that has
    // not come within 5 s, skips the friend so that the next one follows.
    if (!failed && ++m_pictureChecks < kPicturePolls) {
        scheduleOnce(&cDiaAttendanceFriendSlot::LoadRealFriendSlot, kPicturePollInterval);
        return;
    }
    ActiveShowCompleteCallback();
}

void cDiaAttendanceFriendSlot::ShowRealFriendSlot() {
    if (!m_picture) return;
    // A picture that already has a parent must not be added a second time.
    if (m_picture->getParent() == nullptr) placePortrait(m_picture);
    ShowFriendSlot();
}

bool cDiaAttendanceFriendSlot::SetDummyFriendSlot(const std::string& sprite, const std::string& nameKey, int value) {
    dropFriend();
    CCZqSprite* card = CCZqSprite::spriteMultiSceneWithFile(sprite.c_str(), "small_card");
    if (!card) return false;
    placePortrait(card);
    const std::string name = attendance::text(nameKey.c_str());
    // A name key without a text is shown as it stands.
    SetMiningValueDesc(name.empty() ? nameKey : name, value);
    return true;
}

void cDiaAttendanceFriendSlot::SetMiningValueDesc(const std::string& name, int value) {
    attendance::setLabel(this, "<_text>text", attendance::formatted("v68_1252", "s", name.c_str()));
    // An amount of 120 reads "+120" here, while the gauge effect shows the same amount as "-120".
    attendance::setLabel(this, "<_text>text_dia", "+" + std::to_string(value));
}

void cDiaAttendanceFriendSlot::ShowFriendSlot() {
    setVisible(true);
    ActiveShowCallback();
    // The previous run left the animation at its end, so it is rewound before playing.
    aniSetCurrentTime(kPlayFrom);
    playAnimation();
}

void cDiaAttendanceFriendSlot::callBackShowComplete(engine::Node*) {
    // Hidden first, because the completion callback may already set up the next friend.
    setVisible(false);
    ActiveShowCompleteCallback();
}

void cDiaAttendanceFriendSlot::ActiveShowCallback() {
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (m_shown) m_shown();
}

void cDiaAttendanceFriendSlot::ActiveShowCompleteCallback() {
    if (m_showComplete) m_showComplete();
}
