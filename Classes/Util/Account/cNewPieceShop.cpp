/*
 * Holds the shared piece shop, created on first access, and the notice flag, which starts out
 * true.
 */
#include "Util/Account/cNewPieceShop.h"

namespace {
cNewPieceShop* s_instance = nullptr;
}

bool cPieceZzimItemNoticePopup::s_isShow = true;

cNewPieceShop* cNewPieceShop::sharedClass() {
    if (!s_instance) s_instance = new cNewPieceShop;
    return s_instance;
}

void cNewPieceShop::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}
