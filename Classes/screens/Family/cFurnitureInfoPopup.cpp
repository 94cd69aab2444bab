/*
 * Shows one furniture place of the family home: the installed piece with its buff state and, for
 * system and buff places of the own family, a catalogue to preview, buy or install another piece.
 * initFurnitureInfoPopup() picks the layout, builds the layers and fills them through
 * updateDefaultFurnitureInfo(); updateSelectedChangeList() later refills the same controls for the
 * row chosen in the catalogue. The chosen id is no member but lives in cGlobal, where the buttons
 * and one of the countdowns read it. Two one-second timers share a single text line, one for the
 * running buff and one for the time left to take it. The closing handlers go through
 * unselectedFurniture(), which drops the preview in the home scene.
 */
#include "ui/Text/UiText.h"
#include "cFurnitureInfoPopup.h"

#include <algorithm>
#include <cstdio>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "FamilyUi.h"
#include "screens/Family/Furniture/FurnitureTables.h"
#include "screens/Family/Furniture/cBuyFurniturePopup.h"
#include "screens/Family/Furniture/cFurnitureSlot.h"
#include "screens/Family/Furniture/cShowFurnitureInfoPopup.h"
#include "screens/Family/Home/cFamilyFurniture.h"
#include "cFamilyHomeScene.h"
#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "screens/Lobby/cIndicatorPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/GlobalTags.h"
#include "model/Mission/cBuffSystemManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
using familyui::named;
using uitext::text;
namespace ft = furnituretables;

constexpr int kItemShopFamilyTab = 5;

int64_t serverNow() { return cGlobal::sharedClass()->getServerTime(); }
int selectedId() { return cGlobal::sharedClass()->getSelectItemInfoUID(); }

// Null when the scene does not exist or is of another class, so callers must test it.
cFamilyHomeScene* homeScene() {
    return dynamic_cast<cFamilyHomeScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_FAMILY_HOME));
}

// An end time of 0 means no end is set and does not count as expired. The end second itself does:
// with the server time at 1000, an end of 1000 is expired and 1001 is not.
bool expired(const stFurniture& record) {
    const int64_t end = record.iBuffEndTime;
    return end > 0 && end <= serverNow();
}

// The member holds the furniture's buff on his own account and it still runs.
bool ownBuffCounts(const FAMILY_FURNITURE_INFO& row) {
    const BUFF_SYSTEM_INFO* buff = cBuffSystemManager::sharedClass()->GetBuffSystemInfo(row.iBuffID);
    return buff && buff->ExpireDate > serverNow();
}

// The key's countdown to the end, two digits each.
std::string countdown(const char* key, int64_t end) { return ft::timeText(key, end - serverNow(), true); }

// The format must take exactly one int; numbered("pop_furniture_%02d", 7) gives
// "pop_furniture_07". Results over 63 characters are cut.
std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

}  // namespace

// Only the bare popup is made here; initFurnitureInfoPopup() must follow to load its scene. Before
// autorelease() nothing else owns the object, hence the plain delete on failure.
cFurnitureInfoPopup* cFurnitureInfoPopup::node() {
    auto* popup = new cFurnitureInfoPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Returns false when the place has no scene of its own, and the popup then has no layers or
// handlers and must not be shown.
bool cFurnitureInfoPopup::initFurnitureInfoPopup(const _stFamilyFurnitureLayout& place, bool ownFamily) {
    m_place = readFamilyLayoutRow(place);
    const std::string scene = numbered("pop_furniture_%02d", m_place.iSlotIndex);
    if (!initWithMultiSceneOfFile(ft::kFile, scene.c_str(), false, kPopupOpenActionType_Default)) {
        engine::logError("furniture popup: no scene %s in %s", scene.c_str(), ft::kFile);
        return false;
    }
    // System and buff layouts need both the own family and the matching slot type; everything
    // else, including an own place of a third type, gets the visitor layout.
    int type = TYPE_VISIT;
    if (ownFamily && m_place.iSlotType == FM_FT_SYSTEM) type = TYPE_SYSTEM;
    else if (ownFamily && m_place.iSlotType == FM_FT_BUFF) type = TYPE_BUFF;
    // The layers must exist before updateDefaultFurnitureInfo() runs, as that returns early
    // without the description layer.
    initFurniturePopupType(type);
    updateDefaultFurnitureInfo();
    setCommandTarget(this, &cFurnitureInfoPopup::OnCommand);
    // Lets the home scene drop its preview when the popup is destroyed without the close button.
    setOnDestroyTarget(this, &cFurnitureInfoPopup::callbackDestroyPopup);
    enableAutoCloseByTouch(false, true);
    preventTouchOutside(true);
    adjustUINodeToPivot(true);
    return true;
}

void cFurnitureInfoPopup::initFurniturePopupType(int type) {
    m_type = type;
    if (engine::Node* info = getControl("<layer>info")) {
        // The old layer is removed by tag first, so that getDescUILayer() cannot find a stale one
        // after the type changes.
        info->removeChildByTag(kTagDesc);
        const char* scene = type == TYPE_SYSTEM ? "furniture_system" : type == TYPE_BUFF ? "furniture_buff" : "furniture_visit";
        if (CCZqUILayerEx* desc = CCZqUILayerEx::simpleUI(ft::kFile, scene)) {
            desc->setCommandTarget(this, &cFurnitureInfoPopup::OnCommand);
            info->addChild(desc, 1, kTagDesc);
        }
        const std::string effect = numbered("pop_furniture_%02d_eft", m_place.iSlotIndex);
        if (CCZqSprite* loop = CCZqSprite::spriteSceneWithFile(ft::kFile, effect.c_str())) {
            loop->aniSetPlayLoop(true);
            loop->playAnimation();
            info->addChild(loop);
        }
    }
    if (engine::Node* holder = getControl("<layer>btn")) {
        holder->removeChildByTag(kTagChangeBtn);
        const char* scene = type == TYPE_VISIT ? "furniture_btn_for_visit" : "furniture_btn";
        if (CCZqUILayerEx* buttons = CCZqUILayerEx::simpleUI(ft::kFile, scene)) {
            buttons->setCommandTarget(this, &cFurnitureInfoPopup::OnCommand);
            holder->addChild(buttons, 1, kTagChangeBtn);
        }
    }
    // Visitors get no catalogue; for them getListUILayer() stays null.
    if (type != TYPE_VISIT) UpdateScroll();
}

// ---- the layers and their controls ----

CCZqUILayerEx* cFurnitureInfoPopup::getDescUILayer() const {
    engine::Node* info = getControl("<layer>info");
    return info ? dynamic_cast<CCZqUILayerEx*>(info->getChildByTag(kTagDesc)) : nullptr;
}

CCZqUILayerEx* cFurnitureInfoPopup::getChangeBtnUILayer() const {
    engine::Node* holder = getControl("<layer>btn");
    return holder ? dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(kTagChangeBtn)) : nullptr;
}

CCZqUILayerEx* cFurnitureInfoPopup::getListUILayer() const {
    engine::Node* holder = getControl("<layer>list");
    return holder ? dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(kTagList)) : nullptr;
}

// Looks in the description layer, then the button layer, then the popup itself, and the first
// match wins. A name used in two of these layers therefore reaches only the earlier one. Null when
// none has it, which the three helpers below turn into a silent no-op, so callers can name
// controls that exist only in some layouts.
engine::Node* cFurnitureInfoPopup::control(const char* name) const {
    for (CCZqUILayerEx* layer : {getDescUILayer(), getChangeBtnUILayer()})
        if (layer)
            if (engine::Node* n = layer->getControl(name)) return n;
    return getControl(name);
}

void cFurnitureInfoPopup::showControl(const char* name, bool visible) {
    if (engine::Node* n = control(name)) n->setVisible(visible);
}

// Acts only on menu item sprites; a control of another class is left as it is.
void cFurnitureInfoPopup::enableControl(const char* name, bool enabled) {
    if (auto* b = dynamic_cast<CCZqMenuItemSprite*>(control(name))) b->setEnabled(enabled);
}

void cFurnitureInfoPopup::setLabel(const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<CCZqFont*>(control(name))) label->setText(text.c_str());
}

// Looked up afresh on each call instead of being stored, so the popup holds no pointer into the
// home scene that could go stale.
cFamilyFurniture* cFurnitureInfoPopup::homeFurniture() const {
    cFamilyHomeScene* home = homeScene();
    return home ? home->getFamilyFurnitureByIndex(m_place.iSlotIndex) : nullptr;
}

// 0 stands for an empty place as well as for a missing home scene or node.
int cFurnitureInfoPopup::installedId() const {
    const cFamilyFurniture* node = homeFurniture();
    return node ? node->furnitureId() : 0;
}

// ---- countdowns ----

void cFurnitureInfoPopup::startBuffTime() {
    // Scheduled before the first direct update, because that update may find the time already over
    // and unschedule the timer. The other way round, an ended buff would start a timer after it
    // had been stopped. startGetBuffTime() follows the same order.
    schedule(&cFurnitureInfoPopup::updateBuffTime, 1.0f);
    updateBuffTime(0);
}

void cFurnitureInfoPopup::startGetBuffTime() {
    schedule(&cFurnitureInfoPopup::updateGetBuffTime, 1.0f);
    updateGetBuffTime(0);
}

void cFurnitureInfoPopup::stopBuffTime() {
    unschedule(&cFurnitureInfoPopup::updateBuffTime);
}

void cFurnitureInfoPopup::stopGetBuffTime() {
    unschedule(&cFurnitureInfoPopup::updateGetBuffTime);
}

// Follows the installed piece, whatever row is selected in the catalogue. When the node, layer,
// record or table row is missing it returns without unscheduling, so it tries again a second
// later.
void cFurnitureInfoPopup::updateBuffTime(float) {
    cFamilyFurniture* node = homeFurniture();
    const int id = node ? node->furnitureId() : 0;
    const stFurniture* record = cFamilyManager::sharedClass()->getInventoryFurniture(id);
    const FAMILY_FURNITURE_INFO* row = ft::row(id);
    if (!node || !getDescUILayer() || !record || !row) return;
    const int64_t end = record->iBuffEndTime;
    setLabel("<text>using_info2", countdown("v64_1179", end));
    if (end > serverNow()) return;
    // The end is handled once: the timer stops first, then the buttons, the text and the effect in
    // the home scene switch to the ended state.
    stopBuffTime();
    const int taken = cFamilyManager::sharedClass()->getBuffCountInfo(id).iGetBuffCount;
    if (taken < row->iBuffUserGetCnt && row->iBuffAllGetCnt > 0) showControl("<btn>addbuy", true);
    else enableControl("<btn>getbuff", false);
    setLabel("<text>using_info2", text("v64_1180"));
    node->playFurnitureBuffEffect(false);
}

// Unlike updateBuffTime() this follows the selected id. showTakeState() starts it, and both of its
// callers pass the id that is selected at that moment.
void cFurnitureInfoPopup::updateGetBuffTime(float) {
    cFamilyFurniture* node = homeFurniture();
    const int id = selectedId();
    const stFurniture* record = cFamilyManager::sharedClass()->getInventoryFurniture(id);
    if (!node || !getDescUILayer() || !record || !ft::row(id)) return;
    const int64_t end = record->iBuffEndTime;
    setLabel("<text>using_info2", countdown("v64_1177", end));
    if (end > serverNow()) return;
    stopGetBuffTime();
    showControl("<btn>getbuff", false);
}

// Both timers are stopped here, whichever one is running, so neither ticks once the popup has left
// the scene.
void cFurnitureInfoPopup::onExit() {
    stopBuffTime();
    stopGetBuffTime();
    CCZqPopupEx::onExit();
}

// ---- the installed piece ----

bool cFurnitureInfoPopup::showTakeState(int furnitureId) {
    const FAMILY_FURNITURE_INFO* row = ft::row(furnitureId);
    const stFurniture* record = cFamilyManager::sharedClass()->getInventoryFurniture(furnitureId);
    if (!row || !record || ownBuffCounts(*row)) return false;
    const int64_t end = record->iBuffEndTime;
    if (serverNow() >= end || record->iBuffAllGetCnt == 0) return false;
    const int taken = cFamilyManager::sharedClass()->getBuffCountInfo(furnitureId).iGetBuffCount;
    showControl("<btn>getbuff", true);
    // A member who has used up his takes still sees the button, but disabled: with iBuffUserGetCnt
    // 1 and one taken, 1 < 1 is false.
    enableControl("<btn>getbuff", taken < row->iBuffUserGetCnt);
    showControl("<text>using_info2", true);
    // Both timers write "<text>using_info2", so the other one has to stop or the two countdowns
    // would overwrite each other.
    stopBuffTime();
    startGetBuffTime();
    return true;
}

// Refills everything from the installed piece, so it serves for the first display as well as for
// the return from the catalogue. It changes nothing when the home node or the description layer is
// missing.
void cFurnitureInfoPopup::updateDefaultFurnitureInfo() {
    cFamilyManager* family = cFamilyManager::sharedClass();
    cFamilyFurniture* node = homeFurniture();
    if (!cGlobal::sharedClass()->getRondelItemManager() || !node || !getDescUILayer()) return;
    const int id = node->furnitureId();
    // Sets the selection back to the installed piece, so that a later tap on a button does not act
    // on a row chosen earlier in the catalogue. An empty place stores 0.
    cGlobal::sharedClass()->setSelectItemInfoUID(id);
    const FAMILY_FURNITURE_INFO* row = ft::row(id);
    if (row) {
        setLabel("<text>name", family->getFurnitureName(id));
        setLabel("<_text>info", family->getFurnitureBuffDesc(id, false));
    } else {
        // An empty place has no table row and shows the name and description of the slot instead.
        setLabel("<text>name", text(m_place.szSlotName.c_str()));
        setLabel("<_text>info", text(m_place.szSlotDesc.c_str()));
    }
    if (m_type == TYPE_SYSTEM || m_type == TYPE_BUFF) {
        // All state buttons are hidden first; the branches below then show only what fits the
        // state, so nothing is left over from an earlier fill.
        for (const char* c : {"<btn>buy", "<btn>install", "<btn>system_function", "<btn>usebuff", "<btn>getbuff", "<btn>addbuy"})
            showControl(c, false);
        if (control("<btn>addbuy"))
            if (const _ITEM_INFO* extension = ft::stockItem(ft::kExtensionItems, id))
                cUtil::SetCurrency(dynamic_cast<CCZqSprite*>(control("<_scene>add_icon_")),
                                   dynamic_cast<CCZqFont*>(control("<_text>add_price")), extension->currencyType,
                                   static_cast<int64_t>(extension->sellPrice));
        showControl("<scene>using_furniture_up2", false);
        setLabel("<_text>using_info", family->getFurnitureBuffDesc(id, false));
        showControl("<text>using_info2", false);
    }
    if (m_type == TYPE_SYSTEM) {
        showControl("<btn>system_function", true);
        setLabel("<text>detail", text("v64_1184"));
        const int sub = m_place.iSlotSubType;
        setLabel("<_text>system_function", sub == 1 ? text("v64_1190") : sub == 2 ? text("v64_1390") : std::string());
    }
    const stFurniture* record = family->getInventoryFurniture(id);
    if (m_type == TYPE_BUFF && row && record) {
        const int kind = record->iBuffActiveType;
        // Three states: a start time of 0 means not yet used and offers the use button, an expired
        // buff offers the extension, and otherwise the countdown runs. The start time is tested
        // first, so an unused buff never reaches the countdown.
        if (kind == FM_FBT_ACTIVE_PASSIVE) {
            if (control("<btn>usebuff") && record->iBuffStartTime == 0) {
                showControl("<btn>usebuff", true);
                showControl("<text>using_info2", true);
                setLabel("<text>using_info2", text("v64_1175"));
            } else if (expired(*record)) {
                showControl("<btn>addbuy", true);
                showControl("<text>using_info2", true);
                setLabel("<text>using_info2", text("v64_1180"));
                stopBuffTime();
            } else {
                showControl("<text>using_info2", true);
                startBuffTime();
            }
        } else if (kind == FM_FBT_ACTIVE) {
            // When the buff cannot be taken, the take button is shown disabled beside the
            // countdown. It gives way to the extension button if the buff has expired or its
            // shared count is 0.
            if (!showTakeState(id)) {
                showControl("<btn>getbuff", true);
                enableControl("<btn>getbuff", false);
                showControl("<text>using_info2", true);
                if (expired(*record) || record->iBuffAllGetCnt == 0) {
                    showControl("<btn>addbuy", true);
                    showControl("<btn>getbuff", false);
                    setLabel("<text>using_info2", text("v64_1180"));
                    stopBuffTime();
                    stopGetBuffTime();
                } else {
                    startBuffTime();
                }
            }
        } else if (kind == FM_FBT_PASSIVE) {
            showControl("<text>using_info2", true);
            if (expired(*record)) {
                showControl("<btn>addbuy", true);
                setLabel("<text>using_info2", text("v64_1180"));
                stopBuffTime();
                stopGetBuffTime();
            } else {
                startBuffTime();
            }
        }
    }
    // Without any table row for this place the catalogue would be empty, so its button is hidden.
    if (CCZqUILayerEx* buttons = getChangeBtnUILayer())
        familyui::show(buttons, "<btn>furniture_list", !ft::placeRows(m_place.iSlotIndex).empty());
}

// ---- the catalogue ----

void cFurnitureInfoPopup::UpdateScroll() {
    engine::Node* holder = getControl("<layer>list");
    if (!holder) return;
    CCZqUILayerEx* listUI = getListUILayer();
    if (!listUI) {
        listUI = CCZqUILayerEx::simpleUI(ft::kFile, "furniture_list");
        if (!listUI) return;
        listUI->setVisible(false);
        listUI->setCommandTarget(this, &cFurnitureInfoPopup::OnCommand);
        holder->addChild(listUI, 1, kTagList);
    }
    CCZqScrollLayer* list = listUI->getControlAsCCZqScrollLayer("<scroll>list");
    if (!list) return;
    // Locked while rows are removed and added; unlockUpdateItem() and updateItemVisible() at the
    // end must follow on every path past this line.
    list->lockUpdateItem();
    list->removeAllItems();
    cFamilyManager* family = cFamilyManager::sharedClass();
    struct Weighted {
        FAMILY_FURNITURE_INFO row;
        int weight;
    };
    std::vector<Weighted> rows;
    for (const FAMILY_FURNITURE_INFO& row : ft::placeRows(m_place.iSlotIndex)) {
        const int id = row.iFurnitureID;
        const _ITEM_INFO* item = ft::stockItem(ft::kSellingItems, id);
        const stFurniture* owned = family->getInventoryFurniture(id);
        // A piece taken off sale is listed only for families that already own it.
        if (item && item->isOnSale == 0 && !owned) continue;
        // Lower weights come first: the installed piece, then owned ones, then those to buy. For
        // display order 5 and on sale that makes 105, 10105 and 1000105. The grouping holds only
        // while display orders stay well below 10000. A row without a shop item keeps 10000000 and
        // sinks to the end, even if owned.
        int weight = 10000000;
        if (item) {
            weight = item->displayOrder + (item->isOnSale == 1 ? 100 : 0);
            if (!owned) weight += 1000000;
            else if (owned->bInstallHome == 0) weight += 10000;
        }
        rows.push_back({row, weight});
    }
    // Rows of one weight keep their ascending ids.
    std::stable_sort(rows.begin(), rows.end(), [](const Weighted& a, const Weighted& b) { return a.weight < b.weight; });
    for (const Weighted& w : rows) {
        const int id = w.row.iFurnitureID;
        cFurnitureSlot* slot = cFurnitureSlot::node();
        // A row whose slot cannot be built is left out and the rest of the list still appears.
        if (!slot || !slot->InitSlot(id)) continue;
        engine::Node* cell = engine::Node::create();
        cell->setContentSize(slot->getSlotSize());
        cell->addChild(slot, 0, id);
        // The cell carries the furniture id as its tag, as the slot inside it does, so either can
        // be found by id.
        list->addItemWithTag(cell, id);
    }
    list->unlockUpdateItem();
    list->updateItemVisible();
}

// The list and the button layer trade places, so only one of them is visible. Going back refills
// the controls from the installed piece, which also resets the selection.
void cFurnitureInfoPopup::showChangeList(bool show) {
    if (CCZqUILayerEx* buttons = getChangeBtnUILayer()) buttons->setVisible(!show);
    if (CCZqUILayerEx* listUI = getListUILayer()) listUI->setVisible(show);
    if (show) updateFurnitureInfoByChangeList();
    else updateDefaultFurnitureInfo();
}

void cFurnitureInfoPopup::updateFurnitureInfoByChangeList() {
    if (m_type == TYPE_SYSTEM) {
        showControl("<btn>system_function", false);
        setLabel("<text>detail", text("v64_1182"));
    } else if (m_type == TYPE_BUFF) {
        showControl("<btn>usebuff", false);
        showControl("<btn>getbuff", false);
    }
}

// Shows the row chosen in the catalogue while the place keeps its installed piece: name and
// description come from the chosen id, the "using" line from the installed one. An id without a
// table row changes nothing.
void cFurnitureInfoPopup::updateSelectedChangeList() {
    cFamilyManager* family = cFamilyManager::sharedClass();
    const int chosen = selectedId();
    const FAMILY_FURNITURE_INFO* row = ft::row(chosen);
    if (!cGlobal::sharedClass()->getRondelItemManager() || !homeFurniture() || !getDescUILayer() || !row) return;
    const int installed = installedId();
    // Only the look in the home scene changes here; unselectedFurniture() takes the preview away
    // again.
    homeFurniture()->previewFurnitureByChangeList(ft::keyText(row->cFurnitureImg).c_str());
    for (const char* c : {"<btn>buy", "<btn>install", "<btn>getbuff", "<btn>usebuff", "<btn>addbuy"}) showControl(c, false);
    if (const _ITEM_INFO* item = ft::stockItem(ft::kSellingItems, chosen))
        cUtil::SetCurrency(dynamic_cast<CCZqSprite*>(control("<_scene>icon_currency")), dynamic_cast<CCZqFont*>(control("<_text>price")),
                           item->currencyType, static_cast<int64_t>(item->sellPrice));
    if (m_type == TYPE_SYSTEM) setLabel("<text>detail", text("v64_1185"));
    setLabel("<text>name", family->getFurnitureName(chosen));
    setLabel("<_text>info", family->getFurnitureBuffDesc(chosen, false));
    showControl("<scene>using_furniture_up2", false);
    // An id below 1 means an empty place, which shows the slot's own description.
    setLabel("<_text>using_info", installed < 1 ? text(m_place.szSlotDesc.c_str()) : family->getFurnitureBuffDesc(installed, false));
    showControl("<text>using_info2", false);
    const stFurniture* record = family->getInventoryFurniture(chosen);
    // The installed piece can be neither bought nor installed again, so this branch shows only its
    // buff state and returns before the buttons below.
    if (chosen == installed) {
        showControl("<text>using_info2", true);
        if (!record || showTakeState(chosen)) return;
        const int kind = record->iBuffActiveType;
        if (kind != FM_FBT_ACTIVE_PASSIVE) startBuffTime();
        else if (record->iBuffStartTime == 0) showControl("<btn>usebuff", true);
        return;
    }
    // Another piece than the installed one has no countdown here, and a timer left running would
    // keep writing to the text just hidden.
    stopBuffTime();
    stopGetBuffTime();
    // An owned piece offers the install button only to members with the permission; the others see
    // neither install nor buy, because of the return below.
    if (record && record->iFurnitureID >= 1) {
        if (family->CheckNonPermission(ePermission_FurnitureSilent)) {
            showControl("<btn>install", true);
            showControl("<scene>using_furniture_up2", true);
        }
        return;
    }
    showControl("<btn>buy", true);
    showControl("<scene>using_furniture_up2", true);
}

// ---- buttons ----

void cFurnitureInfoPopup::unselectedFurniture() {
    cFamilyFurniture* node = homeFurniture();
    if (!node) return;
    node->removeChildByTag(cFamilyFurniture::kTagPreviewLayer);
    if (engine::Node* look = node->getChildByTag(cFamilyFurniture::kTagSlotLayer)) look->setVisible(true);
    node->selectedFurnitureEffect(false);
}

void cFurnitureInfoPopup::onClosePopup() { unselectedFurniture(); }

void cFurnitureInfoPopup::callbackDestroyPopup(engine::Node*) { unselectedFurniture(); }

void cFurnitureInfoPopup::closing() {
    unselectedFurniture();
    closePopup(nullptr);
}

void cFurnitureInfoPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    cFamilyManager* family = cFamilyManager::sharedClass();
    retain();  // closing may remove this popup
    if (named(command, "<btn>close")) {
        closing();
    } else if (named(command, "<btn>furniture_list")) {
        showChangeList(true);
    } else if (named(command, "<btn>family_close")) {
        showChangeList(false);
    } else if (named(command, "<btn>family_store")) {
        // Closed before the shop opens, so the preview is gone from the home scene by then.
        closing();
        if (cSceneBase* scene = cSceneManager::sharedClass()->GetSceneBase(cSceneManager::sharedClass()->getCurSceneID()))
            scene->showItemShopPopup(kItemShopFamilyTab, 0);
    } else if (named(command, "<btn>family_hide")) {
        if (cShowFurnitureInfoPopup::show()) setVisible(false);
    } else if (named(command, "<btn>system_function")) {
        closing();
        // m_place is still read after closing(), which works because of the retain() above.
        if (m_place.iSlotType == FM_FT_SYSTEM)
            if (cFamilyHomeScene* home = homeScene()) home->gotoSystemFurnitureFunction(m_place.iSlotSubType);
    } else if (named(command, "<btn>buy")) {
        if (family->CheckNonPermission(ePermission_Furniture)) cBuyFurniturePopup::show(selectedId(), cBuyFurniturePopup::BUY_FURNITURE);
    } else if (named(command, "<btn>addbuy")) {
        onAddBuy();
    } else if (named(command, "<btn>usebuff") || named(command, "<btn>getbuff")) {
        onGetBuff();
    } else if (named(command, "<btn>install")) {
        if (family->CheckNonPermission(ePermission_FurnitureSilent)) {
            // The id is read before closing() and the request is sent after it; without lobby
            // player data the popup closes and nothing is sent.
            const int id = selectedId();
            closing();
            const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
            if (me) cNet::sharedClass()->SendCS_FAMILY_CHANGE_FURNITURE(me->GetUserInfo()->userUID, id);
        }
    }
    release();
}

// Ends in one of three ways: without the permission the popup just closes, with too few rings a
// message is shown and it closes, otherwise the extension purchase opens and this popup stays.
void cFurnitureInfoPopup::onAddBuy() {
    const int id = selectedId();
    if (id == -1) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (!family->CheckNonPermission(ePermission_Ring)) {
        closing();
        return;
    }
    const _ITEM_INFO* extension = ft::stockItem(ft::kExtensionItems, id);
    const long long rings = family->getFamilyRing().TotalRing;
    // Rings equal to the price are enough: 50 against 50 passes, 49 does not. Without an extension
    // item there is no price to compare and the purchase popup opens all the same.
    if (extension && static_cast<double>(rings) < extension->sellPrice) {
        cFamilyMessageBox::showOk("v64_1112", "v64_1228", cFamilyManager::kTagPermission);
        closing();
        return;
    }
    cBuyFurniturePopup::show(id, cBuyFurniturePopup::BUY_EXTENSION);
}

// The wait indicator shows only when the request went out.
void cFurnitureInfoPopup::onGetBuff() {
    closing();
    const bool sends = cGlobal::sharedClass()->GetMyPlayerInfoInLobby() && selectedId() > 0;
    cNet::sharedClass()->SendCS_FAMILY_FURNITURE_GET_BUFF();
    if (!sends) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // An indicator already showing under this tag is kept instead of stacking a second one.
    if (dynamic_cast<cIndicatorPopup*>(popups->getInstantPopupByTag(kTagIndicator))) return;
    if (cIndicatorPopup* wait = cIndicatorPopup::node()) {
        // The timeout starts only if the scene accepted the indicator; -1 means it was not added.
        if (popups->instantPopupCurSceneAddChild(wait, kTagIndicator, kIndicatorZOrder, false) != -1)
            wait->timeToSayGoodbye(kIndicatorSeconds);
    }
}
