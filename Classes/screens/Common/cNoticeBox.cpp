/*
 * Builds each notice from a layout scene, fits its text, and lets it remove itself through actions
 * run on its own nodes. A Show call takes the current scene, gets an autoreleased box from node(),
 * runs its Init method, then sets text and timing and, except for the kick alert, attaches the
 * box. In most kinds the match decides whether that goes straight to the scene or through the
 * popup manager. A null result means that nothing was attached. The network notice also keeps
 * static state between calls, and the blocked-account popup registers itself with cGlobal until a
 * button is pressed.
 */
#include "cNoticeBox.h"

#include <string>

#include "ui/CCZqClippingLayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "client/cNet.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Popup/cWebViewPopup.h"
#include "shell/SceneID.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "zqrender/ZqModel.h"
#include "ui/Text/UiText.h"

namespace {
constexpr int kButtonSound = 7;
constexpr int kDictionaryDetailTag = 200;
constexpr int kSupportViewLocation = 2;  // the publisher's support view opened from the block notice
constexpr int kSpeedOption = 3;

cSceneBase* currentScene() {
    return cSceneManager::sharedClass()->getCurScene();
}
bool inMatch() {
    return cSceneManager::sharedClass()->getCurSceneID() == SCENE_INGAME;
}

// The notice shown before: in the match a child of the scene under matchTag, elsewhere the
// instant popup of instantTag.
void removePrevious(cSceneBase* scene, int matchTag, int instantTag) {
    // Removing with cleanup also stops the old box's running actions, so its pending close timer
    // goes with it.
    if (inMatch()) {
        if (engine::Node* old = scene->getChildByTag(matchTag)) scene->removeChild(old, true);
    } else {
        cPopUpManager::sharedClass()->removeInstantPopupByTag(instantTag);
    }
}

using uitext::text;

// The common set-up of a notice: layout, pivot placement, no touch handling, then its tag.
bool initNotice(CCZqResizablePopupEx* box, const char* file, const char* scene, int tag) {
    // A layout that fails to load ends the set-up here, and the Show methods then drop the box
    // without attaching it.
    if (!box->initWithMultiSceneOfFile(file, scene, false, kPopupOpenActionType_VerticalScaleIn))
        return false;
    box->adjustUINodeToPivot(true);
    box->preventTouchOutside(false);
    // Touch closing starts switched off; the Show methods turn it on again once the text is in
    // place.
    box->enableAutoCloseByTouch(false, false);
    box->setTag(tag);
    return true;
}

// The same object is passed twice: as the node that runs the action and as the layer whose
// destroyUI ends it. The timer lives on the box, so removing the box earlier with cleanup cancels
// it.
void closeAfter(engine::Node* box, CCZqUILayer* ui, float seconds) {
    box->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                            engine::CallFunc::create(ui, &CCZqUILayer::destroyUI), nullptr));
}

// Client option 3, the ticker speed in percent; 100 when unset.
float tickerSpeed() {
    // A missing data manager and a zero or negative option both end as 100, so the roll times
    // below can divide by this value.
    float s = gDataFileMan ? static_cast<float>(gDataFileMan->getClientOption(kSpeedOption)) : 0.0f;
    return s <= 0.0f ? 100.0f : s;
}

// Swaps boxes directly in the scene, in the match and outside it. The old box is found by the same
// tag the new one gets, so at most one stays up.
void replaceInScene(cSceneBase* scene, engine::Node* box, int tag, int zOrder) {
    if (engine::Node* old = scene->getChildByTag(tag)) scene->removeChild(old, true);
    scene->addChild(box, zOrder, tag);
}

// Empty until setTickSource is called; the network notice then reads zqAppTimeTick instead.
std::function<unsigned()> s_tick;
}  // namespace

// --- the event notice ---

cNoticeBox* cNoticeBox::node() {
    // The box starts with one reference, which autorelease hands to the pool. Unless a parent
    // takes it before the pool drains, it is freed, and that is also how the early returns in the
    // Show methods dispose of it.
    auto* box = new cNoticeBox();
    box->autorelease();
    return box;
}

bool cNoticeBox::InitNoticeBox() {
    return initNotice(this, kNoticeFile, "server_alert", kNodeTag);
}

// The previous notice goes before the new one is built, so a layout failure leaves no event notice
// on screen.
cNoticeBox* cNoticeBox::ShowNoticeBox(const char* msg) {
    cSceneBase* scene = currentScene();
    if (!scene) return nullptr;
    // In the match the notice keeps its instant tag as node tag: the message boxes' tag would
    // make it remove an open box.
    removePrevious(scene, kInstantTag, kInstantTag);
    cNoticeBox* box = node();
    if (!box->InitNoticeBox()) return nullptr;
    box->resizeWithText(msg ? msg : "", nullptr);
    box->enableAutoCloseByTouch(true, false);
    closeAfter(box, box, kShowSeconds);
    if (inMatch()) {
        // The node tag serves as z order here, and the third argument replaces the tag set by
        // initNotice. In the match this puts the event notice at 0x10000000, one above the
        // blocked-account popup's 0xFFFFFFF, with the rolling event notice below at 0x8000000 and
        // the system announcement on top at 0x40000000.
        scene->addChild(box, kNodeTag, kInstantTag);
    } else if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kInstantTag, kZOrder, false) ==
               -1) {
        return nullptr;
    }
    return box;
}

// --- the rolling event notice ---

cRollNoticeBox* cRollNoticeBox::node() {
    auto* box = new cRollNoticeBox();
    box->autorelease();
    return box;
}

bool cRollNoticeBox::InitNoticeBox(bool lobbyForm) {
    return initNotice(this, kNoticeFile, lobbyForm ? "server_roll_lobby" : "server_roll_in", kNodeTag);
}

// Moves the body label out of the layout into a clipping layer over the strip, so the text can
// roll without being drawn outside it. There is no fixed close timer: the label's action chain
// ends in SlideNoticeBox, which destroys the box.
cRollNoticeBox* cRollNoticeBox::ShowNoticeBox(const char* msg, bool lobbyForm) {
    cSceneBase* scene = currentScene();
    if (!scene) return nullptr;
    removePrevious(scene, kNodeTag, kInstantTag);
    cRollNoticeBox* box = node();
    if (!box->InitNoticeBox(lobbyForm)) return nullptr;
    box->resizeWithText(msg ? msg : "", nullptr);
    box->setTag(kNodeTag);
    box->enableAutoCloseByTouch(true, false);
    CCZqFont* label = box->getBodyTextControl();
    CCZqLayer* strip = box->getControlAsCCZqLayer("<_layer>layer");
    if (!label || !strip) return nullptr;
    float w = label->getTextBounding().size.width;
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setTextAlignment(CCZqFont::kTextAlignment_Left);
    // Leaving its parent could drop the label's last reference. The extra one holds it until the
    // clip owns it, and the early return below has to give it back too.
    label->retain();
    label->removeFromParentAndCleanup(false);
    engine::Rect r = strip->getBoundingBox();
    float W = r.size.width;
    strip->setTouchEnabled(false);
    CCZqClippingLayer* clip = CCZqClippingLayer::create();
    if (!clip) {
        label->release();
        return nullptr;
    }
    clip->setClippingRect(r);
    clip->setAnchorPoint(engine::Vec2(0, 0));
    clip->setPosition(engine::Vec2(0, 0));
    clip->setTouchEnabled(false);
    clip->addChild(label);
    label->release();
    strip->addChild(clip);
    // Arabic text starts with its right end at the strip's width and rolls to the right; other
    // text starts at the strip's left and rolls left. With the origin at 0, W = 300 and w = 600,
    // that is -300 to 320 for Arabic and 0 to -620 otherwise.
    bool rtl = CLocalizeManager::sharedClass()->GetLocale() == "ar";
    engine::Vec2 from = rtl ? engine::Vec2(W - w, 0) : engine::Vec2(r.origin.x, 0);
    engine::Vec2 to = rtl ? engine::Vec2(r.origin.x + W + 20, 0) : engine::Vec2(-(w + 20), 0);
    // Three seconds for each strip width of text, scaled by the ticker speed: w = 600 and W = 300
    // give 6 s at 100 percent and 3 s at 200. A strip without width gives 0 instead of a division
    // by zero.
    float runTime = W > 0 ? (w / W) * 3.0f / (tickerSpeed() / 100.0f) : 0.0f;
    // The zero-length move puts the label at its start, and the two-second wait leaves the
    // beginning readable before it rolls.
    label->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.0f, from), engine::DelayTime::create(2.0f),
                                 engine::MoveTo::create(runTime, to),
                                 engine::CallFunc::create(box, &cRollNoticeBox::SlideNoticeBox), nullptr));
    if (inMatch()) {
        scene->addChild(box, kNodeTag, kNodeTag);
    } else if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kInstantTag, kZOrder, false) ==
               -1) {
        return nullptr;
    }
    return box;
}

// Last step of the roll: the frame moves to y = 499 at its present x, and only when that move has
// finished is the box destroyed. The move runs on the frame, while the callback targets the box.
void cRollNoticeBox::SlideNoticeBox() {
    CCZqSprite* frame = getResizeSceneControl();
    if (!frame) return;
    frame->runAction(engine::Sequence::create(
        engine::EaseElasticOut::create(engine::MoveTo::create(1.0f, engine::Vec2(frame->getPositionX(), 499)),
                                       0.6f),
        engine::CallFunc::create(this, &CCZqUILayer::destroyUI), nullptr));
}

// --- the rolling system announcement ---

cRollSystemNoticeBox* cRollSystemNoticeBox::node() {
    auto* box = new cRollSystemNoticeBox();
    box->autorelease();
    return box;
}

bool cRollSystemNoticeBox::InitNoticeBox(int form) {
    // Only forms 0 and 1 have a layout; any other value fails the set-up, and ShowNoticeBox
    // returns null.
    const char* scene = form == 0 ? "server_roll_in" : form == 1 ? "server_roll_lobby" : nullptr;
    if (!scene) return false;
    return initNotice(this, kNoticeFile, scene, kNodeTag);
}

// Long text rolls once and then destroys the box; text that fits stands still and closes on a
// timer.
cRollSystemNoticeBox* cRollSystemNoticeBox::ShowNoticeBox(const char* msg, int form) {
    cSceneBase* scene = currentScene();
    if (!scene) return nullptr;
    removePrevious(scene, kNodeTag, kInstantTag);
    std::string line = msg ? msg : "";
    // The announcement rolls as a single line, so line breaks are taken out before the text is
    // measured.
    STRINGUTIL::removeAllChar(line, '\n');
    cRollSystemNoticeBox* box = node();
    if (!box->InitNoticeBox(form)) return nullptr;
    box->resizeWithText(line.c_str(), nullptr);
    box->enableAutoCloseByTouch(true, false);
    CCZqFont* label = box->getBodyTextControl();
    CCZqLayer* strip = box->getControlAsCCZqLayer("<_layer>layer");
    if (!label || !strip) return nullptr;
    // Taken before the anchor, position and size change, because the layout's y and width are
    // needed again further down.
    engine::Rect noted = label->getBoundingBox();
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(engine::Vec2(0, 0));
    label->setTextAlignment(CCZqFont::kTextAlignment_Left);
    label->retain();
    label->removeFromParentAndCleanup(false);
    // Widens the label to its whole text, keeping the height, so that the line isn't held to the
    // layout's width.
    label->setContentSize(engine::Size(label->getTextBounding().size.width, label->getContentSize().height));
    strip->setTouchEnabled(false);
    engine::Rect r = strip->getBoundingBox();
    CCZqScrollLayer* scroll =
        CCZqScrollLayer::createScrollLayer(1, engine::Rect(0, 0, r.size.width, r.size.height), nullptr, 0);
    if (!scroll) {
        label->release();
        return nullptr;
    }
    scroll->setAnchorPoint(engine::Vec2(0, 0));
    scroll->setPosition(engine::Vec2(0, 0));
    label->setPosition(engine::Vec2(10.0f, noted.origin.y));
    scroll->addChild(label);
    label->release();
    strip->addChild(scroll);
    float w = box->getRequiredBodyTextSize(label, noted.size.width, line.c_str()).width;
    // The text has to fit the strip less 20. In a strip 400 wide, text of 380 stands still for 4
    // seconds, and anything wider rolls.
    if (w > r.size.width - 20) {
        // The time follows the length in bytes, 3 s for every 60: 120 bytes take 6 s at 100
        // percent and 3 s at 200. Characters stored in several bytes therefore lengthen the roll.
        float seconds = (static_cast<float>(line.size()) / 60.0f * 3.0f) / (tickerSpeed() / 100.0f);
        label->runAction(
            engine::Sequence::create(engine::DelayTime::create(2.0f),
                                     engine::MoveTo::create(seconds, engine::Vec2(-w, noted.origin.y)),
                                     engine::CallFunc::create(box, &CCZqUILayer::destroyUI), nullptr));
    } else {
        closeAfter(box, box, 4.0f);
    }
    if (inMatch()) {
        scene->addChild(box, kNodeTag, kNodeTag);
    } else if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kInstantTag, kZOrder, false) ==
               -1) {
        return nullptr;
    }
    return box;
}

// --- the network notice ---

int cNetworkNoticeBox::s_lastKind = 0;
// Means something only while s_poorShown is true; 0 alone doesn't tell whether a poor notice was
// shown.
unsigned cNetworkNoticeBox::s_lastPoorTick = 0;
bool cNetworkNoticeBox::s_poorShown = false;

// Passing an empty function brings back the library's tick.
void cNetworkNoticeBox::setTickSource(std::function<unsigned()> source) {
    s_tick = std::move(source);
}

// Forgets the earlier readings, so the next poor one shows at once. The tick source stays as it
// was set.
void cNetworkNoticeBox::resetState() {
    s_lastKind = 0;
    s_lastPoorTick = 0;
    s_poorShown = false;
}

cNetworkNoticeBox* cNetworkNoticeBox::node() {
    auto* box = new cNetworkNoticeBox();
    box->autorelease();
    return box;
}

bool cNetworkNoticeBox::InitNetworkNoticeBox() {
    return initNotice(this, kNoticeFile, "server_NetworkAlert", kNodeTag);
}

// Both limits are strict: -81 is weak, -80 and -71 are poor, and -70 shows nothing. A weak reading
// neither checks nor moves the one-minute limit.
cNetworkNoticeBox* cNetworkNoticeBox::ShowNetworkNoticeBox(int signal) {
    cSceneBase* scene = currentScene();
    if (!scene) return nullptr;
    if (signal < -80) {
        s_lastKind = 1;
    } else if (signal < -70) {
        // Unsigned subtraction keeps the interval right when the tick wraps: from 0xFFFFFF00 to
        // 0x100 is 512 ms, still too soon. Exactly 60000 ms is held back as well; 60001 shows.
        unsigned now = s_tick ? s_tick() : zqAppTimeTick();
        // The first poor reading always shows, whatever the tick.
        if (s_poorShown && now - s_lastPoorTick <= kPoorRepeatMs) return nullptr;
        s_poorShown = true;
        s_lastPoorTick = now;
        s_lastKind = 2;
    } else {
        return nullptr;
    }
    cNetworkNoticeBox* box = node();
    if (!box->InitNetworkNoticeBox()) return nullptr;
    box->resizeWithText(text("sc3012").c_str(), nullptr);
    if (CCZqFont* body = box->getBodyTextControl())
        if (gStrTable) body->setTextColor(gStrTable->getFontColor("sc3012"));
    box->enableAutoCloseByTouch(true, false);
    // Ends in its own method rather than plain destroyUI, because a weak signal must also close
    // the sockets.
    box->runAction(engine::Sequence::create(
        engine::DelayTime::create(3.0f),
        engine::CallFunc::create(box, &cNetworkNoticeBox::DestroyNetworkNoticeBox), nullptr));
    replaceInScene(scene, box, kNodeTag, kNodeTag);
    return box;
}

void cNetworkNoticeBox::DestroyNetworkNoticeBox() {
    // destroyUI may drop the last reference, so the box holds itself until the sockets are dealt
    // with. Nothing may use the object after the release. s_lastKind is read at this moment, so
    // the latest accepted reading decides, not the one that opened the box.
    retain();
    destroyUI();
    if (s_lastKind == 1) cNet::sharedClass()->ForceCloseAllSocket();
    release();
}

// --- the kick alert ---

cKickAlretPop* cKickAlretPop::node() {
    auto* box = new cKickAlretPop();
    box->autorelease();
    return box;
}

// Sets its fixed text during the set-up, before the pivot adjustment, and therefore doesn't go
// through initNotice.
bool cKickAlretPop::InitKickAlretPop() {
    if (!initWithMultiSceneOfFile(kNoticeFile, "server_alert", false, kPopupOpenActionType_VerticalScaleIn))
        return false;
    if (getControl("<text>body")) resizeWithText(text("s3315").c_str(), nullptr);
    adjustUINodeToPivot(true);
    preventTouchOutside(false);
    enableAutoCloseByTouch(false, false);
    setTag(kNodeTag);
    return true;
}

// The returned box belongs only to the autorelease pool, so the caller has to add it to a parent
// before the pool drains.
cKickAlretPop* cKickAlretPop::ShowKickAlretPop() {
    cKickAlretPop* pop = node();
    if (!pop->InitKickAlretPop()) return nullptr;
    pop->enableAutoCloseByTouch(true, false);
    closeAfter(pop, pop, 3.0f);
    return pop;
}

// --- the bookmark toast ---

cBookMarkNoticeBox* cBookMarkNoticeBox::node(bool) {
    auto* box = new cBookMarkNoticeBox();
    box->autorelease();
    return box;
}

bool cBookMarkNoticeBox::InitNoticeBox(bool familyForm) {
    if (familyForm) return initNotice(this, "spr/Family_main.zqspr", "toast_popup", kNodeTag);
    return initNotice(this, kNoticeFile, inMatch() ? "server_alert_ingame" : "server_alert_2", kNodeTag);
}

cBookMarkNoticeBox* cBookMarkNoticeBox::ShowNoticeBox(const char* msg) {
    cSceneBase* scene = currentScene();
    if (!scene) return nullptr;
    if (engine::Node* detail = scene->getChildByTag(kDictionaryDetailTag)) scene->removeChild(detail, true);
    cBookMarkNoticeBox* box = node();
    if (!box->InitNoticeBox(false)) return nullptr;
    box->resizeWithText(msg ? msg : "", nullptr);
    box->enableAutoCloseByTouch(true, false);
    closeAfter(box, box, 3.0f);
    // Goes through the popup manager in the match too, which is why removeNoticeBox needs to ask
    // only the manager.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kInstantTag, true) == -1)
        return nullptr;
    return box;
}

void cBookMarkNoticeBox::removeNoticeBox() {
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kInstantTag);
}

// --- the blocked-account popup ---

cBlockedUserPopup* cBlockedUserPopup::node() {
    auto* box = new cBlockedUserPopup();
    box->autorelease();
    return box;
}

// Fills two texts: the reason chosen by the result code and the time left. An unlisted code leaves
// the layout's own reason text in place.
bool cBlockedUserPopup::InitBlockedUserPopup(int64_t blockEndTime, int resultCode) {
    if (!initWithMultiSceneOfFile(kNoticeFile, "server_notice3", true, kPopupOpenActionType_Default))
        return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cBlockedUserPopup::OnCommand);
    setTag(kNodeTag);
    const char* key = nullptr;
    switch (resultCode) {
        case 59:
            key = "s2253";
            break;
        case 60:
            key = "s2254";
            break;
        case 61:
            key = "s2255";
            break;
        case 62:
            key = "s2256";
            break;
        case 63:
            key = "s2365";
            break;
        case 64:
            key = "s2366";
            break;
        case 65:
            key = "s2367";
            break;
        case 66:
            key = "s2368";
            break;
        default:
            break;
    }
    if (key)
        if (CCZqFont* index = getControlAsCCZqFont("<text>index")) index->setText(text(key).c_str());
    if (CCZqFont* index2 = getControlAsCCZqFont("<text>index2")) {
        int64_t now = cGlobal::sharedClass()->getDeviceTime();
        int64_t d = blockEndTime - now;
        std::string line;
        // Tested first because an end already past gives a negative d, which the under-a-day
        // branch would otherwise take. The times are in seconds, and 2592000 is 30 days: exactly
        // 30 days still shows a number, one second more doesn't.
        if (blockEndTime < now || d > 2592000) {
            line = text("s3318");
        } else if (d < 86400) {
            line = text("s3335");
        } else {
            // A content text used as a format: only with exactly one integer conversion.
            std::string fmt = text("s3317");
            // Whole days, rounded down: 262800 s, three days and an hour, gives 3. If the format
            // is refused, the raw text is shown.
            if (!SafeFormat::format(line, fmt.c_str(), "i", static_cast<int>(d / 86400))) line = fmt;
        }
        index2->setText(line.c_str());
    }
    return true;
}

cBlockedUserPopup* cBlockedUserPopup::ShowBlockedUserPopup(int64_t blockEndTime, int resultCode) {
    cSceneBase* scene = currentScene();
    if (!scene) return nullptr;
    cBlockedUserPopup* pop = node();
    if (!pop->InitBlockedUserPopup(blockEndTime, resultCode)) return nullptr;
    scene->addChild(pop, kZOrder, pop->getTag());
    // Lets other code find the open popup; OnCommand takes the entry back.
    cGlobal::sharedClass()->setBlockMsgBox(pop);
    return pop;
}

// Every button removes the popup and returns to the intro; two of them first open the web view or
// the support view.
void cBlockedUserPopup::OnCommand(engine::Node* sender, void*) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    ControlProperty* property = getControlProperty(sender);
    // Copied before the popup is removed, so the name doesn't depend on its controls afterwards. A
    // sender without a property gives an empty name and just goes to the intro.
    std::string name = property ? property->controlName : "";
    // Removal from the scene may drop the last reference while this method still needs the object.
    retain();
    removeFromParentAndCleanup(true);
    // Cleared only if it still points here, so a popup registered later keeps its entry.
    if (cGlobal::sharedClass()->getBlockMsgBox() == this) cGlobal::sharedClass()->setBlockMsgBox(nullptr);
    if (name == "<btn>notice2")
        cWebViewPopup::ShowWebViewPopup(ZqString(CLocalizeManager::sharedClass()->getURL(4).c_str()),
                                        static_cast<eWVTitle>(7));
    if (name == "<btn>notice1")
        KaroQuillstarSManager::sharedClass()->displayCustomerSupportView(0, kSupportViewLocation);
    cSceneManager::sharedClass()->ChangeScene(SCENE_INTRO);
    release();
}
