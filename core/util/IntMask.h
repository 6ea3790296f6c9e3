// Run core: a 32-bit mask read and written bit by bit; the profile keeps its daily-letter
// progress in one.
#pragma once

#include <cstdint>

class IntMask {
 public:
  // Writes through to one bit of the mask.
  class Bit {
   public:
    operator bool() const { return (Raw() >> shift_) & 1u; }
    Bit& operator=(bool on) {
      const std::uint32_t bit = 1u << shift_;
      owner_.mask = static_cast<std::int32_t>(on ? (Raw() | bit) : (Raw() & ~bit));
      return *this;
    }
    Bit& operator=(const Bit& other) { return *this = static_cast<bool>(other); }

   private:
    friend class IntMask;
    Bit(IntMask& owner, unsigned shift) : owner_(owner), shift_(shift) {}
    std::uint32_t Raw() const { return static_cast<std::uint32_t>(owner_.mask); }
    IntMask& owner_;
    unsigned shift_;
  };

  IntMask(std::int32_t i = 0) : mask(i) {}
  operator std::int32_t() const { return mask; }

  // Bits are taken modulo 32 into 0..31, so bit 33 is bit 1 and bit -1 is bit 31.
  bool operator[](int bit) const { return (static_cast<std::uint32_t>(mask) >> Shift(bit)) & 1u; }
  Bit operator[](int bit) { return Bit(*this, Shift(bit)); }

  std::int32_t mask;

 private:
  static unsigned Shift(int bit) { return static_cast<unsigned>(bit) & 31u; }
};
