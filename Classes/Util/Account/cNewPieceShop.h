#pragma once
// The piece shop. (So far the piece-store row the player wished for, which the purchase
// request reads to decide whether a wished-piece notice may follow.)
class cNewPieceShop {
public:
    static cNewPieceShop* sharedClass();
    static void purgeSharedClass();

    void Init() { m_zzimIndex = 0; }
    // 0 or less: no wish.
    int getShopPieceZzimIndex() const { return m_zzimIndex; }
    void setShopPieceZzimIndex(int index) { m_zzimIndex = index; }

private:
    cNewPieceShop() = default;
    int m_zzimIndex = 0;
};

// The wished-piece notice: while s_isShow is true the next notice may show.
class cPieceZzimItemNoticePopup {
public:
    static bool s_isShow;
};
