/*
 * Turns the raw records of the guide table into entries with named fields, keeping their order.
 */
#include "GameGuideEntry.h"

#include <cstdint>
#include <cstring>

#include "model/Data/cDataFileManager.h"

namespace {
// The copy avoids reading an int through a byte pointer, which need not be aligned for it.
int32_t int32At(const _GameGuide& record, std::size_t offset) {
    int32_t v = 0;
    std::memcpy(&v, record.raw + offset, sizeof v);
    return v;
}
std::string textAt(const _GameGuide& record, std::size_t offset, std::size_t width) {
    const char* at = reinterpret_cast<const char*>(record.raw + offset);
    return std::string(at, strnlen(at, width));
}
}  // namespace

GameGuideEntry GameGuideEntry::read(const _GameGuide& record) {
    GameGuideEntry e;
    // The fields adjoin: the address key starts at 24, is 16 wide and ends at 40, where newFlag
    // begins.
    e.labelKey = textAt(record, 4, 8);
    e.kind = int32At(record, 12);
    e.category = int32At(record, 16);
    e.page = int32At(record, 20);
    e.addressKey = textAt(record, 24, 16);
    e.newFlag = int32At(record, 40);
    return e;
}

std::vector<GameGuideEntry> loadGameGuideEntries() {
    std::vector<GameGuideEntry> entries;
    for (const _GameGuide& record : cDataFileManager::sharedClass()->getGameGuideData())
        entries.push_back(GameGuideEntry::read(record));
    return entries;
}
