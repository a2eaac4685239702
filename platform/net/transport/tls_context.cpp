/*
 * Builds the TLS contexts for clients and servers on common settings for protocol version and
 * renegotiation. An unusable certificate or key file becomes an exception while the context is set
 * up, before a handshake needs it.
 */
#include "platform/net/transport/tls_context.h"

#include <boost/asio/ssl/context.hpp>
#include <fmt/format.h>

namespace Platform::Net {
namespace {

std::shared_ptr<TlsContext> MakeTls(TlsContext::method method) {
    auto tls = std::make_shared<TlsContext>(method);
    SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
    SSL_CTX_set_options(tls->native_handle(), SSL_OP_NO_RENEGOTIATION);
    return tls;
}

void Check(const boost::system::error_code& error, const std::filesystem::path& file) {
    if (!error) return;
    // OpenSSL queues errors per thread, and one left behind could be taken for the failure of a
    // later, unrelated call.
    ERR_clear_error();
    const auto reason = std::filesystem::exists(file) ? error.message() : "there is no such file";
    throw std::runtime_error(fmt::format("Cannot use {}: {}", file.string(), reason));
}

} // namespace

std::shared_ptr<TlsContext> MakeClientTls(const Trust& trust) {
    auto tls = MakeTls(TlsContext::tls_client);
    // Without this mode, a client's handshake would go on even if the certificate check failed.
    tls->set_verify_mode(TlsContext::verify_peer);
    tls->add_verify_path(SystemAuthoritiesFolder());
    if (const auto& file = trust.ExtraAuthorities) {
        boost::system::error_code error;
        Check(tls->load_verify_file(*file, error), *file);
    }
    return tls;
}

std::shared_ptr<TlsContext> MakeServerTls(const std::filesystem::path& certificateChain,
                                          const std::filesystem::path& privateKey) {
    auto tls = MakeTls(TlsContext::tls_server);
    boost::system::error_code error;
    Check(tls->use_certificate_chain_file(certificateChain, error), certificateChain);
    Check(tls->use_private_key_file(privateKey, TlsContext::pem, error), privateKey);
    // Each file can be valid and the two still not belong together. The message then names the
    // key.
    if (!SSL_CTX_check_private_key(tls->native_handle())) {
        Check(make_error_code(boost::system::errc::invalid_argument), privateKey);
    }
    return tls;
}

const char* SystemAuthoritiesFolder() {
    return X509_get_default_cert_dir();
}

} // namespace Platform::Net
