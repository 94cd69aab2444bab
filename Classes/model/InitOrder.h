#pragma once
// One sequence shared by the managers that the patch scene re-initialises after patching: each
// Init takes the next number, so the order in which they ran can be read back.
namespace InitOrder {
int next();
}
