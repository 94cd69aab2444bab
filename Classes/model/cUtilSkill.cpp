// Lucky-item skill values by enchant level, the jewels of a card that strengthen a skill type,
// and the description texts filled with those numbers.
#include <algorithm>
#include <cstring>

#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "cUtil.h"
#include "engine/Log.h"

namespace {
constexpr int kSkillTypeMax = 2000;
// findJewel reads exactly this many entries, so every socket array passed in must hold at least
// three.
constexpr int kSocketCount = 3;
constexpr const char* kSkillValue = "##skillvalue##";
constexpr const char* kActiveNum = "##SkillActiveNum##";

// The dictionary row keeps one description template key a mode.
constexpr int kModeCount = static_cast<int>(sizeof(_LuckyItemDictionary::descriptionKeys) /
                                            sizeof(_LuckyItemDictionary::descriptionKeys[0]));

// Null until the global state exists. skillRow passes that on as a missing row, so the table reads
// below fall back to their defaults instead of failing.
SkillManager* skills() {
    return gGlobal ? gGlobal->getSkillManager() : nullptr;
}

const _SKILL_UID_INFO* skillRow(int skillUID) {
    SkillManager* m = skills();
    return m ? m->GetSkillUIDInfo(skillUID) : nullptr;
}

// A missing key or string table gives an empty text, so a failed key lookup ends as an empty
// description.
std::string text(const std::string& key) {
    if (key.empty() || !gStrTable) return "";
    return gStrTable->getText(key.c_str()).c_str();
}

bool jewelMatches(const JEWEL_INFO* j, int type, bool alphaOnly) {
    // Type 0 stands for an empty effect slot and must not match, or a jewel whose own type is 0
    // would count for it.
    if (!j || type == 0 || j->SkillType != type) return false;
    return !alphaOnly || j->IsAlphaSkill == 1;
}

// The first socketed jewel of three sockets that carries the type.
const JEWEL_INFO* findJewel(const stSOCKET_INFO* three, int type, bool alphaOnly) {
    // The first match in socket order wins; values of several matching jewels are not added up.
    // Null sockets simply mean no jewel, which lets the lookups below pass their result on
    // unchecked.
    if (!three || type == 0) return nullptr;
    cJewelManager* jewels = cJewelManager::sharedClass();
    for (int i = 0; i < kSocketCount; ++i) {
        if (three[i].JewelID < 1) continue;
        const JEWEL_INFO* j = jewels->GetJewelInfo(three[i].JewelID);
        if (jewelMatches(j, type, alphaOnly)) return j;
    }
    return nullptr;
}

// The sockets of an owned card's binding, or null.
const stSOCKET_INFO* socketsOfCard(int64_t cardUID) {
    // The result points into the binding's own data, so callers may read it but must not free it.
    cJewelBindItem* bind = cJewelManager::sharedClass()->GetJewelBindItem(cardUID);
    return bind ? bind->GetHaveItem()->Socket : nullptr;
}

const stSOCKET_INFO* ownCardSockets() {
    cPlayer* me = gGlobal ? gGlobal->GetMyPlayerInfoInLobby() : nullptr;
    return me ? socketsOfCard(me->GetUserInfo()->stCharInfo.ownedItemUID) : nullptr;
}

// The deck counterpart of ownCardSockets. A missing player, inventory, deck or binding ends as
// null, which findJewel reads as no jewel.
const stSOCKET_INFO* deckCardSockets(int deckType, int deckNum) {
    cPlayer* me = gGlobal ? gGlobal->GetMyPlayerInfoInLobby() : nullptr;
    cInventory* inv = gGlobal ? gGlobal->getInventory() : nullptr;
    if (!me || !inv) return nullptr;
    cDeckInfo* deck = inv->getDeckInfo(deckType, deckNum);
    return deck ? socketsOfCard(deck->GetDeckInfo()->OwnedCardUID) : nullptr;
}

// The detail types to try for a skill: a dual type 2 skill tries its second detail too.
int detailTypes(int skillUID, int out[2]) {
    // out[1] is written only when 2 is returned, so callers must loop up to the returned count.
    out[0] = cUtil::getSkillTypeWithDetailIndex(skillUID, 0);
    if (cUtil::getSkillDualType(skillUID) != 2) return 1;
    out[1] = cUtil::getSkillTypeWithDetailIndex(skillUID, 1);
    return 2;
}

// The jewel's bonus is shown beside the value, not added to it: 12 with a bonus of 3 reads
// "12(+3)".
std::string valueText(int value, const JEWEL_INFO* jewel) {
    std::string out;
    if (jewel)
        STRINGUTIL::stringToPrintf(out, "%d(+%d)", value, jewel->SkillValue);
    else
        STRINGUTIL::stringToPrintf(out, "%d", value);
    return out;
}

// Gives "##skillvalue2##". The plain value mark is not contained in it, so filling the first value
// leaves this one intact.
std::string secondValueKey() {
    std::string key;
    STRINGUTIL::stringToPrintf(key, "##skillvalue%d##", 2);
    return key;
}

// Fills a template. jewelFor answers the jewel that strengthens a skill type, or null.
template <class JewelFor>
std::string fillTemplate(std::string tmpl, const _SKILL_UID_INFO* row, int skillUID, int level, bool maxLevel,
                         JewelFor jewelFor) {
    // The row must not be null; the description functions check that before calling. Each pass
    // fills one detail's mark, with the jewel chosen by that detail's own skill type.
    for (int i = 0; i < 2; ++i) {
        int v = maxLevel ? row->effect[i].SkillValue_Max
                         : cUtil::getSkillValueWithDetailIndex(skillUID, i, level);
        std::string value = valueText(v, jewelFor(row->effect[i].skillType));
        // The temporary key string lives until the end of this whole call, so its c_str() stays
        // valid while replace runs.
        STRINGUTIL::replace(tmpl, i == 0 ? kSkillValue : secondValueKey().c_str(), value.c_str());
    }
    // Without a positive maximum count the mark is not replaced, so a template for such a skill
    // should not contain it.
    if (cUtil::checkSkillActiveCount(skillUID)) {
        int count = maxLevel ? row->skillactivecount_Max : cUtil::getApplyLimitSkillCount(skillUID, level);
        STRINGUTIL::replace(tmpl, kActiveNum, count);
    }
    return tmpl;
}
}  // namespace

// --- skill table reads ---

int cUtil::getSkillTypeWithDetailIndex(int skillUID, int index) {
    const _SKILL_UID_INFO* row = skillRow(skillUID);
    // An unknown skill or an index other than 0 or 1 gives 0, the type that the jewel lookups
    // never match.
    if (!row || index < 0 || index > 1) return 0;
    return row->effect[index].skillType;
}

int cUtil::getSkillGrade(int skillUID) {
    const _SKILL_UID_INFO* row = skillRow(skillUID);
    return row ? row->itemGrade : 0;
}

// Answers 0 when either effect is empty, 1 when the two are linked and 2 when they stand alone.
// Only 2 makes the second detail count by itself, in detailTypes and in
// getSkillValueWithDetailIndex.
int cUtil::getSkillDualType(int skillUID) {
    const _SKILL_UID_INFO* row = skillRow(skillUID);
    if (!row || row->effect[0].skillType <= 0 || row->effect[1].skillType <= 0) return 0;
    return row->SkillLink_Type == 1 ? 1 : 2;
}

bool cUtil::checkSkillActiveCount(int skillUID) {
    const _SKILL_UID_INFO* row = skillRow(skillUID);
    return row && row->skillactivecount_Max > 0;
}

bool cUtil::IsTeamShareSkill(int skillUID) {
    const _SKILL_UID_INFO* row = skillRow(skillUID);
    return row && row->shareType == 1;
}

// Interpolates linearly from low at the starting level to high at maxEnchant. Levels start at 0
// when maxEnchant is 7 and at 1 otherwise. From 10 to 40 with maxEnchant 5 the step is 7.5, so
// level 3 gives 25; with maxEnchant 7 the step is about 4.29 and level 3 gives 22, the fraction
// being cut. A level above maxEnchant is not clamped and runs past high.
int cUtil::calcSkillLevelValue(int low, int high, int maxEnchant, int level) {
    int start = maxEnchant == 7 ? 0 : 1;
    double step = 0.0;
    // With maxEnchant 1 the divisor would be zero, so the step stays 0 and every level gives low.
    if (maxEnchant == 7 || maxEnchant >= 2)
        step = static_cast<double>(high - low) / static_cast<double>(maxEnchant - start);
    if (level <= start) return low;
    return low + static_cast<int>(step * static_cast<double>(level - start));
}

int cUtil::getSkillValueWithDetailIndex(int skillUID, int index, int level, bool) {
    const _SKILL_UID_INFO* row = skillRow(skillUID);
    if (!row || index < 0 || index > 1) return 0;
    // The second detail has a value of its own only for dual type 2; a linked one reads as 0. The
    // unnamed flag has no effect.
    if (index == 1 && getSkillDualType(skillUID) != 2) return 0;
    const SKILL_EFFECT& e = row->effect[index];
    return calcSkillLevelValue(e.skillValue, e.SkillValue_Max, row->MaxEnchantNum, level);
}

int cUtil::getSkillValueWithSkillType(int skillUID, int type, int level, bool flag) {
    // Rejecting types below 1 keeps an empty effect slot from matching.
    if (type < 1 || type > kSkillTypeMax) return 0;
    const _SKILL_UID_INFO* row = skillRow(skillUID);
    if (!row) return 0;
    // When both details carry the type, the larger value wins. Starting at 0 means a negative
    // value is never returned.
    int best = 0;
    for (int i = 0; i < 2; ++i)
        if (row->effect[i].skillType == type)
            best = std::max(best, getSkillValueWithDetailIndex(skillUID, i, level, flag));
    return best;
}

int cUtil::getApplyLimitSkillCount(int skillUID, int level) {
    const _SKILL_UID_INFO* row = skillRow(skillUID);
    // -1 marks an unknown skill and keeps it apart from a count of 0. Known skills scale their
    // count with the level just as their values do.
    if (!row) return -1;
    return calcSkillLevelValue(row->skillactivecount_Min, row->skillactivecount_Max, row->MaxEnchantNum,
                               level);
}

// --- jewels ---

bool cUtil::haveJewelWithSkillType(int type, const stSOCKET_INFO* sockets) {
    // Null sockets select the player's current card. Only alpha jewels count in this test.
    return findJewel(sockets ? sockets : ownCardSockets(), type, true) != nullptr;
}

const JEWEL_INFO* cUtil::getJewelInfoWithSkillType(int type, const stSOCKET_INFO* sockets) {
    // Given sockets are searched for alpha jewels only, while the player's own card answers any
    // jewel of the type. A non-null result for null sockets therefore does not imply that
    // haveJewelWithSkillType is true, and the description functions ask that first.
    if (sockets) return findJewel(sockets, type, true);
    return findJewel(ownCardSockets(), type, false);
}

bool cUtil::haveJewelWithSkillTypeDeck(int type, int deckType, int deckNum) {
    return findJewel(deckCardSockets(deckType, deckNum), type, true) != nullptr;
}

const JEWEL_INFO* cUtil::getJewelInfoWithSkillTypeDeck(int type, int deckType, int deckNum) {
    // Like the own card lookup, this accepts any jewel of the type, whereas
    // haveJewelWithSkillTypeDeck asks for an alpha one.
    return findJewel(deckCardSockets(deckType, deckNum), type, false);
}

bool cUtil::haveJewelWithSkillUID(int skillUID, const stSOCKET_INFO* sockets) {
    int types[2] = {0, 0};
    int n = detailTypes(skillUID, types);
    // One matching detail is enough. The second is tried only for a dual type 2 skill, as
    // detailTypes decides.
    for (int i = 0; i < n; ++i)
        if (haveJewelWithSkillType(types[i], sockets)) return true;
    return false;
}

const JEWEL_INFO* cUtil::getJewelInfoWithSkillUID(int skillUID, const stSOCKET_INFO* sockets) {
    int types[2] = {0, 0};
    int n = detailTypes(skillUID, types);
    // Details are tried in order, so a jewel for the first one hides a jewel for the second.
    for (int i = 0; i < n; ++i)
        if (const JEWEL_INFO* j = getJewelInfoWithSkillType(types[i], sockets)) return j;
    return nullptr;
}

bool cUtil::haveJewelWithSkillUIDDeck(int skillUID, int deckType, int deckNum) {
    int types[2] = {0, 0};
    int n = detailTypes(skillUID, types);
    for (int i = 0; i < n; ++i)
        if (haveJewelWithSkillTypeDeck(types[i], deckType, deckNum)) return true;
    return false;
}

const JEWEL_INFO* cUtil::getJewelInfoWithSkillUIDDeck(int skillUID, int deckType, int deckNum) {
    int types[2] = {0, 0};
    int n = detailTypes(skillUID, types);
    for (int i = 0; i < n; ++i)
        if (const JEWEL_INFO* j = getJewelInfoWithSkillTypeDeck(types[i], deckType, deckNum)) return j;
    return nullptr;
}

// --- texts ---

void cUtil::setSkillValueString(ZqString& textInOut, int value) {
    std::string s = textInOut.c_str();
    // A text with the value mark is filled by replacement and never reaches the formatter, so
    // percent signs in it stay plain text.
    if (s.find(kSkillValue) != std::string::npos) {
        STRINGUTIL::replace(s, kSkillValue, value);
        textInOut = s.c_str();
        return;
    }
    // A content text used as a format: formatted only when it takes exactly one integer.
    std::string out;
    // When the text does not fit one integer, the format fails and textInOut keeps its old
    // content.
    if (SafeFormat::format(out, s.c_str(), "i", value)) textInOut = out.c_str();
}

std::string cUtil::getLuckyItemDictionaryKey(int skillUID, int mode) {
    if (mode < 0 || mode >= kModeCount || !gDataFileMan) return "";
    const _LuckyItemDictionary* row = gDataFileMan->GetLuckyItemDictionary(skillUID);
    if (!row) return "";
    // The key is a fixed-size array that may be full without a terminator, so the copy is bounded
    // by the array size.
    const char* key = row->descriptionKeys[mode];
    return std::string(key, strnlen(key, sizeof row->descriptionKeys[mode]));
}

// Picks the template for the mode from the dictionary row and fills it with values for the level,
// or with the table's maximum values in max level mode, where level is not used. No dictionary row
// gives an empty text. No skill row gives the current-level template with its marks unfilled, as
// there are no numbers to put in.
std::string cUtil::getSkillMainDescriptionByUID(int skillUID, int level, int mode, bool withJewel,
                                                const stSOCKET_INFO* sockets) {
    if (!skills() || !gDataFileMan || !gDataFileMan->GetLuckyItemDictionary(skillUID)) return "";
    const _SKILL_UID_INFO* row = skillRow(skillUID);
    if (!row) return text(getLuckyItemDictionaryKey(skillUID, SKILL_DESCRIPTION_MODE_CURRENTLEVEL));
    std::string tmpl = text(getLuckyItemDictionaryKey(skillUID, mode));
    return fillTemplate(tmpl, row, skillUID, level, mode == SKILL_DESCRIPTION_MODE_MAXLEVEL, [&](int type) {
        // The alpha test decides whether a bonus is shown at all; the second lookup only supplies
        // the jewel to print.
        if (!withJewel || !haveJewelWithSkillType(type, sockets))
            return static_cast<const JEWEL_INFO*>(nullptr);
        return getJewelInfoWithSkillType(type, sockets);
    });
}

// Takes its jewels from the card of the given deck and has no switch to hide them; otherwise it
// follows the same steps as getSkillMainDescriptionByUID.
std::string cUtil::getSkillMainDescriptionByUIDDeck(int skillUID, int level, int mode, int deckType,
                                                    int deckNum) {
    if (!skills() || !gDataFileMan || !gDataFileMan->GetLuckyItemDictionary(skillUID)) return "";
    const _SKILL_UID_INFO* row = skillRow(skillUID);
    if (!row) return text(getLuckyItemDictionaryKey(skillUID, SKILL_DESCRIPTION_MODE_CURRENTLEVEL));
    std::string tmpl = text(getLuckyItemDictionaryKey(skillUID, mode));
    return fillTemplate(tmpl, row, skillUID, level, mode == SKILL_DESCRIPTION_MODE_MAXLEVEL, [&](int type) {
        if (!haveJewelWithSkillTypeDeck(type, deckType, deckNum))
            return static_cast<const JEWEL_INFO*>(nullptr);
        return getJewelInfoWithSkillTypeDeck(type, deckType, deckNum);
    });
}

std::string cUtil::getSkillMainDescription(OWNED_SKILL_INFO item, const stSOCKET_INFO* sockets) {
    if (!skills() || !gDataFileMan || !gDataFileMan->GetLuckyItemDictionary(item.SkillUID)) return "";
    std::string tmpl = text(getLuckyItemDictionaryKey(item.SkillUID, SKILL_DESCRIPTION_MODE_CURRENTLEVEL));
    const _SKILL_UID_INFO* row = skillRow(item.SkillUID);
    if (!row) return tmpl;
    // The owned item supplies its own enchant level, and the maximum values are never used here.
    return fillTemplate(tmpl, row, item.SkillUID, item.enchantNum, false, [&](int type) {
        if (!haveJewelWithSkillType(type, sockets)) return static_cast<const JEWEL_INFO*>(nullptr);
        return getJewelInfoWithSkillType(type, sockets);
    });
}

std::string cUtil::getSkillSubDescription(OWNED_SKILL_INFO item, const stSOCKET_INFO* sockets) {
    SkillManager* m = skills();
    const _SKILL_TYPE_INFO* type = m ? m->GetSkillTypeInfo(item.subType) : nullptr;
    if (!type) return "";
    std::string out = text(skillTypeTextKey(item.subType));
    const JEWEL_INFO* jewel = nullptr;
    if (haveJewelWithSkillType(item.subType, sockets))
        jewel = getJewelInfoWithSkillType(item.subType, sockets);
    // The sub skill's value is stored with the item, so it is printed as it is, without scaling by
    // enchant level. A jewel matching subType adds its bonus in brackets.
    STRINGUTIL::replace(out, kSkillValue, valueText(item.subValue, jewel).c_str());
    return out;
}

// The key is the type number behind a fixed prefix: type 12 gives "skilltype_12".
std::string cUtil::skillTypeTextKey(int type) {
    std::string key;
    STRINGUTIL::stringToPrintf(key, "skilltype_%d", type);
    return key;
}
