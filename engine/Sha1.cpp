// Platform layer: SHA-1 digests through OpenSSL's libcrypto, and hex text of bytes.
#include "engine/Sha1.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/Log.h"

namespace engine {
namespace {

struct ContextDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

template <class Parts>
Sha1Digest Digest(const Parts& parts) {
  Sha1Digest digest{};
  std::unique_ptr<EVP_MD_CTX, ContextDeleter> context(EVP_MD_CTX_new());
  bool ok = context && EVP_DigestInit_ex(context.get(), EVP_sha1(), nullptr) == 1;
  for (const auto& part : parts) {
    if (!ok) break;
    ok = part.empty() || EVP_DigestUpdate(context.get(), part.data(), part.size()) == 1;
  }
  unsigned int length = 0;
  ok = ok && EVP_DigestFinal_ex(context.get(), digest.data(), &length) == 1 && length == digest.size();
  if (!ok) {
    // Only a broken libcrypto gets here; an all-zero digest never matches a stored one.
    Log::Error("Sha1: libcrypto could not compute the digest");
    digest.fill(0);
  }
  return digest;
}

}  // namespace

Sha1Digest Sha1(std::span<const std::uint8_t> bytes) {
  const std::span<const std::uint8_t> parts[] = {bytes};
  return Digest(parts);
}

Sha1Digest Sha1(std::initializer_list<std::span<const std::uint8_t>> parts) { return Digest(parts); }

Sha1Digest Sha1(std::string_view text) {
  return Sha1(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string ToHex(std::span<const std::uint8_t> bytes, bool lowerCase) {
  const char* digits = lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 0x0F];
  }
  return out;
}

}  // namespace engine
