#include "LuckyItemTexts.h"

#include "wire/NetText.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/cStringTable.h"

namespace {
constexpr size_t kNameOffset = 4;
constexpr size_t kNameWidth = 80;
constexpr size_t kInfoOffset = 84;
constexpr size_t kInfoWidth = 116;

std::string field(int skillId, size_t offset, size_t width) {
    const _LuckyItemDictionary* row = gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(skillId) : nullptr;
    if (!row) return "";
    return luckyitemtext::Text(nettext::FieldString(reinterpret_cast<const char*>(row->raw) + offset, width).c_str());
}
}  // namespace

namespace luckyitemtext {

bool HasDictionary(int skillId) { return gDataFileMan && gDataFileMan->GetLuckyItemDictionary(skillId); }

std::string Name(int skillId) { return field(skillId, kNameOffset, kNameWidth); }

std::string Info(int skillId) { return field(skillId, kInfoOffset, kInfoWidth); }

std::string Text(const char* key) { return cStringTable::sharedClass()->getText(key).c_str(); }

}  // namespace luckyitemtext
