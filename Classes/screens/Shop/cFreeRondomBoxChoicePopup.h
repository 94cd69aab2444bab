#pragma once
// The box-picking game behind the random-item box (instant popup 275): three closed boxes, the
// player picks one, the server names its reward, and the three boxes open one after another: the
// picked one shows the reward, the two others other possible contents of the same box, drawn on
// the client. The player then closes the popup or opens a box of the follow-up kind for coins.
//
// Only a box button chooses, and one open request goes out per popup. A picked popup whose answer
// does not come within the client's reply time-out can be closed again ("<btn>close", Back).
#include <array>
#include <cstdint>
#include <string>

#include "ui/CCZqPopupEx.h"

enum eFreeRandomBox {
    eFreeRandomBox_normal = 0,
    eFreeRandomBox_expensive = 1,
    eFreeRandomBox_normal_re = 2,
    eFreeRandomBox_expensive_re = 3,
    eFreeRandomBox_expensive_dia = 4,
    eFreeRandombox_mega_jackpot = 5,
    eFreeRandombox_mega_jackpot_re = 6,
};

// The pictures of the boxes: 0 normal, 1 and 2 big win, 3 mega.
enum EBoxType {
    EBoxType_Normal = 0,
    EBoxType_Daebak = 1,
    EBoxType_Daebak_Dia = 2,
    EBoxType_Mega = 3,
};

class cFreeRondomBoxChoicePopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_sp_reward.zqspr";
    static constexpr int kTag = 275;
    static constexpr int kBottomTag = 10000;
    static constexpr int kClosedTag = 0;
    static constexpr int kOpenTag = 1;
    static constexpr float kOpenStep = 0.4f;
    static constexpr float kBottomDelay = 0.4f;
    static constexpr float kReOpenRise = 131.0f;
    static constexpr float kReOpenSeconds = 0.75f;
    struct BoxRecord {
        int32_t rewardId = -1;
        bool isItem = false;
        std::string name;
    };

    // Autoreleased; null when the layout cannot be built.
    static cFreeRondomBoxChoicePopup* node();
    // The box kind and picture type; the random-box index comes from the kind's box item; the
    // closed boxes go into their places.
    void initPopup(int kind, int type);
    // The server's answer: id is the lucky-item store index, or the item id when isItem. The
    // picked box gets the reward, the two others decoys from the same box's contents, and the
    // boxes open at 0 s, 0.4 s and 0.8 s.
    void GettedItem(int id, bool isItem);
    void OnCommand(engine::Node* node, void* name);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    // Opening one box: the closed picture goes, the name and reward picture show, the open
    // animation plays (looping for the picked box).
    void ChoiceEffCommon(int box);
    void ChoiceEff1(float dt);
    void ChoiceEff2(float dt);
    void ChoiceEff3(float dt);
    void EnableBottomButton(bool on);
    void EndAniBottom();
    // A box of the follow-up kind for coins: the go-to-shop prompt when they fall short.
    void ReOpenPopup();

    bool isAnswered() const { return m_answered; }
    int getBoxKind() const { return m_kind; }
    int getBoxType() const { return m_type; }
    int getRandomBoxIndex() const { return m_randomBoxIndex; }
    // The order the boxes open in: the picked one first, then the others ascending.
    std::array<int, 3> getOpeningOrder() const;
    // The box item of a kind, 0 for an unknown kind.
    static int boxItemOf(int kind);
    // The kind a re-open buys: 0→2, 1→3, 2→2, 3→3, 4→3, 5→6, 6→6; -1 for an unknown kind.
    static int followUpKind(int kind);
    // The coin price of a kind's box item; -1 without the item.
    static int64_t coinPriceOf(int kind);

protected:
    cFreeRondomBoxChoicePopup() = default;

private:
    void fillBox(BoxRecord& box, int32_t itemId, int32_t luckyIndex, bool showItem);
    void drawDecoys(int id, bool isItem);
    bool addBottomButtons();
    void waitTimedOut(float dt);

    bool m_chosen = false;
    bool m_answered = false;
    bool m_closable = false;
    int m_chosenBox = 0;
    int m_randomBoxIndex = 0;
    int m_type = 0;
    int m_kind = 0;
    std::array<BoxRecord, 3> m_boxes{};
};
