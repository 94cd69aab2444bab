#pragma once
// The piece shop. So far what the patch scene asks of it: Init resets the piece shop, and the
// order of that call can be read back.
class cNewPieceShop {
public:
    static cNewPieceShop* sharedClass();
    static void purgeSharedClass();

    void Init();
    int getInitCount() const { return m_initCount; }
    // The InitOrder number of the last Init, 0 before the first.
    int getInitStamp() const { return m_initStamp; }

private:
    cNewPieceShop() = default;
    int m_initCount = 0;
    int m_initStamp = 0;
};
