/*
 * Declares the dialogs of the world tour as subclasses of CCZqPopupEx, which the scene code
 * creates, fills and shows. Objects come from the static node() methods and are autoreleased, so
 * callers don't delete them. Where a class has an Init method, it has to be called before the
 * popup is shown; three classes load their layout only there and return false if that fails.
 */
#pragma once
// The world tour's popups: intro, region info, instant completion, reward, end notice, guide,
// final reward, the final reward's character card and the reset effect.
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "model/WorldTour/WorldTourRecords.h"

class cWorldTourIntroPopup : public CCZqPopupEx {
public:
    static cWorldTourIntroPopup* node();
    bool InitWorldTourIntroPopup();
    void StartRewardCardAni();
    void callbackEndIntroCardAni(engine::Node* node);
    void SlideStoryTextScroll();
    void OnCommand(engine::Node* node, void* command);
    // 0 is the card page and 1 the start page; null if that page isn't there.
    CCZqPopupEx* getPage(int n) const;
};

class cWorldTourInfoPopup : public CCZqPopupEx {
public:
    static cWorldTourInfoPopup* node();
    bool initPopup();
    void InitWorldTourInfoPopup(int key);
    void UpdatePriceDia(long long price);
    // Neighbouring region on the same continent, wrapping at the ends. Static, since the result
    // depends only on the arguments and the region count.
    static int GetNextTourKey(int key, int continent);
    static int GetPrevTourKey(int key, int continent);
    void SlideDescTextScroll();
    void OnCommand(engine::Node* node, void* command);
    int getKey() const { return m_key; }

private:
    void travel();
    int m_key = 0;
    // Region the trip would start from, or -1 before the first completed tour. Set together with
    // the shown travel time.
    int m_origin = 0;
};

class cWorldTourDirectCompletePopup : public CCZqPopupEx {
public:
    static cWorldTourDirectCompletePopup* node();
    bool initPopup();
    void InitWorldTourDirectCompletePopup(int key);
    void UpdatePriceDia(long long price);
    void SendDirectCompleteEffect();
    void OnCommand(engine::Node* node, void* command);
    int getKey() const { return m_key; }

private:
    int m_key = 0;
};

class cWorldTourRewardPopup : public CCZqPopupEx {
public:
    static cWorldTourRewardPopup* node();
    bool initPopup();
    void InitWorldTourRewardPopup(int continent, int regionKey, const std::vector<WORLD_TOUR_ALL_INFO>& records, bool finalGained);
    // The continent and key arguments don't affect what is shown; the reward and the two flags do.
    void UpdateReward(int continent, int key, WORLD_TOUR_REWARD_INFO reward, bool final, bool second);
    void SetVisibleReward(bool visible);
    void callbackEndRewardEffect(engine::Node* node);
    void UpdateMapTravelWorldTour();
    void OnCommand(engine::Node* node, void* command);
    // A key of 0 marks an empty slot, which is why clearing the record is enough to end the second
    // stage.
    bool hasPendingContinentReward() const { return m_pending.Tour.WorldTourKey != 0; }
    // What the popup shows now: the final reward or not.
    bool showsFinal() const { return m_showsFinal; }

private:
    int m_continent = 0;
    int m_regionKey = 0;
    // Whether the final reward came with this trip. It stays fixed, while m_showsFinal follows the
    // current view.
    bool m_finalGained = false;
    bool m_showsFinal = false;
    WORLD_TOUR_ALL_INFO m_pending{};
};

class cWorldTourEndNoticePopup : public CCZqPopupEx {
public:
    static cWorldTourEndNoticePopup* node();
    bool InitWorldTourEndNoticePopup(int key, bool request);
    void OnCommand(engine::Node* node, void* command);
    int getKey() const { return m_key; }

private:
    int m_key = 0;
    // True if OK should still send the trip, false if it should lead to the lobby.
    bool m_request = false;
};

class cWorldTourGuidePopup : public CCZqPopupEx {
public:
    static cWorldTourGuidePopup* node();
    bool InitPop();
    void SetTutorialPage(int page);
    int getPage() const { return m_page; }
    void OnCommand(engine::Node* node, void* command);

private:
    // Index from 0 to 2, also the tag of the visible page.
    int m_page = 0;
};

class cWorldTourFinalRewardPopup : public CCZqPopupEx {
public:
    static cWorldTourFinalRewardPopup* node();
    bool InitWorldTourFinalRewardPopup(bool finalGained);
    // Static so that other popups can draw the same reward. Does nothing if either pointer is
    // null.
    static void InitFinalRewardInfo(CCZqPopupEx* popup, const _WORLD_TOUR_CONTINENT* row);
    void SlideStoryTextScroll();
    void OnCommand(engine::Node* node, void* command);
    void OnCommandResetConfirm(engine::Node* node, void* command);

private:
    bool m_finalGained = false;
};

class cWorldTourCharacterInfoPoup : public CCZqPopupEx {
public:
    static cWorldTourCharacterInfoPoup* node();
    bool InitWorldTourCharacterInfoPopup(const _WORLD_TOUR_CONTINENT* row);
    void OnCommand(engine::Node* node, void* command);
};

class cWorldTourResetEffectPopup : public CCZqPopupEx {
public:
    static cWorldTourResetEffectPopup* node();
    bool initPopup();
    void callbackEndResetEffect(engine::Node* node);
    void OnCommand(engine::Node* node, void* command);
};
