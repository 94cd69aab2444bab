/*
 * Builds the popups for downloading and removing map resources and the list that shows the state
 * of all maps. The two confirmations follow one pattern: node() loads the layout, updateUI stores
 * the map kind and writes the texts, and OnCommand passes the kind to the pack source and closes
 * the popup by its tag. The state popup lays the maps out in rows of slots, gives each one a cover
 * tied to a shared updater, and refreshes the free disk space on a timer. updateUI has to run
 * before a confirmation is used, since OnCommand relies on the stored kind.
 */
#include "MapResDownloadPopups.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "MapResDownloadUI.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInterval.h"
#include "engine/LayerColor.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;
constexpr const char* kLobbyPop = "spr/lobby_pop.zqspr";
constexpr const char* kMatchingSpr = "spr/character_matching.zqspr";
// A tip gap wider than this many spaces is a layout fault, not a gap.
constexpr int kMaxGapSpaces = 256;

using uitext::text;
using uilayout::setLabel;
std::string megabytes(uint64_t mib) { return cUtil::NumToMoney(static_cast<int64_t>(mib)).c_str(); }
// The text for the key with its "##storage##" placeholder replaced by the size, which the caller
// has already rounded to whole mebibytes.
std::string withStorage(const char* key, uint64_t mib) {
    std::string line = text(key);
    STRINGUTIL::replace(line, "##storage##", megabytes(mib).c_str());
    return line;
}
std::string withMapName(const char* key, int mapKind) {
    std::string line = text(key);
    // Without gGlobal the name is empty, so the placeholder disappears from the text instead of
    // being shown to the player.
    const std::string name = gGlobal ? gGlobal->getMapNameString(mapKind) : std::string();
    STRINGUTIL::replace(line, "##mapname##", name.c_str());
    return line;
}
void buttonSound() { cSoundManager::sharedClass()->PlaySE(kButtonSound, false); }
}  // namespace

// ---- download confirmation ----

MapResDownload_ResDownloadPopup* MapResDownload_ResDownloadPopup::node() {
    auto* popup = new MapResDownload_ResDownloadPopup;
    // Until the load succeeds the object belongs to this function, so it is deleted by hand;
    // afterwards the autorelease pool takes it over.
    if (!popup->initWithMultiSceneOfFile(kLobbyPop, "MapResDownload_pop1", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->setCommandTarget(popup, &MapResDownload_ResDownloadPopup::OnCommand);
    return popup;
}

void MapResDownload_ResDownloadPopup::updateUI(int mapKind) {
    m_mapKind = mapKind;
    // Starts at 0, so the sum below stays right if the call reports no biggest size.
    uint64_t biggest = 0;
    const uint64_t need = mapres::packs()->getNeedMapResourceCapacity(mapKind, &biggest, true);
    setLabel(this, "<text>popTitle", text("v60_1027"));
    setLabel(this, "<text>popInfor_1", withMapName("v60_1023", mapKind));
    // The space asked for is the need plus the biggest size reported with it: 300 MiB and 120 MiB
    // read as 420. It is rounded up, so the figure is not below what is required.
    setLabel(this, "<text>popInfor_2", withStorage("v60_1041", mapres::mebibytesUp(need + biggest)));
    setLabel(this, "<text>okText", text("v60_1026"));
    setLabel(this, "<text>cancelText", text("v60_1025"));
}

void MapResDownload_ResDownloadPopup::OnCommand(engine::Node*, void* command) {
    buttonSound();
    if (uilayout::isCommand(command, "<btn>okBtn")) {
        const int result = mapres::packs()->startPatchMapResource(m_mapKind);
        // Results 10 and 11 get a message box of their own, while other results close the popup
        // without one. The box has a different tag, so closing the download popup below does not
        // take it along.
        if (result == 10) mapres::showErrorBox("v60_1039", mapres::TAG_CONFIRM_BOX);
        if (result == 11) mapres::showErrorBox("v60_1022", mapres::TAG_CONFIRM_BOX);
        cPopUpManager::sharedClass()->instantPopupCloseByTag(mapres::TAG_DOWNLOAD_POPUP, true);
    } else if (uilayout::isCommand(command, "<btn>cancelBtn")) {
        cPopUpManager::sharedClass()->instantPopupCloseByTag(mapres::TAG_DOWNLOAD_POPUP, true);
    }
}

// ---- remove confirmation ----

MapResDownload_ResRemovePopup* MapResDownload_ResRemovePopup::node() {
    auto* popup = new MapResDownload_ResRemovePopup;
    // The same layout as the download confirmation; the texts from updateUI and the command
    // handler make the difference.
    if (!popup->initWithMultiSceneOfFile(kLobbyPop, "MapResDownload_pop1", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->setCommandTarget(popup, &MapResDownload_ResRemovePopup::OnCommand);
    return popup;
}

void MapResDownload_ResRemovePopup::updateUI(int mapKind) {
    m_mapKind = mapKind;
    // Here the size is the plain amount for the map, with no biggest size asked for or added, as a
    // removal needs no extra room.
    const uint64_t size = mapres::packs()->getNeedMapResourceCapacity(mapKind, nullptr, false);
    setLabel(this, "<text>popTitle", text("v60_1027"));
    setLabel(this, "<text>popInfor_1", withMapName("v60_1035", mapKind));
    setLabel(this, "<text>popInfor_2", withStorage("v60_1024", mapres::mebibytesUp(size)));
    setLabel(this, "<text>okText", text("v60_1034"));
    setLabel(this, "<text>cancelText", text("v60_1025"));
}

void MapResDownload_ResRemovePopup::OnCommand(engine::Node*, void* command) {
    buttonSound();
    if (uilayout::isCommand(command, "<btn>okBtn")) {
        const int result = mapres::packs()->removeMapResource(m_mapKind);
        cSceneManager* scenes = cSceneManager::sharedClass();
        // If the removed map is the one currently chosen, the choice is reset to -1, so the scene
        // manager does not keep pointing at a map whose resources are gone. A failed removal
        // leaves the choice alone.
        if (result == 0 && scenes->getMapKind() == m_mapKind) scenes->setMapKind(-1);
        if (result == 10) mapres::showErrorBox("v60_1039", mapres::TAG_CONFIRM_BOX);
        cPopUpManager::sharedClass()->instantPopupCloseByTag(mapres::TAG_REMOVE_POPUP, true);
    } else if (uilayout::isCommand(command, "<btn>cancelBtn")) {
        cPopUpManager::sharedClass()->instantPopupCloseByTag(mapres::TAG_REMOVE_POPUP, true);
    }
}

// ---- the state popup ----

MapResDownloadStatePopup* MapResDownloadStatePopup::node() {
    auto* popup = new MapResDownloadStatePopup;
    if (!popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool MapResDownloadStatePopup::build() {
    if (!initWithMultiSceneOfFile(kMatchingSpr, "MapResDownload_bg2", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &MapResDownloadStatePopup::OnCommand);
    if (engine::LayerColor* dim = getBackColorLayer()) {
        // Starts fully transparent, because the fade runs from the current opacity up to
        // kDimmedOpacity within a tenth of a second.
        dim->setOpacity(0);
        dim->runAction(engine::FadeTo::create(0.1f, kDimmedOpacity));
    }
    // The timer keeps the free space label current while the popup stays open and the disk fills
    // or empties.
    schedule(&MapResDownloadStatePopup::updateFreeDiskSize, kFreeSpaceInterval);
    return true;
}

MapResDownloadStatePopup* MapResDownloadStatePopup::open(const std::set<int>& highlight) {
    MapResDownloadStatePopup* popup = node();
    if (!popup) return nullptr;
    // Filled before it is shown, so the player does not see an empty list first. If it cannot be
    // shown the caller gets null, and the autoreleased popup needs no cleanup here.
    popup->updateUI(highlight);
    return mapres::showInstant(popup, mapres::TAG_STATE_POPUP) ? popup : nullptr;
}

void MapResDownloadStatePopup::updateFreeDiskSize(float) {
    MapResPackSource* source = mapres::packs();
    const int64_t free = source->getFreeDiskSpace();
    const uint64_t reserve = source->getReserveMapDownloadSize();
    // The source returns a signed number; zero or a negative value becomes 0 before the cast,
    // which would otherwise turn -1 into a huge size.
    uint64_t left = free > 0 ? static_cast<uint64_t>(free) : 0;
    if (left > reserve) left -= reserve;
    // Free space is rounded down while needed space is rounded up, so a comparison of the two
    // figures errs on the cautious side.
    setLabel(this, "<text>freeDiskSize", withStorage("v60_1015", mapres::mebibytesDown(left)));
}

std::string MapResDownloadStatePopup::joinTips(const std::string* texts, int count, float fontSize, float controlWidth) {
    std::string gap;
    // A space is taken to be 0.15 of the font size wide, and spaces are added until the gap
    // reaches a quarter of the control. Size 20 gives 3 per space; for a control 400 wide, 33
    // spaces make 99 and the 34th ends the loop at 102.
    const float each = 0.15f * fontSize;
    float width = 0.0f;
    // A font size of zero or less would never add width, so the first test skips the loop and the
    // tips are joined without a gap.
    while (each > 0.0f && width < controlWidth / 4.0f && static_cast<int>(gap.size()) < kMaxGapSpaces) {
        gap += ' ';
        width += each;
    }
    std::string joined;
    for (int i = 0; i < count; ++i) {
        // Empty tips are skipped before the gap is added, so there is no leading gap and no double
        // one.
        if (texts[i].empty()) continue;
        if (!joined.empty()) joined += gap;
        joined += texts[i];
    }
    return joined;
}

void MapResDownloadStatePopup::updateUI(const std::set<int>& highlight) {
    MapResDownloadCoverUIUpdater* updater = MapResDownloadCoverUIUpdater::getUpdater(this, true);
    // The updater lets go of its covers before the rows they sit in are removed below, and the
    // loop then passes it to the new ones.
    updater->clearList();
    if (CCZqFont* tip = getControlAsCCZqFont("<text>tip")) {
        const std::string tips[3] = {text("v60_1040"), text("v60_1013"), text("v60_1014")};
        tip->setText(joinTips(tips, 3, tip->getFontSize(), tip->getContentSize().width).c_str());
    }
    CCZqScrollLayer* scroll = getControlAsCCZqScrollLayer("<scroll>Map");
    if (scroll) {
        scroll->removeAllItems();
        // Zero means not measured yet; the first row tells how many slots a row has, and later
        // rows reuse that number.
        int slots = 0;
        CCZqUILayer* row = nullptr;
        int column = 0;
        for (int kind : mapres::mapKindsInSortOrder()) {
            // A new row starts for the first map and whenever the current one is full: with four
            // slots, ten maps take three rows and the last one holds two.
            if (!row || column >= slots) {
                row = CCZqUILayer::simpleUI(kMatchingSpr, "MapResDownload_list");
                if (!row) break;
                if (slots == 0) {
                    char name[32];
                    // Counts the slots by probing the names from 1 upward until one is missing, so
                    // the layout can change its number of columns without a change here. The
                    // numbering must have no holes, and 63 is the upper limit.
                    for (int n = 1; n < 64; ++n) {
                        std::snprintf(name, sizeof name, "<layer>map%d", n);
                        if (!row->getControl(name)) break;
                        slots = n;
                    }
                    // A row without slots could not take any map, so building stops before the row
                    // is added.
                    if (slots == 0) break;
                }
                // A list row takes its layout's size, so rows stack by their own height.
                const engine::Rect layout = row->getUIRect();
                if (layout.size.width > 0 && layout.size.height > 0) row->setContentSize(layout.size);
                scroll->addItem(row);
                column = 0;
            }
            char slotName[32];
            std::snprintf(slotName, sizeof slotName, "<layer>map%d", column + 1);
            // Moves on before the checks below, so a map whose slot or item is missing leaves a
            // blank place and the following ones do not shift.
            ++column;
            engine::Node* slot = row->getControl(slotName);
            CCZqUILayer* item = CCZqUILayer::simpleUI(kMatchingSpr, "MapResDownload_map");
            if (!slot || !item) continue;
            item->setCommandTarget(this, &MapResDownloadStatePopup::OnCommand);
            if (CCZqSprite* icon = item->getControlAsCCZqSprite("<scene>map")) {
                const std::string scene = gGlobal ? gGlobal->getMapScrollIconSceneName(kind) : std::string();
                // Without a scene name the icon keeps the picture from its layout.
                if (!scene.empty()) icon->setSceneWithName(scene.c_str(), true);
            }
            // The help button carries the map kind in its tag, which OnCommand reads back from the
            // sender.
            if (engine::Node* help = item->getControl("<btn>mapHelp")) help->setTag(kind);
            MapResDownloadCoverUI* cover = MapResDownloadCoverUI::createUI(
                item->getControl("<layer>mapdowninfo"), kind, updater, kMatchingSpr, "MapResDownload_InfoCover_small");
            // Maps named by the caller are marked; the cover can be null, in which case there is
            // nothing to mark.
            if (cover && highlight.count(kind)) cover->showSelectEffect();
            slot->addChild(item);
        }
    }
    // Writes the label at once instead of leaving it until the timer first fires.
    updateFreeDiskSize();
}

void MapResDownloadStatePopup::OnCommand(engine::Node* sender, void* command) {
    buttonSound();
    if (uilayout::isCommand(command, "<btn>ok")) {
        cPopUpManager::sharedClass()->instantPopupCloseByTag(mapres::TAG_STATE_POPUP, true);
    } else if (uilayout::isCommand(command, "<btn>mapHelp") && sender && gGlobal) {
        CCZqPopupEx* info = gGlobal->getShowMapInfoPopup(sender->getTag());
        if (!info) return;
        // The map info popup comes from gGlobal with a tutorial button, which is hidden when the
        // popup is opened from here.
        if (engine::Node* tutorial = info->getControl("<btn>tuto")) tutorial->setVisible(false);
        // Its commands are directed to this popup, because closing has to use the tag it is shown
        // under on the next line.
        info->setCommandTarget(this, &MapResDownloadStatePopup::OnMapInfoCommand);
        mapres::showInstant(info, mapres::TAG_MAP_INFO_POPUP);
    }
}

void MapResDownloadStatePopup::OnMapInfoCommand(engine::Node*, void* command) {
    // Just the close button is handled; other commands of the info popup have no effect here.
    if (uilayout::isCommand(command, "<btn>close")) cPopUpManager::sharedClass()->instantPopupCloseByTag(mapres::TAG_MAP_INFO_POPUP, true);
}
