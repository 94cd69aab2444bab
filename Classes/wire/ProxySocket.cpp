/*
 * Puts a proxy check in front of the base socket's connect. Both Connect overloads ask RefuseProxy
 * first, so SetProxy has to come before them to matter. Once past the check, they set the flag
 * that OnListenFinished reports and leave the connecting to the base class.
 */
#include "ProxySocket.h"

#include <cstring>
#include <vector>

#include "engine/Log.h"

clProxySocket::clProxySocket(IClientSocketEventDelegate* delegate) : clClientSocket(delegate) {}

clProxySocket::~clProxySocket() = default;

bool clProxySocket::SetProxy(int kind, const char* host, unsigned short port, const char* user,
                             const char* password) {
    // An unknown kind leaves the earlier settings untouched.
    if (kind != PROXY_NONE && kind != PROXY_SOCKS5) return false;
    m_nProxyKind = kind;
    m_strProxyHost = host ? host : "";
    m_nProxyPort = port;
    m_strProxyUser = user ? user : "";
    m_strProxyPassword = password ? password : "";
    return true;
}

bool clProxySocket::RefuseProxy() {
    if (m_nProxyKind == PROXY_NONE) return false;
    engine::logError("clProxySocket: proxy connections are not supported");
    // The delegate's OnError runs inside Connect, before it returns false.
    OnProxyOperationFailed(CS_ERR_CONNECT);
    return true;
}

bool clProxySocket::Connect(const char* host, unsigned short port, int timeout, bool async) {
    if (RefuseProxy()) return false;
    // Marks the proxy stage as passed, not the connection as made; it stays set if the base
    // connect fails.
    m_bProxyDone = true;
    return clClientSocket::Connect(host, port, timeout, async);
}

bool clProxySocket::Connect(const sockaddr* address, int addressLength, int timeout, bool async) {
    // Bounds the raw copy below; a bad address returns false without an OnError.
    if (!address || addressLength <= 0 || static_cast<size_t>(addressLength) > sizeof(sockaddr_storage)) {
        return false;
    }
    if (RefuseProxy()) return false;
    m_bProxyDone = true;
    NetAddress one;
    std::memcpy(&one.addr, address, addressLength);
    one.length = static_cast<socklen_t>(addressLength);
    one.family = address->sa_family;
    one.socktype = SOCK_STREAM;
    return ConnectAddresses(std::vector<NetAddress>{one}, timeout, async);
}

void clProxySocket::OnReceive(int unused) { clClientSocket::OnReceive(unused); }

void clProxySocket::Close() { clClientSocket::Close(false); }

void clProxySocket::OnProxyOperationFailed(int code) {
    engine::logError("clProxySocket: proxy step failed (%d)", code);
    clClientSocket::Close(false);
    if (GetDelegate()) GetDelegate()->OnError(this, static_cast<_ERROR>(code));
}

bool clProxySocket::OnListenFinished(unsigned long& bytes, int& error) {
    bytes = 0;
    error = 0;
    return m_bProxyDone;
}
