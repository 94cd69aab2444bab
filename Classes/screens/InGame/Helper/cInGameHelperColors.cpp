// The region colour records of the in-game helper and the alarm bubbles built from them.
#include <cstdio>
#include <cstring>
#include <string>

#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopupEx.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/DataFileLoader.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Log.h"

// Reads prefix0.dat, prefix1.dat and so on, one file per map kind, and stops at the first that is
// absent or does not fit. Kinds read before that stay loaded even though the result is false, so
// false does not mean that there are no colours at all.
bool cInGameHelper::LoadRgnColorInfo(const char* prefix) {
    if (!prefix) return false;
    CRgnInfo* regions = cGlobal::sharedClass()->getRgnInfo();
    for (int kind = 0; kind < kRgnColorKinds; ++kind) {
        char path[512];
        std::snprintf(path, sizeof(path), "%s%d.dat", prefix, kind);
        // Read as every table is, downloaded data first.
        datafile::FileBytes file(path);
        if (!file.found()) {
            // The table is optional content: without it the squares keep their own colours.
            engine::log("cInGameHelper: no colour file %s; the squares from map kind %d on keep their colours", path, kind);
            return false;
        }
        const unsigned char* bytes = file.data();
        const size_t size = file.size();
        const stMapRgnInfo* map = regions ? regions->GetMapRgnInfo(kind) : nullptr;
        const size_t records = size / sizeof(stRgnColorInfo);
        // The file must be a whole number of records and hold as many as the map has squares.
        // Without the map there is no count to compare with, so the file is refused.
        if (!map || size % sizeof(stRgnColorInfo) != 0 || static_cast<int64_t>(records) != map->i64BlockCount) {
            engine::logError("cInGameHelper: colour file %s does not hold one record per square", path);
            return false;
        }
        // The kind's map is not emptied first, so a repeated load keeps the records already there.
        std::map<int, stRgnColorInfo>& squares = m_rgnColors[kind];
        for (size_t i = 0; i < records; ++i) {
            // Copied out byte by byte, because the file buffer need not be aligned for the record
            // type.
            stRgnColorInfo record;
            std::memcpy(&record, bytes + i * sizeof(record), sizeof(record));
            squares.emplace(record.iBlockIndex, record);  // the first of equal keys stays
        }
    }
    return true;
}

// Null when the kind was not loaded or has no record for the square. The pointer leads into
// m_rgnColors, so it is valid as long as that entry stays there.
const stRgnColorInfo* cInGameHelper::GetRgnColorInfo(int mapKind, int square) const {
    auto kind = m_rgnColors.find(mapKind);
    if (kind == m_rgnColors.end()) return nullptr;
    auto it = kind->second.find(square);
    return it == kind->second.end() ? nullptr : &it->second;
}

namespace {
// A fixed text field of a record, up to its first NUL.
std::string field(const uint8_t* raw, size_t at, size_t width) {
    // strnlen stops at the field's width, since a text that fills the field has no NUL of its own.
    const char* p = reinterpret_cast<const char*>(raw + at);
    return std::string(p, strnlen(p, width));
}

// The record's file name stays under "spr/": no separators, no parent steps.
bool plainFileName(const std::string& name) {
    // An empty name is refused too, which sends makeAlarmPopup to the look of alarm 1.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}
}  // namespace

// Builds the bubble from two sources: the look (file and scene) and the texts. An alarm without a
// record borrows the look of alarm 1 and shows a "Not Found Index" message. Null comes back when
// the table manager is absent, no usable file name is found or the popup cannot be created.
CCZqResizablePopupEx* cInGameHelper::makeAlarmPopup(int alarmId, int square) const {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const int mapKind = room ? room->mapKind : 0;
    if (!gDataFileMan) return nullptr;
    const stAlarmInfo* record = gDataFileMan->getAlarmInfo(mapKind, alarmId);
    const stAlarmInfo* look = record ? record : gDataFileMan->getAlarmInfo(mapKind, 1);
    std::string file;
    std::string scene;
    std::string title;
    std::string body;
    if (look) {
        // The text fields lie back to back in the raw record: file at 8, scene at 8 + 64 = 72,
        // title at 72 + 64 = 136, body at 136 + 16 = 152.
        file = field(look->raw, 8, 64);
        scene = field(look->raw, 72, 64);
    }
    if (record) {
        title = field(record->raw, 136, 16);
        body = field(record->raw, 152, 16);
    } else {
        title = body = "Not Found Index : " + std::to_string(alarmId);
    }
    // Checked before the name is joined to the path. File and scene are replaced together, because
    // a scene name belongs to its own file.
    if (!plainFileName(file)) {
        engine::logError("cInGameHelper: alarm %d names file \"%s\"; alarm 1's look is used", alarmId, file.c_str());
        const stAlarmInfo* first = gDataFileMan->getAlarmInfo(mapKind, 1);
        file = first ? field(first->raw, 8, 64) : std::string();
        scene = first ? field(first->raw, 72, 64) : std::string();
        if (!plainFileName(file)) return nullptr;
    }
    const std::string path = "spr/" + file;
    CCZqResizablePopupEx* popup = nullptr;
    // -1 stands for no square. Otherwise the square's colour picks a scene variant: scene "bubble"
    // with variant 3 asks for "bubble_3".
    if (square != -1) {
        if (const stRgnColorInfo* colour = GetRgnColorInfo(mapKind, square)) {
            const std::string variant = scene + "_" + std::to_string(colour->iColorVariant);
            popup = CCZqResizablePopupEx::simplePopup(path.c_str(), variant.c_str(), false,
                                                      kPopupOpenActionType_Default);
        }
    }
    // Reached without a square, without a colour record, or when the variant gave no popup; the
    // plain scene is used then.
    if (!popup) popup = CCZqResizablePopupEx::simplePopup(path.c_str(), scene.c_str(), false,
                                                          kPopupOpenActionType_Default);
    if (!popup) return nullptr;
    cStringTable* texts = cStringTable::sharedClass();
    std::string titleText = title == "-1" ? std::string() : std::string(texts->getText(title.c_str()).c_str());
    // "-1" keeps the popup's own text.
    std::string bodyText = body == "-1" ? std::string() : std::string(texts->getText(body.c_str()).c_str());
    // The popup's own body text is read back, because the resize below needs the text that will
    // really be shown.
    if (body == "-1" && popup->getBodyTextControl()) bodyText = popup->getBodyTextControl()->getText().c_str();
    if (title != "-1") popup->changeTitleTextProperty(title.c_str());
    if (body != "-1") popup->changeBodyTextProperty(body.c_str());
    popup->resizeWithText(bodyText.c_str(), title == "-1" ? nullptr : titleText.c_str());
    return popup;
}
