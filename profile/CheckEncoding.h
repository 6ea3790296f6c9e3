// Profile, tables and progression: the SHA-1 digests that tell a sound save file from a damaged or
// edited one.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/Sha1.h"

class CheckEncoding {
 public:
  static engine::Sha1Digest ComputeSHA1(std::span<const std::uint8_t> bytes);
  // Our texts are UTF-8 already, so the text's own bytes are digested.
  static engine::Sha1Digest ComputeSHA1(std::string_view text);
  // The salt's bytes followed by the payload, as if they were one block.
  static engine::Sha1Digest ComputeSHA1(std::span<const std::uint8_t> salt, std::span<const std::uint8_t> bytes);
};
