#pragma once
// A throw-away certificate authority and a server certificate it signs, made in memory when a
// test starts (no key ever lives in the repository). Any HTTPS test server in tools/ can use it.
#include <string>
#include <vector>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace testpki {

class TestCertificates {
public:
    // Names the server certificate answers for: DNS names and IP addresses.
    TestCertificates(const std::vector<std::string>& dnsNames = {"localhost"},
                     const std::vector<std::string>& ipAddresses = {"127.0.0.1"});
    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    bool ok() const { return m_serverCert && m_serverKey && !m_caPem.empty(); }
    // The CA certificate in PEM form, for a client's trust store (libcurl's CAINFO_BLOB).
    const std::string& caPem() const { return m_caPem; }
    X509* serverCert() const { return m_serverCert; }
    EVP_PKEY* serverKey() const { return m_serverKey; }

private:
    EVP_PKEY* m_caKey = nullptr;
    X509* m_caCert = nullptr;
    EVP_PKEY* m_serverKey = nullptr;
    X509* m_serverCert = nullptr;
    std::string m_caPem;
};

}  // namespace testpki
