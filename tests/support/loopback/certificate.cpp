/*
 * Makes an Ed25519 key and an X.509 certificate signed with that same key, and writes both as PEM
 * files into the given folder. Every OpenSSL object is held by a `unique_ptr` with its own release
 * function, so a throw halfway leaks nothing.
 */
#include "tests/support/loopback/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace Testing {
namespace {

template <class T>
auto Own(T* resource, void (*release)(T*)) {
    // OpenSSL reports a failed creation by null, which becomes an exception here, before anything
    // uses the pointer.
    if (!resource) throw std::runtime_error("A certificate cannot be made.");
    return std::unique_ptr<T, void (*)(T*)>(resource, release);
}

auto CreateFile(const std::filesystem::path& file) {
    return Own(BIO_new_file(file.c_str(), "w"), BIO_free_all);
}

} // namespace

Platform::Net::TlsFiles MakeCertificate(const TemporaryFolder& folder, const std::string& name) {
    constexpr long ValidSeconds = 3600;
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
    const auto certificate = Own(X509_new(), X509_free);
    const auto names =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name.c_str()), X509_EXTENSION_free);

    // The certificate owns this name, so it must not be freed here.
    auto* const subject = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1,
                               0);
    // The issuer equals the subject, as a self-signed certificate needs.
    X509_set_issuer_name(certificate.get(), subject);
    X509_set_version(certificate.get(), X509_VERSION_3);
    // Starts an hour in the past and ends an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -ValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), ValidSeconds);
    X509_add_ext(certificate.get(), names.get(), -1);
    X509_set_pubkey(certificate.get(), key.get());
    // Signs last, because the signature covers all the fields set above. Ed25519 takes no separate
    // digest, hence the null.
    X509_sign(certificate.get(), key.get(), nullptr);

    const Platform::Net::TlsFiles files{folder.Path() / (name + ".crt"), folder.Path() / (name + ".key")};
    // The temporary file object closes at the end of the statement, so the data is written out
    // before the paths are returned.
    PEM_write_bio_X509(CreateFile(files.CertificateChain).get(), certificate.get());
    PEM_write_bio_PrivateKey(CreateFile(files.PrivateKey).get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    return files;
}

} // namespace Testing
