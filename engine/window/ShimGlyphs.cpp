// Platform layer, window backend: glyphs rendered through the shim, cached by code point, size
// and weight.
#include "engine/window/ShimGlyphs.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/window/ShimApi.h"

namespace engine::window {

namespace {
// Sizes beyond this are a layout fault; they would make one glyph megabytes.
constexpr int kMaxPixelSize = 512;
// Least size of a coverage block, so that many small glyphs share one allocation.
constexpr std::size_t kBlockSize = 64 * 1024;
}  // namespace

// Succeeds whenever the shim loads: a bad font path shows only later, when the first glyph or line
// height is asked for.
std::unique_ptr<ShimGlyphs> ShimGlyphs::Open(const std::string& regularPath, const std::string& boldPath,
                                             std::string* error) {
  const RunnerShim* shim = LoadShim(error);
  if (!shim) return nullptr;
  return std::make_unique<ShimGlyphs>(*shim, regularPath, boldPath);
}

// Keeps a reference to the table, which must outlive this object; the one from LoadShim stays for
// the whole process.
ShimGlyphs::ShimGlyphs(const RunnerShim& shim, std::string regularPath, std::string boldPath) : shim_(shim) {
  paths_[0] = std::move(regularPath);
  paths_[1] = std::move(boldPath);
}

ShimGlyphs::~ShimGlyphs() {
  for (Face& f : faces_)
    if (f.font) shim_.closeFont(f.font);
}

ShimGlyphs::Face& ShimGlyphs::OpenFace(int pixelSize, bool bold) {
  // The face is kept even when its font fails to open, so later calls find it instead of trying
  // again. A deque leaves earlier faces in place as it grows, which lastFace_ relies on.
  Face& face = faces_.emplace_back();
  face.pixelSize = pixelSize;
  face.bold = bold;
  const int which = bold ? 1 : 0;
  // One failure rules out that weight at every size; further sizes get a face without a font and
  // log nothing.
  if (!failed_[which]) {
    char error[256] = {};
    face.font = shim_.openFont(paths_[which].c_str(), pixelSize, error, sizeof error);
    if (!face.font) {
      failed_[which] = true;
      Log::Error("the font \"" + paths_[which] + "\" cannot be opened (" + error + "); " +
                 (bold ? "bold text uses the regular font" : "text is left out"));
    }
  }
  if (face.font) {
    std::int32_t ascent = 0, descent = 0;
    shim_.fontMetrics(face.font, &ascent, &descent);
    face.ascent = ascent;
    face.descent = descent;
  } else {
    // Layout still needs a line's height when the glyphs are missing.
    face.ascent = static_cast<int>(std::lround(pixelSize * 0.76));
    // At 20 pixels the shares give 15.2 and 4.8, rounded to 15 and 5.
    face.descent = static_cast<int>(std::lround(pixelSize * 0.24));
  }
  return face;
}

ShimGlyphs::Face* ShimGlyphs::FaceFor(int pixelSize, bool bold) {
  // Sizes outside 1 to 512 have no face: Find then gives no glyph, and Ascent and Descent give 0.
  if (pixelSize <= 0 || pixelSize > kMaxPixelSize) return nullptr;
  // Neighbouring characters mostly share a face, so the last one is tried before the search.
  if (lastFace_ && lastFace_->pixelSize == pixelSize && lastFace_->bold == bold) return lastFace_;
  Face* found = nullptr;
  for (Face& f : faces_)
    if (f.pixelSize == pixelSize && f.bold == bold) found = &f;
  if (!found) found = &OpenFace(pixelSize, bold);
  lastFace_ = found;
  return found;
}

const draw::Glyph* ShimGlyphs::Find(char32_t code, int pixelSize, bool bold) {
  Face* face = FaceFor(pixelSize, bold);
  // Bold without a font borrows the regular face of the same size, and its glyphs are cached
  // there.
  if (face && !face->font && bold) face = FaceFor(pixelSize, false);
  if (!face || !face->font) return nullptr;
  if (code < 128) {
    if (!face->asciiKnown[code]) {
      face->ascii[code] = Render(*face, code);
      face->asciiKnown[code] = true;
    }
    return face->ascii[code];
  }
  const auto it = face->others.find(code);
  if (it != face->others.end()) return it->second;
  const draw::Glyph* g = Render(*face, code);
  // A null result is stored too, so a character the font lacks is asked for once per face.
  face->others.emplace(code, g);
  return g;
}

// Line heights come from the regular face, for bold text as well.
int ShimGlyphs::Ascent(int pixelSize) {
  const Face* face = FaceFor(pixelSize, false);
  return face ? face->ascent : 0;
}

int ShimGlyphs::Descent(int pixelSize) {
  const Face* face = FaceFor(pixelSize, false);
  return face ? face->descent : 0;
}

const draw::Glyph* ShimGlyphs::Render(Face& face, char32_t code) {
  // Only a first guess, made once: 20 pixels gives 1600 bytes. Larger glyphs grow the buffer
  // below.
  if (scratch_.empty()) scratch_.resize(static_cast<std::size_t>(4 * face.pixelSize * face.pixelSize));
  RunnerShimGlyph g{};
  auto room = static_cast<std::int32_t>(scratch_.size());
  if (!shim_.renderGlyph(face.font, code, scratch_.data(), room, &g)) {
    // Negative sizes count as 0, as the cast would turn them into huge ones.
    const std::size_t needed = static_cast<std::size_t>(std::max(0, g.width)) * static_cast<std::size_t>(std::max(0, g.height));
    // The call failed though the image would have fitted, so room was not the reason.
    if (needed == 0 || needed <= scratch_.size()) return nullptr;  // the font lacks it
    scratch_.resize(needed);
    room = static_cast<std::int32_t>(scratch_.size());
    if (!shim_.renderGlyph(face.font, code, scratch_.data(), room, &g)) return nullptr;
  }
  // Callers and the caches hold pointers to glyphs, so they live in a deque that never moves them.
  draw::Glyph& out = glyphs_.emplace_back();
  out.width = std::max(0, g.width);
  out.height = std::max(0, g.height);
  out.pitch = out.width;
  out.left = g.left;
  out.top = g.top;
  out.advance = g.advance;
  const std::size_t size = static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height);
  // A glyph with an empty image is still returned, as its advance moves the pen.
  if (size > 0) out.coverage = Keep(scratch_.data(), size);
  return &out;
}

std::uint8_t* ShimGlyphs::Keep(const std::uint8_t* coverage, std::size_t size) {
  // An image is never split: with 65000 of 65536 bytes used, a 1000-byte one starts a new block
  // and the last 536 stay unused. One larger than 64 KiB gets a block of exactly its size.
  if (blocks_.empty() || blockUsed_ + size > blockSize_) {
    blockSize_ = std::max(kBlockSize, size);
    blocks_.push_back(std::make_unique<std::uint8_t[]>(blockSize_));
    blockUsed_ = 0;
  }
  std::uint8_t* at = blocks_.back().get() + blockUsed_;
  std::memcpy(at, coverage, size);
  blockUsed_ += size;
  return at;
}

}  // namespace engine::window
