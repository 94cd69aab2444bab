/*
 * Lets a player who owes more than their cash sell squares, take a loan or go bankrupt. The init
 * decides from the total value of the sellable squares whether a sale is possible at all, and sets
 * the buttons to match. From then on setSaleCost() keeps the amounts and the OK button in step
 * with the marked squares, which recommendSale() can also mark by itself. confirmSale() turns the
 * marks into flags, sends them and closes the popup. The marks live in the squares themselves, not
 * in this popup.
 */
#include "CMustSelForTollPopUp.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kStateIdle = 1;
constexpr int kStateSellable = 19;
constexpr int kStateNotSellable = 20;
constexpr int kSoundOpen = 40;
constexpr int kDefaultOpenAction = 1;

bool is(const char* command, const char* name) { return strcasecmp(command, name) == 0; }

// Returns a copy of the pointer list, empty without game data, so callers can loop without a test
// of their own; they still check each pointer for null.
std::vector<CObjectBlock*> squares() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getObjectBlocks() : std::vector<CObjectBlock*>{};
}
bool mapDataPresent() { return CInGameData::getMapData() != nullptr; }
void write(CUIPopUp* popup, const char* control, const std::string& value) {
    popup->changeCtrlMultiScene(popup, control, "<text>", const_cast<char*>(value.c_str()));
}
std::string money(int64_t amount) { return popupquery::money(amount).c_str(); }
void enable(CUIPopUp* popup, const char* button, bool on) {
    if (CCZqMenuItemSprite* item = popup->getControlAsCCZqMenuItemSprite(button)) item->setEnabled(on);
}
void addLoopingEffect(engine::Node* parent, const char* scene, int tag) {
    if (!parent) return;
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(CMustSelForTollPopUp::kFile, scene);
    if (!effect) return;
    effect->aniSetPlayLoop(true);
    effect->playAnimation();
    // The tag is how clearRecommendEffect() finds the effect again, since no pointer to it is
    // kept.
    parent->addChild(effect, 0, tag);
}
}  // namespace

bool compare_SellBlock(SELL_BLOCK_TYP a, SELL_BLOCK_TYP b) { return a.price < b.price; }

CMustSelForTollPopUp* CMustSelForTollPopUp::node() { return finishNode(new CMustSelForTollPopUp); }

bool CMustSelForTollPopUp::initMustSelForTollPopUp(int serverPnum, long long due, int loanCount) {
    if (!mapDataPresent()) return false;
    m_PopupKind = kKind;
    m_ServerPnum = serverPnum;
    m_DueMoney = due;
    m_LoanCount = loanCount;
    if (!initWithMultiSceneOfFileForIngame(kFile, "popBankrupt", false,
                                           static_cast<ePopupOpenActionType>(kDefaultOpenAction)))
        return false;
    setCommandTarget(this, &CMustSelForTollPopUp::onCommand);
    adjustUINodeToPivot(true);
    preventTouchInside(false);

    std::string owed = popupquery::text("tr1015").c_str();
    STRINGUTIL::replace(owed, "##MONEY##", money(due).c_str());
    write(this, "<text>subNum_1", owed);
    write(this, "<text>subNum_2", money(0));

    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const long long loanPrice = g_pObjBoard ? g_pObjBoard->getLoanOffer().goldPrice : 0;
    // The loan stays open only with a loan count of at least 1 and enough gold for its price.
    // Without a board the price counts as 0.
    if (loanCount < 1 || !me || me->GetHaveGold() < loanPrice) enable(this, "<btn>Tax_2", false);
    char count[16];
    std::snprintf(count, sizeof(count), "%d", loanCount);
    write(this, "<_text>subTitle_2", count);

    // Squares worth 300 and 500 make a total of 800: a debt of 900 cannot be met by a sale, a debt
    // of 800 just can.
    long long total = 0;
    for (CObjectBlock* square : squares())
        if (square && square->getState() == kStateSellable) total += square->getBlockRealSellPrice();
    if (total < due) {
        // Selling everything would not cover the debt: only the loan and bankruptcy remain.
        setSceneCtrlisVisible("<btn>taxOk", false);
        enable(this, "<btn>Tax_1", false);
        // Leaving the sellable state also takes these squares out of recommendSale() and of the
        // flags in confirmSale().
        for (CObjectBlock* square : squares())
            if (square && square->getState() == kStateSellable) square->changeState(kStateNotSellable);
    } else {
        setSceneCtrlisVisible("<text>the sale of", false);
        // Nothing is marked yet; setSaleCost() enables OK once the marks cover the debt.
        enable(this, "<btn>taxOk", false);
    }
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundOpen), false);
    clearRecommendEffect();
    return true;
}

void CMustSelForTollPopUp::setSaleCost(long long saleCost) {
    if (m_PopupKind != kKind) return;
    // For a debt of 1000, a sale of 1200 shows 0 owed and 200 left over, while a sale of 700 shows
    // a shortfall of 300 with a minus sign.
    if (saleCost >= m_DueMoney) {
        write(this, "<text>subNum_1", money(0));
        write(this, "<text>subNum_2", money(saleCost - m_DueMoney));
        enable(this, "<btn>taxOk", true);
    } else {
        char shortfall[600];
        std::snprintf(shortfall, sizeof(shortfall), "-%s", money(m_DueMoney - saleCost).c_str());
        write(this, "<text>subNum_1", shortfall);
        write(this, "<text>subNum_2", money(0));
        // OK is disabled again here because the total can fall back below the debt when a mark is
        // taken off.
        enable(this, "<btn>taxOk", false);
    }
}

void CMustSelForTollPopUp::clearRecommendEffect() {
    // No field records which of the three buttons carries the effect, so all of them are cleared.
    for (int n = 1; n <= 3; ++n) {
        char name[32];
        std::snprintf(name, sizeof(name), "<layer>recom_tax%d", n);
        if (engine::Node* layer = getControl(name)) layer->removeChildByTag(kTagRecommend, true);
    }
    if (engine::Node* ok = getControl("<layer>recom_ok")) ok->removeChildByTag(kTagRecommendOk, true);
}

// The enum values do not follow the button numbers: 0 is tax2, 1 is tax3 and 2 is tax1.
void CMustSelForTollPopUp::recommendButton(RECOMMEND_BTN_TYPE type) {
    const char* layer = nullptr;
    switch (type) {
        case RECOMMEND_TAX2:
            layer = "<layer>recom_tax2";
            break;
        case RECOMMEND_TAX3:
            layer = "<layer>recom_tax3";
            break;
        case RECOMMEND_TAX1:
            layer = "<layer>recom_tax1";
            break;
        default:
            return;
    }
    addLoopingEffect(getControl(layer), "eft_Recom", kTagRecommend);
}

// The init disables this button when a full sale falls short, so an enabled one means that a sale
// can be recommended. A missing button counts as no.
bool CMustSelForTollPopUp::checkRecommendSellState() {
    CCZqMenuItemSprite* button = getControlAsCCZqMenuItemSprite("<btn>Tax_1");
    return button && button->isEnabled();
}

std::vector<SELL_BLOCK_TYP> CMustSelForTollPopUp::recommend(std::vector<SELL_BLOCK_TYP> candidates, long long due) {
    long long total = 0;
    for (const SELL_BLOCK_TYP& c : candidates) total += c.price;
    if (total < due) return {};
    // The list is a copy, so sorting leaves the caller's order alone. Squares of equal price keep
    // the order in which they were given.
    std::stable_sort(candidates.begin(), candidates.end(), compare_SellBlock);
    // The cheapest squares up to the one whose price reaches the debt.
    long long sum = 0;
    size_t taken = 0;
    while (taken < candidates.size() && sum < due) sum += candidates[taken++].price;
    // With prices 100, 200 and 600 and a debt of 700, all three are taken for 900. Dropping 100
    // leaves 800; dropping 200 as well would leave 600, so 200 and 600 remain.
    candidates.resize(taken);
    // Then the cheapest of those that the others cover without.
    size_t first = 0;
    while (first < candidates.size() && sum - candidates[first].price >= due) sum -= candidates[first++].price;
    // A debt above 0 leaves at least one square, since dropping the last would bring the sum to 0.
    // A debt of 0 or less takes none in the first place.
    return std::vector<SELL_BLOCK_TYP>(candidates.begin() + static_cast<std::ptrdiff_t>(first), candidates.end());
}

void CMustSelForTollPopUp::recommendSale() {
    clearRecommendEffect();
    addLoopingEffect(getControl("<layer>recom_ok"), "eft_Recom_OK", kTagRecommendOk);
    // Only squares that can be tapped for sale (state 19) are candidates, so that what is
    // recommended is really marked and really covers the debt.
    std::vector<SELL_BLOCK_TYP> candidates;
    for (CObjectBlock* square : squares())
        if (square && square->getState() == kStateSellable)
            candidates.push_back({square->getBlockIndex(), square->getBlockRealSellPrice()});
    const std::vector<SELL_BLOCK_TYP> chosen = recommend(candidates, m_DueMoney);
    // With no recommendation the player's own marks stay as they are.
    if (chosen.empty()) return;
    // A click switches a mark on or off, so old marks are cleared first; otherwise a recommended
    // square that was already marked would lose its mark below.
    for (CObjectBlock* square : squares())
        if (square && square->getState() == kStateSellable && square->isSelectedForSale()) square->clickBlock();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (const SELL_BLOCK_TYP& c : chosen)
        if (CObjectBlock* square = helper->GetBlock(c.square)) square->clickBlock();
}

void CMustSelForTollPopUp::confirmSale() {
    // Starting from 0 reports squares that are not sellable as not sold.
    std::fill(m_SellFlags, m_SellFlags + kSquares, 0);
    for (CObjectBlock* square : squares()) {
        if (!square) continue;
        const int index = square->getBlockIndex();
        // The answer has one byte per square of a 40-square board; larger boards have none.
        if (square->getState() == kStateSellable && index >= 0 && index < kSquares)
            m_SellFlags[index] = square->isSelectedForSale() ? 1 : 0;
        // The state may change only after the flag is read, because the test above needs the
        // sellable state.
        square->changeState(kStateIdle);
    }
    // If the debtor is not found nothing is sent, but the popup still closes.
    if (cPlayer* debtor = cInGameHelper::sharedClass()->GetControlledPlayerInfoByServerPnum(m_ServerPnum)) {
        bool flags[kSquares];
        for (int i = 0; i < kSquares; ++i) flags[i] = m_SellFlags[i] != 0;
        cNet::sharedClass()->SendCS_SELL_FOR_TOLL(debtor->GetUserInfo()->UNum, m_ServerPnum, true, flags);
    }
    closeUiPopUp();
}

void CMustSelForTollPopUp::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command || !mapDataPresent()) return;
    playCommandSound(command);
    if (is(command, "<btn>Tax_1")) {
        recommendSale();
    } else if (is(command, "<btn>Tax_2") || is(command, "<btn>Tax_3")) {
        clearRecommendEffect();
        // The launcher takes this popup off the board: it stays alive until the handler is done.
        retain();
        // The extra reference lasts until the pool is next drained, so the return below needs no
        // release of its own.
        autorelease();
        if (!g_pObjBoard) return;
        if (is(command, "<btn>Tax_2"))
            g_pObjBoard->BOARD_POP_BANKLOANS(0, nullptr, m_ServerPnum, m_DueMoney, m_LoanCount);
        else
            g_pObjBoard->BOARD_POP_BANKRUPTCY(0, nullptr, m_ServerPnum, m_DueMoney, m_LoanCount);
    } else if (is(command, "<btn>taxOk")) {
        confirmSale();
    }
}
