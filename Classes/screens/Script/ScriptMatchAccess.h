#pragma once
// What the map hooks and the script library reach of the running match: the match scene, its
// map process and its squares. Each answers null (or 0) outside a match.
class CSceneGame;
class CObjectBlock;
class cDominianMap;

namespace scriptmatch {

CSceneGame* scene();
cDominianMap* conquestMap();
// The room map's square count (0 without map data).
int squareCount();
// The square object, null outside the map.
CObjectBlock* square(int index);

}  // namespace scriptmatch
