/*
 * Turns a skill ID into display text in two steps: the dictionary row gives a text key, and the
 * text table gives the text for it.
 */
#include "LuckyItemTexts.h"

#include "wire/NetText.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/UiText.h"

namespace {
const _LuckyItemDictionary* row(int skillId) {
    return gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(skillId) : nullptr;
}
// The field's width goes along with the key, so the key is read within its column before the
// lookup.
std::string keyText(const char* key, size_t width) {
    return uitext::text(nettext::FieldString(key, width).c_str());
}
}  // namespace

namespace luckyitemtext {

bool HasDictionary(int skillId) { return gDataFileMan && gDataFileMan->GetLuckyItemDictionary(skillId); }

std::string Name(int skillId) {
    const _LuckyItemDictionary* r = row(skillId);
    return r ? keyText(r->nameKey, sizeof r->nameKey) : "";
}

std::string Info(int skillId) {
    const _LuckyItemDictionary* r = row(skillId);
    return r ? keyText(r->infoKey, sizeof r->infoKey) : "";
}

using uitext::text;

}  // namespace luckyitemtext
