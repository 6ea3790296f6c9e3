// Platform layer, window backend: text's glyphs rendered from TrueType files through the window
// shim and kept, so a label drawn every frame renders each glyph once. Needs no window: captures
// and tests of a build with the shim can draw text headless.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/Glyphs.h"

struct RunnerShim;

namespace engine::window {

class ShimGlyphs final : public draw::GlyphSource {
 public:
  // None when this build has no shim (the loader's reason in `error`). The fonts open on first
  // use, one per pixel size; a bold face that cannot be opened falls back to the regular one.
  static std::unique_ptr<ShimGlyphs> Open(const std::string& regularPath, const std::string& boldPath,
                                          std::string* error = nullptr);
  ShimGlyphs(const RunnerShim& shim, std::string regularPath, std::string boldPath);
  ~ShimGlyphs() override;
  ShimGlyphs(const ShimGlyphs&) = delete;
  ShimGlyphs& operator=(const ShimGlyphs&) = delete;

  const draw::Glyph* Find(char32_t code, int pixelSize, bool bold) override;
  int Ascent(int pixelSize) override;
  int Descent(int pixelSize) override;

 private:
  // Labels are sized by the UI's scale, so only a handful of sizes appear; each is one face.
  struct Face {
    int pixelSize = 0;
    bool bold = false;
    void* font = nullptr;  // none when the file could not be opened
    int ascent = 0;
    int descent = 0;
    // Latin text looks up without hashing; null with `asciiKnown` set means the font lacks it.
    std::array<const draw::Glyph*, 128> ascii{};
    std::array<bool, 128> asciiKnown{};
    std::unordered_map<char32_t, const draw::Glyph*> others;
  };

  Face* FaceFor(int pixelSize, bool bold);
  Face& OpenFace(int pixelSize, bool bold);
  const draw::Glyph* Render(Face& face, char32_t code);
  std::uint8_t* Keep(const std::uint8_t* coverage, std::size_t size);

  const RunnerShim& shim_;
  std::string paths_[2];
  bool failed_[2] = {false, false};  // logged once, then left alone
  std::deque<Face> faces_;
  Face* lastFace_ = nullptr;
  std::deque<draw::Glyph> glyphs_;
  // Coverage images packed into blocks that never move, so the glyphs can point into them.
  std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
  std::size_t blockUsed_ = 0;
  std::size_t blockSize_ = 0;
  std::vector<std::uint8_t> scratch_;
};

}  // namespace engine::window
