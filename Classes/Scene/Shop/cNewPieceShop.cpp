#include "Scene/Shop/cNewPieceShop.h"

#include "Util/InitOrder.h"

namespace {
cNewPieceShop* s_instance = nullptr;
}

cNewPieceShop* cNewPieceShop::sharedClass() {
    if (!s_instance) s_instance = new cNewPieceShop;
    return s_instance;
}

void cNewPieceShop::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cNewPieceShop::Init() {
    m_zzimIndex = 0;
    ++m_initCount;
    m_initStamp = InitOrder::next();
}
