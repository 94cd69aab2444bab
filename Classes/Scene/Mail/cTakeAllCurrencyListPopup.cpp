/*
 * Groups received currency mails by kind in one list shared by the whole process, sums them on
 * request, and either asks the server for more or ends the wait. The list grows with each insert
 * until clear is called.
 */
#include "Scene/Mail/cTakeAllCurrencyListPopup.h"

#include "Net/Client/cNet.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"

namespace {
std::map<int, std::vector<_MailBoxInfo>>& mails() {
    static std::map<int, std::vector<_MailBoxInfo>> s_mails;
    return s_mails;
}
}  // namespace

void cTakeAllCurrencyListPopup::insertMailBoxInfo(const _MailBoxInfo& mail) {
    const int32_t kind = mail.currencyType;
    mails()[kind].push_back(mail);
}

const std::map<int, std::vector<_MailBoxInfo>>& cTakeAllCurrencyListPopup::getCurrencyMails() { return mails(); }

int64_t cTakeAllCurrencyListPopup::getCurrencyTotal(int currencyType) {
    // Looked up with find, since operator[] would add an empty group for an unknown kind.
    auto it = mails().find(currencyType);
    if (it == mails().end()) return 0;
    int64_t total = 0;
    for (const _MailBoxInfo& mail : it->second) {
        const int64_t value = mail.currencyValue;
        total += value;
    }
    return total;
}

void cTakeAllCurrencyListPopup::clear() { mails().clear(); }

void cTakeAllCurrencyListPopup::showPopup() {
    cGlobal* g = cGlobal::sharedClass();
    // The request carries the uid of the last currency mail read; with no such mail waiting the
    // indicator is switched off instead.
    if (g->getCurrencyMailBoxCount() > 0) cNet::sharedClass()->SendCS_RECV_ALL_CURRENCY_IN_MAIL(g->getLastReadCurrencyMailUID());
    else cSceneManager::sharedClass()->BuildIndicator(false);
}
