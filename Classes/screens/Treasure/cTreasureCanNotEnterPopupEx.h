#pragma once
// Explains a treasure entry refused for lack of usable cards or dice (instant popup 546 in the
// treasure select and duel scenes) and lists the cards and dice, the usable ones first; its OK
// moves on to the attack lobby, the defence lobby or the item choice.
#include "ui/CCZqPopupEx.h"

class cTreasureCanNotEnterPopupEx : public CCZqPopupEx {
public:
    static constexpr int kTag = 546;
    enum eUsableState { USABLE_ALL = 0, USABLE_NO_DICE = 1, USABLE_NO_CARD = 2, USABLE_NONE = 3 };
    enum eOkAction { OK_ATTACK_LOBBY = 0, OK_DEFEND_LOBBY = 1, OK_ITEM_SELECT = 2 };

    static cTreasureCanNotEnterPopupEx* node();
    // Null when the current scene has no tag for it or the layout cannot be built.
    static cTreasureCanNotEnterPopupEx* ShowPopup(int type, bool defence, int okAction);
    // 546 in scenes 7 and 27, else -1.
    static int FindTagByScene();
    static void ClosePopup();

    bool InitPopup(int type, bool defence, int okAction);
    void Refresh();
    int CheckUsableState() const;
    void UpdateUsableState();
    void UpdateCardList();
    void UpdateDiceList();
    void MoveToAttackLobby();
    void MoveToDefendLobby();
    // The dice choice for the stored type, as instant popup 541.
    void ShowItemSelectPopup();
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    cTreasureCanNotEnterPopupEx() = default;

private:
    int m_type = 1;
    bool m_defence = false;
    int m_okAction = OK_ATTACK_LOBBY;
};
