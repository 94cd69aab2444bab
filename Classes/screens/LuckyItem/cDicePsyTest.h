#pragma once
// The dice personality test: a start popup, five yes/no questions, a short loading screen and a
// result popup that recommends a group of three dice, offers each one not owned at its sale
// price and asks the server for the test's reward when it closes. Every popup is a child of the
// current scene at z-order 4, built from "spr/Psychological_test.zqspr".
#include <cstdint>
#include <vector>

#include "ui/CCZqPopupEx.h"

struct PSY_DICE_GROUP;
struct _ITEM_INFO;

namespace psytest {
constexpr const char* kFile = "spr/Psychological_test.zqspr";
constexpr int kPopupZ = 4;
constexpr int kStartTag = 50;
constexpr int kResultTag = 51;
constexpr int kAllOwnedBoxTag = 53;
constexpr int kLeaveBoxTag = 54;
constexpr int kQuestions = 5;
constexpr float kLoadingSeconds = 1.5f;
}  // namespace psytest

class cDicePsyTestStartPopup : public CCZqPopupEx {
public:
    // Null without the "Test_start" layout.
    static cDicePsyTestStartPopup* node();
    // Opens the start popup on the current scene (tag 50); false when it cannot.
    static bool show();
    void OnCommand(engine::Node* node, void* command);
    void OnCommandLeave(engine::Node* node, void* command);

protected:
    cDicePsyTestStartPopup() = default;
};

class cDicePsyTestPopup : public CCZqPopupEx {
public:
    // Null without the "Test_question" layout; the questions are drawn and position 1 shown.
    static cDicePsyTestPopup* node();
    // Position i (0-4) asks one of the questions 4 × i + 1 to 4 × i + 4.
    void Shuffle(int unused);
    void setQuesion(int position);
    void setAnswerAtIndex(bool yes, int position);
    bool checkAnserEnd() const { return m_answerCount >= psytest::kQuestions; }
    int getCurAnswerCount() const { return m_answerCount; }
    void setCurAnswerCount(int count) { m_answerCount = count; }
    int getQuestionId(int position) const;
    const std::vector<int>& getYesPositions() const { return m_yes; }
    void OnCommand(engine::Node* node, void* command);

protected:
    cDicePsyTestPopup() = default;

private:
    int m_questions[psytest::kQuestions] = {};
    bool m_answers[psytest::kQuestions] = {};
    int m_answerCount = 0;
    std::vector<int> m_yes;
};

class cDicePsyTestLoadingPopup : public CCZqPopupEx {
public:
    // Null without the "Test_Loading" layout; the result follows 1.5 s after it enters.
    static cDicePsyTestLoadingPopup* node();
    int getDiceGroupNumber() const { return m_group; }
    void setDiceGroupNumber(int group) { m_group = group; }
    void onEnter() override;
    void LoadingComplete(float dt);

protected:
    cDicePsyTestLoadingPopup() = default;

private:
    int m_group = 0;
};

class cDicePsyTestResultPopup : public CCZqPopupEx {
public:
    // Null without the "Test_result" layout.
    static cDicePsyTestResultPopup* node();
    void setDiceGroupNumberAndLoadDiceGroup(int group, bool randomDice);
    // Visits the three dice from slot start mod 3: owned ones are held, the last one not owned
    // is chosen; all owned shows "s3196" and hides "<btn>go".
    void checkHaveDiceAndBtn(int start);
    void changeIndexAndCost(int slot, int itemId, const char* checkedControl);
    void showPrice(const _ITEM_INFO* record);
    void loadDiceSlot(int slot, const std::vector<const _ITEM_INFO*>& records, int itemId, const char* descriptionKey);
    void checkBuyDice(int unused);
    void OnCommand(engine::Node* node, void* command);
    void OnCommandLeave(engine::Node* node, void* command);

    int getDiceGroupNumber() const { return m_group; }
    int getSelectDiceUID() const { return m_selectedDice; }
    void setSelectDiceUID(int itemId) { m_selectedDice = itemId; }
    int getLastSelectIndex() const { return m_lastSlot; }
    void setLastSelectIndex(int slot) { m_lastSlot = slot; }
    bool getDiceBuyed() const { return m_bought; }
    void setDiceBuyed(bool on) { m_bought = on; }
    bool getRandomDice() const { return m_randomDice; }
    void setRandomDice(bool on) { m_randomDice = on; }
    const PSY_DICE_GROUP* getPsyDiceGroup() const { return m_record; }
    void setPsyDiceGroup(const PSY_DICE_GROUP* group) { m_record = group; }

protected:
    cDicePsyTestResultPopup() = default;

private:
    // Sends the reward request (never for random dice) and marks it asked (for random dice only
    // when markAlways).
    void finish(bool markAlways);

    int m_group = 0;
    int m_selectedDice = 0;
    int m_lastSlot = 0;
    bool m_bought = false;
    bool m_randomDice = false;
    const PSY_DICE_GROUP* m_record = nullptr;
};
