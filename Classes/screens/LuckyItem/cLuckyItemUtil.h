#pragma once
// Steps shared by the lucky-item popups: unequipping one of the player's items (with the
// confirmation for an item exclusive to the card), the private-set facts of a card for an item,
// the enchant test, and placing a popup beside the face that opened it.
#include <cstdint>

#include "ui/CCZqUILayer.h"

class cLuckyItemInfoPopupBase;
struct stSOCKET_INFO;
class cLuckyItemInfoScene;

class cLuckyItemUtil {
public:
    static constexpr int kUnEquipConfirmTag = 469;

    // The slot whose unequip request was sent, else -1 (also when a confirmation is shown; its
    // "<btn>yesBtn" carries the uid and its commands go to handler).
    static int UnEquipLuckyItem(int64_t ownedUID, const CCZqUILayer::CommandCallback& handler);
    // The private-set facts of the player's equipped card for an owned item.
    static void getPrivateGroupSkill(int64_t ownedUID, int& cardKind, int& grade, bool& privateCard, int& slotCount,
                                     int& exchangedSkill, bool wantExchange);
    // The same for any card kind and grade.
    static void getPrivateGroupSkillOther(int skillId, int cardKind, int grade, bool& privateCard, int& slotCount,
                                          int& exchangedSkill);
    static bool getIsPossibleEnchant(int skillId, int enchantNum, int64_t ownedUID);
    // Places the popup beside the face, right of it in the left half of the window, else left.
    static void SetPosX(cLuckyItemInfoPopupBase* popup, cLuckyItemInfoScene* face);
    // Mode 0 centres the popup vertically; 1 and 2 place it by the anchor; the arrows follow.
    static void SetPosY(cLuckyItemInfoPopupBase* popup, engine::Node* anchor, int mode);
    // The picture of the face that popups are placed by: its slot button's picture, else its
    // slot scene.
    static engine::Node* anchorOf(cLuckyItemInfoScene* face);

    // What a description shows: the item and its level, the id of an equipped item (the one an
    // active private set gives), and for a deck item its deck (deck type -1: none).
    struct Description {
        int skillId = 0;
        int equippedSkillId = 0;
        int level = 0;
        int maxLevel = 0;
        bool equipped = false;
        int exchangedSkillId = -1;
        const stSOCKET_INFO* sockets = nullptr;
        int deckType = -1;
        int deckNum = -1;
    };
    // The description buttons and "<_text>iteminfo" of the item popups for a mode (0 basic, else
    // the detailed one) and the maximum-level view.
    static void setDescript(CCZqUILayer* popup, const Description& item, int mode, bool showMax);
    // For "<btn>basicInfo", "<btn>subInfo" and "<btn>max": true, and mode and showMax become
    // the description to show next; false for any other command.
    static bool descriptCommand(const char* name, int& mode, bool& showMax);
};
