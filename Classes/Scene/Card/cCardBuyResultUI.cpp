/*
 * Builds the purchase result bar and carries out its timeline share. The share removes the prompt,
 * notes in cGlobal whether the event bonus was asked for, posts the picture with the player's
 * text, informs the server and then clears the input.
 */
#include "Scene/Card/cCardBuyResultUI.h"

#include <cstdint>
#include <string>

#include "Net/Client/cNet.h"
#include "Scene/cSceneBase.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/cUtil.h"

CardBuyResultUI* CardBuyResultUI::simpleUI(const char* file, const char* scene) {
    auto* bar = new CardBuyResultUI();
    if (!bar->initWithMultiSceneOfFile(file, scene)) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

// A scheduled callback that unschedules itself first, so it runs once for each time it is
// scheduled.
void CardBuyResultUI::scheduleConfirmFacebookTimeLine(float) {
    // 1.
    unschedule(&CardBuyResultUI::scheduleConfirmFacebookTimeLine);
    if (engine::Node* parent = getParent()) parent->removeChildByTag(kSharePopupTag, true);
    // 2.
    cGlobal* g = cGlobal::sharedClass();
    // Needed twice: here it tells whether the bonus is wanted, and in step 4 it names the pressed
    // button to hide.
    const std::string command = getInputCMD();
    if (command == "<btn>timelineBonusOn") {
        g->setEventReq(getTimeLineEventSeq());
        g->setisTimeLineEvent(true);
    } else {
        g->setisTimeLineEvent(false);
    }
    g->setReqTimeLine(true);
    // 3. The post carries the page picture and the player's own text only.
    const char* photo = getIsExistMoreThanSGrade() ? "facebook_photo1" : "facebook_photo2";
    CCZqUILayer* frame = CCZqUILayer::simpleUI("spr/lobby_cardbuy.zqspr", photo);
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene())
        cUtil::postFacebookPhotoUINode(scene, getTimelineInputStr().c_str(), frame);
    // 4.
    if (engine::Node* pressed = command.empty() ? nullptr : getControl(command.c_str())) pressed->setVisible(false);
    // The event request goes out only if an event of this type exists; the SNS use message below
    // is sent either way.
    if (const OWNED_TIMELINE_EVENT* event = g->GetTimeLineEvent(getTimeLineEventType())) {
        const int64_t seq = event->eventSeq;
        cNet::sharedClass()->SendCS_ASK_WEND_TIMELINE(seq, "", "");
    }
    cNet::sharedClass()->SendCS_USE_SNS(kShareSnsKind, "");
    // 5.
    setTimelineInputStr("");
    // Cleared at the end, because the post and the button lookup above still read the input.
    setInputCMD("");
}
