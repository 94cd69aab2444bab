#pragma once
// Taking every currency-only mail at once: the confirmation (cTakeAllCurrencyMsgPopup, sends
// 2930), the shared container the answers' mails are collected in by currency kind, the summary
// after the last batch (cTakeAllCurrencyListPopup, one line per kind with its total) and the
// single mails of one kind (cTakeSelectCurrencyListPopup). Closing the summary reloads the mail
// list from the start.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "model/Account/cMailBoxInfo.h"

class CCZqLayer;

class cTakeAllCurrencyMsgPopup : public CCZqPopupEx {
public:
    static cTakeAllCurrencyMsgPopup* node();
    // "<btn>btn_yes" empties the container and asks for the first batch; every button closes.
    void OnCommand(engine::Node* node, void* command);

protected:
    cTakeAllCurrencyMsgPopup() = default;
};

class cTakeAllCurrencyListPopup : public CCZqPopupEx {
public:
    // Appends a copy of the mail under its currency kind.
    static bool insertMailBoxInfo(const _MailBoxInfo& mail);
    // After a batch: the next batch while one remains, else the end of the wait and the summary
    // on the open mailbox.
    static void showPopup();
    static int64_t getCurrencyTotal(int currencyType);
    static void clear();

    // Null when the container is empty or the layout cannot be built.
    static cTakeAllCurrencyListPopup* node();
    bool init() override;
    void updateList();
    // The kind's goods picture looping, centred and scaled to fit the layer.
    static bool addGiftIconImage(CCZqLayer* layer, int kind);
    void onCommandListbar(engine::Node* node, void* command);
    void onCommand(engine::Ref* sender, const char* name) override;
    void closePopup(engine::Action* action) override;

protected:
    cTakeAllCurrencyListPopup() = default;

private:
    bool m_building = false;
};

class cTakeSelectCurrencyListPopup : public CCZqPopupEx {
public:
    static cTakeSelectCurrencyListPopup* node();
    void updateInfo(const std::vector<_MailBoxInfo>& mails);
    void onCommand(engine::Ref* sender, const char* name) override;

protected:
    cTakeSelectCurrencyListPopup() = default;
};

// The line text of a currency kind with the amount put in; empty for other kinds.
std::string getGiftCurrencyValueMessage(int kind, long long amount);
