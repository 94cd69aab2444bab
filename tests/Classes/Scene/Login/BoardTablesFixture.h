#pragma once
namespace logintest {
// Gives the client state empty board tables, as if they had loaded.
void giveBoardTables();
}  // namespace logintest
