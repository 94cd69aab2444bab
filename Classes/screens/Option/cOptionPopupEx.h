#pragma once
// The options popup (tag 183): music, effects, the power-saving frame rate, the screen mode,
// the player's social options sent to the server, the profile picture, the language choice and
// the deletion of downloaded language packs on a worker thread, the publisher's pages, the
// versions and the publisher id, logout and withdrawal.
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/CCZqPopupEx.h"

class CCZqLayer;
class CCZqMenuItemSprite;
class ZqThread;
struct USER_OPTION;

class cOptionPopupEx : public CCZqPopupEx {
public:
    static constexpr int kLogoutBoxTag = 346;
    static constexpr int kWithdrawalBoxTag = 347;
    static constexpr int kWithdrawalConfirmTag = 348;
    static constexpr int kToolTipTag = 345;
    static constexpr int kDeleteListTag = 24;
    static constexpr int kDeleteConfirmTag = 25;
    static constexpr int kSignInIndicatorTag = 1002;
    static constexpr float kToolTipSeconds = 1.75f;
    static constexpr float kSleepFrameInterval = 1.0f / 30.0f;
    static constexpr float kNormalFrameInterval = 0.02f;

    static cOptionPopupEx* node();
    ~cOptionPopupEx() override;

    bool InitOption();
    void UpdateOption();
    void OnCommand(engine::Node* node, void* command);
    void UpdateButton(const char* onName, const char* offName, bool on);
    void ShowToolTip(int kind);

    void OnCommandLogout(engine::Node* node, void* command);
    void OnCommandChannels(void* command);
    void OnCommandDrawl(engine::Node* node, void* command);
    void OnCommandDrawlOK(engine::Node* node, void* command);

    void ShowDeleteLangPack();
    void OnCommandDeleteLanguage(engine::Node* node, void* command);
    void OnCommandDeleteProc(engine::Node* node, void* command);
    void UpdateDeleteLanguage(float dt);
    static void* RunDeleteLanguagePack(void* popup);
    // Codes the deletion list handles, in order; only these packs are ever deleted.
    static bool isDeletableLanguage(const std::string& code);

    CCZqLayer* getpContent() const { return m_pContent; }
    void setpContent(CCZqLayer* layer) { m_pContent = layer; }
    std::map<std::string, bool>& getDeleteSelection() { return m_selected; }
    bool isDeleteRunning() const;
    // The deletion ran to its end (for the poll and tests).
    int getDeleteRuns() const { return m_deleteRuns.load(); }

private:
    cOptionPopupEx() = default;
    // Sends the three option bytes: the player's, with one changed (index 0-2 to value).
    void sendOptions(int index, uint8_t value);
    void setEnabled(const char* button, bool enabled);
    void setShown(const char* control, bool shown);
    static void setGreyedFlagLook(CCZqMenuItemSprite* item);

    CCZqLayer* m_pContent = nullptr;
    std::vector<std::string> m_installed;
    std::map<std::string, bool> m_selected;
    std::unique_ptr<ZqThread> m_deleteThread;
    std::atomic<int> m_deleteRuns{0};
    CCZqPopupEx* m_deleteList = nullptr;
};
