/*
 * Builds the offer for the odd-even dice item and carries out the player's answer. The init fills
 * the texts and the currency icon and stores the button set and item id, which the answer needs
 * later. onCommand then routes to decline, which marks the refusal on the board and hands it the
 * button pair the offer came from, or to buy, which compares the lobby player's balance with the
 * item's price and sends the request to the server.
 */
#include "COddEvenBuyPopUp.h"

#include <strings.h>

#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/CStateMachine.h"
#include "model/Data/ItemRecords.h"
#include "ui/Text/StringUtil.h"

namespace {
constexpr int kDefaultOpenAction = 1;
constexpr int kNoticeTag = 30;
constexpr int kBossMapKind = 5;
constexpr int kConquestMapKind = 6;
}  // namespace

COddEvenBuyPopUp* COddEvenBuyPopUp::node() {
    return finishNode(new COddEvenBuyPopUp);
}

// The answer data is stored first, but the command target is set last, so a false return leaves a
// popup without a command handler. The price shown comes from the caller, while buy reads the
// price from the item record.
bool COddEvenBuyPopUp::initOddEvenBuyPopUp(int count, int price, int currencyType, int buttonSet, int itemId) {
    m_CurrencyType = currencyType;
    m_ButtonSet = buttonSet;
    m_ItemId = itemId;
    m_PopupKind = kKind;
    if (!initWithMultiSceneOfFileForIngame(kFile, kScene, false, static_cast<ePopupOpenActionType>(kDefaultOpenAction)))
        return false;
    // The text is copied into a std::string because the temporary returned by popupquery::text
    // ends with this statement. With count 3 the marker ##ODDCOUNT## becomes 3.
    std::string body = popupquery::text("s5580").c_str();
    STRINGUTIL::replace(body, "##ODDCOUNT##", count);
    changeCtrlMultiScene(this, "<text>body", "<text>", const_cast<char*>(body.c_str()));
    std::string buy = popupquery::text("s5581").c_str();
    STRINGUTIL::replace(buy, "##ODDPRICE##", popupquery::money(price).c_str());
    changeCtrlMultiScene(this, "<_text>buy", "<text>", const_cast<char*>(buy.c_str()));
    // A currency other than coin (2) or money (5) leaves the icon as the layout has it, and a
    // layout without the icon control is accepted.
    if (CCZqSprite* icon = getControlAsCCZqSprite("<_scene>icon_")) {
        if (currencyType == kCoinCurrency) icon->setSceneWithName("icon_zam", true);
        else if (currencyType == kMoneyCurrency) icon->setSceneWithName("icon_Money", true);
    }
    setCommandTarget(this, &COddEvenBuyPopUp::onCommand);
    return true;
}

// Names are compared without regard to case. A command that is neither button just closes the
// popup: the board is not marked as declined and nothing is sent.
void COddEvenBuyPopUp::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    playCommandSound(command);
    if (strcasecmp(command, "<btn>noBtn") == 0) return decline();
    if (strcasecmp(command, "<btn>buy") == 0) return buy();
    closeUiPopUp();
}

// The button pair is restored only when the stored set fits the room's map: the boss set needs map
// kind 5 and the base attack set kind 6, while the dice set fits any map. The boss set on a kind 6
// map therefore only sets the declined flag and closes.
void COddEvenBuyPopUp::decline() {
    if (CObjectBoard* board = g_pObjBoard) {
        board->setOddEvenDeclined(true);
        const int mapKind = popupquery::roomMapKind();
        if (m_ButtonSet == BUTTON_SET_DICE)
            board->setEnableOddEvenBuySprite(board->getOddButton(), board->getEvenButton(),
                                             &CObjectBoard::pressOddButton, &CObjectBoard::pressEvenButton,
                                             CObjectBoard::kDiceBtnSprFile);
        else if (m_ButtonSet == BUTTON_SET_BOSS && mapKind == kBossMapKind)
            board->setEnableOddEvenBuySprite(board->getBossOddButton(), board->getBossEvenButton(),
                                             &CObjectBoard::pressBossOddButton, &CObjectBoard::pressBossEvenButton,
                                             CObjectBoard::kDiceBtnSprFile);
        else if (m_ButtonSet == BUTTON_SET_BASE_ATTACK && mapKind == kConquestMapKind)
            board->setEnableOddEvenBuySprite(board->getBaseOddButton(), board->getBaseEvenButton(),
                                             &CObjectBoard::pressBaseAttackOddButton,
                                             &CObjectBoard::pressBaseAttackEvenButton, CObjectBoard::kDiceBtnSprFile);
    }
    closeUiPopUp();
}

// Two player records are used: the lobby one supplies the balance, the in-match one supplies the
// user and player numbers for the request.
void COddEvenBuyPopUp::buy() {
    cGlobal* global = cGlobal::sharedClass();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    const _ITEM_INFO* item = inventory ? inventory->GetItemInfo(m_ItemId) : nullptr;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* player = helper->GetMyControlPlayerInfoByNowTurn();
    cPlayer* lobby = global ? global->GetMyPlayerInfoInLobby() : nullptr;
    // If the item or either player cannot be found, the offer closes without a request.
    if (!item || !player || !lobby) return closeUiPopUp();
    // The currency is taken from the item record and not from m_CurrencyType. Anything but coin is
    // paid from gold.
    const double held = static_cast<double>(item->currencyType == kCoinCurrency ? lobby->GetHaveCoin()
                                                                                : lobby->GetHaveGold());
    // An exact balance is enough: at a price of 30, holding 30 goes on to the request and holding
    // 29 brings up the notice.
    if (held < item->sellPrice) {
        CInGameData* data = CInGameData::instanceIfAny();
        // Whatever child has the notice tag on the decision layer is taken away before the
        // shortage notice is asked for.
        if (auto* scene = data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr)
            scene->removeChildWithZorderTag(CObjectBoard::LAYER_DECISION, kNoticeTag);
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_NOTICE(0, g_pObjBoard, "popNoCoin");
        return;
    }
    // No balance is changed here and the popup closes without waiting for the server's reply.
    cNet::sharedClass()->SendCS_BUY_INSTANCE_ITEM_IN_GAME(player->GetUserInfo()->UNum, player->GetPlayerNum(), m_ItemId);
    closeUiPopUp();
}
