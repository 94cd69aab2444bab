/*
 * Defines the one endpoint string shared by the inline setter and getter.
 */
#include "Platform/cQuillstarSErrorLogSender.h"

std::string cQuillstarSErrorLogSender::s_url;
