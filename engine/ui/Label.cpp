// Platform layer, UI toolkit: the label's headless glyph table and its fit of the text to the
// widget (wrapping, cutting, shrinking, resizing), cached until something it depends on changes.
#include "engine/ui/Label.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/Text.h"

namespace engine::ui {

namespace {
// No line width compares greater than infinity, so with this limit the wrap and clip branches of
// Wrap are never entered.
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
// Float sums of advances land a hair off the whole width they were authored to fill.
constexpr float kSlack = 1e-3f;
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) || (c >= 0x1F900 && c <= 0x1F9FF) ||
         (c >= 0x20000 && c <= 0x3FFFD);
}

// Share of the font size a character takes. The narrow and wide letters must be picked out by the
// switch before the letter ranges: at size 20 an 'a' takes 10 units and an 'i' 5.6. Control
// characters take none.
float AdvanceShare(char32_t c) {
  if (c < 0x20 || c == 0x7F) return 0;
  switch (c) {
    case ' ': case '.': case ',': case ':': case ';': case '!': case '\'': case '|': case '`':
    case 'i': case 'l': case 'j':
      return 0.28f;
    case 'm': case 'w': case 'M': case 'W': case '@':
      return 0.85f;
    default: break;
  }
  if (c >= '0' && c <= '9') return 0.55f;
  if (c >= 'a' && c <= 'z') return 0.5f;
  if (c >= 'A' && c <= 'Z') return 0.65f;
  if (IsWide(c)) return 1.0f;
  return 0.6f;
}

struct WrapRules {
  int fontSize = 0;
  int spacingX = 0;
  float maxWidth = kNoLimit;  // lines wrap beyond it (no limit: only explicit newlines break)
  bool clipLines = false;     // a line that would pass maxWidth is cut there instead of wrapping
  int maxLines = 0;           // lines kept; 0 keeps them all
  bool encoding = false;
};

struct Measure {
  int lines = 0;
  float width = 0;   // the widest line, without trailing spaces
  bool cut = false;  // some of the text was left out
};

// Greedy wrap into `out` (reused): breaks at the last space that lets the line fit, inside a word
// only when the word alone is wider than a line; spaces at a wrap are dropped.
Measure Wrap(std::string_view text, const WrapRules& r, std::string& out) {
  // Empty text leaves with zero lines, which PrintedHeight turns into a height of 0; other text
  // counts at least one line.
  out.clear();
  Measure m;
  if (text.empty()) return m;
  m.lines = 1;
  float lineWidth = 0, inkWidth = 0;  // the line so far, and up to its last non-space glyph
  int glyphs = 0;
  std::size_t spaceAt = kNone;  // in `out`, the last space of the line
  // Kept so that a break at the last space needs no second measuring: the ink width before that
  // space, and the width and glyph count of what follows it.
  float inkAtSpace = 0, widthAfterSpace = 0;
  int glyphsAfterSpace = 0;
  bool afterWrap = false;
  // Spaces where a line wraps or is cut are not shown (the author's own line ends keep theirs).
  auto dropTrailingSpaces = [&] {
    while (!out.empty() && out.back() == ' ') out.pop_back();
  };
  // Closes the current line and opens the next. At the line limit it marks the text as cut and
  // returns false without adding a newline, and the caller must then stop.
  auto startLine = [&] {
    m.width = std::max(m.width, inkWidth);
    if (r.maxLines > 0 && m.lines >= r.maxLines) {
      m.cut = true;
      return false;
    }
    out += '\n';
    ++m.lines;
    lineWidth = inkWidth = 0;
    glyphs = 0;
    spaceAt = kNone;
    return true;
  };
  const float spacing = static_cast<float>(r.spacingX);
  std::size_t i = 0;
  while (i < text.size()) {
    // Codes go through whole and leave glyphs and lineWidth alone, so they add neither width nor
    // letter spacing and are never split by a wrap.
    if (r.encoding)
      if (const std::size_t code = ReadTextCode(text, i)) {
        out.append(text.substr(i, code));
        i += code;
        continue;
      }
    const Utf8Char c = DecodeUtf8At(text, i);
    const std::size_t bytes = static_cast<std::size_t>(c.bytes);
    // An explicit newline clears afterWrap, so spaces that begin the author's next line are kept,
    // unlike those after a wrap.
    if (c.valid && c.code == '\n') {
      afterWrap = false;
      if (!startLine()) return m;
      ++i;
      continue;
    }
    const bool space = c.valid && c.code == ' ';
    if (space && afterWrap) {
      ++i;
      continue;
    }
    // Bytes that do not decode are measured as the replacement character but copied to the output
    // unchanged.
    const float glyph = Label::GlyphAdvance(c.valid ? c.code : 0xFFFD, r.fontSize);
    float advance = glyph + (glyphs > 0 ? spacing : 0);
    // The first glyph of a line is placed even when it is wider than the line. Without the glyphs
    // test, a very narrow label would open empty lines without placing anything.
    if (glyphs > 0 && lineWidth + advance > r.maxWidth + kSlack) {
      if (r.clipLines) {
        dropTrailingSpaces();
        m.cut = true;
        // Skips the rest of this paragraph only. The newline itself is left to be read next, so
        // the following paragraph still gets its own line if the limit allows.
        const std::size_t next = text.find('\n', i);
        i = next == std::string_view::npos ? text.size() : next;
        continue;
      }
      // A space that does not fit becomes the line break itself, and afterWrap swallows the spaces
      // directly behind it.
      if (space) {
        dropTrailingSpaces();
        if (!startLine()) return m;
        afterWrap = true;
        ++i;
        continue;
      }
      if (spaceAt != kNone) {
        m.width = std::max(m.width, inkAtSpace);
        // No further line is allowed, so the half-placed word after the space is taken out again
        // and the line ends before it.
        if (r.maxLines > 0 && m.lines >= r.maxLines) {
          out.resize(spaceAt);
          dropTrailingSpaces();
          m.cut = true;
          return m;
        }
        // The word after the space is already in the output, so turning the space into a newline
        // moves it down without copying. Other spaces before the break are then erased.
        out[spaceAt] = '\n';
        std::size_t from = spaceAt;
        while (from > 0 && out[from - 1] == ' ') --from;
        out.erase(from, spaceAt - from);
        ++m.lines;
        glyphs = glyphsAfterSpace;
        // The moved word's first glyph was charged letter spacing because it followed a space; as
        // first of its line it has none. At size 20 and spacing 2, "ab" was summed as 24 and now
        // measures 22.
        lineWidth = inkWidth = glyphs > 0 ? widthAfterSpace - spacing : 0;
        spaceAt = kNone;
        advance = glyph + (glyphs > 0 ? spacing : 0);
      }
      // Still too wide after moving the word, or there was no space to break at: the word is
      // broken before this glyph.
      if (glyphs > 0 && lineWidth + advance > r.maxWidth + kSlack) {
        if (!startLine()) return m;
        advance = glyph;
      }
    }
    afterWrap = false;
    if (space) {
      spaceAt = out.size();
      inkAtSpace = inkWidth;
      widthAfterSpace = 0;
      glyphsAfterSpace = 0;
    } else if (spaceAt != kNone) {
      widthAfterSpace += advance;
      ++glyphsAfterSpace;
    }
    out.append(text.substr(i, bytes));
    lineWidth += advance;
    // inkWidth lags behind lineWidth over spaces, which keeps trailing spaces out of the measured
    // width.
    if (!space) inkWidth = lineWidth;
    ++glyphs;
    i += bytes;
  }
  m.width = std::max(m.width, inkWidth);
  return m;
}

// Spacing counts between lines, not after the last: 3 lines of size 20 with spacing 4 take 3 * 24
// - 4 = 68.
float PrintedHeight(int lines, int fontSize, int spacingY) {
  return lines > 0 ? static_cast<float>(lines * (fontSize + spacingY) - spacingY) : 0.0f;
}

// In these modes the fit sets the widget's own size. The setters therefore fit at once, since
// reading width() or height() does not run the fit.
bool Resizes(Label::Overflow o) { return o == Label::Overflow::ResizeFreely || o == Label::Overflow::ResizeHeight; }
}  // namespace

std::size_t ReadTextCode(std::string_view text, std::size_t i, TextCode* out) {
  // The caller must pass an index inside the text.
  if (text[i] != '[') return 0;
  const std::size_t close = text.find(']', i + 1);
  // The longest code is eight hex digits in brackets, which puts the closing bracket 9 places
  // after the opening one.
  if (close == std::string_view::npos || close - i > 9) return 0;
  const std::string_view inner = text.substr(i + 1, close - i - 1);
  const std::size_t length = close - i + 1;
  TextCode code;
  if (inner.size() == 6 || inner.size() == 8) {
    const auto digit = [](char c) {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    // Six digits leave alpha at 1, so "[ff0000]" reads as 1, 0, 0, 1. A bad digit ends the loop,
    // and the channels read so far are dropped.
    float channels[4] = {1, 1, 1, 1};
    bool hex = true;
    for (std::size_t c = 0; c < inner.size() / 2 && hex; ++c) {
      const int hi = digit(inner[2 * c]), lo = digit(inner[2 * c + 1]);
      hex = hi >= 0 && lo >= 0;
      channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if (hex) {
      if (out) *out = {TextCode::Colour, {channels[0], channels[1], channels[2], channels[3]}};
      return length;
    }
  }
  static constexpr std::string_view kStyles[] = {"-", "b", "/b", "i", "/i", "u", "/u", "s", "/s",
                                                 "sub", "/sub", "sup", "/sup", "c", "/c"};
  for (std::string_view s : kStyles)
    if (inner == s) {
      code.kind = s == "-" ? TextCode::Pop : s == "b" ? TextCode::Bold : s == "/b" ? TextCode::EndBold : TextCode::Other;
      if (out) *out = code;
      return length;
    }
  return 0;
}

float Label::GlyphAdvance(char32_t code, int fontSize) { return static_cast<float>(fontSize) * AdvanceShare(code); }

void Label::setText(std::string_view t) {
  // Cleared even when the text is equal. Otherwise SetNumber(7), setText("x"), SetNumber(7) would
  // take the number as still shown and leave "x" standing.
  hasNumber_ = false;
  if (t == text_) return;
  text_.assign(t);
  Invalidate();
  if (Resizes(overflow_)) Fit();
}

void Label::SetNumber(std::int64_t value) {
  if (hasNumber_ && value == shownNumber_) return;
  hasNumber_ = true;
  shownNumber_ = value;
  // The longest 64-bit value has 20 characters with its sign, so the conversion cannot run out of
  // room. to_chars writes no terminator, hence the explicit length.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::string_view digits(buffer, static_cast<std::size_t>(result.ptr - buffer));
  if (digits == text_) return;
  text_.assign(digits);
  Invalidate();
  if (Resizes(overflow_)) Fit();
}

void Label::setFontName(std::string_view f) {
  if (f == fontName_) return;
  fontName_.assign(f);
  Invalidate();
  if (Resizes(overflow_)) Fit();
}

void Label::setFontSize(int s) {
  // Clamped before the comparison, so asking for 0 on a label of size 1 counts as no change.
  s = std::max(1, s);
  if (s == fontSize_) return;
  fontSize_ = s;
  Invalidate();
  if (Resizes(overflow_)) Fit();
}

void Label::setFontStyle(FontStyle s) {
  if (s == fontStyle_) return;
  fontStyle_ = s;
  Invalidate();
  if (Resizes(overflow_)) Fit();
}

void Label::setOverflow(Overflow o) {
  if (o == overflow_) return;
  overflow_ = o;
  Invalidate();
  if (Resizes(overflow_)) Fit();
}

void Label::setMaxLineCount(int n) {
  n = std::max(0, n);
  if (n == maxLineCount_) return;
  maxLineCount_ = n;
  Invalidate();
  if (Resizes(overflow_)) Fit();
}

void Label::setSpacing(int x, int y) {
  if (x == spacingX_ && y == spacingY_) return;
  spacingX_ = x;
  spacingY_ = y;
  Invalidate();
  if (Resizes(overflow_)) Fit();
}

void Label::setSupportEncoding(bool s) {
  if (s == supportEncoding_) return;
  supportEncoding_ = s;
  Invalidate();
  if (Resizes(overflow_)) Fit();
}

const std::string& Label::processedText() const {
  Fit();
  return processed_;
}

int Label::finalFontSize() const {
  Fit();
  return finalFontSize_;
}

Vector2 Label::printedSize() const {
  Fit();
  return printedSize_;
}

// If the base call changed the size, the stored fit no longer matches it and Fit puts the printed
// size back.
void Label::MakePixelPerfect() {
  Widget::MakePixelPerfect();
  if (Resizes(overflow_)) Fit();
}

// The fit is reused while no setter has invalidated it and the widget has the size it was made
// for. Size is compared here because a resize through Widget does not go through Invalidate.
void Label::Fit() const {
  if (fitted_ && fittedWidth_ == width() && fittedHeight_ == height()) return;
  ++fitCount_;
  const float w = static_cast<float>(width()), h = static_cast<float>(height());
  WrapRules rules;
  rules.fontSize = fontSize_;
  rules.spacingX = spacingX_;
  rules.encoding = supportEncoding_;
  rules.maxWidth = multiLine() ? w : kNoLimit;
  finalFontSize_ = fontSize_;
  Measure m;
  switch (overflow_) {
    case Overflow::ShrinkContent: {
      // The author's own line breaks are never a reason to shrink.
      const int paragraphs = static_cast<int>(std::count(text_.begin(), text_.end(), '\n')) + 1;
      // With a limit of 2 and three authored paragraphs, 3 lines are allowed.
      const int allowed = maxLineCount_ > 0 ? std::max(maxLineCount_, paragraphs) : std::numeric_limits<int>::max();
      // Wraps the whole text anew at each smaller size, since line breaks move with the size. Size
      // 1 is accepted even if it does not fit, which ends the loop; nothing is cut.
      for (int size = fontSize_;; --size) {
        rules.fontSize = size;
        m = Wrap(text_, rules, processed_);
        const bool fits = m.width <= w + kSlack && PrintedHeight(m.lines, size, spacingY_) <= h + kSlack &&
                          m.lines <= allowed;
        if (fits || size <= 1) {
          finalFontSize_ = size;
          break;
        }
      }
      break;
    }
    case Overflow::ClampContent: {
      // Adding one spacing makes up for the last line having none: height 50, size 20 and spacing
      // 4 give 54 / 24, so 2 lines. One line is kept however low the widget is.
      const int held = std::max(1, static_cast<int>(std::floor((h + static_cast<float>(spacingY_)) /
                                                               static_cast<float>(fontSize_ + spacingY_))));
      rules.maxLines = maxLineCount_ > 0 ? std::min(maxLineCount_, held) : held;
      // One line is cut at the width rather than wrapped.
      rules.clipLines = !multiLine();
      // Replaces the missing limit of a one-line label, as the clipping needs a width to cut at.
      rules.maxWidth = w;
      m = Wrap(text_, rules, processed_);
      break;
    }
    case Overflow::ResizeFreely:
      // Only authored newlines break lines here, and maxLineCount_ is not applied.
      rules.maxWidth = kNoLimit;
      m = Wrap(text_, rules, processed_);
      break;
    case Overflow::ResizeHeight:
      rules.maxLines = maxLineCount_;
      m = Wrap(text_, rules, processed_);
      break;
  }
  // Uses the final size, so a shrunk label reports its shrunk height.
  printedSize_ = {m.width, PrintedHeight(m.lines, finalFontSize_, spacingY_)};
  // The label objects are never const themselves; only the lazy fit is reached through const.
  auto* self = const_cast<Label*>(this);
  // Rounded up so the whole-number size is never smaller than the text: a width of 30.2 becomes
  // 31.
  if (overflow_ == Overflow::ResizeFreely)
    self->SetDimensions(static_cast<int>(std::ceil(printedSize_.x)), static_cast<int>(std::ceil(printedSize_.y)));
  else if (overflow_ == Overflow::ResizeHeight)
    self->setHeight(static_cast<int>(std::ceil(printedSize_.y)));
  fitted_ = true;
  // Read back after the resize above. Storing the earlier size would make the next read see a
  // mismatch and fit again.
  fittedWidth_ = width();
  fittedHeight_ = height();
}

}  // namespace engine::ui
