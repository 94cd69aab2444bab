/*
 * Turns raw table rows into scene names, skill grades and store rows for the gacha screens. It
 * keeps no state and looks up the data managers on every call, answering with an empty string, 0
 * or null when a manager is absent.
 */
#include "GachaSprNames.h"

#include <cstring>

#include "model/Account/cGlobal.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Log.h"

namespace gachaspr {

namespace {
constexpr size_t kNameWidth = 64;
constexpr size_t kStartEffectAt = 4;
constexpr size_t kOpenLayoutAt = 68;
constexpr size_t kOpenEffectAt = 132;
}  // namespace

std::string rowName(int kind, Name which) {
    const _LuckyItemGachaSpr* row = gDataFileMan ? gDataFileMan->GetLuckyItemGatchaSpr(kind) : nullptr;
    if (!row) return std::string();
    // Each name fills 64 bytes, so the three start at 4, 4 + 64 = 68 and 68 + 64 = 132.
    const size_t at = which == Name::StartEffect ? kStartEffectAt : which == Name::OpenLayout ? kOpenLayoutAt : kOpenEffectAt;
    const char* field = reinterpret_cast<const char*>(row->raw + at);
    // A name may fill its whole field without a terminator, so the length is capped at the field
    // width.
    std::string name(field, strnlen(field, kNameWidth));
    if (name.empty() || name == "-1") return std::string();
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        engine::log("gacha sprite row %d: refused the name %s", kind, name.c_str());
        return std::string();
    }
    return name;
}

int skillGrade(int skillUID) {
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    const _SKILL_UID_INFO* row = skills ? skills->GetSkillUIDInfo(skillUID) : nullptr;
    return row ? row->itemGrade : 0;
}

const _SKILL_STORE_INFO* rebuyRow(int kind) {
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    if (!skills || !gDataFileMan) return nullptr;
    return skills->GetSkillStoreInfo(gDataFileMan->FindRepurchaseItemStockID(kind));
}

}  // namespace gachaspr
