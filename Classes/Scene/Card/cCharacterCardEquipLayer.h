#pragma once
// The equip tab of the character-card scene (child 397 of the scene): the main panel that shows
// the equipped card with its level, grade, buff, special abilities, character skills and lucky-item
// slots, and the two comparison panels of a selection: the main panel's redraw and the
// selection state. It draws no card list, slides or tooltips.
#include <cstdint>

#include "RenderBridge/CCZqNode.h"

class CCZqUILayer;
class cCardInfoScene;

class cCharacterCardEquipLayer : public CCZqLayer {
public:
    static constexpr const char* kFile = "spr/lobby_card_character.zqspr";
    static constexpr const char* kCoverFile = "spr/cover.zqspr";
    // Children of the tab.
    static constexpr int kMainPanelTag = 1;
    static constexpr int kSwapEquipPanelTag = 2;
    static constexpr int kSwapSelectPanelTag = 3;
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

    // Ends the selection (kind 0: every selection).
    void HideSelectEquip(int kind);
    int getHideSelectCount() const { return m_hideCount; }
    int getLastHideKind() const { return m_lastHideKind; }

    // Redraws the main panel from the equipped card.
    void UpdateEquipCard();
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
    bool getMaxView() const { return m_maxView; }

    CCZqUILayer* getEquipCardLayer() const;
    CCZqUILayer* getSwapEquipCardLayer() const;
    CCZqUILayer* getSwapSelectCardLayer() const;
    // The card face in the main panel's "<layer>card", or null.
    cCardInfoScene* getMainEquipCardInfoScene() const;
    int getUpdateEquipCardCount() const { return m_updateCount; }

protected:
    cCharacterCardEquipLayer() = default;

private:
    void fillCharacterSkills(CCZqUILayer* panel, int characterType, int grade, int level);
    void fillBuffPanel(CCZqUILayer* panel, int64_t cardUID, int64_t buffUID);
    void fillLuckyItemSlots(CCZqUILayer* panel, int grade);

    bool m_select = false;
    int64_t m_selectedUID = 0;
    bool m_maxView = false;
    int m_hideCount = 0;
    int m_lastHideKind = -1;
    int m_updateCount = 0;
};
