#pragma once
// One row of the mailbox ("giftInfor" of "spr/lobby_gift.zqspr"): a mail (sender, attachment,
// message, age or validity, OK opens the receive flow) or a received clover (sender, validity,
// the clover bonus event's reward with its own countdown, OK receives it, after a confirmation
// when the bonus or the receive limit is used up). Its validity timer runs every 30 s, the
// bonus timer every second; both stop with the row.
#include <cstdint>
#include <string>

#include "ui/CCZqUILayerEx.h"
#include "model/Account/cReceiveSocialPointInfo.h"

class cMailBoxInfo;
struct _MailBoxInfo;

class cGiftInfoScene : public CCZqUILayerEx {
public:
    static constexpr int kCubeLimitBoxTag = 267;

    // Autoreleased; null when the layout cannot be built.
    static cGiftInfoScene* node();
    bool init() override;

    virtual cMailBoxInfo* getMailBoxInfo() const { return m_mail; }
    virtual void setMailBoxInfo(cMailBoxInfo* mail) { m_mail = mail; }
    virtual int64_t getLeftTime() const { return m_leftTime; }
    virtual void setLeftTime(int64_t seconds) { m_leftTime = seconds; }
    virtual bool getSceneUpdate() const { return m_sceneUpdate; }
    virtual void setSceneUpdate(bool update) { m_sceneUpdate = update; }
    virtual int64_t getBonusLeftTime() const { return m_bonusLeftTime; }
    virtual void setBonusLeftTime(int64_t seconds) { m_bonusLeftTime = seconds; }

    void InitGiftInfo(cMailBoxInfo* mail);
    void InitGiftInfo(cReceiveSocialPointInfo* clover);
    void RefreshExpirationDate(float dt);
    void checkLimiteBonusTime(float dt);
    void OnCommand(engine::Node* node, void* command);
    // Marks the row's mail as selected and opens its receive flow.
    void SelectGift();
    void OnCurrencyReceiveCommand(engine::Node* node, void* command);
    // "<btn>yesBtn" takes the selected mail anyway; every command closes the box.
    void OnCommandCubeLimitPopup(engine::Node* node, void* command);

    // A mail's message line: its text key's text, formatted with its ";" numbers, or with the
    // attachment's name.
    static std::string MailMessage(const _MailBoxInfo& mail);
    // The age line of a mail sent that many seconds ago.
    static std::string AgeText(int64_t seconds);

protected:
    cGiftInfoScene() = default;

private:
    void receiveClover();
    void showConfirm(const char* body, const char* body2, const char* body3, bool opening);

    cReceiveSocialPointInfo m_clover;
    bool m_isClover = false;
    cMailBoxInfo* m_mail = nullptr;
    int64_t m_leftTime = 0;
    bool m_sceneUpdate = false;
    int64_t m_bonusLeftTime = 0;
    bool m_building = false;
};
