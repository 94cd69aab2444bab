/*
 * Tells whether a share of a given kind earns a reward now, arranges the share buttons to match,
 * and sends the share. checkTimeLineEvent copies the running event into the fields and
 * setTimeLineControls draws from them, so the layer has to be set first. postTimeLine relies on
 * the button command and text that the screen stored beforehand and clears both at the end,
 * leaving none for the next share. State is reached through the virtual accessors, so a screen's
 * overrides take effect here too.
 */
#include "TimeLineUI.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqUILayer.h"
#include "client/cNet.h"
#include "screens/Platform/CVRX.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kMessengerKind = 6;

using uilayout::show;
using uilayout::setLabel;
}  // namespace

bool TimeLineUI::checkTimeLineEvent(int kind) {
    setTimeLineEventType(kind);
    // The reward fields go back to none before the lookup, so a kind without an event does not
    // show the reward of an earlier check.
    setTimeLineEventActive(false);
    setIsBufferReward(false);
    setTimeLineRewardItemUID(0);
    setTimeLineBuffRate(0);
    const OWNED_TIMELINE_EVENT* event = cGlobal::sharedClass()->ChecktTimeLineEvent(kind);
    if (event) {
        const int32_t reward = event->carried12;
        const int32_t buff = event->buffValue;
        const int64_t seq = event->eventSeq;
        setTimeLineEventActive(true);
        setTimeLineRewardItemUID(reward);
        setTimeLineBuffRate(buff);
        setIsBufferReward(buff > 0);
        setTimeLineEventSeq(seq);
    }
    // The controls are laid out without an event too; that is what brings up the button without a
    // bonus.
    setTimeLineControls(false);
    return event != nullptr;
}

void TimeLineUI::setTimeLineControls(bool hide) {
    CCZqUILayer* layer = getTimeLineLayer();
    if (!layer) return;
    // The share sub-popup is closed before the cases part, so each layout starts without it.
    showSharePopup(false);
    // Asked to hide, or without a Facebook connection, both button pairs and the info scene
    // disappear and the plain ok button is shown instead.
    if (hide || !cSNSManager::getInstance()->getIsFacebookConnected()) {
        for (const char* control : {"<btn>timelineBonusOn", "<btn>timelineBonusOff", "<btn>wendmsgBonusOn",
                                    "<btn>wendmsgBonusOff", "<scene>info"})
            show(layer, control, false);
        show(layer, "<btn>ok", true);
        return;
    }
    // Kind 6 works with the wendmsg pair of buttons, other kinds with the timeline pair. Below,
    // one button of the chosen pair is shown and its partner hidden.
    const bool messenger = getTimeLineEventType() == kMessengerKind;
    const char* on = messenger ? "<btn>wendmsgBonusOn" : "<btn>timelineBonusOn";
    const char* off = messenger ? "<btn>wendmsgBonusOff" : "<btn>timelineBonusOff";
    if (!getTimeLineEventActive()) {
        show(layer, on, false);
        show(layer, off, true);
        show(layer, "<_layer>item", false);
        setLabel(layer, "<_text>facebook", "");
        return;
    }
    show(layer, on, true);
    show(layer, off, false);
    std::string text;
    if (getIsBufferReward()) {
        show(layer, "<scene>info", true);
        show(layer, "<_scene>facebook_rp", true);
        const std::string format = cStringTable::sharedClass()->getText("s2240").c_str();
        // The rate is a percentage on top of the normal 100, shown as a factor: 50 gives (50 +
        // 100) / 100.0 = 1.5. Dividing by 100.0 keeps the fraction, which integer division would
        // cut to 1.
        SafeFormat::format(text, format.c_str(), "f", (getTimeLineBuffRate() + 100) / 100.0);
    } else {
        show(layer, "<scene>info", false);
        show(layer, "<_scene>facebook_rp", false);
        CCZqLayer* item = layer->getControlAsCCZqLayer("<_layer>item");
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        const _ITEM_INFO* record = inventory ? inventory->GetItemInfo(getTimeLineRewardItemUID()) : nullptr;
        // With no item slot or no record the label keeps its former text, although the bonus
        // button is already on.
        if (!item || !record) return;
        // The buffer is one byte longer than the record's name and zeroed, so a name that fills
        // its field still ends in a zero.
        char sprite[sizeof(record->lobbySprMName) + 1] = {};
        std::memcpy(sprite, record->lobbySprMName, sizeof(record->lobbySprMName));
        cUtil::AddItemIcon(item, sprite, -1, false);
        // The whole 64-bit value: its low half alone misprints a long duration.
        const long long duration = record->duration;
        // The longest 64-bit value takes 20 characters with its sign, so 24 bytes also hold the
        // closing zero.
        char number[24];
        std::snprintf(number, sizeof number, "%lld", duration);
        text = number;
    }
    setLabel(layer, "<_text>facebook", text);
}

void TimeLineUI::showSharePopup(bool visible) {
    CCZqUILayer* layer = getTimeLineLayer();
    if (!layer) return;
    show(layer, "<scene>sharePopup", visible);
    show(layer, "<scene>shareDim", visible);
}

void TimeLineUI::postTimeLine(CCZqUILayer* frame, int snsKind) {
    cGlobal* g = cGlobal::sharedClass();
    const std::string command = getInputCMD();
    // Only the bonus button ties the request to the event's sequence number; another command, or
    // none, clears the event flag. The flags are set before the post is started.
    if (command == "<btn>timelineBonusOn") {
        g->setEventReq(getTimeLineEventSeq());
        g->setisTimeLineEvent(true);
    } else {
        g->setisTimeLineEvent(false);
    }
    g->setReqTimeLine(true);
    // The post carries the rendered frame and the player's own text only, percent-encoded as
    // every text value of a share request is.
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene())
        cUtil::postFacebookPhotoUINode(scene, CVRX::percentEncode(getTimelineInputStr()).c_str(), frame);
    CCZqUILayer* layer = getTimeLineLayer();
    if (engine::Node* pressed = layer && !command.empty() ? layer->getControl(command.c_str()) : nullptr)
        pressed->setVisible(false);
    // The event is looked up again by kind, not taken from the fields, so the report is skipped
    // when none is found. It does not depend on which button was pressed.
    if (const OWNED_TIMELINE_EVENT* event = g->GetTimeLineEvent(getTimeLineEventType())) {
        const int64_t seq = event->eventSeq;
        cNet::sharedClass()->SendCS_ASK_WEND_TIMELINE(seq, "", "");
    }
    cNet::sharedClass()->SendCS_USE_SNS(snsKind, "");
    setTimelineInputStr("");
    setInputCMD("");
}
