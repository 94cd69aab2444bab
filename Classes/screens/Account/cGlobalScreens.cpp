// The cGlobal functions that show the screens' popups, message boxes and banners or drive a
// scene: only screens call them, so they build with the screens while the rest of cGlobal
// stays with the model.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/InGame/cInGameHelper.h"
#include "wire/NetText.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqUILayer.h"
#include "screens/Lobby/cLobbyEvent.h"
#include "screens/Login/cLoginScene.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Shop/cGotchaPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnFileNames.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "ui/Text/UiText.h"

namespace {
constexpr int kGachaBannerKind = 7;
// The tag under which getEventDataDisplay finds the layer it attached on an earlier call, instead
// of building another.
constexpr int kBannerLayerTag = 101;
constexpr int kLobbyEventPopupTag = 516;
constexpr int kSceneBackgroundTag = 2;  // the common background BuildBaseUI adds
constexpr float kSendMessageDelay = 5.0f;
constexpr float kSendMessageShown = 3.0f;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

using uitext::text;

// The button of the failed board-table box, while the login scene shows it.
class RgnLoadFailedCommand : public MessageBoxCallbackObject {
public:
    explicit RgnLoadFailedCommand(std::function<void()> onButton) : m_onButton(std::move(onButton)) {}
    void OnCommand(engine::Node*, void*) override {
        retain();  // closing may release the box and with it this object
        std::function<void()> onButton = m_onButton;
        // The box closes before the action runs, so whatever the action shows next doesn't meet
        // the old box.
        ClosePopup();
        if (onButton) onButton();
        // Has to stay last: this may be the final reference, after which no member can be used.
        release();
    }

private:
    std::function<void()> m_onButton;
};
}  // namespace

// Replaces the board tables as a whole. LoadRgnInfo returns null on success and an error text
// otherwise; after an error the new tables are dropped again, so none are kept half loaded.
void cGlobal::LoadRgnInfo() {
    ClearRgnInfo();
    cInGameHelper::sharedClass()->clearRgnColorInfo();
    m_pRgnInfo = std::make_unique<CRgnInfo>();
    m_pRgnInfo->SetGlobalDataManager(getGlobalDataManager());
    const char* error = m_pRgnInfo->LoadRgnInfo(kRgnFileNames);
    if (!error) {
        // The squares' text colours and alarm variants, one file a map kind, match the new boards.
        cInGameHelper::sharedClass()->LoadRgnColorInfo("Data/RgnColor");
        return;
    }
    char text[512];
    // Formats the error into a local buffer before the tables are cleared; a text longer than the
    // buffer is cut.
    std::snprintf(text, sizeof text, "Error : %s", error);
    engine::logError("cGlobal::LoadRgnInfo: %s", text);
    cMessageBox* box = cMessageBox::ShowMessageBox(0, text, "LoadRgnInfoError");
    cSceneManager* scenes = cSceneManager::sharedClass();
    auto* login = dynamic_cast<cLoginScene*>(scenes->getCurScene());
    // Only on the login scene does the button lead on to OnRghLoadFailed. In other scenes the box
    // just shows the error.
    if (box && scenes->getCurSceneID() == SCENE_LOGIN && login) {
        auto* handler = new RgnLoadFailedCommand([login] { login->OnRghLoadFailed(nullptr, nullptr); });
        box->SetCallBackObject(handler);
        // Gives up the reference that came from new, leaving the box to hold the handler.
        handler->release();
    }
    ClearRgnInfo();
}

// True means the banner is showing or its notice has yet to start, in which case it stays hidden.
// False means there is nothing to show: no banner, no notice of this kind, or one that was just
// dropped.
bool cGlobal::getEventDataDisplay(engine::Node* node, int kind) {
    if (!node || kind < 0) return false;
    CCZqUILayer* background = nullptr;
    // For this kind the node itself is the popup that holds the banner; for the others it is a
    // scene whose background layer holds it.
    if (kind == kGachaBannerKind) {
        background = dynamic_cast<cGotchaPopup*>(node);
    } else if (auto* scene = dynamic_cast<cSceneBase*>(node)) {
        background = dynamic_cast<CCZqUILayer*>(scene->getChildByTag(kSceneBackgroundTag));
    }
    if (!background) return false;
    engine::Node* banner = background->getControl("<layer>event_banner");
    if (!banner) return false;
    // Hidden first, so each early return below leaves no outdated banner on screen.
    banner->setVisible(false);
    auto* layer = dynamic_cast<CCZqUILayer*>(banner->getChildByTag(kBannerLayerTag));
    if (!layer) {
        layer = CCZqUILayer::simpleUI("spr/lobby_bg.zqspr", "event_banner");
        if (!layer) return false;
        const engine::Size& size = banner->getContentSize();
        layer->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    }
    CCZqFont* title = layer->getControlAsCCZqFont("<text>1");
    CCZqFont* countdown = layer->getControlAsCCZqFont("<text>2");
    if (!title || !countdown) return false;
    // A reference, because the erase below has to change the stored list and not a copy.
    std::vector<NOTICE_INFO>& notices = m_noticeLists[0];
    auto it = notices.begin();
    while (it != notices.end() && it->KIND != kind) ++it;
    if (it == notices.end()) return false;
    title->setText(nettext::FieldString(it->CONTENT, sizeof it->CONTENT).c_str());
    int64_t now = getServerTime();
    if (now < it->START_DATETIME) return true;
    // Whole minutes only: 183900 seconds left are 3065 minutes or 51 hours, shown as 2 days, 3
    // hours, 5 minutes. With less than a minute left all three values are 0 and the notice is
    // treated as ended.
    int64_t minutes = (it->END_DATETIME - now) / 60;
    int64_t hours = minutes / 60;
    int64_t days = hours / 24;
    if ((minutes > 0 || hours > 0 || days > 0) && it->STATE != 0) {
        std::string line;
        SafeFormat::format(line, text("s3923").c_str(), "iii", static_cast<int>(days),
                           static_cast<int>(hours % 24), static_cast<int>(minutes % 60));
        countdown->setText(line.c_str());
        banner->setVisible(true);
        // A newly built layer is attached only now that it has something to show; one found by its
        // tag already has this parent.
        if (layer->getParent() != banner) banner->addChild(layer, 0, kBannerLayerTag);
        return true;
    }
    // An ended or switched-off notice is gone for good.
    notices.erase(it);
    banner->setVisible(false);
    return false;
}

// Gives the panel only while the lobby is the current scene and the popup under the tag is in
// invite mode. Callers must expect null, as the player may have left or closed it.
cLobbyEvent* cGlobal::GetInviteEventPopup() const {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_LOBBY || !scenes->GetSceneBase(SCENE_LOBBY)) return nullptr;
    auto* panel =
        dynamic_cast<cLobbyEvent*>(cPopUpManager::sharedClass()->getInstantPopupByTag(kLobbyEventPopupTag));
    return panel && panel->getType() == cLobbyEvent::kModeInvite ? panel : nullptr;
}

void cGlobal::ShowSendMessageConfirmToolTip(bool sent) {
    m_sendMessageConfirmed = sent;
    engine::Callback<float> end(this, &cGlobal::EndSendMessageProgress);
    // Another call during the five seconds changes the stored outcome but doesn't restart the
    // wait, so the latest result is what gets shown.
    if (!scheduler()->isScheduled(end)) scheduler()->schedule(end, kSendMessageDelay, false);
}

void cGlobal::EndSendMessageProgress(float) {
    // The scheduler would call again every five seconds, so the timer is removed before any early
    // return. The callback is built from the same object and method as in
    // ShowSendMessageConfirmToolTip, which is how the scheduler finds it.
    scheduler()->unschedule(engine::Callback<float>(this, &cGlobal::EndSendMessageProgress));
    cLobbyEvent* panel = GetInviteEventPopup();
    // Without the sending indicator there is nothing to replace, so no result is shown.
    if (!panel || !panel->getChildByTag(cLobbyEvent::kSendingIndicatorTag)) return;
    CCZqResizablePopupEx* popup = CCZqResizablePopupEx::simplePopup(
        "spr/lobby_notice.zqspr", "sending_success", false, kPopupOpenActionType_VerticalScaleIn);
    if (!popup) return;
    std::string text =
        cStringTable::sharedClass()->getText(m_sendMessageConfirmed ? "gs1046" : "gs1047").str();
    popup->resizeWithText(text.c_str(), nullptr);
    if (CCZqFont* body = popup->getControlAsCCZqFont("<text>body"))
        body->setTextAlignment(CCZqFont::kTextAlignment_Center);
    const engine::Size& size = panel->getContentSize();
    popup->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    popup->runAction(engine::Sequence::create(engine::DelayTime::create(kSendMessageShown),
                                              engine::RemoveSelf::create(), nullptr));
    // The notice takes over the indicator's tag, so the indicator must go first; otherwise the
    // removal by tag could hit the notice. The very high order keeps it above the panel's other
    // children.
    panel->removeChildByTag(cLobbyEvent::kSendingIndicatorTag);
    panel->addChild(popup, 1 << 28, cLobbyEvent::kSendingIndicatorTag);
}

// Passes the tick on only while a room scene exists; otherwise it is dropped.
void cGlobal::scheduleRoomSceneOutRoom(float dt) {
    if (auto* room = dynamic_cast<cRoomScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_ROOM)))
        room->updateCheckOutRoom(dt);
}

void cGlobal::ShowKickMessage() {
    // Leaves before the reset below, so the reason is still there for a later call once a scene
    // exists.
    if (!cSceneManager::sharedClass()->getCurScene()) return;
    static const char* const kKickKeys[] = {"s1728", "s1922", "s1923", "s1918", "s1917"};
    int desc = m_KickUserDesc;
    // Reasons 1 to 5 index the table from 0, so 3 gives "s1923". Reasons 6 and 7 use the error box
    // instead, and other values show no box.
    if (desc >= 1 && desc <= 5)
        cMessageBox::ShowKickMessageBox(kKickKeys[desc - 1], "s1829");
    else if (desc == 6)
        cMessageBox::ShowMessageBoxError("s4486", "s1829");
    else if (desc == 7)
        cMessageBox::ShowMessageBoxError("s4597", "s1829");
    setSelfKickUser(true);
    // Clearing the reason means a second call shows nothing, since 0 matches none of the cases.
    // The flag above is set even when no box was shown.
    setKickUserDesc(0);
}
