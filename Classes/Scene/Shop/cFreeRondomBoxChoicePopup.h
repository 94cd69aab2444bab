#pragma once
// The box-picking game behind the random-item box (instant popup 275): three closed boxes, the
// player picks one, the server names its reward, and the other two show other possible contents
// of the same box. This holds the popup's layout, the pick and its open request, and the three
// box records the server's answer fills; the opening effects and the re-open for coins come with
// the shop screens' own work.
#include <array>
#include <cstdint>
#include <string>

#include "RenderBridge/CCZqPopupEx.h"

enum eFreeRandomBox {
    eFreeRandomBox_normal = 0,
    eFreeRandomBox_expensive = 1,
    eFreeRandomBox_normal_re = 2,
    eFreeRandomBox_expensive_re = 3,
    eFreeRandomBox_expensive_dia = 4,
    eFreeRandombox_mega_jackpot = 5,
    eFreeRandombox_mega_jackpot_re = 6,
};

class cFreeRondomBoxChoicePopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_sp_reward.zqspr";
    struct BoxRecord {
        int32_t rewardId = -1;
        bool isItem = false;
        std::string name;
    };

    // Autoreleased; null when the layout cannot be built.
    static cFreeRondomBoxChoicePopup* node();
    // The box kind and picture type; the random-box index comes from the kind's box item.
    void initPopup(int kind, int type);
    // The server's answer: id is the lucky-item store index, or the item id when isItem. The
    // picked box gets the reward, the two others decoys from the same box's contents.
    void GettedItem(int id, bool isItem);
    void OnCommand(engine::Node* node, void* name);

    bool isChosen() const { return m_chosen; }
    int getChosenBox() const { return m_chosenBox; }
    int getBoxKind() const { return m_kind; }
    int getBoxType() const { return m_type; }
    int getRandomBoxIndex() const { return m_randomBoxIndex; }
    // Box 1 to 3.
    const BoxRecord& getBox(int box) const { return m_boxes[static_cast<size_t>(box < 1 || box > 3 ? 0 : box - 1)]; }
    // The order the boxes open in: the picked one first, then the others ascending.
    std::array<int, 3> getOpeningOrder() const;
    // The box item of a kind, 0 for an unknown kind.
    static int boxItemOf(int kind);

protected:
    cFreeRondomBoxChoicePopup() = default;

private:
    void fillBox(BoxRecord& box, int32_t itemId, int32_t luckyIndex, bool showItem);

    bool m_chosen = false;
    int m_chosenBox = 0;
    int m_randomBoxIndex = 0;
    int m_type = 0;
    int m_kind = 0;
    std::array<BoxRecord, 3> m_boxes{};
};
