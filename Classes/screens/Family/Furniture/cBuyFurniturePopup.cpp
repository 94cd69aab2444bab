/*
 * Shows what a furniture or buff extension costs and sends the purchase to the server. show()
 * builds the popup, picks the layout for the kind and attaches it to the current scene; the
 * furniture id and kind stored on the way decide which shop item getSellingItemId finds. Both the
 * displayed price and the purchase start from that id. OnCommand receives the buttons, and buy()
 * checks the permit and then the rings before it sends anything.
 */
#include "ui/Text/UiText.h"
#include "cBuyFurniturePopup.h"

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "screens/Family/FamilyUi.h"
#include "FurnitureTables.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFamilyMessageBox.h"
#include "screens/Family/cFurnitureInfoPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
using familyui::named;
using uitext::text;
namespace ft = furnituretables;
}  // namespace

cBuyFurniturePopup* cBuyFurniturePopup::node() {
    auto* popup = new cBuyFurniturePopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cBuyFurniturePopup* cBuyFurniturePopup::show(int furnitureId, int kind) {
    cBuyFurniturePopup* popup = node();
    // node() has already autoreleased the popup, so a failed setup or a refused attachment (-1)
    // only needs to return null; the pool frees the object.
    if (!popup || !popup->initBuyFurniturePopup(furnitureId, kind)) return nullptr;
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTag, true) == -1) return nullptr;
    return popup;
}

bool cBuyFurniturePopup::initBuyFurniturePopup(int furnitureId, int kind) {
    // A kind other than BUY_FURNITURE and BUY_SHOP gets the extension layout, while
    // getSellingItemId picks extension items for BUY_EXTENSION alone. A new kind has to be added
    // in both places.
    const char* scene = kind == BUY_FURNITURE ? "pop_buy" : kind == BUY_SHOP ? "pop_pay_shop" : "pop_pay_s";
    if (!initWithMultiSceneOfFile(ft::kFile, scene, true, kPopupOpenActionType_Default)) {
        engine::logError("furniture purchase: no scene %s in %s", scene, ft::kFile);
        return false;
    }
    // Both fields must be set before updateBuyPopUpInfo, which derives the item, the texts and the
    // price from them.
    m_furnitureId = furnitureId;
    m_kind = kind;
    setCommandTarget(this, &cBuyFurniturePopup::OnCommand);
    preventTouchOutside(true);
    adjustUINodeToPivot(true);
    updateBuyPopUpInfo();
    return true;
}

int cBuyFurniturePopup::getSellingItemId() const {
    return ft::stockId(m_kind == BUY_EXTENSION ? ft::kExtensionItems : ft::kSellingItems, m_furnitureId);
}

void cBuyFurniturePopup::updateBuyPopUpInfo() {
    const FAMILY_FURNITURE_INFO* row = ft::row(m_furnitureId);
    const int itemId = getSellingItemId();
    const _ITEM_INFO* item = itemId > 0 ? cGlobal::sharedClass()->getItemInfo(itemId) : nullptr;
    // Without a furniture row or a selling item the texts and price stay as the layout has them,
    // and the popup still opens.
    if (!row || !item) return;
    const std::string name = ft::keyText(item->itemNameIndex);
    std::string title;
    SafeFormat::format(title, text("s1454").c_str(), "s", name.c_str());
    familyui::setLabel(this, "<text>title", title);
    std::string body = text("v64_1192");
    // The title names the item for every kind, but the body of an extension names the buff's
    // effect instead.
    const std::string what =
        m_kind == BUY_EXTENSION ? cFamilyManager::sharedClass()->getFurnitureBuffDesc(m_furnitureId, true) : name;
    STRINGUTIL::replace(body, "##ItemName##", what.c_str());
    familyui::setLabel(this, "<text>body", body);
    cUtil::SetCurrency(getControlAsCCZqSprite("<_scene>icon_currency"), getControlAsCCZqFont("<_text>price"), item->currencyType,
                       static_cast<int64_t>(item->sellPrice));
}

void cBuyFurniturePopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (named(command, "<btn>close") || named(command, "<btn>no")) {
        closePopup(nullptr);
    } else if (named(command, "<btn>preview")) {
        // The preview leaves for the family's home with this furniture's id, so it is refused with
        // a notice while the current scene is a room. A player without a family has no home to
        // enter and just loses the popup.
        if (cSceneManager::sharedClass()->getCurSceneID() == SCENE_ROOM) {
            cFamilyMessageBox::showNotice("v64_1343");
        } else if (family->isFamilyMember()) {
            const stFAMILY_INFO own = family->getFamilyInfo();
            family->changeFamilyHomeScene(&own, FAMILY_HOME_ENTER_MINE, false, m_furnitureId);
        } else {
            closePopup(nullptr);
        }
    } else if (named(command, "<btn>ok")) {
        buy();
    }
}

// A second press while the popup closes buys nothing more.
void cBuyFurniturePopup::buy() {
    if (m_bought) return;
    m_bought = true;
    cFamilyManager* family = cFamilyManager::sharedClass();
    const int itemId = getSellingItemId();
    const _ITEM_INFO* item = itemId > 0 ? cGlobal::sharedClass()->getItemInfo(itemId) : nullptr;
    // Held until the release at the end, because closePopup may drop the last other reference
    // while this method is still running.
    retain();
    // The order decides the message: a member without the permit is told so even when the rings
    // would not suffice either.
    if (!family->checkPermit(FM_PERMIT_RING)) {
        cFamilyMessageBox::showOk("v64_1111", "v64_1227", cFamilyManager::kTagPermission);
    } else if (item && static_cast<double>(family->getFamilyRing().TotalRing) < item->sellPrice) {
        cFamilyMessageBox::showOk("v64_1112", "v64_1228", cFamilyManager::kTagPermission);
    } else {
        const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
        // Without a selling item or player info nothing is sent, and the popup closes without a
        // message.
        if (m_furnitureId > 0 && me && item) {
            cPopUpManager* popups = cPopUpManager::sharedClass();
            // The furniture popup goes before the request is sent; its selection is cleared first,
            // while the object still exists.
            if (auto* furniture = dynamic_cast<cFurnitureInfoPopup*>(popups->getInstantPopupByTag(cFurnitureInfoPopup::kTag))) {
                furniture->unselectedFurniture();
                popups->removeInstantPopupByTag(cFurnitureInfoPopup::kTag);
            }
            cNet::sharedClass()->SendCS_BUY_RONDEL_ITEM(itemId, me->GetUserInfo()->UNum, itemId, 1, false, false, 0, false);
        }
    }
    closePopup(nullptr);
    release();
}
