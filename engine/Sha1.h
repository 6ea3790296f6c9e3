// Platform layer: SHA-1 digests (the save file's integrity check) and hex text of bytes.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

using Sha1Digest = std::array<std::uint8_t, 20>;

Sha1Digest Sha1(std::span<const std::uint8_t> bytes);
// The digest of the parts one after the other, as if concatenated (salt + payload).
Sha1Digest Sha1(std::initializer_list<std::span<const std::uint8_t>> parts);
Sha1Digest Sha1(std::string_view text);

// Two hex digits per byte, no separators.
std::string ToHex(std::span<const std::uint8_t> bytes, bool lowerCase);

}  // namespace engine
