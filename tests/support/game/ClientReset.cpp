// The network client back to a fresh start after every test (support/SharedReset.h), for every
// suite that links the client's layer: it stops after the workers and before the screens (see
// UiReset.cpp).
#include "client/cNet.h"
#include "support/SharedReset.h"

namespace {

void resetClient() { cNet::purgeSharedClass(); }

[[maybe_unused]] const bool kAdded = testsupport::addSharedReset(&resetClient, 350);

}  // namespace
