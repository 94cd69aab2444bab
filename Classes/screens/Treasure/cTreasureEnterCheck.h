#pragma once
// The treasure mode's entry rules, from the stored login info and the inventory: which grades,
// cards, dice and lucky items may play, the verdict on entering a mode with a difficulty, and
// the refusal text of a verdict. Stateless.
//
// Difficulty types: PvE difficulties 1-3 are types 1-3, PvP difficulties 1-3 types 4-6; type 6
// is also the defence's.
class cRondelItem;

class cTreasureEnterCheck {
public:
    enum eVerdict {
        ENTER_OK = 0,
        ENTER_OTHER_PVE_DIFFICULTY = 4,
        ENTER_OTHER_PVP_DIFFICULTY = 5,
        ENTER_OTHER_DEFENCE_DIFFICULTY = 6,
        ENTER_PVE_NOT_CLEARED = 7,  // shows no text
        ENTER_NO_PVE_COUNT = 8,
        ENTER_NO_PVP_COUNT = 9,
    };

    // Grade 2 up to the type's maximum: 3 for type 4, 4 for type 5, 5 for the others.
    static bool isGradeUseDifficulty(int type, int grade);
    // With the type's option row asking for full level, the card must be fully enchanted.
    static bool isMaxLevelCardUsedOption(int type, const cRondelItem* card);
    // At least three owned character cards may play.
    static bool isTreasurePossibleUseCard(int type, bool defence);
    // Some owned dice other than item 60009 is at enchant 9 and not resting.
    static bool isTreasurePossibleUseDice(bool defence);
    // The owned lucky item may be used in the current scene.
    static bool isTreasureUseLuckyItem(long long ownedSkillUID);
    static int GetCheckDifficultToEnterType(int difficulty, bool pve, bool pvp);
    // A type-13 message box with the verdict's text; none for 7 and unknown verdicts.
    static void ShowTreasureErrorMessage(int verdict);
    // The refusal text key of a verdict ("" for none); 9 has "##playable##" still in it.
    static const char* ErrorTextKey(int verdict);
    static int GetPVPDifficultToDataType(int difficulty) { return difficulty + 3; }

    // The card counts for the type (rules on kind, full level, limits, grade), whether or not
    // it rests now.
    static bool isListableCard(int type, const cRondelItem* card);
    // The card or dice rests until its rest end time (defence or attack) has passed.
    static bool isResting(const cRondelItem* item, bool defence);
};
