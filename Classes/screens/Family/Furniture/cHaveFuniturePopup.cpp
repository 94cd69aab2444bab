/*
 * Lists the furniture of the family home on show, with a filter menu and a tooltip for the chosen
 * piece. MakeFurnitureList copies the matching pieces from the own or the visited family's map and
 * sorts them; UpdateScroll turns that list into rows of tagged cells. The tags are what getCell
 * and the press handler use to find a cell again. OnCommand serves the popup's and the filter
 * menu's buttons, while ItemOnCommand serves the cells and reads the source map anew on each
 * selection. The popup needs the family home scene: without it init fails.
 */
#include "cHaveFuniturePopup.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "screens/Family/FamilyUi.h"
#include "FurnitureTables.h"
#include "cFamilyFurnitureInfoPopup.h"
#include "cHaveFunitureToolTipPopup.h"
#include "screens/Family/Home/cFamilyFurniture.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/OptionGroupCodes.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {
using familyui::named;
namespace ft = furnituretables;

// The three arrays run in parallel: index i belongs to category i + 1, so index 0 is "all" and
// index 2 the sofas. Their order has to match the category values.
const char* const kFilterButtons[] = {"<btn>all", "<btn>stand", "<btn>sofa", "<btn>tea_table", "<btn>drawer"};
const char* const kSelectedButtons[] = {"<btn>all_s", "<btn>stand_s", "<btn>sofa_s", "<btn>tea_table_s", "<btn>drawer_s"};
const char* const kFilterTexts[] = {"<scene>all_text", "<scene>stand_text", "<scene>sofa_text", "<scene>tea_table_text",
                                    "<scene>drawer_text"};

cFamilyHomeScene* homeScene() {
    return dynamic_cast<cFamilyHomeScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_FAMILY_HOME));
}

// The category is read from the id's range: 5003 is a sofa. Ids outside the four ranges, such as
// 7000 to 7999, appear only under "all", and an unknown category matches nothing.
bool inCategory(int id, int category) {
    switch (category) {
        case FURNITURE_CATEGORY_ALL: return true;
        case FURNITURE_CATEGORY_STAND: return id >= 4000 && id <= 4999;
        case FURNITURE_CATEGORY_SOFA: return id >= 5000 && id <= 5999;
        case FURNITURE_CATEGORY_TEA_TABLE: return id >= 6000 && id <= 6999;
        case FURNITURE_CATEGORY_DRAWER: return id >= 8000 && id <= 8999;
        default: return false;
    }
}

// The furniture of the shown home: the family manager's for the own family, else the visited one's.
std::map<int, stFurniture>* sourceOf(cFamilyHomeScene* home) {
    if (!home) return nullptr;
    cFamilyManager* family = cFamilyManager::sharedClass();
    // The result points into a map owned by the manager or the scene, so it is used at once and
    // not stored.
    return family->isMyFamily(home->getShowFamilyID()) ? &family->getFurnitureInvetoryList() : &home->getVisitFurniture();
}

// A total order: pieces on sale first; among them and among the rest, installed first, then
// the selling item's display order, then the id.
std::tuple<int, int, int, int> sortKey(const stFurniture& piece) {
    const int id = piece.iFurnitureID;
    const _ITEM_INFO* item = ft::stockItem(ft::kSellingItems, id);
    const bool onSale = item && item->isOnSale >= 1;
    // The smaller tuple comes first: a piece on sale but not installed (0, 1, ...) precedes an
    // installed one no longer on sale (1, 0, ...). INT_MAX puts a piece without a selling item
    // behind those of its group that have one.
    return std::make_tuple(onSale ? 0 : 1, piece.bInstallHome != 0 ? 0 : 1, item ? item->displayOrder : INT_MAX, id);
}

}  // namespace

// ---- a cell ----

cHaveFunitureSlot* cHaveFunitureSlot::node() {
    auto* slot = new cHaveFunitureSlot();
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

bool cHaveFunitureSlot::init() { return CCZqUILayerEx::init(); }

// Builds the cell for one owned piece; the layout depends on whether it is installed. If the
// record is null or the scene is missing, the furniture id is not set by this call.
void cHaveFunitureSlot::SetFurniture(const stFurniture* record) {
    if (!record) return;
    const char* scene = record->bInstallHome != 0 ? "holding_list" : "holding_list_holding";
    if (!initWithMultiSceneOfFile(ft::kFile, scene)) {
        engine::logError("owned furniture: no scene %s in %s", scene, ft::kFile);
        return;
    }
    // The layout's size becomes the cell's own only now, after the scene is loaded.
    setContentSize(getUIRect().size);
    m_furnitureId = record->iFurnitureID;
    // Name, tags and picture need the furniture row, whereas the buff id and kind come from the
    // owned record.
    if (const FAMILY_FURNITURE_INFO* row = ft::row(m_furnitureId)) {
        familyui::setLabel(this, "<_text>name", cFamilyManager::sharedClass()->getFurnitureName(m_furnitureId));
        const int band = row->cFurnitureBand;
        familyui::show(this, "<_scene>hot", band == 2);
        familyui::show(this, "<_scene>new", band == 1);
        familyui::show(this, "<_scene>event", band == 3);
        if (engine::Node* picture = getControl("<_layer>funiture")) {
            const std::string name = "shop_" + std::string(row->cFurnitureImg, strnlen(row->cFurnitureImg, sizeof row->cFurnitureImg));
            ft::fitInLayer(picture, CCZqSprite::spriteMultiSceneWithFile(cFamilyFurniture::kSpriteFile, name.c_str()));
        }
        if (engine::Node* buff = getControl("<_layer>buff")) ft::addBuffIcon(buff, record->iBuffID);
        SetBuffType(record->iBuffActiveType);
    }
    familyui::show(this, "<_scene>list_bg_select", false);
}

// One icon at most is shown, with the same crossing as elsewhere: kind 2 uses icon3, kind 3 uses
// icon2.
void cHaveFunitureSlot::SetBuffType(int kind) {
    familyui::show(this, "<_scene>icon1", kind == FM_FBT_PASSIVE);
    familyui::show(this, "<_scene>icon2", kind == FM_FBT_ACTIVE_PASSIVE);
    familyui::show(this, "<_scene>icon3", kind == FM_FBT_ACTIVE);
}

// ---- the list popup ----

cHaveFuniturePopup* cHaveFuniturePopup::node() {
    auto* popup = new cHaveFuniturePopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cHaveFuniturePopup::init() {
    // Building the layout calls init again. That inner call must stop at the base class, or it
    // would reset the state below and start another build.
    if (m_building) return CCZqPopupEx::init();
    if (!CCZqPopupEx::init()) return false;
    m_selectIndex = -1;
    m_selectRow = -1;
    m_category = FURNITURE_CATEGORY_NONE;
    m_menuOpen = false;
    m_listRect = engine::Rect();
    m_menuRect = engine::Rect();
    std::vector<stFurniture> list;
    // The list is made before the layout, so without a home scene init fails early and node()
    // deletes the popup.
    if (!MakeFurnitureList(list, FURNITURE_CATEGORY_ALL)) return false;
    m_building = true;
    const bool built = initWithMultiSceneOfFile(ft::kFile, "holding_list_bg", true, kPopupOpenActionType_Default);
    m_building = false;
    if (!built) {
        engine::logError("owned furniture: no scene holding_list_bg in %s", ft::kFile);
        return false;
    }
    // Set before SetDefaultUI, whose filter texts and buttons are shown according to it.
    m_category = FURNITURE_CATEGORY_ALL;
    preventTouchOutside(true);
    setCommandTarget(this, &cHaveFuniturePopup::OnCommand);
    SetDefaultUI();
    UpdateScroll(list);
    return true;
}

bool cHaveFuniturePopup::MakeFurnitureList(std::vector<stFurniture>& list, int category) {
    // An empty map still counts as success and gives an empty list; false means only that there is
    // no home scene.
    std::map<int, stFurniture>* source = sourceOf(homeScene());
    if (!source) return false;
    list.clear();
    for (const auto& entry : *source)
        if (inCategory(entry.first, category)) list.push_back(entry.second);
    std::stable_sort(list.begin(), list.end(),
                     [](const stFurniture& a, const stFurniture& b) { return sortKey(a) < sortKey(b); });
    return true;
}

CCZqScrollLayer* cHaveFuniturePopup::getList() const { return getControlAsCCZqScrollLayer("<scroll>list"); }

void cHaveFuniturePopup::UpdateScroll(const std::vector<stFurniture>& list) {
    // The selection is dropped together with the old cells, since its row and index would
    // otherwise point at different furniture in the new list.
    m_list = list;
    m_selectIndex = -1;
    m_selectRow = -1;
    CCZqScrollLayer* scroll = getList();
    // Done before the scroll layer is tested, so the empty-list notice is right even without one.
    familyui::show(this, "<scene>no_list", list.empty());
    if (!scroll) return;
    scroll->removeAllItems();
    engine::Node* row = nullptr;
    for (size_t n = 0; n < m_list.size(); ++n) {
        cHaveFunitureSlot* cell = cHaveFunitureSlot::node();
        if (!cell) continue;
        cell->SetFurniture(&m_list[n]);
        // Piece n goes to row n / kCellsPerRow at place n % kCellsPerRow. With three per row, for
        // example, piece 7 would be in row 2 at place 1.
        const int index = static_cast<int>(n % kCellsPerRow);
        cell->setTag(index);
        cell->setCommandTarget(this, &cHaveFuniturePopup::ItemOnCommand);
        const engine::Size size = cell->getUIRect().size;
        if (index == 0) {
            // The first cell of a row creates the container, sized for a full row even if fewer
            // cells follow. Its tag is the row number.
            row = engine::Node::create();
            row->setContentSize(engine::Size(size.width * kCellsPerRow, size.height));
            scroll->addItemWithTag(row, static_cast<int>(n / kCellsPerRow));
        }
        cell->setPosition(engine::Vec2(size.width * static_cast<float>(index), 0));
        if (row) row->addChild(cell, 0, index);
    }
    scroll->updateItemVisible();
}

cHaveFunitureSlot* cHaveFuniturePopup::getCell(int row, int index) const {
    CCZqScrollLayer* scroll = getList();
    // Goes by the tags UpdateScroll gave: the row number on the container, the place within the
    // row on the cell.
    engine::Node* line = scroll ? scroll->getItemByTag(row) : nullptr;
    return line ? dynamic_cast<cHaveFunitureSlot*>(line->getChildByTag(index)) : nullptr;
}

void cHaveFuniturePopup::UpdateScrollList(int category) {
    // Choosing the category already shown changes nothing, so the selection and scroll position
    // survive.
    if (category == m_category) return;
    std::vector<stFurniture> list;
    // The category changes only once the new list exists; a failure leaves list, text and buttons
    // in agreement.
    if (!MakeFurnitureList(list, category)) return;
    m_category = category;
    UpdateScroll(list);
    UpdateFilterText();
    UpdateFilterButtons();
}

CCZqUILayer* cHaveFuniturePopup::GetButtonsUI() const {
    engine::Node* sort = getControl("<layer>sort");
    // Null until SetDefaultUI has added the menu, or when its scene is missing; the callers below
    // cope with that.
    return sort ? dynamic_cast<CCZqUILayer*>(sort->getChildByTag(kTagSortButtons)) : nullptr;
}

void cHaveFuniturePopup::SetDefaultUI() {
    familyui::show(this, "<btn>sort_up", false);
    CCZqScrollLayer* scroll = getList();
    // Both boxes are taken while the list still has its original clipping, because closing the
    // menu restores m_listRect. A missing control leaves an empty box, which makes
    // UpdateScrollLayerPosition do nothing.
    m_listRect = scroll ? scroll->getClippingRect() : engine::Rect();
    engine::Node* menu = getControl("<layer>extend_menu");
    m_menuRect = menu ? menu->getBoundingBox() : engine::Rect();
    if (engine::Node* sort = getControl("<layer>sort")) {
        // An earlier menu under this tag is removed first, so a repeated call does not leave two.
        sort->removeChildByTag(kTagSortButtons);
        if (CCZqUILayerEx* buttons = CCZqUILayerEx::simpleUI(ft::kFile, "holding_list_sort")) {
            buttons->setCommandTarget(this, &cHaveFuniturePopup::OnCommand);
            sort->addChild(buttons, 1, kTagSortButtons);
        }
    }
    UpdateFilterText();
    UpdateFilterButtons();
    UpdateFilterMenu();
}

void cHaveFuniturePopup::UpdateFilterButtonHelper(CCZqUILayer* layer, const char* name, bool visible) {
    if (layer) familyui::show(layer, name, visible);
}

void cHaveFuniturePopup::UpdateFilterButtons() {
    CCZqUILayer* layer = GetButtonsUI();
    for (int i = 0; i < 5; ++i) {
        // Each filter has a plain and a selected button in the same role, and exactly one of the
        // pair is visible. For the sofas (category 3), i = 2 shows "<btn>sofa_s" and hides
        // "<btn>sofa".
        const bool shown = m_category == i + 1;
        UpdateFilterButtonHelper(layer, kFilterButtons[i], !shown);
        UpdateFilterButtonHelper(layer, kSelectedButtons[i], shown);
    }
}

void cHaveFuniturePopup::UpdateFilterTextHelper(const char* name, bool visible) { familyui::show(this, name, visible); }

void cHaveFuniturePopup::UpdateFilterText() {
    for (int i = 0; i < 5; ++i) UpdateFilterTextHelper(kFilterTexts[i], m_category == i + 1);
}

void cHaveFuniturePopup::UpdateFilterMenu() {
    familyui::show(this, "<btn>sort_down", !m_menuOpen);
    familyui::show(this, "<btn>sort_up", m_menuOpen);
    // The menu is hidden rather than removed, so its buttons keep their state while it is closed.
    if (CCZqUILayer* layer = GetButtonsUI()) layer->setVisible(m_menuOpen);
}

// The open menu clips the list to its box and moves the content up by the difference of the two
// tops; closing undoes both.
void cHaveFuniturePopup::UpdateScrollLayerPosition() {
    CCZqScrollLayer* scroll = getList();
    if (!scroll || m_listRect.size.height <= 0 || m_menuRect.size.height <= 0) return;
    scroll->updateClippingRectEx(m_menuOpen ? m_menuRect : m_listRect, kScrollPos_VisibleStart);
    // The new clipping box can leave the position outside 0 to 1; it is brought back to the nearer
    // end. Within the range only the visibility of the items is refreshed.
    const float pos = scroll->getScrollPos();
    if (pos < 0) scroll->setScrollPos(0);
    else if (pos > 1) scroll->setScrollPos(1);
    else scroll->updateItemVisible();
}

cHaveFunitureSlot* cHaveFuniturePopup::GetParentSlot(engine::Node* node) {
    // The pressed control lies somewhere inside a cell, so the search climbs from the node itself
    // through its parents until a cell turns up.
    for (engine::Node* n = node; n; n = n->getParent())
        if (auto* slot = dynamic_cast<cHaveFunitureSlot*>(n)) return slot;
    return nullptr;
}

void cHaveFuniturePopup::ResetSelectItem() {
    if (m_selectIndex < 0 || m_selectRow < 0) return;
    // The cell may be gone; the stored position is cleared either way.
    if (cHaveFunitureSlot* cell = getCell(m_selectRow, m_selectIndex)) familyui::show(cell, "<_scene>list_bg_select", false);
    m_selectIndex = -1;
    m_selectRow = -1;
}

void cHaveFuniturePopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>close")) {
        closePopup(nullptr);
        return;
    }
    if (named(command, "<btn>sort_up") || named(command, "<btn>sort_down")) {
        // The flag flips first, as both updates read it: one for the arrows and the menu, the
        // other for the clipping box.
        m_menuOpen = !m_menuOpen;
        UpdateFilterMenu();
        UpdateScrollLayerPosition();
        return;
    }
    // Only the plain buttons are matched, so pressing a selected one has no effect beyond the
    // sound.
    for (int i = 0; i < 5; ++i)
        if (named(command, kFilterButtons[i])) UpdateScrollList(i + 1);
}

void cHaveFuniturePopup::ItemOnCommand(engine::Node* node, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    cHaveFunitureSlot* cell = GetParentSlot(node);
    if (!cell) return;
    const int id = cell->getFurnitureId();
    if (named(command, "<_btn>help")) {
        if (ft::row(id)) cFamilyFurnitureInfoPopup::show(ft::stockId(ft::kSellingItems, id));
        return;
    }
    if (!named(command, "<btn>list_bg")) return;
    cFamilyHomeScene* home = homeScene();
    std::map<int, stFurniture>* source = sourceOf(home);
    if (!source) return;
    // Looked up afresh because the family's furniture may have changed since the cell was built; a
    // piece no longer there is ignored.
    const auto found = source->find(id);
    if (found == source->end()) return;
    const bool own = cFamilyManager::sharedClass()->isMyFamily(home->getShowFamilyID());
    // In another family's home a piece can be chosen only while this option is not 0; the own home
    // is not restricted.
    if (!own && cGlobal::sharedClass()->GetOptionGroupValue(1, OPT_FAMILY_Info_Control_Furniture) == 0) return;
    // Must run before the new position is stored, as it finds the old highlight by the stored one.
    // If the tooltip then fails, nothing is selected.
    ResetSelectItem();
    const int index = cell->getTag();
    engine::Node* line = cell->getParent();
    const int row = line ? line->getTag() : 0;
    cHaveFunitureToolTipPopup* tip = cHaveFunitureToolTipPopup::node();
    if (!tip || !tip->initPop(&found->second, index)) return;
    m_selectIndex = index;
    m_selectRow = row;
    familyui::show(cell, "<_scene>list_bg_select", true);
    if (CCZqScrollLayer* scroll = getList()) {
        const float h = cell->getUIRect().size.height;
        const float pos = (h * static_cast<float>(row) - h * 3 / 5) / 100;
        // Kept within 0 to 1, the same range that UpdateScrollLayerPosition enforces.
        scroll->setScrollPos(std::min(1.0f, std::max(0.0f, pos)));
    }
    engine::Node* ui = getUINode() ? getUINode() : this;
    tip->adjustUINodeToPivot(true);
    // The anchor is measured after the list has been scrolled, since scrolling moves the cell. It
    // goes through world coordinates because cell and tooltip have different parents; places 0 to
    // 2 use the right-hand anchor, later ones the left.
    if (engine::Node* anchor = cell->getControl(index <= 2 ? "<layer>pop_R" : "<layer>pop_L"))
        tip->setPosition(ui->convertToNodeSpace(anchor->convertToWorldSpace(engine::Vec2::ZERO)));
    ui->addChild(tip, 10);
}
