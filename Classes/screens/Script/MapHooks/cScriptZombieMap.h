#pragma once
// The zombie map's hook of a scripted match: the king's appearance, grade-up, dash announcement
// and infections of the tutorial, played from the zombie map's telegrams without a server, and
// the end of the attack dice in two halves (the second one is the script's call). It keeps the
// running start time of the attack's next step.
#include "screens/InGame/Maps/Zombie/cZombieMap.h"
#include "engine/Node.h"

struct defaulTel;
namespace zombie {
struct SScZombikingAttack;
}

class cScriptZombieMap : public engine::Node {
public:
    void OnMessage(const defaulTel* tel);
    // 406: the king made from the record, shown with its transform at its square.
    void createZombieKing(const defaulTel* tel);
    // 407: the grade-up notice, the new art and the infection mark.
    void upGradeZombieKing(const defaulTel* tel);
    // 408: the dash warning, the dash-ready look and the squares of the dash path.
    void readyZombieKingDash(const defaulTel* tel);
    // 409: a piece infected or cured; the infection notice for this device's piece.
    void transUser(const defaulTel* tel);
    // 372: the end number of the throw, the counted sums, the multiple attack and the bonus.
    void throwAttackDiceDoneFirst();
    // The close, the line attack, the HP and the king's idle or death, after the first half.
    void throwAttackDiceDoneSecond();
    // The attack's two dice thrown for its player on the zombie board.
    void throwAttackDice(const zombie::SScZombikingAttack& attack);

private:
    int m_effectDelay = 0;  // when the first half's effects end: the second half starts then
};
