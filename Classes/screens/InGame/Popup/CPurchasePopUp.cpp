/*
 * Runs the city purchase offer, where land, villa, building and hotel are chosen together. The
 * visible controls hold the selection: a row counts as chosen when its checked mark shows, and
 * m_LeftMoney tracks the cash that remains after the chosen rows. The init sets up the rows and
 * preselects what the player can afford through virtualPurchaseBtn, the same routine that
 * onCommand uses for real presses. After each toggle the other rows are judged again by
 * setPurchaseBtn and the price panel is refilled. On ok the visible marks are turned into the
 * cells sent to the server.
 */
#include "CPurchasePopUp.h"

#include <strings.h>

#include <string>

#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "ui/Text/SafeFormat.h"
#include "engine/Log.h"

namespace {
// On this map kind the scene name carries a number worked out from the square.
constexpr int kConquestMap = 6;
constexpr int kTutorialConfirm = 100;
constexpr int kTutorialCancel = 124;
const engine::Color3B kGrey(128, 128, 128);

bool is(const void* command, const char* name) {
    return command && strcasecmp(static_cast<const char*>(command), name) == 0;
}
// Gives the control name for a property kind and a column of PurchaseCtrl. Both indexes must lie
// inside the table.
const char* col(int kind, int column) { return PurchaseCtrl[kind][column]; }
}  // namespace

// The popup is returned autoreleased, so the caller has to add it to a parent or retain it. A
// failed init deletes it and gives null.
CPurchasePopUp* CPurchasePopUp::node() {
    auto* popup = new CPurchasePopUp;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Looked up afresh on each use instead of being stored, so callers must handle null.
cPlayer* CPurchasePopUp::decidingPlayer() const {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper ? helper->GetControlledPlayerInfoByServerPnum(m_ServerPnum) : nullptr;
}

// m_ServerPnum has to be set before decidingPlayer is called, since the lookup reads it. The
// balance must in turn be ready before the rows are set up, because they compare their prices with
// it.
bool CPurchasePopUp::initPurchasePopUp(int square, int serverPnum) {
    m_PopupKind = kKind;
    m_BlockIndex = square;
    m_ServerPnum = serverPnum;
    cPlayer* player = decidingPlayer();
    if (!player) return false;
    // A square the map does not hold has no record to price; no popup rather than a bad read.
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!squareRecord(square) || !map) return false;
    std::string scene = "popBuyCity";
    // With 8 squares to a line, square 17 gives 17 / 8 + 1 = 3 and the scene "popBuyCity3".
    if (popupquery::roomMapKind() == kConquestMap) scene += std::to_string(square / map->iLineBlockCount + 1);
    if (!initWithMultiSceneOfFileForIngame(kFile, scene.c_str(), false, kPopupOpenActionType_None)) return false;
    preventTouchInside(false);
    setBlockToViewAction(square);
    const int slot = player->GetClientSlot();
    m_LeftMoney = popupquery::playMoney(player);
    // Land that is not yet built is part of the purchase from the start, so its price leaves the
    // balance at once. m_landCounted records this, so that the land command does not take it a
    // second time.
    m_landCounted = !popupquery::isBuilt(square, PROPERTY_LAND);
    if (m_landCounted) m_LeftMoney -= popupquery::realStructPrice(square, PROPERTY_LAND, slot);
    setCommandTarget(this, &CPurchasePopUp::onCommand);
    setCityName(square);
    // In the one tutorial named here the limits already in PurchaseLimit stay in force; they also
    // stay when there is no region data.
    if (popupquery::currentTutorial() != kTutorialKeepsLimits) {
        CRgnInfo* regions = cGlobal::sharedClass()->getRgnInfo();
        for (int k = 0; k < PURCHASE_CTRL_KINDS && regions; ++k)
            PurchaseLimit[k] = regions->GetLimitBuild(popupquery::roomMapKind(), k);
    }
    for (int k = 0; k < PURCHASE_CTRL_KINDS; ++k) {
        // The checked mark must be hidden before setPurchaseBtn runs, because that method takes a
        // visible mark for a row already chosen.
        setSceneCtrlisVisible(col(k, PURCHASE_COL_CHECKED), false);
        setPurchaseBtn(col(k, PURCHASE_COL_BUTTON), static_cast<enPROPERTY_KIND>(k), PurchaseLimit[k]);
    }
    // Preselects in the order villa to hotel, and each choice may disable the rows after it. With
    // 80 left and prices 30, 40 and 50, villa leaves 50 and building leaves 10; the refresh then
    // disables the hotel, so the loop passes over it. Calling virtualPurchaseBtn directly also
    // keeps these steps away from playCommandSound.
    for (int k = PROPERTY_VILLA; k <= PROPERTY_HOTEL; ++k) {
        CCZqMenuItemSprite* button = getControlAsCCZqMenuItemSprite(col(k, PURCHASE_COL_BUTTON));
        if (button && button->isEnabled()) virtualPurchaseBtn(this, const_cast<char*>(col(k, PURCHASE_COL_BUTTON)));
    }
    // When the real price of the square is zero, neither the panel fill nor the title effect is
    // run at this point.
    if (getRealBuyPrice(square, slot) != 0) {
        fillPricePanel();
        setPopupTitleEffect();
    }
    return true;
}

// Accepts null, since dynamic_cast then gives null as well. The replacement picture is moved to
// order -1, which puts it behind siblings of a higher order.
void CPurchasePopUp::setDisabledImage(engine::Node* node) {
    auto* button = dynamic_cast<CCZqMenuItemSprite*>(node);
    if (!button) return;
    CCZqSprite* image = CCZqSprite::spriteSceneWithFile(kFile, "btnStruct");
    if (!image) return;
    button->setDisabledSprite(image);
    if (engine::Node* placed = button->getDisabledSprite()) {
        if (placed->getParent()) placed->getParent()->reorderChild(placed, -1);
    }
}

// The button is switched on before the disabled colour is set and off again afterwards, so it ends
// disabled whatever its state was before.
void CPurchasePopUp::setGreyDisabled(engine::Node* node) {
    auto* button = dynamic_cast<CCZqMenuItemSprite*>(node);
    if (!button) return;
    setDisabledImage(button);
    button->setEnabled(true);
    button->setDisabledColor(kGrey);
    button->setEnabled(false);
}

// Redraws one row from the current state: built, lap limit, already chosen, too expensive or free
// to choose, tested in that order. It changes neither m_LeftMoney nor the checked mark of a
// selectable row, so it can be repeated after every toggle.
void CPurchasePopUp::setPurchaseBtn(const char* buttonName, enPROPERTY_KIND kind, int lapLimit) {
    if (kind < PROPERTY_LAND || kind > PROPERTY_HOTEL) return;
    // All state marks are cleared first, and the branches below show just those that apply. The
    // checked mark is not in this list because it holds the player's choice.
    for (int c : {PURCHASE_COL_NO_MONEY, PURCHASE_COL_LIMIT_TEXT, PURCHASE_COL_LABEL, PURCHASE_COL_LABEL_LIGHT,
                  PURCHASE_COL_LABEL_DARK, PURCHASE_COL_LIMIT, PURCHASE_COL_LIMIT2})
        setSceneCtrlisVisible(col(kind, c), false);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int slot = helper ? helper->GetPNum_ByServPN(m_ServerPnum) : -1;
    // Without a valid slot from 0 to 3 the lap count cannot be read. The row then stays with its
    // marks cleared.
    if (slot < 0 || slot > 3) return;
    CCZqMenuItemSprite* button = buttonName ? getControlAsCCZqMenuItemSprite(buttonName) : nullptr;
    const bool built = popupquery::isBuilt(m_BlockIndex, kind);
    // Land is never toggled by its button, which stays disabled. The light label stands for land
    // included in this purchase and is read as its chosen mark elsewhere; the dark one stands for
    // land already built.
    if (buttonName && strcasecmp(buttonName, "<btn>land") == 0) {
        setSceneCtrlisVisible(col(kind, PURCHASE_COL_CHECK), false);
        setSceneCtrlisVisible(col(kind, PURCHASE_COL_CHECKED), false);
        setSceneCtrlisVisible(col(kind, PURCHASE_COL_LABEL), true);
        if (built) {
            setSceneCtrlisVisible(col(kind, PURCHASE_COL_LABEL_DARK), true);
        } else {
            setSceneCtrlisVisible(col(kind, PURCHASE_COL_LABEL_LIGHT), true);
            setDisabledImage(button);
        }
        if (button) button->setEnabled(false);
    } else {
        const int laps = popupquery::lapCount(slot);
        // The lap limit is tested before the money: a limit of 3 with 1 lap done leaves 2 missing
        // and shows the LIMIT2 mark. With 3 or more missing, only the text tells the number.
        if (laps < lapLimit) {
            setSceneCtrlisVisible(col(kind, PURCHASE_COL_CHECK), false);
            setSceneCtrlisVisible(col(kind, PURCHASE_COL_CHECKED), false);
            const int missing = lapLimit - laps;
            if (missing == 1) setSceneCtrlisVisible(col(kind, PURCHASE_COL_LIMIT), true);
            if (missing == 2) setSceneCtrlisVisible(col(kind, PURCHASE_COL_LIMIT2), true);
            setGreyDisabled(button);
            setSceneCtrlisVisible(col(kind, PURCHASE_COL_LIMIT_TEXT), true);
            if (auto* label = getControlAsCCZqFont(col(kind, PURCHASE_COL_LIMIT_TEXT))) {
                // The layout's text is the format, from content: exactly one integer
                // conversion, or the number alone (SafeFormat logs the refused format).
                const std::string& format =
                    m_limitFormats.emplace(col(kind, PURCHASE_COL_LIMIT_TEXT), label->getText().c_str()).first->second;
                std::string filled;
                if (!SafeFormat::format(filled, format.c_str(), "i", missing)) filled = std::to_string(missing);
                label->setText(filled.c_str());
            }
        } else if (built) {
            setSceneCtrlisVisible(col(kind, PURCHASE_COL_LABEL), true);
            setSceneCtrlisVisible(col(kind, PURCHASE_COL_LABEL_DARK), true);
            if (button) button->setEnabled(false);
        } else if (getSceneCtrlisVisible(col(kind, PURCHASE_COL_CHECKED)) ||
                   getSceneCtrlisVisible(col(kind, PURCHASE_COL_LABEL_DARK))) {
            // already chosen: the row stays as it is
        } else if (m_LeftMoney < popupquery::realStructPrice(m_BlockIndex, kind, slot)) {
            setGreyDisabled(button);
            setSceneCtrlisVisible(col(kind, PURCHASE_COL_NO_MONEY), true);
        } else {
            setSceneCtrlisVisible(col(kind, PURCHASE_COL_CHECK), true);
            if (button) button->setEnabled(true);
        }
    }
    // The row displays the default price, while the test above uses the real price for the
    // player's slot. A built row shows it in the dark cost control instead of the normal one.
    const ZqString price = popupquery::money(popupquery::defaultStructPrice(m_BlockIndex, kind));
    const int shownCost = built ? PURCHASE_COL_COST_DARK : PURCHASE_COL_COST;
    const int hiddenCost = built ? PURCHASE_COL_COST : PURCHASE_COL_COST_DARK;
    setSceneCtrlisVisible(col(kind, hiddenCost), false);
    setSceneCtrlisVisible(col(kind, shownCost), true);
    changeCtrlMultiScene(this, col(kind, shownCost), "<text>", const_cast<char*>(price.c_str()));
}

// Handles ok, cancel and the row buttons for both the init and real presses. Ok and cancel return
// early; everything else falls through to the refresh of rows and panel.
void CPurchasePopUp::virtualPurchaseBtn(engine::Node*, void* command) {
    cPlayer* player = decidingPlayer();
    if (!player || !command) return;
    const int slot = player->GetClientSlot();
    cMapBase* map = popupquery::mapProcess();
    if (is(command, "<btn>ok")) {
        m_StructCell = stSTRUCT_CELL{};
        // A building is sent only if its mark and its button are both visible and it is not built
        // yet, so existing buildings are never ordered again.
        for (int k = PROPERTY_VILLA; k <= PROPERTY_HOTEL; ++k) {
            if (getSceneCtrlisVisible(col(k, PURCHASE_COL_CHECKED)) && getSceneCtrlisVisible(col(k, PURCHASE_COL_BUTTON)) &&
                !popupquery::isBuilt(m_BlockIndex, k))
                m_StructCell.cCell[k] = 1;
        }
        // Land shows the light label instead of a checked mark, so either one counts as chosen.
        if ((getSceneCtrlisVisible(col(PROPERTY_LAND, PURCHASE_COL_CHECKED)) ||
             getSceneCtrlisVisible(col(PROPERTY_LAND, PURCHASE_COL_LABEL_LIGHT))) &&
            getSceneCtrlisVisible("<btn>land") && !popupquery::isBuilt(m_BlockIndex, PROPERTY_LAND))
            m_StructCell.cCell[PROPERTY_LAND] = 1;
        if (map) map->NET_CHANGE_STRUCT(0, nullptr, m_BlockIndex, true, m_StructCell);
        closeUiPopUp();
        if (popupquery::scriptRuns()) popupquery::reportButton(kTutorialConfirm, true);
        return;
    }
    if (is(command, "<btn>cancel")) {
        // While a script runs, cancel is reported and the offer stays open with its selection
        // unchanged.
        if (popupquery::scriptRuns()) {
            popupquery::reportButton(kTutorialCancel, false);
            return;
        }
        m_StructCell = stSTRUCT_CELL{};
        if (map) map->NET_CHANGE_STRUCT(0, nullptr, m_BlockIndex, false, m_StructCell);
        closeUiPopUp();
        return;
    }
    int toggled = PROPERTY_LAND;
    if (is(command, "<btn>land")) {
        const bool chosen = getSceneCtrlisVisible(col(PROPERTY_LAND, PURCHASE_COL_CHECKED)) ||
                            getSceneCtrlisVisible(col(PROPERTY_LAND, PURCHASE_COL_LABEL_LIGHT));
        const int64_t price = popupquery::realStructPrice(m_BlockIndex, PROPERTY_LAND, slot);
        // The land's controls never change here, so a repeated command must not move the
        // money again: it is counted at most once either way.
        if (!chosen && !m_landCounted) {
            m_LeftMoney -= price;
            m_landCounted = true;
        } else if (chosen && m_landCounted && !popupquery::scriptRuns()) {
            m_LeftMoney += price;
            m_landCounted = false;
        }
    } else {
        for (int k = PROPERTY_VILLA; k <= PROPERTY_HOTEL; ++k) {
            if (!is(command, col(k, PURCHASE_COL_BUTTON))) continue;
            toggled = k;
            const int64_t price = popupquery::realStructPrice(m_BlockIndex, k, slot);
            if (getSceneCtrlisVisible(col(k, PURCHASE_COL_CHECKED))) {
                // A script may add a building but not take one back; the second press on a chosen
                // row then changes nothing.
                if (!popupquery::scriptRuns()) {
                    setSceneCtrlisVisible(col(k, PURCHASE_COL_CHECKED), false);
                    m_LeftMoney += price;
                }
            } else {
                setSceneCtrlisVisible(col(k, PURCHASE_COL_CHECKED), true);
                m_LeftMoney -= price;
            }
        }
    }
    // The toggled row is left out because its mark has just been set, while the others may have
    // become affordable or too expensive. An unknown command keeps toggled at land and so
    // refreshes the buildings only.
    for (int k = 0; k < PURCHASE_CTRL_KINDS; ++k) {
        if (k != toggled)
            setPurchaseBtn(col(k, PURCHASE_COL_BUTTON), static_cast<enPROPERTY_KIND>(k), PurchaseLimit[k]);
    }
    fillPricePanel();
}

// Pure arithmetic on its arguments. If discountOf gives 100 for a full price of 1000, then 900 is
// to be paid and cash of 5000 leaves 4100.
CPurchasePopUp::PricePanel CPurchasePopUp::pricePanel(int64_t full, int rate, int64_t cash, int64_t toll) {
    const int64_t discount = popupquery::discountOf(full, rate);
    return {full, discount, full - discount, cash - full + discount, toll};
}

// The balance is worked out again from the player's cash and the default price, not taken from
// m_LeftMoney, which only serves the affordability tests.
void CPurchasePopUp::fillPricePanel() {
    cPlayer* player = decidingPlayer();
    const int slot = player ? player->GetClientSlot() : -1;
    const PricePanel panel =
        pricePanel(getDefaultBuyPrice(m_BlockIndex), popupquery::applyAbility(popupquery::kBuildDiscountAbility, slot),
                   popupquery::playMoney(player), getTollPrice(m_BlockIndex));
    struct Entry {
        const char* control;
        int64_t value;
    } entries[] = {{"<text>buildcostValue", panel.full},
                   {"<text>costdiscountValue", -panel.discount},
                   {"<_text>buyCost", panel.pay},
                   {"<text>balanceValue", panel.balance},
                   {"<text>tollsValue", panel.toll}};
    for (const Entry& e : entries) {
        const ZqString shown = popupquery::money(e.value);
        changeCtrlMultiScene(this, e.control, "<text>", const_cast<char*>(shown.c_str()));
    }
}

// Adds the sound to a real press and leaves all decisions to virtualPurchaseBtn.
void CPurchasePopUp::onCommand(engine::Node* sender, void* command) {
    if (!command) return;
    playCommandSound(command);
    virtualPurchaseBtn(sender, command);
}
