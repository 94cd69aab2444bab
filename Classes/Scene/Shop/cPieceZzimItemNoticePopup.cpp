#include "Scene/Shop/cPieceZzimItemNoticePopup.h"

bool cPieceZzimItemNoticePopup::s_isShow = true;
