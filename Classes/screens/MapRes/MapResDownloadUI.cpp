/*
 * Puts a cover over a map's node that mirrors the state of its pack, and turns the cover's buttons
 * into the remove and download popups. What a cover shows comes from the source returned by
 * packs(), which forwards to the patch manager unless another was set. createUI builds a cover,
 * fits it to its host and hands it to an updater node, which repeats updateUI on its covers while
 * it is on stage. Popups and boxes go through the popup manager under fixed tags, so opening one
 * first closes its predecessor with the same tag.
 */
#include "MapResDownloadUI.h"

#include <algorithm>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqPopup.h"
#include "ui/CCZqSprite.h"
#include "MapResDownloadPopups.h"
#include "screens/Patch/KaroPatchManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

// ---- the patch manager's packs ----

int MapResPackSource::getMapResDownloadState(int mapKind) {
    return KaroPatchManager::getInstance()->getMapResDownloadState(mapKind);
}
int MapResPackSource::getMapResDownloadProgressPercent(int mapKind) {
    return KaroPatchManager::getInstance()->getMapResDownloadProgressPercent(mapKind);
}
bool MapResPackSource::isNeedMapDownload(int mapKind) { return KaroPatchManager::getInstance()->isNeedMapDownload(mapKind); }
uint64_t MapResPackSource::getNeedMapResourceCapacity(int mapKind, uint64_t* biggestZip, bool onlyNewer) {
    return KaroPatchManager::getInstance()->getNeedMapResourceCapacity(mapKind, biggestZip, onlyNewer);
}
int MapResPackSource::startPatchMapResource(int mapKind) {
    return KaroPatchManager::getInstance()->startPatchMapResource(mapKind);
}
int MapResPackSource::removeMapResource(int mapKind) { return KaroPatchManager::getInstance()->removeMapResource(mapKind); }
bool MapResPackSource::isFinishAllMapResDownload() { return KaroPatchManager::getInstance()->isFinishAllMapResDownload(); }
int64_t MapResPackSource::getFreeDiskSpace() { return KaroPatchManager::getInstance()->getFreeDiskSpace(); }
uint64_t MapResPackSource::getReserveMapDownloadSize() {
    return KaroPatchManager::getInstance()->getReserveMapDownloadSize();
}

namespace mapres {

namespace {
MapResPackSource s_patchManagerPacks;
// Not owned here: a source that is set must stay alive until it is replaced or set back to null.
MapResPackSource* s_packs = nullptr;

// Reads the 32-bit field at the given index of the raw record, so index 2 starts at byte 8. memcpy
// makes the read independent of the record's alignment. The index must lie inside the record.
int32_t recordValue(const stMapSelectDownloadInfo* record, int index) {
    int32_t v = 0;
    std::memcpy(&v, record->raw + index * 4, sizeof v);
    return v;
}
}  // namespace

// Testing the remainder separately cannot overflow, as adding MEBIBYTE - 1 before the division
// could. 1048576 bytes give 1, 1048577 give 2 and 0 gives 0.
uint64_t mebibytesUp(uint64_t bytes) { return bytes / MEBIBYTE + (bytes % MEBIBYTE ? 1 : 0); }
uint64_t mebibytesDown(uint64_t bytes) { return bytes / MEBIBYTE; }

MapResPackSource* packs() { return s_packs ? s_packs : &s_patchManagerPacks; }
void setPackSource(MapResPackSource* source) { s_packs = source; }

int builtInFlag(int mapKind) {
    const stMapSelectDownloadInfo* record = cDataFileManager::sharedClass()->getMapSelectDownlaodInfo(mapKind);
    return record ? recordValue(record, 2) : -1;
}

std::vector<int> mapKindsInSortOrder() {
    std::vector<std::pair<int32_t, int>> found;
    // Kinds without a record are skipped, so the result can be shorter than MAP_KIND_COUNT. The
    // sort key goes first in the pair and the kind stored in the record second.
    for (int kind = 0; kind < MAP_KIND_COUNT; ++kind)
        if (const stMapSelectDownloadInfo* record = cDataFileManager::sharedClass()->getMapSelectDownlaodInfo(kind))
            found.emplace_back(recordValue(record, 1), recordValue(record, 0));
    // Only the sort key is compared, and the stable sort keeps equal keys in the order they were
    // looked up: keys 3, 1, 3 for records 0, 1, 2 give the order 1, 0, 2.
    std::stable_sort(found.begin(), found.end(),
                     [](const std::pair<int32_t, int>& a, const std::pair<int32_t, int>& b) { return a.first < b.first; });
    std::vector<int> kinds;
    kinds.reserve(found.size());
    for (const auto& f : found) kinds.push_back(f.second);
    return kinds;
}

// A null popup still closes the one under the tag and then yields false, as does a -1 from the
// manager.
bool showInstant(engine::Node* popup, int tag) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (popups->getInstantPopupByTag(tag)) popups->instantPopupCloseByTag(tag, true);
    return popup && popups->instantPopupCurSceneAddChild(popup, tag, true) != -1;
}

void showErrorBox(const char* textKey, int tag) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (popups->getInstantPopupByTag(tag)) popups->instantPopupCloseByTag(tag, true);
    cMessageBox::ShowMessageBoxForPopupManagerTag(0, textKey, "s1829", tag);
}

}  // namespace mapres

namespace {
constexpr int kButtonSound = 7;
using uitext::text;
using uilayout::setLabel;
using uilayout::show;
}  // namespace

// ---- message boxes and entries ----

void MapResDownloadUI::showMessageBox_NeedMapResDownload() { mapres::showErrorBox("v60_1032", mapres::TAG_NEED_DOWNLOAD_BOX); }

void MapResDownloadUI::showMessageBox_Error_Downloading() { mapres::showErrorBox("v61_1114", mapres::TAG_DOWNLOADING_BOX); }

void MapResDownloadUI::showMapResDownloadPopup(int mapKind) {
    MapResDownload_ResDownloadPopup* popup = MapResDownload_ResDownloadPopup::node();
    if (!popup) return;
    popup->updateUI(mapKind);
    mapres::showInstant(popup, mapres::TAG_DOWNLOAD_POPUP);
}

void MapResDownloadUI::showMapResDownloadErrorPopup(int mapKind) {
    const int state = mapres::packs()->getMapResDownloadState(mapKind);
    // These are the two states the cover shows as waiting and downloading. A pack already on its
    // way gets the message box, and any other state gets the download popup.
    if (state == 1 || state == 2)
        showMessageBox_Error_Downloading();
    else
        showMapResDownloadPopup(mapKind);
}

// ---- the cover ----

MapResDownloadCoverUI* MapResDownloadCoverUI::createUI(engine::Node* layer, int mapKind,
                                                       MapResDownloadCoverUIUpdater* updater, const char* spriteFile,
                                                       const char* sceneName) {
    if (!layer) return nullptr;
    // The old cover goes before the record is checked, so a call for a map that needs no cover
    // still clears the layer.
    layer->removeChildByTag(mapres::TAG_COVER, true);
    const int builtIn = mapres::builtInFlag(mapKind);
    if (builtIn == -1 || builtIn == 1) return nullptr;
    auto* cover = new MapResDownloadCoverUI;
    if (!cover->initWithMultiSceneOfFile(spriteFile, sceneName)) {
        // The cover is not yet autoreleased at this point, so a failed init has to delete it
        // directly.
        delete cover;
        return nullptr;
    }
    cover->autorelease();
    cover->setCommandTarget(cover, &MapResDownloadCoverUI::OnCommand);
    cover->m_mapKind = mapKind;
    cover->updateUI();
    // The cover's own size is its layout's, not the screen's.
    const engine::Rect layout = cover->getUIRect();
    if (layout.size.width > 0 && layout.size.height > 0) cover->setContentSize(layout.size);
    const engine::Size host = layer->getContentSize();
    const engine::Size own = cover->getContentSize();
    // Each axis is scaled on its own so that the cover fills the host: a 200 x 100 cover on a 300
    // x 300 host gets the scales 1.5 and 3. The size check keeps the divisions from meeting zero.
    if (own.width > 0 && own.height > 0) cover->setScale(host.width / own.width, host.height / own.height);
    cover->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    layer->addChild(cover, 0, mapres::TAG_COVER);
    if (updater) updater->insertUI(cover);
    return cover;
}

// Picks the look from the pack state: 1 shows the waiting text, 2 the percentage, and any other
// state leaves the choice to isNeedMapDownload. It can be called repeatedly because it sets the
// controls anew from the source each time.
void MapResDownloadCoverUI::updateUI() {
    MapResPackSource* source = mapres::packs();
    const int state = source->getMapResDownloadState(m_mapKind);
    if (state == 1 || state == 2) {
        show(this, "<scene>blackbg", true);
        setLabel(this, "<_text>info", text("v60_1029"));
        show(this, "<btn>remove", false);
        show(this, "<btn>download", false);
        show(this, "<scene>infobg", true);
        show(this, "<_text>waiting", state == 1);
        show(this, "<_text>downPercent", state == 2);
        if (state == 2) {
            // The text is a template, and its ##number## marker is replaced by the current
            // percentage before it is shown.
            std::string percent = text("v60_1031");
            STRINGUTIL::replace(percent, "##number##", source->getMapResDownloadProgressPercent(m_mapKind));
            setLabel(this, "<_text>downPercent", percent);
        }
        return;
    }
    // Exactly one button shows here: download on the dark background while the pack is needed,
    // otherwise remove without that background.
    const bool need = source->isNeedMapDownload(m_mapKind);
    show(this, "<scene>blackbg", need);
    setLabel(this, "<_text>info", text("v60_1028"));
    show(this, "<btn>remove", !need);
    show(this, "<btn>download", need);
    show(this, "<scene>infobg", false);
}

void MapResDownloadCoverUI::showSelectEffect() {
    engine::Node* holder = getControl("<layer>select_effect");
    if (!holder) return;
    // Removing first keeps repeated calls from stacking several effects on the holder.
    holder->removeChildByTag(mapres::TAG_SELECT_EFFECT, true);
    if (CCZqSprite* effect = CCZqSprite::spriteSceneWithFile("spr/character_matching.zqspr", "MapResDownload_sel_eff")) {
        effect->aniSetPlayLoop(true);
        holder->addChild(effect, 0, mapres::TAG_SELECT_EFFECT);
    }
}

void MapResDownloadCoverUI::hideSelectEffect() {
    if (engine::Node* holder = getControl("<layer>select_effect")) holder->removeChildByTag(mapres::TAG_SELECT_EFFECT, true);
}

void MapResDownloadCoverUI::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (uilayout::isCommand(command, "<btn>remove")) {
        MapResDownload_ResRemovePopup* popup = MapResDownload_ResRemovePopup::node();
        if (!popup) return;
        // The popup must learn its map kind before it is shown, since a new one starts at -1.
        popup->updateUI(m_mapKind);
        mapres::showInstant(popup, mapres::TAG_REMOVE_POPUP);
    } else if (uilayout::isCommand(command, "<btn>download")) {
        MapResDownloadUI::showMapResDownloadPopup(m_mapKind);
    }
}

// ---- the updater ----

MapResDownloadCoverUIUpdater* MapResDownloadCoverUIUpdater::getUpdater(engine::Node* node, bool create) {
    if (!node) return nullptr;
    // The cast makes a child of another type under this tag count as no updater.
    if (auto* found = dynamic_cast<MapResDownloadCoverUIUpdater*>(node->getChildByTag(mapres::TAG_UPDATER))) return found;
    if (!create) return nullptr;
    auto* updater = new MapResDownloadCoverUIUpdater;
    updater->init();
    updater->autorelease();
    node->addChild(updater, 0, mapres::TAG_UPDATER);
    return updater;
}

// Taking the child off drops the node's reference to it. When the updater is destroyed, its
// destructor releases the covers it holds.
void MapResDownloadCoverUIUpdater::releaseUpdater(engine::Node* node) {
    if (node) node->removeChildByTag(mapres::TAG_UPDATER, true);
}

MapResDownloadCoverUIUpdater::~MapResDownloadCoverUIUpdater() { clearList(); }

// The list holds a reference of its own, so refresh can still call a cover that its layer has
// dropped. A cover inserted twice is retained, refreshed and later released twice, which keeps the
// counts even.
void MapResDownloadCoverUIUpdater::insertUI(MapResDownloadCoverUI* cover) {
    if (!cover) return;
    cover->retain();
    m_covers.push_back(cover);
}

void MapResDownloadCoverUIUpdater::clearList() {
    std::vector<MapResDownloadCoverUI*> covers;
    // Swapping first empties m_covers before any release runs, so a cover's destruction cannot
    // disturb the list being walked or lead to a second release.
    covers.swap(m_covers);
    for (MapResDownloadCoverUI* cover : covers) cover->release();
}

void MapResDownloadCoverUIUpdater::onEnter() {
    engine::Node::onEnter();
    // The timer runs only between onEnter and onExit. Until its first tick, a cover shows what
    // createUI's own updateUI call gave it.
    schedule(&MapResDownloadCoverUIUpdater::refresh, m_interval);
}

void MapResDownloadCoverUIUpdater::onExit() {
    unschedule(&MapResDownloadCoverUIUpdater::refresh);
    engine::Node::onExit();
}

void MapResDownloadCoverUIUpdater::refresh(float) {
    // A refresh may rebuild covers (a press opening a popup does not), so walk a copy.
    std::vector<MapResDownloadCoverUI*> covers = m_covers;
    for (MapResDownloadCoverUI* cover : covers) cover->updateUI();
}
