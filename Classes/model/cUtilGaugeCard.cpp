// The gauges of a stored card by screen kind, of another player's equipped card, the
// comparison of two cards and the card-dictionary comparison.
#include <cstring>
#include <initializer_list>

#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "cUtil.h"
#include "cUtilGaugeParts.h"

using namespace gauge;

namespace {
// Fills the ability rows of card panels: bars, totals, dice bonuses and comparison arrows. Each
// public method first gathers what it needs into local ability sets and returns before touching a
// control if a needed record or table lookup fails. An S-class card then has its pass-money
// discount copied into the first element, which has to wait until the sets are filled. Drawing
// comes last, row by row. In the two gauge methods a running height passes from card and buff to
// jewels and then to dice, so the order of those steps decides what each bar and number shows.
constexpr int kSockets = cJewelManager::kSocketCount;

// Null while there is no global object or no inventory yet; callers test the result before using
// it.
RondelItemManager* itemTables() {
    cInventory* inv = gGlobal ? gGlobal->getInventory() : nullptr;
    return inv ? inv->getRondelItemManager() : nullptr;
}

// The abilities one gauge draws.
struct Sets {
    int card[kAbilities] = {};
    int dice[kAbilities] = {};
    // One row per socket, because the jewel bar is stacked jewel by jewel.
    int jewels[kSockets][kAbilities] = {};
    int buff[kAbilities] = {};
    // Decided per ability, while buffCounts switches the buff as a whole. A bonus is added only
    // when both are true.
    bool buffApplied[kAbilities] = {};
    // Tells "no dice given" from a dice whose bonus is 0: the first leaves the dice controls
    // alone, the second clears the text.
    bool haveDice = false;
    bool buffCounts = false;
};

// The bonuses of an item buff for a card and whether each is applied: a bonus applies up to
// the buff's level when the card has reached its level too.
bool buffRecords(const _ITEM_BUFF_INFO* buff, int itemId, int grade, int exp, Sets& sets) {
    RondelItemManager* items = itemTables();
    const _ITEM_INFO* row = gGlobal ? gGlobal->getItemInfo(itemId) : nullptr;
    if (!buff || !items || !row) return false;
    const BUFF_ABILITY_INFO* table = items->GetBuffAbilityInfo(buff->BuffUID);
    if (!table) return false;
    int level = items->GetCharacterCardLevel(row->characterType, grade, exp);
    for (int i = 0; i < kAbilities; ++i) {
        // A negative level marks a bonus that never applies. With m = 5, an apply level of 6 and a
        // card level of 4 the bonus is refused, because both levels must reach 5.
        int m = table->ability[i].Level;
        sets.buff[i] = table->ability[i].Value;
        sets.buffApplied[i] = m >= 0 && buff->ApplyLevel >= m && level >= m;
    }
    // True means that the records were found, even if no single bonus is applied; the caller
    // stores it as buffCounts.
    return true;
}

// The item buff of an owned card: its records are filled in any case, and count only while the
// buff is applied.
void ownedCardBuff(const stRONDEL_ITEM* card, Sets& s) {
    cItemBuffManager* buffs = cItemBuffManager::sharedClass();
    _ITEM_BUFF_INFO* buff = buffs->GetHaveItemBuff(card->OwnedItemUID);
    // Without a buff the set keeps its zeros and buffCounts stays false, so the card is drawn on
    // its own values.
    if (!buff) return;
    s.buffCounts = buffs->CheckValidItemBuffApplied(buff->EventBuffUID);
    // The loop below reads kAbilities entries from this array, so kAbilityEntries must not be
    // smaller than that.
    BUFF_ABILITY_INFO_CL records[cItemBuffManager::kAbilityEntries];
    buffs->GetCharacterBuffAbilityInfo(buff, card, records, false, false, nullptr);
    for (int i = 0; i < kAbilities; ++i) {
        s.buff[i] = records[i].Value;
        s.buffApplied[i] = records[i].active;
    }
}

// Copies one way, so the discount also stays in its own element. The buff arrays are not touched;
// the owned-card gauge moves those itself.
void sClassSets(Sets& s) {
    sClassSwap(s.card);
    sClassSwap(s.dice);
    for (auto& row : s.jewels) sClassSwap(row);
}

// Sums one ability over the sockets and skips negative entries, as drawJewelBar does: 5, -1 and 3
// give 8.
int positiveJewels(const Sets& s, int i) {
    int sum = 0;
    for (const auto& row : s.jewels)
        if (row[i] > 0) sum += row[i];
    return sum;
}

// Socket data wins over bound jewels when both are given. With neither, the zeroed set stands and
// the result is true, so false means only that a lookup failed.
bool jewelSet(cJewelBindItem* jewels, const stSOCKET_INFO* sockets, Sets& s) {
    if (sockets) return cJewelManager::sharedClass()->GetJewelAbilityInfo(nullptr, s.jewels, sockets);
    if (jewels)
        return cJewelManager::sharedClass()->GetJewelAbilityInfo(jewels->GetHaveItem(), s.jewels, nullptr);
    return true;
}

// Scene of the card's own bar. Kinds not named here fall through to the last scene, so a new kind
// gets that one until it is added; jewelScene groups the kinds in the same way.
const char* basicScene(int kind) {
    if (kind == GAUGE_KIND_LOBBY || kind == GAUGE_KIND_EQUIPCARD || kind == GAUGE_KIND_ENCHANT) return "re_gauge1";
    if (kind == GAUGE_KIND_SWAP_EQUIPCARD || kind == GAUGE_KIND_SWAP_SELECTCARD) return "re_gauge3";
    return "gauge_3";
}

const char* jewelScene(int kind) {
    if (kind == GAUGE_KIND_LOBBY || kind == GAUGE_KIND_EQUIPCARD || kind == GAUGE_KIND_ENCHANT) return "re_gauge5";
    if (kind == GAUGE_KIND_SWAP_EQUIPCARD || kind == GAUGE_KIND_SWAP_SELECTCARD) return "re_gauge6";
    return "gauge_15";
}

// Lobby and room are coloured whoever owns the card. Otherwise the list depends on the owner: the
// two swap kinds count only for an owned card, GAUGE_KIND_SELECTCARD only for another player's.
// Kinds outside the list keep the colour the font already has.
void valueColour(CCZqFont* f, int kind, bool buffed, bool ownCard) {
    if (kind == GAUGE_KIND_LOBBY || kind == GAUGE_KIND_ROOM) {
        setColourOf(f, buffed ? "in1579" : "in1102");
        return;
    }
    bool coloured =
        ownCard ? (kind == GAUGE_KIND_EQUIPCARD || kind == GAUGE_KIND_SWAP_EQUIPCARD ||
                   kind == GAUGE_KIND_SWAP_SELECTCARD || kind == GAUGE_KIND_ENCHANT)
                : (kind == GAUGE_KIND_EQUIPCARD || kind == GAUGE_KIND_SELECTCARD || kind == GAUGE_KIND_ENCHANT);
    if (coloured) setColourOf(f, buffed ? "in1580" : "in1134");
}

// Raises h by each positive jewel and refills one bar to the new total, not to the jewel's share.
// Starting at h = 40, jewels of 10 and 5 fill it to 0.50 and then 0.55, and the caller goes on
// with h = 55. If no jewel adds to this ability, the bar is emptied so that an older fill does not
// remain.
void drawJewelBar(CCZqLayer* row, const Sets& s, int i, int& h, int tag, const char* scene) {
    bool any = false;
    for (const auto& jr : s.jewels) {
        if (jr[i] <= 0) continue;
        h += jr[i];
        any = true;
        showFill(row, barOrNew(row, tag, scene, GAUGE_CARD_ZORDER_JEWEL), static_cast<float>(h) / 100.0f);
    }
    if (!any) fillZero(row, tag);
}

// Draws the last part of the stack. With h = 55 and a dice bonus of 7 the bar fills to 0.62 and
// the text reads "+7". Without dice, or without the number control, neither bar nor text is
// changed.
void drawDice(CCZqUILayer* ui, CCZqLayer* row, const Sets& s, int n, int& h, int tag, const char* scene) {
    CCZqFont* diceNum = fontOf(ui, name("<text>diceNum_%d", n));
    if (!s.haveDice || !diceNum) return;
    int v = s.dice[n - 1];
    h += v;
    if (h < 1)
        fillZero(row, tag);
    else
        showFill(row, barOrNew(row, tag, scene, GAUGE_CARD_ZORDER_DICE), static_cast<float>(h) / 100.0f);
    // A bonus of zero or less shows no text, though a negative one has already lowered h.
    if (v > 0)
        setNumber(diceNum, v, "+%d");
    else
        diceNum->setText("");
}
}  // namespace

// Gauge of an owned card. Jewels come from the bound items and the buff from the account's buff
// manager. A null dice or null jewels simply adds nothing, but a failed lookup for one that was
// given leaves the whole panel as it was.
void cUtil::UpdateAbilityGauge(CCZqUILayer* layer, stRONDEL_ITEM* card, stRONDEL_ITEM* dice,
                               cJewelBindItem* jewels, int kind, bool atMax) {
    RondelItemManager* items = itemTables();
    cInventory* inv = gGlobal ? gGlobal->getInventory() : nullptr;
    if (!layer || !card || !items || !inv) return;
    const _ITEM_INFO* row = inv->GetItemInfo(card->ItemInfoUID);
    if (!row) return;
    Sets s;
    // The ability table is read by experience, so atMax shows the card at the top level of its
    // grade by passing that level's experience instead of its own.
    int exp =
        atMax ? items->GetCharacterTypeMaxLevelExp(card->gradeType, row->characterType) : card->EnchantExp;
    if (!items->GetCharacterTypeAbilityInfo(row->characterType, card->gradeType, exp, s.card)) return;
    if (dice) {
        if (!items->GetDiceAbilityInfo(dice->ItemInfoUID, dice->EnchantNum, s.dice)) return;
        s.haveDice = true;
    }
    if (!jewelSet(jewels, nullptr, s)) return;
    ownedCardBuff(card, s);
    bool sClass = card->gradeType >= kSClassGrade;
    if (sClass) {
        // Runs after all lookups, since a later fill would overwrite element 0. The buff value and
        // its applied flag move together; otherwise the first row would pair the discount with
        // another bonus's flag.
        sClassSets(s);
        s.buff[0] = s.buff[kPassMoneyDiscount];
        s.buffApplied[0] = s.buffApplied[kPassMoneyDiscount];
    }
    for (int n = 1; n <= kAbilities; ++n) {
        // Control names count rows from 1, the ability arrays from 0.
        int i = n - 1;
        bool buffed = s.buffCounts && s.buffApplied[i];
        // A card value of 30 with an applied bonus of 5 starts the stack at 35; if the bonus is
        // not applied it starts at 30.
        int h = s.card[i] + (buffed ? s.buff[i] : 0);
        CCZqLayer* gaugeRow = layerOf(layer, name("<layer>gage_%d", n));
        if (gaugeRow) {
            // Panels are reused, so bars left by an earlier card are hidden first. The loop steps
            // through the tag values, so every gauge tag must lie between these two constants.
            for (int tag = TAG_CARD_GAUGE_ABILITY_GREEN; tag <= TAG_CARD_GAUGE_BUFF_DICE_ABILITY_COLOR; ++tag)
                hide(gaugeRow, tag);
            if (h > 0) {
                showFill(gaugeRow, barOrNew(gaugeRow, TAG_CARD_GAUGE_ABILITY_GREEN, basicScene(kind), GAUGE_CARD_ZORDER_BASIC),
                         static_cast<float>(h) / 100.0f);
                // Depends on the card and not on the row, so repeating it for each filled row does
                // no harm.
                setFirstRowLabel(layer, sClass, true, false);
            } else {
                // Must come before the jewel bar: a row with no card value can still get height
                // from a jewel, which then fills the purple bar again.
                for (int tag : {TAG_CARD_GAUGE_ABILITY_GREEN, TAG_CARD_GAUGE_ABILITY_ORANGE, TAG_CARD_GAUGE_JEWEL_PURPLE,
                                TAG_CARD_GAUGE_BUFF_DICE_ABILITY_COLOR})
                    fillZero(gaugeRow, tag);
            }
            drawJewelBar(gaugeRow, s, i, h, TAG_CARD_GAUGE_JEWEL_PURPLE, jewelScene(kind));
            if (n == 6) fillZero(gaugeRow, TAG_CARD_GAUGE_BUFF_DICE_ABILITY_COLOR);
        }
        // Read between jewels and dice, so the number covers card, buff and jewels while the dice
        // bonus stands apart: 55 beside "+7", not 62.
        if (CCZqFont* f = fontOf(layer, name("<text>gageNum_%d", n))) {
            if (h < 1) {
                f->setText("");
            } else {
                setNumber(f, h);
                valueColour(f, kind, buffed, true);
            }
        }
        bool basicKinds = kind == GAUGE_KIND_LOBBY || kind == GAUGE_KIND_EQUIPCARD || kind == GAUGE_KIND_ENCHANT;
        drawDice(layer, gaugeRow, s, n, h, TAG_CARD_GAUGE_DICE_BLUE, basicKinds ? "re_gauge4" : "gauge_9");
    }
}

// Gauge of another player's card, drawn from the values passed in rather than from the account's
// own buffs. It uses the card's current experience, and the unnamed int is ignored.
void cUtil::UpdateAbilityGauge(CCZqUILayer* layer, stCHARINFO* card, int diceItemId, int diceEnchant, int,
                               _ITEM_BUFF_INFO* buff, cJewelBindItem* jewels, stSOCKET_INFO* sockets,
                               int kind) {
    RondelItemManager* items = itemTables();
    if (!layer || !card || !items || !gGlobal) return;
    const _ITEM_INFO* row = gGlobal->getItemInfo(card->itemInfoUID);
    if (!row) return;
    Sets s;
    if (!items->GetCharacterTypeAbilityInfo(row->characterType, card->gradeType, card->EnchantExp, s.card))
        return;
    // An item id of -1 means that no dice is equipped; any other id must be found or nothing is
    // drawn.
    if (diceItemId != -1) {
        if (!items->GetDiceAbilityInfo(diceItemId, diceEnchant, s.dice)) return;
        s.haveDice = true;
    }
    if (!jewelSet(jewels, sockets, s)) return;
    if (buff && buff->EventBuffUID > 0)
        s.buffCounts = buffRecords(buff, card->itemInfoUID, card->gradeType, card->EnchantExp, s);
    bool sClass = card->gradeType >= kSClassGrade;
    if (sClass) sClassSets(s);
    for (int n = 1; n <= kAbilities; ++n) {
        int i = n - 1;
        bool buffed = s.buffCounts && s.buffApplied[i];
        int h = s.card[i] + (buffed ? s.buff[i] : 0);
        CCZqLayer* gaugeRow = layerOf(layer, name("<layer>gage_%d", n));
        if (gaugeRow) {
            // Green and yellow are both hidden because the row may have been on the other side of
            // 50 in an earlier call.
            for (int tag : std::initializer_list<int>{tag_ability_gauge_green, tag_ability_gauge_yellow,
                                                      tag_ability_gauge_blue, tag_ability_gauge_jewel_purple,
                                                      TAG_CARD_GAUGE_BUFF_DICE_ABILITY_COLOR})
                hide(gaugeRow, tag);
            if (h > 0) {
                // Only card and buff decide the colour, as jewels are added later: 49 gives the
                // green bar and 50 the yellow one, even if jewels then lift 49 above 50.
                bool high = h >= 50;
                showFill(gaugeRow,
                         barOrNew(gaugeRow, high ? tag_ability_gauge_yellow : tag_ability_gauge_green,
                                  high ? "gauge_4" : "gauge_3", GAUGE_CARD_ZORDER_BASIC),
                         static_cast<float>(h) / 100.0f);
                setFirstRowLabel(layer, sClass, true, true);
            } else {
                for (int tag : std::initializer_list<int>{tag_ability_gauge_green, tag_ability_gauge_yellow,
                                                          tag_ability_gauge_jewel_purple,
                                                          TAG_CARD_GAUGE_BUFF_DICE_ABILITY_COLOR})
                    fillZero(gaugeRow, tag);
            }
            drawJewelBar(gaugeRow, s, i, h, tag_ability_gauge_jewel_purple, "gauge_15");
            if (n == 6) fillZero(gaugeRow, TAG_CARD_GAUGE_BUFF_DICE_ABILITY_COLOR);
        }
        if (CCZqFont* f = fontOf(layer, name("<text>gageNum_%d", n))) {
            if (h < 1) {
                f->setText("");
            } else {
                setNumber(f, h);
                valueColour(f, kind, buffed, false);
            }
        }
        drawDice(layer, gaugeRow, s, n, h, tag_ability_gauge_blue, "gauge_9");
    }
}

// Compares two owned cards, with arrows and differences seen from the second one. Each side
// gathers its own jewels and buff, and both sides are complete before the first row is drawn.
void cUtil::UpdateCompareAbility(CCZqUILayer* layer, stRONDEL_ITEM* first, stRONDEL_ITEM* second,
                                 stRONDEL_ITEM* dice, bool atMax) {
    RondelItemManager* items = itemTables();
    cInventory* inv = gGlobal ? gGlobal->getInventory() : nullptr;
    if (!layer || !first || !second || !items || !inv) return;
    Sets sides[2];
    stRONDEL_ITEM* cards[2] = {first, second};
    for (int k = 0; k < 2; ++k) {
        const _ITEM_INFO* row = inv->GetItemInfo(cards[k]->ItemInfoUID);
        if (!row) return;
        int exp = atMax ? items->GetCharacterTypeMaxLevelExp(cards[k]->gradeType, row->characterType)
                        : cards[k]->EnchantExp;
        if (!items->GetCharacterTypeAbilityInfo(row->characterType, cards[k]->gradeType, exp, sides[k].card))
            return;
        cJewelBindItem* bind = cJewelManager::sharedClass()->GetJewelBindItem(cards[k]->OwnedItemUID);
        if (!jewelSet(bind, nullptr, sides[k])) return;
        // The same dice is looked up for both sides, so the cards are compared as if each held it.
        if (dice) {
            if (!items->GetDiceAbilityInfo(dice->ItemInfoUID, dice->EnchantNum, sides[k].dice)) return;
            sides[k].haveDice = true;
        }
        cItemBuffManager* buffs = cItemBuffManager::sharedClass();
        // An applied buff is handed the side's card array, so there is no separate buff set here.
        // This has to precede the S-class copy, which takes the discount as it stands afterwards.
        if (_ITEM_BUFF_INFO* buff = buffs->GetHaveItemBuff(cards[k]->OwnedItemUID))
            if (buffs->CheckValidItemBuffApplied(buff->EventBuffUID))
                items->GetCharacterTypeAbilityInfo(buff, cards[k], sides[k].card);
        if (cards[k]->gradeType >= kSClassGrade) sClassSets(sides[k]);
    }
    bool oneSClass = (first->gradeType >= kSClassGrade) != (second->gradeType >= kSClassGrade);
    for (int n = 1; n <= kAbilities; ++n) {
        int i = n - 1;
        auto* arrow = dynamic_cast<CCZqSprite*>(layer->getControl(name("<scene>statarrow%d", n).c_str()));
        CCZqFont* num = fontOf(layer, name("<text>gageNum_%d", n));
        CCZqFont* diff = fontOf(layer, name("<text>diceNum_%d", n));
        // With only one S-class card the first elements hold different abilities, so a difference
        // would mean nothing and the row shows neither arrow nor number.
        if (n == 1 && oneSClass) {
            if (arrow) arrow->setVisible(false);
            if (diff) diff->setText("");
            continue;
        }
        if (!arrow || !num) continue;
        // Tests the second card's own value; its dice and jewels do not count here.
        if (sides[1].card[i] < 1) {
            arrow->setVisible(false);
            continue;
        }
        // For example, 40 + 5 + 0 = 45 against 50 + 5 + 3 = 58 gives an up arrow and 13. The
        // difference is printed as a positive number either way, and the arrow and colour carry
        // the direction.
        int a = sides[0].card[i] + sides[0].dice[i] + positiveJewels(sides[0], i);
        int b = sides[1].card[i] + sides[1].dice[i] + positiveJewels(sides[1], i);
        // Resets the text and colour of an earlier call; equal totals keep this white dash.
        if (diff) {
            diff->setText("-");
            diff->setTextColor(engine::Color4B(255, 255, 255, 255));
        }
        CCZqSprite* basic = bar(layerOf(layer, name("<layer>gage_%d", n)), 0);
        // Stays in use for equal and lower totals; only a higher second card changes it.
        const char* barScene = "re_gauge3";
        if (b > a) {
            arrow->setVisible(true);
            arrow->setSceneWithName("icon_up", true);
            if (diff) {
                setNumber(diff, b - a);
                diff->setTextColor(engine::Color4B(13, 193, 214, 255));
            }
            barScene = "re_gauge2";
        } else if (b < a) {
            arrow->setVisible(true);
            arrow->setSceneWithName("icon_down", true);
            if (diff) {
                setNumber(diff, a - b);
                diff->setTextColor(engine::Color4B(255, 90, 231, 255));
            }
        } else {
            arrow->setVisible(false);
        }
        if (basic) {
            // The new scene starts where the old one stood, so the fill stays.
            float t = basic->aniGetCurrentTime();
            basic->setMultiSceneWithName(barScene, false);
            basic->aniSetCurrentTime(t);
        }
    }
}

// Compares two dictionary entries side by side, each at the top level of its grade, without dice,
// jewels or buffs. Every row is drawn twice, once from each side.
void cUtil::UpdateCompAbilityCardDictionary(CCZqUILayer* layer, int firstId, int secondId) {
    RondelItemManager* items = itemTables();
    if (!layer || !items || !gDataFileMan) return;
    // The card pointers below point into this local copy, so it has to live until the method
    // returns.
    const std::multimap<int, _CardDictionary> all = gDataFileMan->getTotalCardDictionary();
    const _CardDictionary* cards[2] = {nullptr, nullptr};
    for (const auto& e : all) {
        // The first entry with the key wins. The two tests are independent, so equal ids select
        // the same entry for both sides.
        if (!cards[0] && e.second.bookKey == firstId) cards[0] = &e.second;
        if (!cards[1] && e.second.bookKey == secondId) cards[1] = &e.second;
    }
    if (!cards[0] || !cards[1]) return;
    int sets[2][kAbilities] = {};
    for (int k = 0; k < 2; ++k) {
        int exp = items->GetCharacterTypeMaxLevelExp(cards[k]->grade, cards[k]->characterType);
        if (!items->GetCharacterTypeAbilityInfo(cards[k]->characterType, cards[k]->grade, exp, sets[k]))
            return;
    }
    bool s0 = cards[0]->grade >= kSClassGrade;
    bool s1 = cards[1]->grade >= kSClassGrade;
    if (s0) {
        sClassSwap(sets[0]);
        setKeyText(fontOf(layer, "<text>gageInfoText_1"), "s2388", false);
    }
    if (s1) sClassSwap(sets[1]);
    // When just one card is S-class the first elements are not comparable, so the second side
    // gives way: its number is blank, and a first value of 20 appears as 20 higher.
    if (s0 != s1) sets[1][0] = 0;
    for (int n = 1; n <= kAbilities; ++n) {
        for (int j = 1; j <= 2; ++j) {
            int mine = sets[j - 1][n - 1];
            // For j = 1 this picks set 1 as the other side, for j = 2 set 0.
            int other = sets[2 - j][n - 1];
            auto* arrow =
                dynamic_cast<CCZqSprite*>(layer->getControl(name("<scene>arrow%d_%d", n, j).c_str()));
            CCZqFont* up = fontOf(layer, name("<text>upNum_%d_%d", n, j));
            CCZqLayer* row = layerOf(layer, name("<layer>gage_%d_%d", n, j));
            // A tie counts as not higher on both sides, so both get the "down" scene and a dash.
            bool higher = mine > other;
            if (arrow) arrow->setSceneWithName(higher ? "arrow_up" : "down", true);
            if (up) {
                if (higher)
                    setNumber(up, mine - other);
                else
                    up->setText("-");
            }
            if (row) {
                // One bar per side, reused by later calls: only its scene follows the comparison.
                const char* scene = higher ? "gauge_18" : "gauge_17";
                CCZqSprite* s = bar(row, 0);
                if (s)
                    s->setMultiSceneWithName(scene, false);
                else
                    s = barOrNew(row, 0, scene, 0);
                showFill(row, s, static_cast<float>(mine) / 100.0f);
            }
            if (CCZqFont* f = fontOf(layer, name("<text>gageNum_%d_%d", n, j))) {
                if (mine == 0)
                    f->setText("");
                else
                    setNumber(f, mine);
            }
        }
    }
}
