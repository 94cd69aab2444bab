/*
 * Opens the information popup of a launcher and handles its checkbox and item button. Opening
 * loads the layout, reads the saved setting into m_itemInfoPopup and fills in the item held by the
 * launcher at m_CityIndex. The checkbox flips that member, saves it and redraws itself, so the
 * member and the setting stay in step. The item button replaces the popup with a page of the map's
 * help.
 */
#include "CSlimeCityInfoPopUp.h"

#include <cstring>

#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "CSlimeBlock.h"
#include "CSlimeBoard.h"
#include "CSlimePopups.h"
#include "SlimeRecords.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Matching/cMapHelpExplainPopup.h"
#include "model/Account/cGlobal.h"
#include "screens/Common/CStateMachine.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/PosType.h"

using namespace slime;

namespace {
constexpr const char* kMapInfoFile = "spr/m13/pop_buy_infor.zqspr";

CStateMachine* matchSceneNode() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
}

}  // namespace

CSlimeCityInfoPopUp* CSlimeCityInfoPopUp::node() { return finishNode(new CSlimeCityInfoPopUp()); }
CSlimeCityInfoPopUp::~CSlimeCityInfoPopUp() = default;

bool CSlimeCityInfoPopUp::OnInitSpecialRegionInfo(int posType) {
    if (!dynamic_cast<CSlimeBoard*>(g_pObjBoard)) return false;
    // Other region types count as handled although nothing is opened. False is kept for a board of
    // another map or a layout that did not load.
    if (posType != PosType_FlyingCenter) return true;
    if (!initWithMultiSceneOfFileForIngame(kFile, "popSpecialRegionInfo", false, kPopupOpenActionType_Default))
        return false;
    openOnSquare(m_CityIndex);
    m_itemInfoPopup = itemInfoHidden();
    CInGameData* data = CInGameData::instanceIfAny();
    auto* launcher = data ? dynamic_cast<CSlimeBlock*>(data->getObjectBlock(m_CityIndex)) : nullptr;
    // Without a launcher the type and value are 0, and the texts are set just when a record exists
    // for the pair.
    const int itemType = launcher ? launcher->getItemType() : 0;
    const int value = launcher ? launcher->getItemValue() : 0;
    putItemUi(this, "<layer>item", kMapInfoFile, "item", itemType, value);
    if (const CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo())
        if (const stFlyingItemInfo* info = rgn->GetFlyingItemInfo(itemType, value)) {
            setText("<text>title_1", flyingItemText(*info, 20).c_str());
            setText("<text>sub_text_1", flyingItemText(*info, 36).c_str());
        }
    showCheckbox();
    return true;
}

void CSlimeCityInfoPopUp::showCheckbox() {
    if (CCZqMenuItemSprite* box = getControlAsCCZqMenuItemSprite("<btn>checkbox"))
        box->setMultiSceneOfFile(kFile, m_itemInfoPopup ? "checkbox_btn" : "checkbox_btn_s", nullptr, nullptr);
}

void CSlimeCityInfoPopUp::onCommand(engine::Node* sender, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    // The checkbox shows its new look in the open popup; the base would close it.
    const bool checkbox = !std::strcmp(command, "<btn>checkbox");
    if (!checkbox) CCityInfoPopUp::onCommand(sender, name);
    if (!std::strcmp(command, "<btn>iteminfo")) {
        CStateMachine* scene = matchSceneNode();
        // A child already in the popup layer keeps the help page from opening.
        if (!scene || scene->getChildByFrontBitTag(kPopupZ)) return;
        const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        const int mapKind = room ? room->mapKind : kMapKind;
        retain();  // this popup is the child removed below
        scene->removeChildWithZorderTag(0x40000, kKind);
        scene->removeChildByFrontBitTag(0x80000);
        cMapHelpExplainPopup* help = cMapHelpExplainPopup::node();
        if (help && help->initMapHelpExplainPopup(mapKind, 2, 1)) scene->addChildWithZorderTag(help, 0x40000, kKind);
        // The reference is given back last, and the method returns at once because this object may
        // no longer exist.
        release();
        return;
    }
    if (checkbox) {
        playCommandSound(command);
        CCZqMenuItemSprite* box = getControlAsCCZqMenuItemSprite("<btn>checkbox");
        // A missing box or selected sprite stops the toggle before anything is saved, so the look
        // and the setting do not drift apart.
        if (!box || !box->getSelectedSprite()) return;
        m_itemInfoPopup = !m_itemInfoPopup;
        setItemInfoHidden(m_itemInfoPopup);
        showCheckbox();
    }
}
