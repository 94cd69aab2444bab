#pragma once
// The socket class the network client makes for both connections. It can carry SOCKS5
// proxy settings, but no proxy negotiation is built: nothing in the system sets one, so
// it behaves exactly as clClientSocket, and a socket given a proxy refuses to connect
// rather than bypass it.
#include <string>

#include "ClientSocket.h"

class clProxySocket : public clClientSocket {
public:
    enum { PROXY_NONE = 0, PROXY_SOCKS5 = 5 };

    explicit clProxySocket(IClientSocketEventDelegate* delegate);
    ~clProxySocket() override;

    bool Connect(const char* host, unsigned short port, int timeout, bool async) override;
    void OnReceive(int unused) override;

    // Closes without notifying the delegate.
    virtual void Close();
    using clClientSocket::Close;
    // Connects to one given address.
    virtual bool Connect(const sockaddr* address, int addressLength, int timeout, bool async);
    // A proxy step failed: logged, and reported to the delegate as a failed connect.
    virtual void OnProxyOperationFailed(int code);
    // The proxy stage's completion: nothing is pending without a proxy (0 bytes, no error).
    virtual bool OnListenFinished(unsigned long& bytes, int& error);

    bool SetProxy(int kind, const char* host, unsigned short port, const char* user, const char* password);
    int GetProxyKind() const { return m_nProxyKind; }

private:
    bool RefuseProxy();

    int m_nProxyKind = PROXY_NONE;
    std::string m_strProxyHost;
    unsigned short m_nProxyPort = 0;
    std::string m_strProxyUser;
    std::string m_strProxyPassword;
    bool m_bProxyDone = false;
};
