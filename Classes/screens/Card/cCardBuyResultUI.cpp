/*
 * Builds the result bar of the card pack popup and posts its share, choosing the picture by the
 * grade flag that was set on the bar.
 */
#include "cCardBuyResultUI.h"

CardBuyResultUI* CardBuyResultUI::simpleUI(const char* file, const char* scene) {
    auto* bar = new CardBuyResultUI();
    if (!bar->initWithMultiSceneOfFile(file, scene)) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

void CardBuyResultUI::scheduleConfirmFacebookTimeLine(float) {
    // Unscheduled first, so a scheduled call posts once and does not repeat.
    unschedule(&CardBuyResultUI::scheduleConfirmFacebookTimeLine);
    if (engine::Node* parent = getParent()) parent->removeChildByTag(kSharePopupTag, true);
    // The photo tells whether the page held an S or S+ card.
    const char* photo = getIsExistMoreThanSGrade() ? "facebook_photo1" : "facebook_photo2";
    postTimeLine(CCZqUILayer::simpleUI("spr/lobby_cardbuy.zqspr", photo), kShareSnsKind);
}
