// Empty board tables for the tests (their header cannot share a unit with the network client's).
#include "BoardTablesFixture.h"

#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"

void logintest::giveBoardTables() { cGlobal::sharedClass()->setRgnInfo(std::make_unique<CRgnInfo>()); }
