#pragma once
// The wished-piece notice. (So far the flag the purchase answer reads: while s_isShow is true the
// next notice may show.)
class cPieceZzimItemNoticePopup {
public:
    static bool s_isShow;
};
