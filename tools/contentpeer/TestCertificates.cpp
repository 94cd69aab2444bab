#include "contentpeer/TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace testpki {

namespace {

EVP_PKEY* makeKey() { return EVP_EC_gen("P-256"); }

bool addExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext) return false;
    bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// Unsigned: the caller adds the extensions first and signs last.
X509* makeCert(EVP_PKEY* key, const char* commonName, X509* issuer) {
    X509* cert = X509_new();
    if (!cert) return nullptr;
    X509_set_version(cert, 2);
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    serial[0] &= 0x7F;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert));
    BN_free(bn);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 7 * 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    return cert;
}

}  // namespace

TestCertificates::TestCertificates(const std::vector<std::string>& dnsNames, const std::vector<std::string>& ips) {
    m_caKey = makeKey();
    m_serverKey = makeKey();
    if (!m_caKey || !m_serverKey) return;

    m_caCert = makeCert(m_caKey, "content peer test CA", nullptr);
    if (!m_caCert) return;
    addExtension(m_caCert, m_caCert, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(m_caCert, m_caCert, NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(m_caCert, m_caCert, NID_subject_key_identifier, "hash");
    if (X509_sign(m_caCert, m_caKey, EVP_sha256()) <= 0) return;

    X509* server = makeCert(m_serverKey, dnsNames.empty() ? "content peer" : dnsNames[0].c_str(), m_caCert);
    if (!server) return;
    std::string alt;
    for (const std::string& d : dnsNames) alt += (alt.empty() ? "DNS:" : ",DNS:") + d;
    for (const std::string& ip : ips) alt += (alt.empty() ? "IP:" : ",IP:") + ip;
    addExtension(server, m_caCert, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(server, m_caCert, NID_ext_key_usage, "serverAuth");
    if (!alt.empty()) addExtension(server, m_caCert, NID_subject_alt_name, alt);
    addExtension(server, m_caCert, NID_authority_key_identifier, "keyid:always");
    if (X509_sign(server, m_caKey, EVP_sha256()) <= 0) {
        X509_free(server);
        return;
    }
    m_serverCert = server;

    BIO* bio = BIO_new(BIO_s_mem());
    if (bio && PEM_write_bio_X509(bio, m_caCert) == 1) {
        char* data = nullptr;
        long n = BIO_get_mem_data(bio, &data);
        if (n > 0) m_caPem.assign(data, static_cast<size_t>(n));
    }
    BIO_free(bio);
}

TestCertificates::~TestCertificates() {
    X509_free(m_serverCert);
    X509_free(m_caCert);
    EVP_PKEY_free(m_serverKey);
    EVP_PKEY_free(m_caKey);
}

}  // namespace testpki
