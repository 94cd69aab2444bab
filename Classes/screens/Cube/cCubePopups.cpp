/*
 * Runs the popups for starting a cube with or without powder, opening it at once, and reading
 * about powder and cubes. Each loads its layout from the shared cube file and becomes its own
 * command target, so button names arrive in its OnCommand. Choices that act on a cube go to the
 * server through cNet, and the cube scene is told only if it is built. The powder-use popup leads
 * to the shortage popup when the account has too little powder.
 */
#include "cCubePopups.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqScrollBar.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayerEx.h"
#include "CubeRecords.h"
#include "CubeUi.h"
#include "cCubeSlotScene.h"
#include "screens/Shop/cCubeScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/ShopTableRecords.h"
#include "model/GlobalTags.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"

namespace {

using cube::popups;
using cube::inventory;
using cube::is;

// The popup with its layout, autoreleased, or null (deleted) when the layout fails.
template <class T>
T* made(T* popup, bool (T::*load)()) {
    // load is the popup's own initialiser. The popup joins the autorelease pool only after it
    // succeeds, so on failure the plain delete is the single release.
    if (!(popup->*load)()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

template <class T>
bool load(T* popup, const char* scene) {
    if (!popup->initWithMultiSceneOfFile(cube::kUiFile, scene, true, kPopupOpenActionType_Default)) return false;
    // T::OnCommand is named through the concrete type, so each popup gets its own handler.
    popup->setCommandTarget(popup, &T::OnCommand);
    return true;
}

}  // namespace

// ---- powder use (248) ----

// The layout (and the layer's initialisation with it) waits for InitPowderUsePopup, which
// knows the need.
cCubePowderUsePopup* cCubePowderUsePopup::node() {
    // Unlike the other node functions, this one returns a popup with no layout yet.
    // InitPowderUsePopup must succeed before the popup is shown.
    auto* popup = new cCubePowderUsePopup();
    popup->autorelease();
    return popup;
}

bool cCubePowderUsePopup::InitPowderUsePopup(int64_t uid, int slot, int need) {
    m_cubeUID = uid;
    m_slotNum = slot;
    m_needCount = need;
    // The need picks the layout: 0 loads pop_powderuse1 and sets no cost, while 12 loads
    // pop_powderuse and writes "12" in its cost label. The label can only be set once the layout
    // is loaded.
    if (!load(this, need < 1 ? "pop_powderuse1" : "pop_powderuse")) return false;
    if (need >= 1) cube::setLabel(this, "<_text>cost", cube::numbered("%d", need));
    return true;
}

void cCubePowderUsePopup::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    cube::clickSound();
    // During the tutorial the script gets the command and this handler stops, so it neither closes
    // the popup nor sends a request.
    if (cube::tutorialRuns()) return cube::toScript(node, name);
    cNet* net = cNet::sharedClass();
    // Shared by both start buttons; the flag tells the server whether powder is to be used. The
    // cube scene is also given the cube and slot of the request.
    const auto begin = [this, net](bool powder) {
        net->SendCS_ASK_CUBE_ASSEMBLY_BEGIN(m_cubeUID, m_slotNum, powder);
        if (cCubeScene* cubes = cCubeScene::getBuilt()) cubes->rememberStartSlot(m_cubeUID, m_slotNum);
    };
    if (is(name, "<btn>use_clover")) {
        closePopup(nullptr);
        begin(false);
    } else if (is(name, "<btn>use_powder")) {
        closePopup(nullptr);
        // The start request goes out only if the powder suffices. Otherwise the shortage popup
        // opens in its place, provided the cube scene is current, and nothing is sent.
        if (cGlobal::sharedClass()->CheckPowder(m_needCount)) {
            begin(true);
        } else if (cCubeScene::getCurrent()) {
            if (cCubePowderNeedPopup* need = cCubePowderNeedPopup::node()) {
                need->InitPowderNeedPopup(m_cubeUID, m_needCount);
                popups()->instantPopupCurSceneAddChild(need, tagPOPMGR_instant_cCubePowderNeedPopup, true);
            }
        }
    } else if (is(name, "<btn>popclose")) {
        closePopup(nullptr);
    }
}

// ---- powder shortage (247) ----

cCubePowderNeedPopup* cCubePowderNeedPopup::node() { return made(new cCubePowderNeedPopup(), &cCubePowderNeedPopup::initPopup); }

bool cCubePowderNeedPopup::initPopup() { return load(this, "pop_powderno"); }

void cCubePowderNeedPopup::InitPowderNeedPopup(int64_t uid, int need) {
    m_cubeUID = uid;
    cInventory* inv = inventory();
    cCubeItem* cube = inv ? inv->GetCubeItem(uid) : nullptr;
    // The name is found through the cube's stock ID. If the cube or its item row is missing, the
    // name stays empty and the text is still formatted with the needed amount.
    const _ITEM_INFO* item = cube && inv ? inv->GetItemInfo(cube->GetCubeItem()->cubeStockID) : nullptr;
    // The pointers from c_str belong to temporaries that live until the end of this statement;
    // itemName takes its copy before they go.
    const std::string itemName =
        item ? cStringTable::sharedClass()->getText(cube::field(item->itemNameIndex, sizeof item->itemNameIndex).c_str()).c_str() : "";
    std::string text;
    SafeFormat::format(text, cStringTable::sharedClass()->getText("s4061").c_str(), "si", itemName.c_str(), need);
    cube::setLabel(this, "<text>use1", text);
}

void cCubePowderNeedPopup::OnCommand(engine::Node*, void* command) {
    cube::clickSound();
    if (is(static_cast<const char*>(command), "<btn>ok")) closePopup(nullptr);
}

// ---- direct open (241) ----

cCubeOpenPopup* cCubeOpenPopup::node() { return made(new cCubeOpenPopup(), &cCubeOpenPopup::initPopup); }

bool cCubeOpenPopup::initPopup() { return load(this, "pop_cubeopennow"); }

void cCubeOpenPopup::InitCubeOpenPopup(int64_t uid, int64_t price) {
    // Must be set before the price update, which finds the cube by this UID.
    m_cubeUID = uid;
    UpdatePriceDiaPowder(price);
}

void cCubeOpenPopup::UpdatePriceDiaPowder(int64_t price) {
    cube::setLabel(this, "<_text>cost", cube::numbered64("%lld", price));
    cInventory* inv = inventory();
    cCubeItem* cube = inv ? inv->GetCubeItem(m_cubeUID) : nullptr;
    const CUBE_DATA_INFO* row = cube ? cube->getCubeInfo() : nullptr;
    // The powder shown grows with the price: a price of 30 and a rewardMysticPowder of 5 give 150.
    // The multiplication is done in 64 bits, and a cube without a row gives 0.
    const int64_t powder = row ? price * static_cast<int64_t>(row->rewardMysticPowder) : 0;
    cube::setLabel(this, "<text>open", cube::formatted("s3640", "I", powder));
}

void cCubeOpenPopup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    cube::clickSound();
    if (is(name, "<btn>cancel")) {
        closePopup(nullptr);
    } else if (is(name, "<btn>open_now")) {
        // Copied to a local, so that nothing after closePopup has to read the popup's members.
        const int64_t uid = m_cubeUID;
        closePopup(nullptr);
        cNet::sharedClass()->SendCS_ASK_CUBE_ASSEMBLY_END(uid, true);
        // The slot is emptied as soon as the request is sent, without waiting for the answer here.
        // If the scene is not built or has no slot for this UID, the request goes out all the
        // same.
        if (cCubeScene* scene = cCubeScene::getBuilt())
            if (cCubeSlotScene* slot = scene->GetCubeSlot(nullptr, uid)) slot->UpdateSlot(cCubeSlotScene::kEmpty);
    }
}

// ---- information pages (243, 242) ----

cCubePowderPopup* cCubePowderPopup::node() { return made(new cCubePowderPopup(), &cCubePowderPopup::initPopup); }

bool cCubePowderPopup::initPopup() { return load(this, "pop_MysteryPowder"); }

void cCubePowderPopup::OnCommand(engine::Node*, void* command) {
    // The sound plays for every command, while only the close button ends the popup.
    cube::clickSound();
    if (is(static_cast<const char*>(command), "<btn>popclose")) closePopup(nullptr);
}

cCubeBookPopup* cCubeBookPopup::node() { return made(new cCubeBookPopup(), &cCubeBookPopup::initPopup); }

bool cCubeBookPopup::initPopup() {
    // UpdatePopup looks up the list inside the layout, so the layout has to be loaded first.
    if (!load(this, "cubebook")) return false;
    UpdatePopup();
    return true;
}

void cCubeBookPopup::UpdatePopup() {
    CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>list");
    if (!list) return;
    if (CCZqScrollBar* bar = list->getScrollBar()) bar->setThumbColor(engine::Color4B(0, 0, 0, 100));
    // Adds a page without clearing the list, so each further call of UpdatePopup would append the
    // same page again.
    if (CCZqUILayerEx* page = CCZqUILayerEx::simpleUI(cube::kUiFile, "cubebook_list_off")) list->addItem(page);
}

void cCubeBookPopup::OnCommand(engine::Node*, void* command) {
    cube::clickSound();
    if (is(static_cast<const char*>(command), "<btn>popclose")) closePopup(nullptr);
}
