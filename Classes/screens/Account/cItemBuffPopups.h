#pragma once
// The three popups of the card buffs: the buff tool-tip (per owned card, or per match player),
// the event-target tool-tip and the popup that opens, line by line, the abilities an enchant
// gained. The tool-tips close on any touch; every command plays the button sound.
#include <cstdint>
#include <string>

#include "ui/CCZqPopupEx.h"
#include "model/Account/PlayerRecords.h"

struct stRONDEL_ITEM;

class cItemBuffToolTipPopup : public CCZqPopupEx {
public:
    static cItemBuffToolTipPopup* node();
    // Types 0-4 choose the sprite file and scene; "_<abilities>" is appended to the scene.
    bool InitBuffToolTipPopup(int64_t cardUid, int type);
    bool InitBuffToolTipPopup(int playerNumber);
    void onCommand(engine::Ref* sender, const char* name) override;

    static std::string GetRemainTimeText(const _ITEM_BUFF_INFO* buff);
    // Fills "<text>buff1" … with the texts of the entries in use, sorted by level; each control's
    // tag is its entry index. Colour mode 0 (tool-tip) or 1 (gain popup).
    static void SetBuffAbilityText(CCZqUILayer* popup, const _ITEM_BUFF_INFO* buff, const stRONDEL_ITEM* card,
                                   int colourMode, const stRONDEL_ITEM_SOCKET* socket);

protected:
    cItemBuffToolTipPopup() = default;
    bool load(const char* file, const std::string& scene);
};

class cEventTargetToolTipPopup : public CCZqPopupEx {
public:
    static cEventTargetToolTipPopup* node();
    bool InitEventTargetToolTipPopup(int type);
    void onCommand(engine::Ref* sender, const char* name) override;

protected:
    cEventTargetToolTipPopup() = default;
};

class cItemBuffEnchantGainPopup : public CCZqPopupEx {
public:
    static constexpr float kFirstLineDelay = 2.0f;

    static cItemBuffEnchantGainPopup* node();
    bool InitBuffEnchantGainPopup(int64_t cardUid, int previousExp, const struct BUFF_ENCHANT_COMPARE_LEVEL& compare);
    void onCommand(engine::Ref* sender, const char* name) override;
    // A line's text of the remembered card as it is now, coloured as an active entry.
    void OpenGainedBuffFont(engine::Node* line);

protected:
    cItemBuffEnchantGainPopup() = default;

private:
    void showSprite(engine::Node* sprite);
    int64_t m_cardUid = 0;
};
