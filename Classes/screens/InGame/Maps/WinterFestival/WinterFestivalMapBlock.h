#pragma once
// The square of the winter festival map: the bobsleigh lever on a lever square with its mark
// (off, on, opened; in a player's colour), the ice with curve pieces on the corners, and the
// distance marks ahead of the bobsleigh, and its structures fading while the sled passes.
#include <cstdint>
#include <string>

#include "screens/InGame/CObjectBlock.h"

enum WinterFestivalBlockTel {
    TEL_BLOCK_CREATE_SPECIAL_BLOCK_DECO = 351,
    TEL_BLOCK_SET_SPECIAL_BLOCK_MARK = 352,
    TEL_BLOCK_VEHICLE_DISTANCE_EFFECT = 353,
    TEL_BLOCK_INSTALL_ICE = 354,
    TEL_BLOCK_REMOVE_ICE = 355,
    TEL_BLOCK_SHOW_OPENING_EFFECT = 357,
    TEL_BLOCK_USE_VEHICLE_LEVER = 358,
    TEL_BLOCK_SET_OPACITY_STRUCTURE = 359,
    TEL_BLOCK_INSTALL_SNOW = 360,
    TEL_BLOCK_REMOVE_SNOW = 361,
};

class WinterFestivalMapBlock : public CObjectBlock {
public:
    static constexpr int kPosTypeSpecial = 26;
    // Children of the square sprite.
    static constexpr int kTagMark = 10, kTagLever = 11, kTagDistance = 12, kTagIce = 13;
    // Children of the board: the corner curve pieces behind and in front of the pieces.
    static constexpr int kTagCurveBack = 5974, kTagCurveFront = 5979, kCurveFrontZ = 2053;
    static constexpr const char* kIceFile = "spr/ice.zqspr";
    static constexpr const char* kBobsleighFile = "spr/bobsleigh.zqspr";
    static constexpr const char* kSnowFile = "spr/GameWinBonusgame.zqspr";
    static constexpr int kStateRemoteBuild = 30;
    static constexpr int kTagRemoteBuildPopup = 74;
    static constexpr float kSnowFadeSeconds = 0.5f;

    static WinterFestivalMapBlock* node();
    static WinterFestivalMapBlock* createBlock(int mapKind, int index);
    ~WinterFestivalMapBlock() override;

    void OnMessage(defaulTel* tel) override;
    // The base tint, and the lever, its mark, the distance mark and the ice with it.
    void blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) override;
    void blockTintNormal(float seconds) override;
    // A lever square's selection frame is the map's own; the others are the base's.
    void renderBlockSelect(bool point) override;

    // A lever square: its region type is 26.
    bool IsSpecialRgn() const override { return getRgnType() == kPosTypeSpecial; }
    // A tap on a square offered for the remote build names it (request 6111).
    void clickBlock() override;
    // The bonus game's snow of the thrower and of the target, children of the board.
    int GetTagSnowOwner() const { return (getFrontZorder() + 22) | 0x800; }
    int GetTagSnowTarget() const { return (getFrontZorder() + 23) | 0x800; }
    // A corner: its index is a multiple of the squares per side.
    bool isVectexBlock() const;
    // "LB", "LT", "RT", "RB" by side ("_sp" added on a lever square when asked), on a corner "B",
    // "L", "T", "R"; empty without squares per side.
    std::string getBlockIceStringIdx(bool leverMarker) const;
    // The z-order at which the bobsleigh waits on this lever.
    int getVehicleReadyZOrder() const;


    void BLOCK_CREATE_SPECIAL_BLOCK_DECO(int delayMs, CStateMachine* sender);
    void BLOCK_SET_SPECIAL_BLOCK_MARK(int delayMs, CStateMachine* sender, int state, int player);
    void BLOCK_USE_VEHICLE_LEVER(int delayMs, CStateMachine* sender);
    // The opening effect of the square's side plays once over the square, just above its pieces.
    void BLOCK_SHOW_OPENING_EFFECT(int delayMs, CStateMachine* sender);
    void BLOCK_VEHICLE_DISTANCE_EFFECT(int delayMs, CStateMachine* sender);
    void BLOCK_INSTALL_ICE(int delayMs, CStateMachine* sender, bool arrive);
    void BLOCK_REMOVE_ICE(int delayMs, CStateMachine* sender, bool silent);
    // The square's structure sprites on the board fade to that opacity in 0.3 s.
    void BLOCK_SET_OPACITY_STRUCTURE(int delayMs, CStateMachine* sender, uint8_t opacity);
    // The thrower's (owner) or the target's snow at the square's piece position; its length in ms
    // (0 when posted or without the picture).
    int BLOCK_INSTALL_SNOW(int delayMs, CStateMachine* sender, bool owner);
    // That snow fades out in 0.5 s and goes.
    void BLOCK_REMOVE_SNOW(int delayMs, CStateMachine* sender, bool owner);

protected:
    WinterFestivalMapBlock() = default;

    // A playing sprite of one of the map's files, or null; volatile ones remove themselves.
    static CCZqSpriteACT* makeSprite(const char* file, const std::string& scene, bool volatileOnce);
    // Shows only the colour track of the mark's colour.
    void colourMark(CCZqSpriteACT* sprite) const;
    void replaceChildOfSprite(int tag, CCZqSpriteACT* sprite);
    void tintDecorations(float seconds, uint8_t r, uint8_t g, uint8_t b);
    void clickBlock_script();
    void RemoveSnowSprite(engine::Node* snow);

    int m_markState = -1;
    int m_markColour = -1;
    uint8_t m_arriveIce = 0;
};
