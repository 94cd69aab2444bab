#pragma once
// The face of one character card as every screen draws it. The face layer (tag 36) and the
// back side (tag 37) are children of the widget; everything else hangs on the background
// node, the sprite inside the face layer that the operations draw on ("<btn>bg"'s normal
// picture of a button face, else "<scene>bg"). Tags and drawing orders are fixed, since other
// screens look the children up by them.
//
// Files: creation, variants and sizing in cCardInfoScene.cpp; the building steps (edge, line,
// name, photo, holograms, special icons, period, explanation, back side and flip) in
// cCardInfoSceneParts.cpp; overlays, buffs, treasure, equip covers, stacks, sockets and
// tooltips in cCardInfoSceneOverlay.cpp; the deferred photo in cCardInfoScenePhoto.cpp; the
// level-less variants in cCardInfoSceneHideLevel.cpp; the cover in cCardInfoSceneCover.cpp.
#include <cstdint>
#include <string>

#include "ui/CCZqNode.h"
#include "ui/CCZqUILayer.h"
#include "screens/Scene/cPlayEffectView.h"

struct _ITEM_INFO;
struct USERINFO;
struct stCHARINFO;
struct _FIRST_CREATE_CARD_INFO;
class cRondelItem;
class cDeckInfo;
struct stSOCKET_INFO;
class CCZqUILayer;
class CCZqSprite;
class CCZqFont;
class CCZqFontEx;
class cCardInfoSceneCover;
struct cCardPhotoToken;

class cCardInfoScene : public CCZqLayer, public cPlayEffectView {
public:
    static constexpr const char* kCardBgFile = "spr/largeCardBg.zqspr";
    // Children of the widget.
    static constexpr int kCardBackTag = 36;
    static constexpr int kCardTurnTag = 37;
    // Children of the background node: tag, drawing order.
    static constexpr int kLineTag = 35, kLineZ = 7;
    static constexpr int kNameTag = 24, kNameZ = 3, kOwnNameZ = 6;
    static constexpr int kPhotoTag = 39, kPlaceholderTag = 11, kPhotoZ = 2;
    static constexpr int kHoloBackTag = 20, kHoloBackZ = 1;
    static constexpr int kHoloFrontTag = 25, kHoloFrontZ = 8;
    static constexpr int kEdgeZ = 4;
    static constexpr int kSpecialAbilityTag = 38, kSpecialAbilityZ = 9;
    static constexpr int kPrivateSetTag = 17, kPrivateSetZ = 5;
    static constexpr int kStackTag = 26, kSelectCountTag = 27;
    static constexpr int kCoverTag = 10, kCoverZ = 23;
    static constexpr int kSocketTag = 6, kSocketZ = 10;
    static constexpr int kPeriodTag = 12, kUseCountTag = 13, kPeriodZ = 12;
    static constexpr int kExplainTag = 14, kExplainZ = 13;
    // Overlay ids (their tags) and drawing orders.
    static constexpr int kEquipId = 1, kEquipZ = 20;
    static constexpr int kCloseId = 2, kCloseZ = 25;
    static constexpr int kSelectId = 3, kSelectZ = 22;
    static constexpr int kLockId = 4, kLockZ = 16;
    static constexpr int kBuffId = 5, kBuffZ = 15;
    static constexpr int kTreasureId = 9, kTreasureZ = 11;
    static constexpr int kFireId = 15, kFireZ = 14;
    static constexpr int kDeemedId = 28, kDeemedZ = 21;
    static constexpr int kEventItemId = 29, kEventItemZ = 24;
    // Each half of the flip, seconds.
    static constexpr float kTurnHalfSeconds = 0.075f;
    // The background-job kind of the photo loads.
    static constexpr int kPhotoJobType = 1;

    using Handler = CCZqUILayer::CommandCallback;

    // Autoreleased; null on failure. Content size 1 x 1, anchor at the lower-left corner.
    static cCardInfoScene* create();
    bool init() override;
    ~cCardInfoScene() override;
    void onExit() override;

    // ---- drawing variants: false, and nothing drawn, without the record, inventory or tables ----
    // An owned card: a button when a handler is given; its sockets tap through
    // OnCommandJewelInfo unless socketTouchOff; the photo loads in the background when asked.
    bool InitCardInfo_RondelItem(cRondelItem* card, bool showSpecial, const Handler& handler = Handler(),
                                 bool deferPhoto = false, bool socketTouchOff = false);
    bool InitCardInfo_DefaultChar(const stCHARINFO* card, bool showSpecial, const stSOCKET_INFO* sockets,
                                  const Handler& handler, bool period);
    bool InitCardInfo_ItemInfo_Enchant(const _ITEM_INFO* item, int grade, bool showMaxLevel = false,
                                       bool showSpecial = false, const stSOCKET_INFO* sockets = nullptr,
                                       const Handler& handler = Handler(), bool deferPhoto = false,
                                       bool period = true);
    bool InitCardInfo_ItemInfo_Dictionary(const _ITEM_INFO* item, int characterType, int grade, bool showMaxLevel,
                                          bool showSpecial, int userValue, const stSOCKET_INFO* sockets,
                                          const Handler& handler, bool deferPhoto, bool period);
    bool InitCardInfo_ItemInfo_HideLevel(const _ITEM_INFO* item, int grade, const stSOCKET_INFO* sockets,
                                         bool period);
    // Refused (false) without a handler.
    bool InitCardInfo_ItemInfo_HideLevel_Button(const _ITEM_INFO* item, int grade, const Handler& handler,
                                                bool period);
    bool InitCardInfo_Treasure(const _ITEM_INFO* item, int grade, int64_t ownedUID, const Handler& handler);
    bool InitCardInfo_Empty(const _ITEM_INFO* item, const char* name, int grade, const Handler& handler);
    bool InitCardInfo_FirstCreateCardInfo(const _FIRST_CREATE_CARD_INFO* info);
    // The index-th card of the item type 2 list at a grade; false outside the list.
    bool InitCardInfo_RandomCard(int index, int grade);

    // ---- building steps ----
    // The face layer (tag 36): button face with a handler, else picture face; the widget's content
    // size becomes the face layer's rectangle size.
    void InitCardBack(int characterType, int grade, const Handler& handler = Handler());
    void InitCardBackVisible();
    void InitCardBackUserData(int64_t value);
    void InitCardBackUserData(cCardInfoScene* widget, int64_t value);
    void InitCardEdge(int grade);
    // The grade line; a level below 1 hides the level and its frame.
    void InitCardInfo(const _ITEM_INFO* item, int grade, int level);
    void InitCardInfoTreasure(int grade);
    void InitCardCharacter(const _ITEM_INFO* item, bool defer);
    void InitCardHologramBack(const std::string& file, const std::string& back);
    void InitCardHologramFront(const std::string& file, const std::string& front);
    void InitName(const _ITEM_INFO* item);
    void InitCardTurn(int characterType, int grade, const Handler& handler = Handler());
    void InitCardTurnUserData(cRondelItem* card);
    void InitCardTurnUserData(cCardInfoScene* widget);
    void InitCardAddSpecialAbility(const _ITEM_INFO* item, int grade, bool show);
    void InitExpiredTime(bool showAll);
    void InitCardExplain();
    void InitJewelSocket(int64_t ownedUID, const stSOCKET_INFO* sockets, const Handler& handler, bool touchOff);

    // ---- sizing ----
    void UpdateSize(const engine::Size& size, bool keepRatio);
    void UpdateScale(float scale);
    void UpdateScale(float x, float y);

    // ---- updates ----
    void UpdateLevel(int level);
    void UpdateCardStackCount(int count);
    void UpdateCardStackSelectCount(int count);
    void SetEquip(bool show);
    void SetDeemed(bool show);
    void SetClose(bool show);
    void SetSelect(bool show);
    void SetSelect(int64_t ownedUID);
    void SetLock(bool show);
    void SetEventItemTag(bool show);
    // Shows or removes the overlay picture (a multi-scene of file) tagged id on the background
    // node; returns whether it is present afterwards.
    bool SetOverlayMSceneImage(int id, bool show, const char* file, const char* scene, bool keepUnscaled, int z,
                               bool animate);
    // The same with a UI layer whose button control reports to the handler and carries value.
    // Refused (false) without handler, file or scene.
    bool SetOverlayMSceneButton(int id, bool show, const char* file, const char* scene, bool keepUnscaled, int z,
                                const Handler& handler, const char* button, int64_t value);
    // 0 removes overlay 5; a valid item buff (> 0) or event target (< 0) shows it, as a button
    // when asked with a handler; an invalid one leaves it as it was.
    void SetBuff(int64_t buffId, bool asButton = false, const Handler& handler = Handler(), int64_t value = 0);
    int64_t getBuffUID() const { return m_buffUID; }
    void UpdateTreasureState();
    void SetActivePrivateSetCharacter(const USERINFO* owner);
    void SetActivePrivateSetCharacter(const cDeckInfo* deck);
    void setVisiblePrivateSetCharacter(bool show, int grade);
    void AddSpecialAbility(int characterType, int grade);
    void RemoveSpecialAbility();
    // Replaces the cover (tag 10, z 23 on the background node), filled with the card's option
    // covers; null without a background node.
    cCardInfoSceneCover* createCardInfoCover(cRondelItem* card = nullptr);
    // The tag-10 child when it is a cover, else null.
    cCardInfoSceneCover* getCardInfoSceneCover() const;
    void UpdateEquipCover();
    void UpdateEquipCoverDeckInven(int deckKind, int deckNum);
    void updatePaidCurrency();
    void SetPlayCardEffect(bool play);
    // A scene switching its views' effects reaches the holograms.
    void setPlayEffect(bool play) override { SetPlayCardEffect(play); }
    // Turns to the back (true) or the face; a visible widget flips in two halves of 0.075 s.
    void SetTurnCard(bool showBack);
    void ImmediatelyTurnCard(bool showBack);
    void AddChildToBG(engine::Node* node, int z);

    // ---- getters ----
    CCZqUILayer* getCardBack() const;
    CCZqUILayer* getCardTurn() const;
    engine::Node* getCardBackNode() const;
    engine::Node* getLingBG() const;
    engine::Node* getSpecialAbility() const;
    engine::Node* getCharacterSprite() const;
    const _ITEM_INFO* getCardItemInfo() const;
    int32_t getCardItemInfoUID() const { return m_itemInfoUID; }
    // The item record's character type; -1 without the record.
    int32_t getCardCharacterType() const;
    int32_t getCardGradeType() const { return m_grade; }
    int32_t getCharacterType() const { return m_characterType; }
    float getOriginScaleX() const { return m_originScaleX; }
    float getOriginScaleY() const { return m_originScaleY; }
    int64_t getOwnItemUID() const { return m_ownedItemUID; }
    bool getIsButton() const { return m_isButton; }
    bool getLevelHidden() const { return m_levelHidden; }
    engine::Size getCardBackUINodeSize() const;
    const stSOCKET_INFO* getJewelSocketInfo() const { return m_sockets; }
    void setJewelSocketInfo(const stSOCKET_INFO* sockets) { m_sockets = sockets; }
    float getPhotoScaleX() const { return m_photoScaleX; }
    float getPhotoScaleY() const { return m_photoScaleY; }

    // ---- static helpers ----
    // The special-ability panel from the card dictionary row: "%s_%d" of sceneBase with the
    // number of entries, icons fitted and centred, texts set.
    static void UpdateSpecialInfoUI(engine::Node* layer, int grade, int characterType, const char* file,
                                    const char* sceneBase);
    // A font made by the text table from the key in the text control's script data, in the
    // control's box and colour; null when the control, its script data or the font is missing.
    static CCZqFontEx* CreateFontFromTextTrack(CCZqUILayer* layer, const char* controlName);
    // Lays a name out centred and middle-aligned, two lines at most, in a box of the size.
    static void SetNameFontStyle(CCZqFont* font, const char* text, const engine::Size& size);

    // ---- handlers ----
    void OnCommandJewelInfo(engine::Node* node, void* data);
    void OnScriptCommand(engine::Node* node, void* data);
    void ShowJewelInfoToolTip(int socket, int jewelId);

    // ---- the deferred photo (cCardInfoScenePhoto.cpp) ----
    void PreLoadCardSprite();
    static void* PreLoadCharacterThread(void* argument);
    void callBackPreLoadCharacter();

protected:
    cCardInfoScene() = default;

private:
    void onFaceCommand(engine::Node* node, void* name);
    void onTurnCommand(engine::Node* node, void* name);
    void onOverlayCommand(engine::Node* node, void* name);
    void onBuffCommand(engine::Node* node, void* name);
    void onSocketCommand(engine::Node* node, void* name);
    bool haveTables() const;
    // Shared order of every variant.
    struct Steps {
        bool line = true;
        int level = 1;
        bool period = true;
        bool explain = true;
        bool deferPhoto = false;
    };
    void drawFront(const _ITEM_INFO* item, int grade, const Steps& steps);
    // Steps 3-5 of the photo: the photo sprite (or the high-quality one fitted), then holograms.
    bool drawPhoto(const _ITEM_INFO* item);
    void drawHolograms(const _ITEM_INFO* item);
    void fillBackGauges();
    void swapSides();
    void turnHalfDone();
    void turnFinished();
    void addPeriodLayer(const char* scene, int tag, bool playBg, const std::string& label);

    int64_t m_ownedItemUID = 0;  // 0 for cards drawn from static records
    int32_t m_itemInfoUID = 0;
    int32_t m_grade = 0;
    int32_t m_characterType = 0;
    const stSOCKET_INFO* m_sockets = nullptr;  // not owned
    float m_originScaleX = 1.0f;
    float m_originScaleY = 1.0f;
    bool m_isButton = false;
    bool m_gaugesPending = true;
    bool m_backShown = false;
    bool m_playCardEffect = true;
    float m_photoScaleX = 1.0f;
    float m_photoScaleY = 1.0f;
    bool m_levelHidden = false;
    int32_t m_level = 0;
    int64_t m_buffUID = 0;
    bool m_socketTouchOff = false;
    bool m_turning = false;
    Handler m_handler;
    Handler m_overlayHandler;
    Handler m_buffHandler;
    cCardPhotoToken* m_photoToken = nullptr;  // retained; cleared under the job manager's lock
};
