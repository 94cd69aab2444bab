#pragma once
// The friend who pops up in the diamond mine: a portrait (a real friend's picture or a dummy's
// small card) behind the mask "ui_mask", a name line and the mined amount, played once as the
// "friend" animation of "spr/pop_daily_bonus.zqspr". It tells its owner when it shows and when
// the animation has ended.
#include <functional>
#include <string>

#include "ui/CCZqAnimationUILayerEx.h"

namespace engine {
class ClippingNode;
}
class cFriendInfo;
class CUrlImageLayer;

class cDiaAttendanceFriendSlot : public CCZqAnimationUILayerEx {
public:
    static constexpr float kPlayFrom = 0.1f;
    static constexpr float kPictureCheckDelay = 0.5f;
    // A picture the cache is still fetching is checked again every 0.1 s for at most 5 s.
    static constexpr float kPicturePollInterval = 0.1f;
    static constexpr int kPicturePolls = 50;
    static constexpr int kPortraitTag = 1;

    static cDiaAttendanceFriendSlot* node();
    bool init() override;
    void InitFriendSlot();
    void SetShowCallback(std::function<void()> shown, std::function<void()> showComplete);
    // False when the friend is no longer a messenger friend (the slot is then skipped).
    bool SetRealFriendSlot(const std::string& uid, int value);
    // False without the dummy's card (the stream then stops).
    bool SetDummyFriendSlot(const std::string& sprite, const std::string& nameKey, int value);
    void SetMiningValueDesc(const std::string& name, int value);
    void ShowFriendSlot();
    void ShowRealFriendSlot();
    void LoadRealFriendSlot(float dt);

    CUrlImageLayer* getPictureLayer() const { return m_picture; }
    engine::ClippingNode* getClippingLayer() const { return m_clipping; }

    ~cDiaAttendanceFriendSlot() override;

protected:
    cDiaAttendanceFriendSlot() = default;

private:
    void callBackShowComplete(engine::Node* node);
    void ActiveShowCallback();
    void ActiveShowCompleteCallback();
    // The portrait node behind the mask, centred in "<layer>friend".
    void placePortrait(engine::Node* portrait);
    void dropFriend();

    cFriendInfo* m_friend = nullptr;  // retained
    CUrlImageLayer* m_picture = nullptr;  // retained
    engine::ClippingNode* m_clipping = nullptr;
    std::function<void()> m_shown;
    std::function<void()> m_showComplete;
    int m_pictureChecks = 0;
    bool m_building = false;
};
