#pragma once
// The deck screens' message bus: the deck numbering, the message kinds with their fixed numbers
// (the script glue sends some by number), the parameter records, the view record, the mix-in
// that sends a message to its owner, and the base of the deck scene's main UI layers.
#include <cstdint>
#include <cstddef>
#include <cstring>

#include "ui/CCZqUILayerEx.h"
#include "model/Account/AccountRecords.h"
#include "model/Data/GlobalDataRecords.h"  // OG_DECK
#include "model/Data/OptionGroupCodes.h"   // OPT_DECK_*
#include "model/LeagueRewardInfo.h"       // EDECK_LOW_TYPE
#include "engine/Node.h"

namespace engine {
class Ref;
}

enum EDECK_TYPE { EDECK_NORMAL = 0, EDECK_DUAL = 1, EDECK_MAX = 2, EDECK_TYPE_SINGLE = EDECK_NORMAL, EDECK_TYPE_DUAL = EDECK_DUAL };
enum EDECK_EQUIP_KIND {
    EDECKQUIP_NONE = 0,
    EDECKQUIP_CARD = 1,
    EDECKQUIP_DICE = 2,
    EDECKQUIP_SKILL_1 = 3,
    EDECKQUIP_SKILL_2 = 4,
    EDECKQUIP_SKILL_3 = 5,
    EDECKQUIP_SKILL_4 = 6,
    EDECKQUIP_MAX = 7,
};
enum DECK_INVEN_KIND { DECK_INVEN_KIND_CARD = 0, DECK_INVEN_KIND_LUCKYITEM = 1, DECK_INVEN_KIND_DICE = 2 };

// Deck number = slot x 10 + half.
inline constexpr int DECK_SLOT_NUMBER_DELIMETER = 10;
inline constexpr int deckSlotOf(int deckNum) { return deckNum / DECK_SLOT_NUMBER_DELIMETER; }
inline constexpr int deckLeftHalfOf(int deckNum) { return deckSlotOf(deckNum) * DECK_SLOT_NUMBER_DELIMETER + EDECKLOW_DUAL_LEFT; }
inline constexpr int deckRightHalfOf(int deckNum) { return deckSlotOf(deckNum) * DECK_SLOT_NUMBER_DELIMETER + EDECKLOW_DUAL_RIGHT; }
inline constexpr bool isDeckLeftHalf(int deckNum) { return deckNum == deckLeftHalfOf(deckNum); }

inline constexpr int ITEM_TYPE_DECK_SINGLE_SLOT = 57;
inline constexpr int ITEM_TYPE_DECK_DUAL_SLOT = 58;

// The record as the server sends it.
static_assert(offsetof(stDECK_INFO, DeckType) == 0 && offsetof(stDECK_INFO, DeckNum) == 4 &&
                  offsetof(stDECK_INFO, MainDeck) == 8 && offsetof(stDECK_INFO, OwnedCardUID) == 12 &&
                  offsetof(stDECK_INFO, OwnedDiceUID) == 20 && offsetof(stDECK_INFO, OwnedSkillUID) == 28 &&
                  offsetof(stDECK_INFO, DeckName) == 60 && sizeof(stDECK_INFO::DeckName) == 65,
              "stDECK_INFO field offsets");

enum DECK_MESSAGE {
    DECK_MESSAGE_CHANGE_VIEW_MODE = 1,
    DECK_MESSAGE_SELECT_SKILL_ITEM = 2,
    DECK_MESSAGE_CANCEL_EQUIP = 3,
    DECK_MESSAGE_EQUIP_SKILL_ITEM = 4,
    DECK_MESSAGE_ENCHANT_DICE = 5,
    DECK_MESSAGE_COPY_SINGLE_TO_DUAL = 6,
    DECK_MESSAGE_UNLOCK_SLOT = 7,
    DECK_MESSAGE_ADD_LOCK_SLOT = 8,
    DECK_MESSAGE_KEEP_CURRENT_DECKVIEWMODE = 9,
    DECK_MESSAGE_CHANGE_DECK_TAB = 10,
    DECK_MESSAGE_GO_TO_PREV_VIEW_MODE = 11,
    DECK_MESSAGE_GET_SCROLL_POS = 12,
    DECK_MESSAGE_OPEN_CHANGE_DECKNAME = 13,
    DECK_MESSAGE_OPEN_CHANGE_DUALDECK_NAME = 14,
    DECK_MESSAGE_ASK_RECOMM_UI = 15,
    DECK_MESSAGE_ASK_RECOMM_UI_SHOWN = 16,
    DECK_MESSAGE_DELAY_PROCESS_AFTER_CHANGE_VIEW_MODE = 17,
    DECK_MESSAGE_TUTORIAL_ON_COMMMAND = 18,
    DECK_MESSAGE_GET_SKILL_ITEM_COUNT = 19,
    DECK_MESSAGE_TUTORIAL_EQUIP = 20,
    DECK_MESSAGE_TUTORIAL_CLICK_ITEM = 21,
};

// Every parameter begins with the deck type and the deck number.
struct DeckMessageParam {
    DeckMessageParam() = default;
    DeckMessageParam(int type, int number) : deckType(type), deckNum(number) {}
    virtual ~DeckMessageParam() = default;
    int deckType = 0;
    int deckNum = 0;
};

// The view of the deck scene: 0 deck list, 1 dual deck view, 2 deck editor.
struct DeckViewModeInfo : DeckMessageParam {
    DeckViewModeInfo() = default;
    DeckViewModeInfo(int mode, int type, int number, int kind, bool keep)
        : DeckMessageParam(type, number), viewMode(mode), invenKind(kind), keepInvenKind(keep) {}
    void clear() { *this = DeckViewModeInfo(); }
    int viewMode = 0;
    int invenKind = 0;
    int copySourceDeckNum = 0;
    float listScrollPos = 0.0f;
    bool keepInvenKind = false;
};

// Kinds 12, 19 and 20: the third field is the answer (12 stores a float in it) or the slot.
struct DeckMessageParam_Value : DeckMessageParam {
    DeckMessageParam_Value() = default;
    DeckMessageParam_Value(int type, int number, int v) : DeckMessageParam(type, number), value(v) {}
    float scrollPos() const {
        float pos;
        std::memcpy(&pos, &value, sizeof(pos));
        return pos;
    }
    void setScrollPos(float pos) { std::memcpy(&value, &pos, sizeof(pos)); }
    int value = 0;
};
static_assert(sizeof(float) == sizeof(int), "kind 12 keeps a float in an int field");

// Kind 2 (a lucky item picked) and kind 4 (slot and lucky item).
struct DeckMessageParam_SkillItem : DeckMessageParam {
    DeckMessageParam_SkillItem(int type, int number, int s, int64_t uid) : DeckMessageParam(type, number), slot(s), itemUID(uid) {}
    int slot = 0;
    int64_t itemUID = 0;
};

// Kind 5: the dice's item id.
struct DeckMessageParam_EnchantDice : DeckMessageParam {
    DeckMessageParam_EnchantDice(int type, int number, int dice) : DeckMessageParam(type, number), diceItemID(dice) {}
    int diceItemID = 0;
};

// Kind 15: the recommended records to preview, left half first; a number of 0 ends previews.
struct DeckMessageParam_AskRecommUI : DeckMessageParam {
    DeckMessageParam_AskRecommUI(int type, int number) : DeckMessageParam(type, number) {}
    const stDECK_INFO* decks[3] = {nullptr, nullptr, nullptr};
};

// Kind 17: a message delivered once the next view change has been made. Owns its parameter.
struct DeckMessageParam_DelayProcessAfterChangeViewMode : DeckMessageParam {
    DeckMessageParam_DelayProcessAfterChangeViewMode() = default;
    DeckMessageParam_DelayProcessAfterChangeViewMode(int type, int number, int k, DeckMessageParam* p)
        : DeckMessageParam(type, number), kind(k), param(p) {}
    ~DeckMessageParam_DelayProcessAfterChangeViewMode() override { delete param; }
    DeckMessageParam_DelayProcessAfterChangeViewMode(const DeckMessageParam_DelayProcessAfterChangeViewMode&) = delete;
    DeckMessageParam_DelayProcessAfterChangeViewMode& operator=(const DeckMessageParam_DelayProcessAfterChangeViewMode&) = delete;
    void clear() {
        kind = 0;
        delete param;
        param = nullptr;
    }
    // Takes the other's message and its parameter.
    void take(DeckMessageParam_DelayProcessAfterChangeViewMode& other) {
        clear();
        deckType = other.deckType;
        deckNum = other.deckNum;
        kind = other.kind;
        param = other.param;
        other.param = nullptr;
        other.kind = 0;
    }
    int kind = 0;
    DeckMessageParam* param = nullptr;
};

// Kind 18: the pressed control of a panel while a tutorial runs.
struct DeckMessageParam_TutorialCommand : DeckMessageParam {
    DeckMessageParam_TutorialCommand(int type, int number, engine::Node* n, const char* c)
        : DeckMessageParam(type, number), node(n), command(c) {}
    engine::Node* node = nullptr;
    const char* command = nullptr;
};

// Kind 21: click the list's tutorial item; the flag tells whether it did.
struct DeckMessageParam_TutorialClickItem : DeckMessageParam {
    DeckMessageParam_TutorialClickItem(int type, int number, int kind, int64_t uid)
        : DeckMessageParam(type, number), listKind(kind), itemUID(uid) {}
    int listKind = 0;
    int64_t itemUID = 0;
    bool done = false;
};

// The mix-in: a message goes to the owner's function, and nowhere without both.
class DeckMessage {
public:
    using Proc = void (engine::Ref::*)(int, DeckMessageParam*);
    virtual ~DeckMessage() = default;
    virtual void processDeckMessage(int, DeckMessageParam*) {}
    template <class T>
    void setDeckMessageProc(T* target, void (T::*fn)(int, DeckMessageParam*)) {
        m_target = target;
        m_proc = static_cast<Proc>(fn);
    }
    void setDeckMessageProc(engine::Ref* target, Proc fn) {
        m_target = target;
        m_proc = fn;
    }
    engine::Ref* getDeckMessageTarget() const { return m_target; }
    Proc getDeckMessageFunc() const { return m_proc; }
    // Hands this panel's owner on to a child panel or popup.
    void passDeckMessageProcTo(DeckMessage& child) const { child.setDeckMessageProc(m_target, m_proc); }
    void sendDeckMessage(int kind, DeckMessageParam* param) {
        if (m_target && m_proc) (m_target->*m_proc)(kind, param);
    }

private:
    engine::Ref* m_target = nullptr;
    Proc m_proc = nullptr;
};

// The base of the deck scene's three main UI layers.
class cDeckUILayer : public CCZqUILayerEx, public DeckMessage {
public:
    virtual void updateDeck(int, int) {}
    virtual void refreshDeck() {}
    virtual void refreshList(bool) {}
};
