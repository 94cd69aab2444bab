#pragma once
// One player's card on the watcher's result: colour, emblem, name, equipped card in its grade
// frame, money, rank score, likes before and after the match and the win / most-liked marks.
#include "model/InGame/GameOverRecords.h"
#include "ui/CCZqUILayerEx.h"

class cObserveResultUserInfo : public CCZqUILayerEx {
public:
    static cObserveResultUserInfo* node();
    // Builds the card; false when the player or its scene is missing.
    bool setUserInfo(const GAMEOVERUSERINFO* row, int maxLikes, bool uniqueBest);
    void changeLikePoint(engine::Node* node);
    void callbackPlayPopularPointAni(engine::Node* node);
    void callbackEndPopularPointAni(engine::Node* node);
    void callbackWinAndPopularPointAni(engine::Node* node);

    int getLikes() const { return m_likes; }
    // The colour table of cards and frames; indexes outside it give entry 0.
    static void colourOf(int index, uint8_t rgb[3]);
    // The frame's colour entry of a row: its team's colour, else its server number.
    static int frameColourOf(const GAMEOVERUSERINFO& row);

protected:
    cObserveResultUserInfo() = default;
    void addCard(const GAMEOVERUSERINFO& row);
    int m_likes = 0;
    int m_clientSlot = -1;
    int m_weeklyLikes = 0;
    bool m_best = false;
    bool m_won = false;
};
