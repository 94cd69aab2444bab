/*
 * Wraps a popup scene that shows two ranking lines and removes itself once the popup has been
 * hidden. node() must succeed before SetRankUpInfo fills the lines, because InitRankUp creates the
 * popup held in m_popup. Button presses in that popup come back to OnCommand, which shares, sends
 * a message or starts the hide. The layer's own removal runs on a separate timer, not as part of
 * the popup's hide action.
 */
#include "cRankUp.h"

#include <new>
#include <string>

#include "screens/InGame/CCZqPopupX.h"
#include "cResultPopups.h"
#include "cResultShareHide.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CUrlImageLayer.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/cMessageBox.h"
#include "model/cUtil.h"

namespace {
constexpr int kShareKind = 6;

// The label's own layout width is the limit for the text, with "..." as the ending for a name that
// is cut.
void setCutText(CCZqUILayer* layer, const char* control, const std::string& text) {
    if (CCZqFont* font = layer->getControlAsCCZqFont(control))
        font->setTextCanonical(text.c_str(), font->getLayoutWidth(), "...");
}

void setPicture(CCZqUILayer* layer, const char* control, const std::string& url) {
    if (engine::Node* holder = layer->getControl(control)) CUrlImageLayer::urlImageLayerByAdd(holder, url.c_str(), -1);
}
}  // namespace

cRankUp* cRankUp::node(long long score) {
    auto* layer = new (std::nothrow) cRankUp();
    if (!layer) return nullptr;
    if (!layer->init(score)) {
        // Deleting directly is right only because autorelease has not been called yet.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cRankUp::init(long long score) {
    if (!CCZqLayer::init()) return false;
    return InitRankUp(score);
}

bool cRankUp::InitRankUp(long long score) {
    setIsSendOnce(false);
    setHighScore(score);
    m_popup = CCZqPopupX::simplePopup(resultpopups::kFile, "popMyRanking", false);
    if (!m_popup) return false;
    m_popup->setCommandTarget(this, &cRankUp::OnCommand);
    m_popup->preventTouchOutside(true);
    addChild(m_popup);
    setTimeLineLayer(m_popup);
    checkTimeLineEvent(kShareKind);
    return true;
}

void cRankUp::SetRankUpInfo(int newRank, int) {
    if (!m_popup) return;
    // Without a junior friend the first line keeps what the scene holds, and my own line is still
    // filled.
    if (cFriendInfo* junior = cGlobal::sharedClass()->GetJuniorFriend()) {
        // The junior stands one place below me: with newRank 3 this line shows 4, while my line is
        // given 3.
        resultpopups::setLabel(m_popup, "<_text>Info_1_rank", resultpopups::money(newRank + 1).c_str());
        setCutText(m_popup, "<_text>Info_1_text_1", junior->getName());
        resultpopups::setLabel(m_popup, "<_text>Info_1_text_2", resultpopups::money(junior->getScore()).c_str());
        setPicture(m_popup, "<_layer>Info_1_photo", junior->getPictureUrl());
    }
    cPlayer* me = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
    if (!me) return;
    cSNSManager* sns = cSNSManager::getInstance();
    // An empty nickname falls back to the account's name.
    const std::string nick = sns->getMyNickName().empty() ? sns->getMyName() : sns->getMyNickName();
    resultpopups::setLabel(m_popup, "<_text>>Info_2_rank", std::to_string(newRank).c_str());
    setCutText(m_popup, "<_text>Info_2_text_1", nick);
    resultpopups::setLabel(m_popup, "<_text>Info_2_text_2", resultpopups::money(me->GetUserInfo()->weekRankScore).c_str());
    setPicture(m_popup, "<_layer>>Info_2_photo", sns->getFacebookPictureURL());
}

void cRankUp::SetRewardInfo() { setTimeLineControls(false); }

void cRankUp::SetHideAction() {
    resultpopups::runHideAction(m_popup, nullptr);
    // A second press during the hide must not schedule the removal again.
    if (!isScheduled(&cRankUp::sayGoodbye)) scheduleOnce(&cRankUp::sayGoodbye, resultpopups::kHideRemoveAfter);
}

// The holder goes with its popup: the result screen's queue waits on the holder's tag.
void cRankUp::sayGoodbye(float) { removeFromParentAndCleanup(true); }

void cRankUp::OnCommand(engine::Node*, void* name) {
    using resultpopups::isName;
    if (isName(name, "<btn>popClose") || isName(name, "<btn>ok")) {
        SetHideAction();
    } else if (isName(name, "<btn>btnBoast") || isName(name, "<btn>wendmsgBonusOn") ||
               isName(name, "<btn>wendmsgBonusOff")) {
        // Sharing leaves this popup open, unlike the branches that end in SetHideAction.
        showSharePopup(true);
    } else if (isName(name, "<_btn>facebookBtn")) {
        // Without a junior there is nobody to write to, and the button only closes the popup.
        if (cFriendInfo* junior = cGlobal::sharedClass()->GetJuniorFriend())
            cMessageBox::ShowTolvoSendMessageBox(4, junior->getUID(), getHighScore(), "", 5);
        SetHideAction();
    } else if (isName(name, "<_btn>whatsappBtn")) {
        cUtil::SendWhatsAppMessage(resultpopups::text("v61_gs6002").c_str());
        SetHideAction();
    }
}
