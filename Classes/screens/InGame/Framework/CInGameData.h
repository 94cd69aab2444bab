#pragma once
// Where match code finds the objects of the running match: the match scene, the four pieces by
// client slot, the parade car, the boss and the squares in square order. One registry for the
// whole run; its per-match part is reset when a match scene starts. g_pObjPlayer and
// g_pObjBlock point into it from program start to shutdown.
#include <vector>

#include "engine/Ref.h"

class CInGameSceneLink;
class CObjectPlayer;
class CObjectBlock;
class CParadeCar;
class CBossMonster;
struct stMapRgnInfo;

class CInGameData : public engine::Ref {
public:
    static constexpr int kSlots = 4;

    static CInGameData* sharedClass();
    static CInGameData* instanceIfAny() { return s_instance; }
    static void purgeSharedClass();
    static CInGameData* purgeSharedClassNull();

    // Pieces, parade car and boss forgotten, squares emptied, the alarm board's global cleared;
    // the scene stays.
    void Init();

    CInGameSceneLink* getSceneGame() const { return m_sceneGame; }
    void setSceneGame(CInGameSceneLink* scene) { m_sceneGame = scene; }

    // Slots outside 0..3 answer null and are not stored.
    CObjectPlayer* getObjectPlayer(int slot) const;
    void setObjectPlayer(int slot, CObjectPlayer* piece);
    // The square at a position of the list; null outside it.
    CObjectBlock* getObjectBlock(int index) const;
    void addObjectBlock(CObjectBlock* square) { m_blocks.push_back(square); }
    const std::vector<CObjectBlock*>& getObjectBlocks() const { return m_blocks; }
    CParadeCar* getParadeCar() const { return m_paradeCar; }
    void setParadeCar(CParadeCar* car) { m_paradeCar = car; }
    CBossMonster* getBossMonster() const { return m_boss; }
    void setBossMonster(CBossMonster* boss) { m_boss = boss; }
    // The end of a match: the pieces are forgotten (the scene's resource release).
    void clearObjectPlayers();

    // The region table of the room's map kind; null without account model, table or room.
    static const stMapRgnInfo* getMapData();
    // Whether a square lies on board side 1..4; a corner also lies on the side before it (side
    // 4 for square 0). False without map data.
    static bool checkBlockNumInLineNum(int square, int line);
    // The same rule for a board of perSide squares per side.
    static bool checkBlockNumInLineNum(int square, int line, int perSide);

    ~CInGameData() override;

private:
    CInGameData();

    CInGameSceneLink* m_sceneGame = nullptr;
    CObjectPlayer* m_players[kSlots] = {};
    CParadeCar* m_paradeCar = nullptr;
    CBossMonster* m_boss = nullptr;
    std::vector<CObjectBlock*> m_blocks;

    static CInGameData* s_instance;
};

// The registry's four piece pointers (by client slot) and its square list (by square number).
extern CObjectPlayer** g_pObjPlayer;
extern std::vector<CObjectBlock*>* g_pObjBlock;
