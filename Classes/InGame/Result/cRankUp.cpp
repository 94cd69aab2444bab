/*
 * Shows the player's new rank and weekly score in a popup that sits as a child of a plain layer.
 * node() runs init and InitRankUp, which build the popup and route its buttons to OnCommand;
 * SetRankUpInfo then fills the labels. Either button removes the whole layer, not just the popup.
 */
#include "InGame/Result/cRankUp.h"

#include <new>

#include "InGame/CCZqPopupX.h"
#include "InGame/Result/cResultPopups.h"
#include "InGame/cInGameHelper.h"
#include "Util/Account/cPlayer.h"
#include "Util/cUtil.h"

cRankUp* cRankUp::node(long long score) {
    auto* layer = new (std::nothrow) cRankUp();
    if (!layer) return nullptr;
    if (!layer->init(score)) {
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
    // False travels back through init to node(), which deletes the layer and returns null.
    if (!m_popup) return false;
    m_popup->setCommandTarget(this, &cRankUp::OnCommand);
    m_popup->preventTouchOutside(true);
    addChild(m_popup);
    return true;
}

void cRankUp::SetRankUpInfo(int newRank, int) {
    if (!m_popup) return;
    // Null unless slot 0 holds the logged-in user's record; the labels then keep the layout's own
    // text.
    cPlayer* me = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
    if (!me) return;
    resultpopups::setText(m_popup, "<_text>>Info_2_rank", std::to_string(newRank).c_str());
    resultpopups::setText(m_popup, "<_text>Info_2_text_2",
                          cUtil::NumToMoney(me->GetUserInfo()->weekRankScore, -1, "_").c_str());
}

void cRankUp::SetHideAction() {
    removeFromParent();
}

void cRankUp::OnCommand(engine::Node*, void* name) {
    if (resultpopups::isName(name, "<btn>popClose") || resultpopups::isName(name, "<btn>ok")) SetHideAction();
}
