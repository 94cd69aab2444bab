/*
 * Offers a loan to a player who owes a toll and carries out the choice. The init stores the toll
 * request, reads the board's current loan offer and fills the amount, price and gold texts.
 * onCommand then either passes the stored request back to the board, which asks again for a sale,
 * or sends the loan request to the server.
 */
#include "CBankLoanPopUp.h"

#include <strings.h>

#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/SafeFormat.h"
#include "model/cUtil.h"

namespace {
constexpr int kDefaultOpenAction = 1;
constexpr int kActiveTypeOwnEffect = 2;

bool is(const char* command, const char* name) { return strcasecmp(command, name) == 0; }
void write(CUIPopUp* popup, const char* control, const ZqString& value) {
    popup->changeCtrlMultiScene(popup, control, "<text>", const_cast<char*>(value.c_str()));
}
}  // namespace

CBankLoanPopUp* CBankLoanPopUp::node() { return finishNode(new CBankLoanPopUp); }

long long CBankLoanPopUp::millionsOf(long long amount) {
    // Division truncates toward zero, so zero and negative amounts are not rounded up: -1500000
    // gives -1. Above zero a remainder adds one: 1500000 gives 1 + 1 = 2, while 2000000 gives
    // exactly 2.
    if (amount <= 0) return amount / kMillion;
    return amount / kMillion + (amount % kMillion != 0 ? 1 : 0);
}

bool CBankLoanPopUp::initBankLoanPopUp(int serverPnum, long long due, int loanCount) {
    // These three values must stay as received, because the close button hands them back to the
    // board unchanged.
    m_ServerPnum = serverPnum;
    m_DueMoney = due;
    m_LoanCount = loanCount;
    m_PopupKind = kKind;
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // Checked before the scene is built, since the gold text below reads through this pointer.
    if (!me) return false;
    if (!initWithMultiSceneOfFileForIngame(kFile, "popLoan_ToLvo", false,
                                           static_cast<ePopupOpenActionType>(kDefaultOpenAction)))
        return false;
    // Without a board a default offer is used, so the texts are still written.
    const CObjectBoard::LoanOffer offer = g_pObjBoard ? g_pObjBoard->getLoanOffer() : CObjectBoard::LoanOffer{};
    const long long millions = millionsOf(offer.amount);

    engine::Node* banner = getControlAsCCZqLayer("<layer>pop_luckyitem_loan");
    // The banner needs an item with a positive UID and a layout that has the layer; items whose
    // effect type is kActiveTypeOwnEffect get none here.
    if (offer.luckyItem.iSkillUID > 0 && banner && offer.luckyItem.iActiveType != kActiveTypeOwnEffect) {
        CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(0) : nullptr;
        const int slot = cInGameHelper::sharedClass()->GetPNum_ByServPN(m_ServerPnum);
        if (engine::Node* effect = hud ? hud->setluckyitemEffect(offer.luckyItem, slot, "pop_luckyitem_loan", 1) : nullptr)
            banner->addChild(effect);
    }

    write(this, "<text>subNum_2", popupquery::money(offer.amount));
    if (CCZqFont* count = getControlAsCCZqFont("<text>subNum_3")) {
        std::string shown;
        // The layout's text is the format of the millions; one integer conversion only.
        if (SafeFormat::format(shown, count->getText().c_str(), "I", millions)) count->setText(shown.c_str());
    }
    write(this, "<_text>okCost", cUtil::NumToMoney(offer.goldPrice, -1, "_"));
    write(this, "<text>goldvalue", cUtil::NumToMoney(me->GetUserInfo()->Gold, -1, "_"));
    setCommandTarget(this, &CBankLoanPopUp::onCommand);
    return true;
}

void CBankLoanPopUp::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    playCommandSound(command);
    // A command that matches neither button makes its sound and leaves the offer open.
    if (is(command, "<btn>closeBtn")) {
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_MUST_SELL_FOR_TOLL(0, nullptr, m_ServerPnum, m_DueMoney, m_LoanCount);
        closeUiPopUp();
    } else if (is(command, "<btn>ok")) {
        if (cMapBase* map = popupquery::mapProcess()) map->NET_ADD_LOAN(0, nullptr);
        closeUiPopUp();
    }
}
