#pragma once
// The static utility class every screen uses. It keeps no state: it reads the account and
// table managers at call time and answers a neutral value (0, -1, false, null or the empty
// text) when one is missing. Bodies live in cUtil<Area>.cpp, one file per area.
#include <cstdint>
#include <string>
#include <vector>

#include "RenderBridge/ZqString.h"

class CCZqSprite;
class cRondelItem;
class cSkillItem;
class cDeckInfo;
struct _ITEM_INFO;
struct _SKILL_UID_INFO;
struct XOVERRIDETRACKINFO;
struct cJSON;

class cUtil {
public:
    // --- numbers and money (cUtilNumber.cpp) ---
    // Decimal digits of |value|, filled in front with pad up to width, "-" before a negative.
    static ZqString NumToString(int64_t value, int width = 0, const ZqString& pad = "0");
    // As NumToString, with "," between groups of three digits.
    static ZqString NumToMoney(int64_t value, int width = 0, const ZqString& pad = "0");
    // As NumToMoney, but 0 gives the text of "v69_1020".
    static ZqString NumToMoneyFreeStr(int64_t value, int width = 0, const ZqString& pad = "0");
    // Abbreviated with one decimal and a unit letter K, M, B, T, Q per groupDigits digits
    // (1234 → "1.2K" with 3). Beyond Q the unit is left out.
    static ZqString NumToAccountMoney(int64_t value, int groupDigits);
    // Abbreviated in groups of the account's money partition: head, unit letter or word
    // ("s1761"…"s1765"), then the first power digits of the rest with leading zeros.
    static ZqString NumToKorAccountMoney(int64_t value, int power, bool useLetters);
    // Splits into decimal digits; returns how many were written.
    static int divideDigitNumber(int64_t value, int32_t* digits, int count, bool fromFront);

    // --- texts (cUtilText.cpp) ---
    // The text of a server result code: its key from the code table, else "rc<code>".
    static ZqString GetStringForResultCode(int code);
    // The key that GetStringForResultCode looks up.
    static std::string GetResultCodeKey(int code);
    static std::string ReplaceCurMaxString(const char* key, int cur, int max);
    static std::string ReplaceHistoryString(const char* key, int win, int lose, int total);
    // Strict: an optional "-", then digits only, in range; out is set only on success.
    static bool StringToInt(const std::string& text, int32_t& out);
    static bool StringToInt64(const std::string& text, int64_t& out);
    // Appends the non-empty tokens between delimiter characters.
    static void tokenize(const std::string& text, std::vector<std::string>& out, const std::string& delimiters);
    static bool convertJSONtoString(std::string* out, cJSON* json, bool formatted);
    static const char* getSceneStringName(int scene);
    // "Blue", "Yellow", "Green", "Pink", "Skyblue" for 1 to 5, else "Red".
    static ZqString getPlayerColorStr(int colour);
    static XOVERRIDETRACKINFO* getPlayerColorTrack(CCZqSprite* sprite, const char* trackName, int trackIndex);

    // --- owned-item rules (cUtilItem.cpp) ---
    // 1 usable (also without an item, a manager or a period row), 0 when the period row forbids
    // use, 2 when a period item has expired or has no uses left.
    static int isPeriodItemEnchant(const cRondelItem* card);
    static int isPeriodItemEnchant(const cSkillItem* item);
    // The default rows of client options 54 and 55 (items) and 57 (lucky items).
    static bool isDefaultItemInfo(const _ITEM_INFO* row);
    static bool IsDefaultSkillUIDInfo(const _SKILL_UID_INFO* row);
    // The deck of the single (0) or dual (1) list holding the card or dice, a main deck first.
    static cDeckInfo* getEquipRondelItemInDeckList(int kind, int64_t uid, bool dummy = false);
    static cDeckInfo* getEquipSkillItemInDeckList(int kind, int64_t uid);
    // Room for every listed item: a card place for each character card, a lucky-item place for
    // each lucky item.
    static bool getIsEnoughInventory(const std::vector<int>& itemIds);
    // The card's level equals the highest level of its character type and grade.
    static bool isMaxEnchantCard(const cRondelItem* card);

    // --- day marks of the offers (cUtilTime.cpp) ---
    // True when more days than option 64 of the selected seed type have passed since the last
    // purchase; false without the player's record.
    static bool checkRebuyDate();
    // Whether the diamond discount offer is due now (the two flags are not used).
    static bool isShowEventPopupForDiamond(bool unused1, bool unused2);
};
