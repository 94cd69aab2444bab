/*
 * Offers rank-score protection in a popup filled from a copied defence value, and sends the
 * purchase request when accepted. InitDefenceRP stores the value first because InitDefaultPopup
 * reads it for its texts. The cCloverRPDefence switch decides both the scene and which numbers
 * appear.
 */
#include "InGame/Result/cDefenceRP.h"

#include <new>

#include "InGame/Result/cResultPopups.h"
#include "Net/Client/cNet.h"
#include "RenderBridge/CCZqMenuItemSprite.h"
#include "Util/cUtil.h"

cDefenceRP* cDefenceRP::node() {
    auto* popup = new (std::nothrow) cDefenceRP();
    if (!popup) return nullptr;
    popup->autorelease();
    return popup;
}

bool cDefenceRP::InitDefenceRP(const _stRPDefenceValue& value) {
    m_state = 0;
    m_value = value;
    return InitDefaultPopup(std::string());
}

bool cDefenceRP::InitDefaultPopup(const std::string&) {
    const char* scene = cCloverRPDefence::isFunctionOn() ? "popRpDefence4" : "popRpDefence";
    if (!initWithMultiSceneOfFile("spr/pop_notice.zqspr", scene, false, kPopupOpenActionType_Default)) return false;
    const bool on = cCloverRPDefence::isFunctionOn();
    if (on) resultpopups::setText(this, "<text>subNum_1", cUtil::NumToMoney(m_value.getRPDefenceScore(), -1, "_").c_str());
    // With the switch on, this field shows the unprotected score beside the protected one in
    // subNum_1; with it off, it carries the protected score alone.
    resultpopups::setText(this, "<text>subNum_2",
                          cUtil::NumToMoney(on ? m_value.getNotRPDefenceScore() : m_value.getRPDefenceScore(), -1, "_")
                              .c_str());
    resultpopups::setText(this, "<_text>okCost", cUtil::NumToMoney(m_value.getCurrencyValue(), -1, "_").c_str());
    setCommandTarget(this, &cDefenceRP::OnCommand);
    preventTouchOutside(true);
    return true;
}

void cDefenceRP::OnCommand(engine::Node*, void* name) {
    if (resultpopups::isName(name, "<btn>cancle")) {
        removeFromParent();
    } else if (resultpopups::isName(name, "<btn>ok") || resultpopups::isName(name, "<btn>freeBtn")) {
        // State 0 makes UseFriendRankShield return false. The popup is not removed here after the
        // request; only cancel does that.
        m_state = 0;
        cNet::sharedClass()->SendCS_BUY_RANK_SCORE_SHIELD("");
    }
}

void cDefenceRP::SendFriendRankSheildSNSMsg() {}

void cDefenceRP::DisableFriendRankShieldMenu(const std::string&) {
    // Each control is tested first, so a scene lacking the list or the button is left as it is.
    if (engine::Node* list = getControl("<scene>flist")) list->setVisible(false);
    if (auto* victory = dynamic_cast<CCZqMenuItemSprite*>(getControl("<btn>victory"))) victory->setEnabled(false);
}
