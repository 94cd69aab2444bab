// The login screen's slot and the neutral answer until the app's start-up sets the real one.
#include "cLoginScreen.h"

namespace {
class NoLoginScreen final : public cLoginScreen {
public:
    void UpdateConnect(int) override {}
};

NoLoginScreen g_noLogin;
cLoginScreen* g_login = nullptr;
}  // namespace

cLoginScreen& cLoginScreen::get() { return g_login ? *g_login : g_noLogin; }
void cLoginScreen::set(cLoginScreen* screen) { g_login = screen; }
