// Platform layer, UI toolkit: the text label. Headless there is no font, so text is measured by
// a table of glyph advances (a share of the font size per character class); a window backend
// draws the same lines with a real font.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine::ui {

class Label : public Widget {
 public:
  // How text that does not fit the widget is treated: drawn smaller (the whole text), cut to what
  // fits, or the widget grows (both ways, or only in height at a fixed width).
  enum class Overflow : std::uint8_t { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
  enum class Alignment : std::uint8_t { Automatic, Left, Center, Right, Justified };
  enum class Effect : std::uint8_t { None, Shadow, Outline, Outline8 };
  enum class FontStyle : std::uint8_t { Normal, Bold, Italic, BoldAndItalic };

  Label() = default;
  Label(const Label&) = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  WidgetKind kind() const override { return WidgetKind::Label; }

  const std::string& text() const { return text_; }
  // Room for texts set later, so that a label changing its text mid-game allocates nothing.
  void reserveText(std::size_t room) { text_.reserve(room); }
  void setText(std::string_view t);
  // The number as decimal text; the text is rebuilt only when the number changes, so a read-out
  // set every frame builds no string.
  void SetNumber(std::int64_t value);

  const std::string& fontName() const { return fontName_; }
  void setFontName(std::string_view f);
  int fontSize() const { return fontSize_; }
  void setFontSize(int s);
  FontStyle fontStyle() const { return fontStyle_; }
  void setFontStyle(FontStyle s);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) { alignment_ = a; }
  Overflow overflow() const { return overflow_; }
  void setOverflow(Overflow o);
  // Lines the label may show; 0 for as many as fit. One line never wraps.
  int maxLineCount() const { return maxLineCount_; }
  void setMaxLineCount(int n);
  bool multiLine() const { return maxLineCount_ != 1; }
  int spacingX() const { return spacingX_; }
  int spacingY() const { return spacingY_; }
  void setSpacing(int x, int y);

  Effect effect() const { return effect_; }
  void setEffect(Effect e) { effect_ = e; }
  const Color& effectColor() const { return effectColor_; }
  void setEffectColor(const Color& c) { effectColor_ = c; }
  Vector2 effectDistance() const { return effectDistance_; }
  void setEffectDistance(Vector2 d) { effectDistance_ = d; }

  // Inline colour and style codes ("[ff0000]red[-]", "[b]"): read when set, shown as text when
  // not. Text from outside the game (player names from a server) goes into labels without them.
  bool supportEncoding() const { return supportEncoding_; }
  void setSupportEncoding(bool s);

  // The text as the label shows it: wrapped to the width and, for ClampContent, cut to the lines
  // the height holds (so it differs from text() when cut); the whole text otherwise.
  const std::string& processedText() const;
  // The font size drawn at (smaller than fontSize() when ShrinkContent had to shrink).
  int finalFontSize() const;
  // The size the processed text takes, in UI units.
  Vector2 printedSize() const;

  // Advance of one character at a font size, in UI units (the headless glyph table).
  static float GlyphAdvance(char32_t code, int fontSize);

  // ResizeFreely and ResizeHeight labels take the printed size.
  void MakePixelPerfect() override;

  // How many times the text has been fitted: once per change that matters, never per read.
  int fitCount() const { return fitCount_; }

 private:
  void Invalidate() { fitted_ = false; }
  void Fit() const;

  std::string text_;
  std::string fontName_ = "Default";
  int fontSize_ = 24;
  FontStyle fontStyle_ = FontStyle::Normal;
  Alignment alignment_ = Alignment::Automatic;
  Overflow overflow_ = Overflow::ShrinkContent;
  int maxLineCount_ = 0;
  int spacingX_ = 0;
  int spacingY_ = 0;
  Effect effect_ = Effect::None;
  Color effectColor_ = Color::Black();
  Vector2 effectDistance_{1, 1};
  bool supportEncoding_ = true;
  std::int64_t shownNumber_ = INT64_MIN;
  bool hasNumber_ = false;

  // The fit, made when asked for after a change.
  mutable bool fitted_ = false;
  mutable std::string processed_;
  mutable int finalFontSize_ = 0;
  mutable Vector2 printedSize_;
  mutable int fittedWidth_ = -1, fittedHeight_ = -1;
  mutable int fitCount_ = 0;
};

// A colour or style code of the labels' encoding ("[ff0000]", "[-]", "[b]"): wrapping keeps it
// whole and costs it no width, drawing reads it.
struct TextCode {
  enum Kind : std::uint8_t { Other, Colour, Pop, Bold, EndBold } kind = Other;
  Color color;
};
// Bytes of the code that starts at `i`, or 0 when the text there is not one (it is then shown).
std::size_t ReadTextCode(std::string_view text, std::size_t i, TextCode* out = nullptr);

}  // namespace engine::ui
