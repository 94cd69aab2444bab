// The family manager's sent clovers, replaced by the server's send list.
#include "cFamilyManager.h"
#include "model/Account/cSendSocialPointInfo.h"

void cFamilyManager::replaceSendSocialPointList(const std::vector<_SendSPointTable>& rows) {
    releaseSendSocialPoints();
    for (const _SendSPointTable& row : rows) {
        auto* info = new cSendSocialPointInfo();
        info->SetInfo(&row);
        setSendSocialPointInfo(info);
    }
}
