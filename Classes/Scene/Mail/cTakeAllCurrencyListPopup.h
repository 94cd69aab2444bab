#pragma once
// The list of currencies received by taking all currency mail at once. The mails of a take-all
// answer are kept in one shared list grouped by currency kind; showPopup asks for the next
// take-all page while currency mail waits, else ends the wait. (The shared list and the
// request; the list draws no screen of its own.)
#include <cstdint>
#include <map>
#include <vector>

#include "Util/Account/cMailBoxInfo.h"

class cTakeAllCurrencyListPopup {
public:
    // Adds the mail under its currency kind.
    static void insertMailBoxInfo(const _MailBoxInfo& mail);
    static void showPopup();
    // The mails by currency kind, and their summed amounts.
    static const std::map<int, std::vector<_MailBoxInfo>>& getCurrencyMails();
    static int64_t getCurrencyTotal(int currencyType);
    static void clear();
};
