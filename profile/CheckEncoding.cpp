// Profile, tables and progression: the SHA-1 digests of the save file.
#include "profile/CheckEncoding.h"

engine::Sha1Digest CheckEncoding::ComputeSHA1(std::span<const std::uint8_t> bytes) { return engine::Sha1(bytes); }

engine::Sha1Digest CheckEncoding::ComputeSHA1(std::string_view text) { return engine::Sha1(text); }

engine::Sha1Digest CheckEncoding::ComputeSHA1(std::span<const std::uint8_t> salt, std::span<const std::uint8_t> bytes) {
  return engine::Sha1({salt, bytes});
}
