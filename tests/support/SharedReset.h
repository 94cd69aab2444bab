#pragma once
// After every test, once its fixture is gone, the process's shared objects go back to a fresh
// start, so no test sees what an earlier one left: the game's managers (the steps of each game layer
// that the suite links, see support/game/), then the engine's director, font faces, audio engine,
// settings store and file services, the Java side's stand-ins, and the file roots (back in the
// test root). A test needs no purges of its own in
// its set-up or tear-down; one that drops a shared object on purpose, in its body, still may.
// The GL caches stay: they belong to the drawing surface (support/DrawingSurface.h), which empties
// them itself with the context that made their objects current.
namespace testsupport {

using ResetStep = void (*)();

// Adds a step that runs before the engine's own resets: steps run by rising `order`, steps of
// one order in the order added. Returns true, so a library can register at static
// initialisation: `const bool kAdded = addSharedReset(&step, 300);`. Each layer of the game
// registers its own steps (support/game/), and the orders keep one sequence across the layers
// that a suite links.
bool addSharedReset(ResetStep step, int order = 0);

// Runs the reset now (the listener that installSharedReset adds calls it after each test).
void resetSharedState();

// Adds the listener that resets after each test (the last one's reset leaves nothing for the exit-time
// leak scan). Called
// once, by the test main.
void installSharedReset();

}  // namespace testsupport
