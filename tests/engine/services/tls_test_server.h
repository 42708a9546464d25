#pragma once
// A loopback HTTPS server for transport tests, with a self-signed certificate made on the spot.

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine::testing {

// Writes a P-256 key and a self-signed certificate whose subjectAltName is `alt_names`
// (e.g. "IP:127.0.0.1,DNS:localhost") as key.pem and cert.pem into `folder`.
inline void make_self_signed(const std::filesystem::path& folder, const std::string& alt_names) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  if (key == nullptr || cert == nullptr) throw std::runtime_error("openssl: cannot make a key");
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("creepline test"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, alt_names}, std::pair{NID_basic_constraints, std::string("critical,CA:TRUE")}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  X509_sign(cert, key, EVP_sha256());

  FILE* key_file = std::fopen((folder / "key.pem").c_str(), "w");
  FILE* cert_file = std::fopen((folder / "cert.pem").c_str(), "w");
  PEM_write_PrivateKey(key_file, key, nullptr, nullptr, 0, nullptr, nullptr);
  PEM_write_X509(cert_file, cert);
  std::fclose(key_file);
  std::fclose(cert_file);
  X509_free(cert);
  EVP_PKEY_free(key);
}

// Serves `routes` (set up by the caller on server()) on a free loopback port until destroyed.
class TlsTestServer {
 public:
  TlsTestServer(const std::filesystem::path& folder, const std::string& alt_names) {
    make_self_signed(folder, alt_names);
    ca_file_ = (folder / "cert.pem").string();
    server_ = std::make_unique<httplib::SSLServer>(ca_file_.c_str(), (folder / "key.pem").c_str());
    if (!server_->is_valid()) throw std::runtime_error("test server: certificate not accepted");
    port_ = server_->bind_to_any_port("127.0.0.1");
  }
  ~TlsTestServer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
  }

  httplib::SSLServer& server() { return *server_; }
  void start() {
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // The socket already listens, so requests made before the loop runs just wait in its queue.
  }
  std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }
  const std::string& ca_file() const { return ca_file_; }
  int port() const { return port_; }

 private:
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  std::string ca_file_;
  int port_ = 0;
};

}  // namespace engine::testing
