#pragma once
// The notice of a disaster card's target square on the board (earthquake, sell-out, black-out,
// yellow sand, epidemic, alien invasion, region change): its scene and title follow the card
// type and the board's title kind; only the region change gives the choice up on its button.
#include "CUIPopUp.h"

class CChanceSelectNoticePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 29;
    static constexpr int kRegionChange = 31;

    static CChanceSelectNoticePopUp* node();
    bool initChanceSelectNoticePopUp(int type, int titleKind);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);
    // The notice scene of a card type and the title scene of a title kind; "" / null for others.
    static const char* sceneOfType(int type);
    static const char* titleOfKind(int titleKind);

protected:
    CChanceSelectNoticePopUp() = default;
    int m_NoticeType = -1;
};
