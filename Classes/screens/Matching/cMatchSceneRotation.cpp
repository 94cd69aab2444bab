// The match scene's map rotation: which maps the carousel offers today, the notice bar's
// groups about today, tomorrow and the day's tips, the seed title and the icon lookups.
#include <algorithm>
#include <cstring>
#include <string>

#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "cMapNoticeLayer.h"
#include "cMapSelectLayer.h"
#include "cMatchScene.h"
#include "model/Account/cGlobal.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/UiText.h"

namespace {
constexpr int kMapKinds = 18;
constexpr int kNoRecordWeight = 100000;
constexpr int kDownloadPenalty = 1000;
constexpr const char* kRotationIcon = "airplane_icon";

using uitext::text;

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that itself holds the mark is
    // not replaced again. The mark must not be empty, as an empty one matches at every position
    // and the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string mapNames(const std::vector<int>& kinds) {
    std::string names;
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (i > 0) names += ", ";
        names += cGlobal::sharedClass()->getMapNameString(kinds[i]);
    }
    return names;
}

std::vector<int> sortedKinds(const std::vector<int>& kinds, bool penalty) {
    std::vector<std::pair<int, int>> weighted;
    weighted.reserve(kinds.size());
    // The 0 is overwritten by MakeRotationMapSortWeight for each entry; the weights serve the
    // ordering alone and are dropped on return.
    for (int kind : kinds) weighted.emplace_back(kind, 0);
    cMatchScene::MakeRotationMapSortWeight(weighted, penalty);
    std::vector<int> out;
    out.reserve(weighted.size());
    for (const auto& entry : weighted) out.push_back(entry.first);
    return out;
}

}  // namespace

// The inventory stands for the player's records having arrived (it has no ready flag of its own).
bool matchInventoryReady() { return cGlobal::sharedClass()->getInventory() != nullptr; }

namespace {
}  // namespace

const MAP_ROTATION_IN_DAY* cMatchScene::GetMapRotationInDayByDayAndSeedType(int day, int seedType) {
    auto* rotation = cGlobal::sharedClass()->getMapRotationInDay();
    // A day can hold several records, one of them for the wanted seed type; the first match wins.
    // The returned pointer leads into the global's table, so the caller must not free it.
    // updateRotationMap takes null as a day without restrictions.
    const auto range = rotation->equal_range(day);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.seedType == seedType) return &it->second;
    return nullptr;
}

// A tooltip-rotation record: the seed type, then the tooltip group of each day index 0-6.
int cMatchScene::GetToolTipGroupIDBySeedTypeAndDay(int seedType, int day) {
    // A result of -1 stands for no group, and buildNoticeBar then leaves the tips out.
    if (!gDataFileMan || day < 0 || day > 6) return -1;
    const std::map<int, _stToolTipRotation> table = gDataFileMan->getToolTipRotation();
    const auto it = table.find(seedType);
    if (it == table.end()) return -1;
    int32_t group = -1;
    // The first 4 bytes are the seed type, so day 0 is read at byte 4 and day 6 at byte 28. The
    // range check above keeps the read within those seven groups.
    std::memcpy(&group, it->second.raw + 4 + 4 * day, sizeof group);
    return group;
}

void cMatchScene::MakeRotationMapSortWeight(std::vector<std::pair<int, int>>& list, bool downloadPenalty) {
    for (auto& entry : list) {
        const _stMapDisplayInfo* row = gDataFileMan ? gDataFileMan->getMapDisplayInfo(entry.first) : nullptr;
        if (!row) {
            // A map without a display row goes to the end and gets no download penalty on top.
            // Without the data manager every entry ties at this weight and the list keeps its
            // order.
            entry.second = kNoRecordWeight;
            continue;
        }
        int32_t order = 0;
        std::memcpy(&order, row->raw + 8, sizeof order);
        entry.second = order;
        // A map whose pack must still be downloaded drops behind the ready ones: order 5 becomes
        // 1005 and sorts after a ready map of order 12. This separation holds while the orders
        // themselves stay below 1000.
        if (downloadPenalty && mapres::packs()->isNeedMapDownload(entry.first))
            entry.second += kDownloadPenalty;
    }
    // Equal weights keep the order of the list (kind order) so the carousel never reshuffles.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
}

void cMatchScene::updateTitle() {
    CCZqUILayer* bg = getBG();
    CCZqSprite* title = bg ? bg->getControlAsCCZqSprite("<scene>lobbyTitle") : nullptr;
    if (!title) return;
    // The index is the seed type. Slot 3 is empty, so seed type 3 leaves each title hidden.
    static const char* const kTitles[] = {"title_12", "title_13", "title_14", nullptr,
                                          "title_15", "title_16", "title_17"};
    for (const char* name : kTitles)
        if (XOVERRIDELAYERINFO* layer = name ? title->aniGetOverrideLayerInfo(name) : nullptr) layer->bHidden = 1;
    const int seed = cGlobal::sharedClass()->getSelectSeedType();
    if (seed >= 0 && seed < 7 && kTitles[seed])
        if (XOVERRIDELAYERINFO* layer = title->aniGetOverrideLayerInfo(kTitles[seed])) layer->bHidden = 0;
}

void cMatchScene::updateRotationMap() {
    if (!matchInventoryReady() || !getMatchUI()) return;
    cGlobal* global = cGlobal::sharedClass();
    const int seed = global->getSelectSeedType();
    std::vector<int> in, out, next;
    const MAP_ROTATION_IN_DAY* today = GetMapRotationInDayByDayAndSeedType(0, seed);
    for (int kind = 0; kind < kMapKinds; ++kind) {
        if (kind == 3) continue;
        // Without a record for today each kind is offered. A kind whose value is neither of the
        // two tested goes into neither list and so does not reach the carousel. Kind 3 is left out
        // for both days.
        if (!today || today->mapKind[kind] == eMAP_ROTATION_IN_DAY) {
            in.push_back(kind);
        } else if (today->mapKind[kind] == eMAP_ROTATION_NO_DAY) {
            out.push_back(kind);
        }
    }
    in = sortedKinds(in, true);
    out = sortedKinds(out, false);
    CEnableMapInfo* maps = global->getEnableMapInfo();
    // The list is refilled from scratch, or a second refresh would add to the old entries. Offered
    // maps go in first with flag 1, then the closed ones with flag 0.
    maps->Clear();
    for (int kind : in) maps->AddMap(kind, 1);
    for (int kind : out) maps->AddMap(kind, 0);
    const MAP_ROTATION_IN_DAY* tomorrow = GetMapRotationInDayByDayAndSeedType(1, seed);
    for (int kind = 0; kind < kMapKinds; ++kind) {
        if (kind == 3) continue;
        if (!tomorrow || tomorrow->mapKind[kind] == eMAP_ROTATION_IN_DAY) next.push_back(kind);
    }
    next = sortedKinds(next, false);
    buildNoticeBar(in, out, next);
    // Added after the notice bar is built, so its texts don't name the random map, and before the
    // lookup below, so a player's random choice is still found and kept.
    maps->AddMap(kRandomMapKind, 1);
    if (maps->FindIdx(m_mapKind) < 0) m_mapKind = 0;
    // The carousel reads the list at this point, so the list and m_mapKind must be settled before
    // it.
    if (cMapSelectLayer* carousel = getMapSelectLayer()) carousel->updateMapList();
    refreshMapinfo(true);
    m_multi = 0;
    ShowMatchUI(m_mapKind);
}

void cMatchScene::buildNoticeBar(const std::vector<int>& in, const std::vector<int>& out,
                                 const std::vector<int>& next) {
    CCZqUILayer* ui = getMatchUI();
    // Removing the old bar first keeps a repeated refresh from stacking bars.
    ui->removeChildByTag(tagMATCH_UILAYER_cMapNoticeLayer, true);
    cMapNoticeLayer* bar = cMapNoticeLayer::node();
    if (!bar) return;
    ui->addChild(bar, 0, tagMATCH_UILAYER_cMapNoticeLayer);
    // Serves as the next group number and, at the end, as the group count. An empty part takes no
    // number: with no closed maps, today is 0, the tips 1 and tomorrow 2, and startNotice gets 3.
    int group = 0;
    if (!in.empty()) bar->addNoticeData(group++, replaceAll(text("s11214"), "##MAP##", mapNames(in)), kRotationIcon);
    if (!out.empty())
        bar->addNoticeData(group++, replaceAll(text("s11215"), "##MAP##", mapNames(out)), kRotationIcon);
    const tm* now = cGlobal::sharedClass()->getNowTime();
    // The table index is the weekday plus one: Wednesday, 3, gives 4, and Saturday, 6, gives 7,
    // which wraps to 0. Without a clock value the index is 1.
    int day = (now ? now->tm_wday : 0) + 1;
    if (day > 6) day %= 7;
    const int tips = GetToolTipGroupIDBySeedTypeAndDay(cGlobal::sharedClass()->getSelectSeedType(), day);
    if (tips >= 0 && gDataFileMan) {
        const auto range = gDataFileMan->GetToolTipGroupByID(tips);
        if (range.first != range.second) {
            for (auto it = range.first; it != range.second; ++it) {
                const std::string key(it->second.textKey, strnlen(it->second.textKey, sizeof it->second.textKey));
                const std::string icon(it->second.iconName, strnlen(it->second.iconName, sizeof it->second.iconName));
                // The tips share one group number, which moves on once after the loop.
                bar->addNoticeData(group, text(key.c_str()), icon);
            }
            ++group;
        }
    }
    if (!next.empty())
        bar->addNoticeData(group++, replaceAll(text("v58_1202"), "##MAP##", mapNames(next)), kRotationIcon);
    bar->startNotice(group);
}

int GetSceneNoMapSelect(int mapKind, bool on) {
    CCZqSprite* file = CCZqSprite::spriteSceneWithFile(cMatchScene::kFile, 0);
    std::string name = cGlobal::sharedClass()->getMapScrollIconSceneName(mapKind);
    // Both a sprite file that fails to load and a map without an icon name give -1, so callers
    // must test for it before using the number.
    if (!file || name.empty()) return -1;
    if (!on) name += "_off";
    return file->getSceneNo(name.c_str());
}
