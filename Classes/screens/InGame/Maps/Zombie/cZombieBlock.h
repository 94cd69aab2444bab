#pragma once
// A square of the zombie map: laboratories with their gate and building (fortresses when
// selected), tourist spots as power plants with their attack and work effects, landmark guards,
// the king's dash-path warning, the shelter defence, the laboratory healing mark and the toll-up
// mark of a zombie. It keeps the structure record it had before the last structure change.
#include "screens/InGame/CObjectBlock.h"

class cZombieBlock : public CObjectBlock {
public:
    enum Tel {
        TEL_LANDMARK_GUARD_BUILD = 350,
        TEL_LANDMARK_GUARD_DISTORY = 351,
        TEL_BLOCK_DEFENCE = 352,
        TEL_LANDMARK_DEFENCE = 353,
        TEL_BUILD_LABORATORY_BASE = 354,
        TEL_BUILD_LABORATORY = 355,
        TEL_WARNING = 356,
        TEL_WARNING_DELETE = 357,
        TEL_DASH_MOVE_PATH = 358,
        TEL_DASH_MOVE_PATH_DELETE = 359,
        TEL_POWERPLANT_ATTACT_READY = 360,
        TEL_LABORATORY_ATTACT_READY = 361,
        TEL_POEWRPLANT_WORK = 362,
        TEL_LABORATORY_POWER_SUPPLY = 363,
        TEL_EFFECT_TOLLS = 364,
        TEL_LABORATORY_HEALING_EFFECT = 365,
        TEL_SHELTER_DEFENCE_EFFECT = 366,
    };
    static constexpr const char* kGuardFile = "spr/GameEffect_LandmarkGuard.zqspr";
    static constexpr const char* kLaboratoryFile = "spr/GameStruct_Laboratory.zqspr";
    static constexpr const char* kWarningFile = "spr/GameEffect_warningArea.zqspr";
    static constexpr const char* kResortEffectFile = "spr/GameStructResortEffect.zqspr";
    static constexpr const char* kBuffFile = "spr/GameEffectBuff.zqspr";
    static constexpr const char* kInfectFile = "spr/GameEffectInfectMark.zqspr";
    static constexpr const char* kCharacterFile = "spr/GameEffect_ZombieCharacter.zqspr";
    static constexpr int kTollUpZ = 3012;
    // Offsets from the square's z-order base of the layers kept on the board.
    static constexpr int kLayerLaboratory = 2, kLayerGuard = 9, kLayerGuardEffect = 10, kLayerEffect = 11,
                         kLayerJumpWarning = 12, kLayerDashWarning = 13;
    static constexpr float kDashFadeIn = 0.01f, kDashFadeLimit = 0.7f;

    static cZombieBlock* node();
    static cZombieBlock* createBlock(int mapKind, int index);
    ~cZombieBlock() override;

    void OnMessage(defaulTel* tel) override;
    bool IsSpecialRgn() const override;
    bool isLaboratory() const;
    bool isPowerPlant() const;
    // The zombie square of an index, or null.
    static cZombieBlock* at(int index);
    // Every zombie square, in index order, takes its dash warning away.
    static void deleteEveryDashPath(int delayMs, CStateMachine* sender, int dashKind, bool reverse);

    // ---- the records before and after the last structure change ----
    stSTRUCT_INFO getBeforStructInfo() const { return m_before; }
    stSTRUCT_INFO getAfterStructInfo() const { return m_after; }
    void setAfterStructInfo(const stSTRUCT_INFO& info);
    void backupBeforStructInfo();
    void setOwnerStructInfo(stSTRUCT_INFO info) override;
    // How many structure changes the records have followed.
    int getStructChangeCount() const { return m_structChanges; }

    // The arrow of this square on a dash: corners 5-8 (reverse 6, 7, 8, 5), else side + 1
    // (reverse the opposite straight arrow).
    int getDashMoveArrowLineNum(bool reverse) const;

    // ---- structures and their layers ----
    void manageStruct(const char* name, int tag, int scene, bool add, int mode, int colour) override;
    void initBlockObjPosition() override;
    void blockPosOrigin() override;
    void blockUp(bool raise, bool mark) override;
    void blockDown() override;
    void blockOpacityNormal(float seconds) override;
    void blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) override;
    void blockTintNormal(float seconds) override;
    void changeStructOpacity(int mask, float seconds, uint8_t opacity) override;
    void blockBounce() override;
    void blockEarthquake() override;
    void renderBlockSelect(bool point) override;
    void BLOCK_BUILD_LAND(int delayMs, CStateMachine* sender, int colour, int mode) override;
    // The base toll; a zombie payer adds the toll-up mark after the mark's pop delay.
    void BLOCK_EFFECT_TOLLS(int delayMs, CStateMachine* sender, int payerSlot, int64_t paidToll, int64_t defaultToll,
                            bool final) override;

    // ---- telegram handlers (delay above 0 posts the telegram) ----
    void BLOCK_ZOMBIE_BLOCK_LANDMARK_GUARD_BUILD(int delayMs, CStateMachine* sender);
    void BLOCK_ZOMBIE_BLOCK_LANDMARK_GUARD_DISTORY(int delayMs, CStateMachine* sender);
    void BLOCK_ZOMBIE_BLOCK_DEFENCE(int delayMs, CStateMachine* sender);
    void BLOCK_ZOMBIE_BLOCK_LANDMARK_DEFENCE(int delayMs, CStateMachine* sender);
    void BLOCK_ZOMBIE_BLOCK_BUILD_LABORATORY_BASE(int delayMs, CStateMachine* sender);
    void BLOCK_ZOMBIE_BLOCK_BUILD_LABORATORY(int delayMs, CStateMachine* sender);
    void BLOCK_ZOMBIE_BLOCK_WARNING(int delayMs, CStateMachine* sender);
    void BLOCK_ZOMBIE_BLOCK_WARNING_DELETE(int delayMs, CStateMachine* sender);
    // The running warning of a square on the dash path, only while the king's dash is ready;
    // lengthMs gets the "_b" look's length in ms (also when posted).
    void BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH(int delayMs, CStateMachine* sender, int dashKind, bool reverse, int pathLength,
                                          bool last, int* lengthMs);
    void BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH_DELETE(int delayMs, CStateMachine* sender, int dashKind, bool reverse);
    void BLOCK_ZOMBIE_BLOCK_POWERPLANT_ATTACT_READY(int delayMs, CStateMachine* sender);
    // noPowerPlant switches the effect's buff layer off.
    void BLOCK_ZOMBIE_BLOCK_LABORATORY_ATTACT_READY(int delayMs, CStateMachine* sender, bool noPowerPlant);
    void BLOCK_ZOMBIE_BLOCK_POEWRPLANT_WORK(int delayMs, CStateMachine* sender);
    void BLOCK_ZOMBIE_BLOCK_LABORATORY_POWER_SUPPLY(int delayMs, CStateMachine* sender);
    void BLOCK_ZOMBIE_BLOCK_EFFECT_TOLLS(int delayMs, CStateMachine* sender);
    void BLOCK_ZOMBIE_BLOCK_LABORATORY_HEALING_EFFECT(int delayMs, CStateMachine* sender);
    void BLOCK_ZOMBIE_BLOCK_SHELTER_DEFENCE_EFFECT(int delayMs, CStateMachine* sender);

    const engine::Vec2& getGuardPosition() const { return m_guardPos; }
    const engine::Vec2& getEffectPosition() const { return m_effectPos; }

protected:
    cZombieBlock() = default;

private:
    int layerTag(int offset) const { return m_baseZorder + offset; }
    engine::Node* layer(int offset) const;
    // The layers at z + 2, 9, 10 and 11 that are present.
    std::vector<engine::Node*> followers() const;
    engine::Node* laboratoryGate() const;
    void tintLayers(float seconds, uint8_t r, uint8_t g, uint8_t b);
    void moveLayers(float dy);
    // A one-shot chain of a scene at an effect z-order (no tag) at the point.
    void instant(const char* file, const std::string& scene, int z, const engine::Vec2& at);

    // Where the layers rest: the laboratory building, the guard, the guard effect and the effects
    // (the base square's anchors keep their own places).
    engine::Vec2 m_structurePos;
    engine::Vec2 m_guardPos;
    engine::Vec2 m_guardEffectPos;
    engine::Vec2 m_effectPos;
    stSTRUCT_INFO m_before{};
    stSTRUCT_INFO m_after{};
    int m_structChanges = 0;
};
