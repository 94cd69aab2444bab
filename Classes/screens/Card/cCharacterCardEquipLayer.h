#pragma once
// The equip tab of the character-card scene (child 397 of the scene): the main panel that shows
// the equipped card with its level, grade, buff, special abilities, character skills and lucky-item
// slots, the two comparison panels of a selection, and the list of the player's cards below.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/CCZqNode.h"

class CCZqUILayer;
class cCardInfoScene;
class cCharacterCardListLayer;
class cRondelItem;
class cSlotItemLayer;
struct stCHARINFO;

class cCharacterCardEquipLayer : public CCZqLayer {
public:
    static constexpr const char* kFile = "spr/lobby_card_character.zqspr";
    static constexpr const char* kCoverFile = "spr/cover.zqspr";
    // Children of the tab.
    static constexpr int kMainPanelTag = 1;
    static constexpr int kSwapEquipPanelTag = 2;
    static constexpr int kSwapSelectPanelTag = 3;
    static constexpr int kListTag = 4;
    static constexpr int kEquipEffectTag = 14;       // in the main panel's "<layer>effectnode"
    static constexpr int kSwapEquipEffectTag = 15;
    static constexpr int kSwapSelectEffectTag = 16;
    static constexpr int kSelectEffectTag = 17;
    static constexpr int kSwapEquipCoverTag = 9;
    static constexpr int kSwapSelectCoverTag = 10;
    static constexpr int kLockQuestionTag = 415;
    // Children inside the main panel.
    static constexpr int kMainFaceTag = 5;
    static constexpr int kMainCoverTag = 8;
    static constexpr int kCharSkillTag = 11;
    static constexpr int kSpecialTag = 12;
    static constexpr int kBuffPanelTag = 19;
    static constexpr int kPlainSlotTag = 1;
    static constexpr int kSClassGrade = 4;

    // Autoreleased; null on failure.
    static cCharacterCardEquipLayer* node();
    bool init() override;

    // Rebuilds the card list; with clear it also ends a selection and redraws the equipped card.
    void UpdateInventoryCharacter(bool clear, bool newFirst);
    // The owned cards in the sort's order; with newFirst the new ones come first, each put
    // before the current first (so in reverse of their sorted order).
    std::vector<int64_t> CreateShowList(int sortType, bool newFirst) const;
    // One list row of the card; null without the lobby player or the card's server record.
    cSlotItemLayer* CreateListItem(cRondelItem* card, bool isNew);
    // Leaves the max-level view.
    void ClearInventoryCharacter();
    // Switches the max-level view (mode 0 the main panel's example, mode 1 the comparison);
    // reset forces it off. A card already at its maximum is refused with "s3865".
    void SetMaxCardAbilityCompare(int mode, bool reset);
    // Clears the selection at once, without animation.
    void RestoreSelectEquip();
    // Restarts the looping animation of the list's "<btn>shop".
    void ResetShopButton();
    // The list's card face that shows the owned card, or null.
    cCardInfoScene* findListFace(int64_t uid) const;
    cCharacterCardListLayer* getEquipListLayer() const;

    // Selects a list card: both comparison panels are filled (the selected one first) and, when no
    // selection was on, the main panel slides out.
    void ShowSelectEquip(cRondelItem* card);
    // A touch on a list card (its uid): a placeholder or the equipped card is refused, the
    // selected card ends the selection, any other is selected.
    void TouchListCard(int64_t uid);
    // Sends the equip request of the selected card, unless the room's seed refuses it.
    void EquipSelectedCard();
    void OnCommand(engine::Node* node, void* command);
    void ShowEquipCardGuideNotice();
    // Plays "swap_selectCard_in_card" once as child 17, replacing an earlier one.
    void ShowSelectCardEffect();
    // A note of an empty panel (422-424) with its title and text keys; its "<btn>close" closes all three.
    void ShowEmptyNote(const char* scene, const char* titleKey, const char* textKey, int tag);
    void OnCommandEmptyPopupClose(engine::Node* node, void* command);
    void ShowMaxEnchantLevelGuideNotice();
    // The first equipped lucky item above level 4 and below its maximum gets the "alert%d"
    // popup while the option allows and fewer than five were shown; true when one was shown.
    bool ShowEnhanceAlert();

    // The slides (cCharacterCardEquipSlides.cpp): the main panel in or out (out goes on to the
    // swap panels), the two swap panels in or out with a fade (out goes on to the main panel).
    void EquipCardShowAction(bool in, bool hideSwapNow);
    void EquipCardShowActionEnd();
    void EquipCardHideActionEnd();
    void SwapCardShowAction(bool in);
    void SwapCardShowActionEnd();
    void SwapCardHideActionEnd();

    // Locks (cCharacterCardEquipLocks.cpp): the question of a cover's "<btn>lock" (popup 415),
    // its answers, and the toggles, which redraw the covers and the list face and store the list.
    void AskLock(cRondelItem* card, bool equipped);
    void OnCommandSwapEquipCard(engine::Node* node, void* command);
    void OnCommandSwapSelectCard(engine::Node* node, void* command);
    void OnCommandEquipLock(engine::Node* node, void* command);
    void OnCommandSelectLock(engine::Node* node, void* command);
    void LockEquipCard();
    void LockSelectCard();

    // Ends the selection (the main panel slides back in when slideMainIn is not 0).
    void HideSelectEquip(int slideMainIn);
    int getHideSelectCount() const { return m_hideCount; }
    int getLastHideKind() const { return m_lastHideKind; }

    // Redraws the main panel from the equipped card.
    void UpdateEquipCard();
    // The main panel's four lucky-item slots: equipped items, the private-set places of a private
    // card, else empty slots; then the character skill's private lock and the enhance alert.
    void UpdateEquipLuckyItem();

    // The comparison panels (cCharacterCardEquipSwap.cpp).
    void UpdateSwapEquipCard(cRondelItem* equipped);
    // Also stores the selected uid and highlights exactly its list face.
    void UpdateSwapSelectCard(cRondelItem* selected);
    void RemoveCardSelectCover();
    void UpdateTreasureState();
    void OnCommandSwapEquipItemBuff(engine::Node* node, void* command);
    void OnCommandSwapSelectItemBuff(engine::Node* node, void* command);
    // "%s %d/%d" of "s2101" below the maximum level, "%s %d" at it.
    static std::string LevelLine(cRondelItem* card);
    // "<text>status_1" and "<scene>SclassBG" by grade.
    static void ShowGrade(CCZqUILayer* panel, int grade);

    // Tooltips and small popups (cCharacterCardEquipTips.cpp).
    void ClearToolTip();
    void ShowLuckyItemToolTip(int slot, int64_t uid);
    void ShowCharSkillToolTip(stCHARINFO* charInfo, int order);
    void ShowSocketInfoToolTip(int socket);
    void ShowEventBuffTargetToolTip(int kind);
    void ShowItemBuffToolTip(int64_t uid, int kind);
    void ShowPrivateSetLuckyItemPopup(int itemId, int grade, int slot);
    void showCardStatusInfoPopup();
    // The special abilities of the equipped card (popup 419).
    void ShowSpecialToolTip();
    // The equipped card's book description (popup 421), whose card button opens the status popup.
    void ShowCardDescription();
    // "<btn>eventGo": the collection that needs the selected card, else "v59_1048".
    void JumpToCollection();
    void PrivateReleaseEffectCallbackFunc(engine::Node* effect);
    // Fills / empties the main panel's "<layer>specialcard" (child 12).
    void AddSpecialAbility(int characterType, int gradeType);
    void RemoveSpecialAbility();
    // The cover's "<btn>lock" shows "btn_lockoff" when locked, "btn_lockon" when not.
    static void SetCardLock(CCZqUILayer* cover, bool locked);

    // A list card is selected: the comparison panels are up.
    bool getSelectFlag() const { return m_select; }
    int64_t getSelectedCardUID() const { return m_selectedUID; }
    void setSelection(int64_t uid) {
        m_select = uid != 0;
        m_selectedUID = uid;
    }

    CCZqUILayer* getEquipCardLayer() const;
    CCZqUILayer* getSwapEquipCardLayer() const;
    CCZqUILayer* getSwapSelectCardLayer() const;
    // The card face in the main panel's "<layer>card", or null.
    cCardInfoScene* getMainEquipCardInfoScene() const;

protected:
    cCharacterCardEquipLayer() = default;

private:
    void showLockOnFaces(int64_t uid, bool locked, CCZqUILayer* panel, int coverTag);
    void fillCharacterSkills(CCZqUILayer* panel, int characterType, int grade, int level);
    void fillBuffPanel(CCZqUILayer* panel, int64_t cardUID, int64_t buffUID);
    void fillLuckyItemSlots(CCZqUILayer* panel, int grade);
    void fillSwapFace(CCZqUILayer* panel, cRondelItem* card, int faceTag, int coverTag, bool selectSide);
    void buffTouch(int64_t cardUID, int kind);

    bool m_select = false;
    int64_t m_selectedUID = 0;
    bool m_maxView = false;
    int m_hideCount = 0;
    int m_lastHideKind = -1;
};
