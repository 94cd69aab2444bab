#pragma once
// The compose tab of the character-card scene (child 399): two owned cards of one grade and
// level go side by side, the tab checks them, shows the price and a preview of the result frame
// (an event pair or an evolution has its own), sends the mix request and, from the answer, plays
// the result animation and shows the new card, offering a re-compose for S and S+ results.
//
// Files: panels, list, taps, preview, texts and commands in cCharacterCardComposeLayer.cpp; the
// result sequence, its popups and the selection animations in cCharacterCardComposeResult.cpp.
#include <cstdint>
#include <string>

#include "ui/CCZqNode.h"
#include "model/Account/AccountRecords.h"

class CCZqUILayer;
class CCZqUILayerEx;
class CCZqSprite;
class cCharacterCardListLayer;
class cRondelItem;

class cCharacterCardComposeLayer : public CCZqLayer {
public:
    static constexpr const char* kFile = "spr/lobby_card_enchant.zqspr";
    static constexpr const char* kListFile = "spr/lobby_card_character.zqspr";
    static constexpr const char* kEffectFile = "spr/lobby_card_enchant_effect.zqspr";
    static constexpr const char* kFrameFile = "spr/largeCardBg.zqspr";
    static constexpr int kMainTag = 11;
    static constexpr int kListTag = 12;
    static constexpr int kSlotCount = 5;
    // Instant popups of the tab.
    static constexpr int kResultCardTag = 388;
    static constexpr int kCloseQuestionTag = 389;
    static constexpr int kRecomposeQuestionTag = 390;
    static constexpr int kEffectTag = 391;
    static constexpr int kCheckTag = 393;
    static constexpr int kSafeResultTag = 519;
    static constexpr int kSortPopupTag = 534;
    static constexpr int kEventListTag = 250;
    static constexpr int kPeriodTag = 382;
    static constexpr int kSellTag = 410;
    static constexpr int kDeckNoticeTag = 789;
    // Mix kinds of the request.
    static constexpr int kMixUpgrade = 0;
    static constexpr int kMixLimited = 1;
    static constexpr int kMixSafety = 2;
    // A result whose skin uid is this offers no re-compose.
    static constexpr int64_t kNoOfferSkin = 100;
    static constexpr float kCirculationInterval = 30.0f;

    // Autoreleased; null on failure.
    static cCharacterCardComposeLayer* node();
    ~cCharacterCardComposeLayer() override = default;

    // ---- built and driven by the card scene ----
    void InitCardEnhanceView();
    void ClearCardInfo();
    void ResetShopButton();
    void SetHide();
    void UpdateCardList();
    void SetClassEnchantEffect(const stRONDEL_ITEM* result, int kind);
    void ShowResultCardInfo();
    void showResultSafeCompose();
    void showResultSafeComposeForRemain();
    void EndClassEnchantEffect(engine::Node* node);
    CCZqUILayerEx* getComposeMainLayer() const;
    cCharacterCardListLayer* getComposeListLayer() const;
    int64_t getCompositeOwnedItemUID(int slot) const;

    // ---- tutorial hooks ----
    void SelectComposeCard(int64_t uid);
    void SetClassEnchantEffect_forScript(cRondelItem* card, int kind);
    void RemoveAllLayers();

    // ---- pair choice ----
    void OnCardTap(int64_t uid);
    bool CheckPopupComposeCard(int64_t uid, int itemId, int grade);
    void UpdateSelectInfo();
    void SetAllTexts();
    // True (and the box shown) when the chosen pair are the last ordinary cards.
    bool isCannotComposeite();
    void SendCompose();

    // ---- state ----
    int64_t getLimitedPrice() const { return m_limitedPrice; }
    int getResultFrameGrade() const { return m_frameGrade; }
    int getLastMixKind() const { return m_lastMixKind; }
    void setLastMixKind(int kind) { m_lastMixKind = kind; }
    int64_t getPendingUID() const { return m_pendingUID; }
    void setEventMix(bool on) { m_eventMix = on; }
    bool getSelecting() const { return m_selecting; }

    // ---- command handlers ----
    void OnCommand(engine::Node* node, void* command);
    void OnCommandCheckComposite(engine::Node* node, void* command);
    void OnCommandPeriodItem(engine::Node* node, void* command);
    void OnCommandCardInfo(engine::Node* node, void* command);
    void OnCommandCloseOffer(engine::Node* node, void* command);
    void OnCommandSafeCompose(engine::Node* node, void* command);
    void OnCommandLimitCompose(engine::Node* node, void* command);

    // ---- result sequence (cCharacterCardComposeResult.cpp) ----
    void playResultEffect();
    void ShowResultCard(engine::Node* node);
    void ClearSelectCard(engine::Node* node);
    void EndFrontEffect(engine::Node* node);

    // ---- selection animations (cCharacterCardComposeResult.cpp) ----
    void PlayIdle();
    void PlaySecondIdle();
    void PlayFirstSelect();
    void PlayFirstSelectStep2(engine::Node* node);
    void PlayBothSelect(bool firstChosen);
    void PlayFirstCancel(int64_t removed);
    void PlayFirstCancelStep2(engine::Node* node);
    void PlayFirstCancelEnd(engine::Node* node);

protected:
    cCharacterCardComposeLayer() = default;

private:
    cRondelItem* cardOf(int64_t uid) const;
    int filledSlots() const;
    void afterResultClosed(bool withQueue);
    void clearAnimations();
    CCZqUILayer* addAnimation(const char* scene, int tag);
    void addFace(CCZqUILayer* anim, const char* layer, int64_t uid, bool visible);
    void showFaceAfterDelay(CCZqUILayer* anim, const char* scene, const char* layer, int tag);
    void findEventMix(const cRondelItem* a, const cRondelItem* b);

    int64_t m_price = 0;
    int64_t m_limitedPrice = 0;
    int64_t m_safePrice = 0;
    int m_frameGrade = 0;
    bool m_playing = false;
    bool m_offer = false;
    bool m_ended = true;
    int m_lastMixKind = 0;
    int64_t m_pendingUID = 0;
    int64_t m_slots[kSlotCount] = {-1, -1, -1, -1, -1};
    bool m_eventMix = false;
    int m_eventGroup = -1;
    bool m_selecting = false;
    std::string m_frameName;
    std::string m_eventScene;
    int64_t m_cancelKept = -1;
    bool m_cancelWithSecond = false;
};
