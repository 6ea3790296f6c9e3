// Platform layer, drawing: the UI painter. Everything is read from the widgets as they stand after
// the frame; text is decoded and measured on the fly, so a steady frame builds no string.
#include "engine/draw/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Gui.h"
#include "engine/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace engine::draw {

namespace {

// Canvas coordinates far outside any canvas are held here, so the casts to int stay defined.
constexpr float kFar = 1e6f;

int PixelEdge(float v) { return static_cast<int>(std::ceil(std::clamp(v, -kFar, kFar) - 0.5f)); }

// Pixel centres inside, as the canvas fills decide.
PixelRect PixelsOf(float x0, float y0, float x1, float y1) {
  return {PixelEdge(x0), PixelEdge(y0), PixelEdge(x1), PixelEdge(y1)};
}

bool Finite(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

using Code = ui::TextCode;

float Luminance(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// The next line of `text` from `from`: [from, end); `next` is past its line break.
std::string_view NextLine(std::string_view text, std::size_t from, std::size_t& next) {
  const std::size_t end = text.find('\n', from);
  if (end == std::string_view::npos) {
    next = text.size() + 1;
    return text.substr(from);
  }
  next = end + 1;
  return text.substr(from, end - from);
}

int LineCount(std::string_view text) {
  return text.empty() ? 0 : static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

}  // namespace

float UiPainter::SpaceAdvance(int pixelSize, bool bold) {
  if (const Glyph* space = glyphs_->Find(U' ', pixelSize, bold)) return space->advance;
  return 0.28f * static_cast<float>(pixelSize);
}

// Walks what `line` shows from the pen at `pen` while the pen is before `limit`: codes are read on
// the way (bold switches the weight, `onCode` sees each one) and `onGlyph(glyph, pen)` is called
// at each character, with none for one the font lacks (it advances by a space). Returns the pen.
template <class OnCode, class OnGlyph>
float UiPainter::Walk(std::string_view line, const TextStyle& style, float pen, float limit, OnCode&& onCode,
                      OnGlyph&& onGlyph) {
  bool bold = style.bold;
  bool first = true;
  for (std::size_t i = 0; i < line.size() && pen < limit;) {
    Code code;
    if (style.encoding)
      if (const std::size_t n = ui::ReadTextCode(line, i, &code)) {
        i += n;
        if (code.kind == Code::Bold) bold = true;
        if (code.kind == Code::EndBold) bold = style.bold;
        onCode(code);
        continue;
      }
    const Utf8Char c = DecodeUtf8At(line, i);
    i += static_cast<std::size_t>(c.bytes);
    const char32_t cp = c.valid ? c.code : U'\uFFFD';
    if (cp < 0x20) continue;
    if (!first) pen += style.spacing;
    first = false;
    const Glyph* g = glyphs_->Find(cp, style.pixelSize, bold);
    onGlyph(g, pen);
    pen += g ? g->advance : SpaceAdvance(style.pixelSize, bold);
  }
  return pen;
}

float UiPainter::LineWidth(std::string_view line, const TextStyle& style) {
  return Walk(line, style, 0, std::numeric_limits<float>::infinity(), [](const Code&) {}, [](const Glyph*, float) {});
}

int UiPainter::DrawLine(Canvas& canvas, std::string_view line, float x, int baseline, const TextStyle& style,
                        Color color, bool codes) {
  constexpr int kStack = 8;
  Color stack[kStack];
  int depth = 0;
  const float alpha = color.a;
  Argb packed = Pack(color);
  int drawn = 0;
  const auto onCode = [&](const Code& code) {
    if (!codes) return;
    if (code.kind == Code::Colour) {
      if (depth < kStack) stack[depth++] = color;
      color = {code.color.r, code.color.g, code.color.b, code.color.a * alpha};
      packed = Pack(color);
    } else if (code.kind == Code::Pop && depth > 0) {
      color = stack[--depth];
      packed = Pack(color);
    }
  };
  const auto onGlyph = [&](const Glyph* g, float pen) {
    if (!g || !g->coverage || g->width <= 0 || g->height <= 0) return;
    canvas.BlendCoverage(static_cast<int>(std::lround(pen)) + g->left, baseline - g->top, g->coverage, g->width,
                         g->height, g->pitch, packed);
    ++drawn;
  };
  Walk(line, style, x, static_cast<float>(canvas.clip().x1), onCode, onGlyph);
  return drawn;
}

int UiPainter::DrawBlock(Canvas& canvas, std::string_view text, const Box& box, const TextStyle& style,
                         float lineStep, int align, Color color, bool codes, int dx, int dy) {
  const int lines = LineCount(text);
  if (lines == 0) return 0;
  const float size = static_cast<float>(style.pixelSize);
  const float gap = lineStep - size;
  const float blockHeight = static_cast<float>(lines) * lineStep - gap;
  const float top = (box.y0 + box.y1) / 2 - blockHeight / 2;
  // The font's own line box is centred on each line's slot.
  const int ascent = glyphs_->Ascent(style.pixelSize), descent = glyphs_->Descent(style.pixelSize);
  const float baselineInSlot = (size - static_cast<float>(ascent + descent)) / 2 + static_cast<float>(ascent);
  int drawn = 0;
  int index = 0;
  for (std::size_t from = 0; from <= text.size(); ++index) {
    std::size_t next = 0;
    const std::string_view line = NextLine(text, from, next);
    from = next;
    const float slotTop = top + static_cast<float>(index) * lineStep;
    if (slotTop > static_cast<float>(canvas.clip().y1)) break;
    if (slotTop + size < static_cast<float>(canvas.clip().y0)) continue;
    float x = box.x0;
    if (align != -1) {
      const float width = LineWidth(line, style);
      x = align == 0 ? (box.x0 + box.x1) / 2 - width / 2 : box.x1 - width;
    }
    const int baseline = static_cast<int>(std::lround(slotTop + baselineInSlot));
    drawn += DrawLine(canvas, line, x + static_cast<float>(dx), baseline + dy, style, color, codes);
  }
  return drawn;
}

void UiPainter::PaintSprite(Canvas& canvas, const ui::DrawItem& item, const Box& box, float scale) {
  Box fill = box;
  if (item.widget->kind() == ui::WidgetKind::Sprite) {
    const auto& sprite = static_cast<const ui::Sprite&>(*item.widget);
    if (sprite.type() == ui::Sprite::Type::Filled) {
      const float share = sprite.fillAmount();
      // Radial fills are shown as a horizontal share: close enough for a bar or a timer.
      if (sprite.fillDirection() == ui::Sprite::FillDirection::Vertical) {
        const float h = (box.y1 - box.y0) * share;
        if (sprite.invert())
          fill.y1 = box.y0 + h;  // from the top down
        else
          fill.y0 = box.y1 - h;  // from the bottom up
      } else {
        const float w = (box.x1 - box.x0) * share;
        if (sprite.invert())
          fill.x0 = box.x1 - w;
        else
          fill.x1 = box.x0 + w;
      }
    }
  }
  canvas.FillRect(fill.x0, fill.y0, fill.x1, fill.y1, Pack(item.color));
  if (!glyphs_ || HasCaption(item.widget->object())) return;
  if (item.widget->kind() == ui::WidgetKind::Sprite)
    PaintName(canvas, static_cast<const ui::Sprite&>(*item.widget).spriteName(), item.color, item.color.a, box, scale);
  else
    PaintName(canvas, static_cast<const ui::Image&>(*item.widget).textureName(), item.color, item.color.a, box, scale);
}

// A button that carries its own caption says what it is: its picture's name would only be
// printed over the caption.
bool UiPainter::HasCaption(const SceneObject& object) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const SceneObject& child = object.child(i);
    if (!child.activeSelf()) continue;
    const ui::Label* label = child.GetComponent<ui::Label>();
    if (label && label->enabled() && !label->text().empty()) return true;
  }
  return false;
}

void UiPainter::PaintName(Canvas& canvas, std::string_view name, const Color& under, float alpha, const Box& box,
                          float scale) {
  if (name.empty()) return;
  TextStyle style;
  style.pixelSize = static_cast<int>(std::lround(kNameSize * scale));
  if (style.pixelSize < 1) return;
  const float size = static_cast<float>(style.pixelSize);
  if (box.y1 - box.y0 < size * 1.2f || box.x1 - box.x0 < size * 2) return;
  const PixelRect outer = canvas.clip();
  canvas.SetClip(outer.Intersect(PixelsOf(box.x0, box.y0, box.x1, box.y1)));
  Color ink = Luminance(under) > 0.55f ? Color{0.1f, 0.1f, 0.1f, 1} : Color::White();
  ink.a = alpha;
  // A name longer than the rectangle starts at its left edge, so its beginning shows.
  const float width = LineWidth(name, style);
  const int align = width > box.x1 - box.x0 - 2 ? -1 : 0;
  const Box inner{box.x0 + 1, box.y0, box.x1 - 1, box.y1};
  stats_.glyphs += DrawBlock(canvas, name, inner, style, size, align, ink, false, 0, 0);
  canvas.SetClip(outer);
}

void UiPainter::PaintLabel(Canvas& canvas, const ui::Label& label, const ui::DrawItem& item, const Box& box,
                           float scale) {
  // Screen pixels per UI unit, so the text follows the root's scaling and the widget's own scale.
  const float uiScale = item.screenRect.height / static_cast<float>(label.height());
  const float units = uiScale * scale;
  const float size = static_cast<float>(label.finalFontSize()) * units;
  if (!(size >= 0.5f) || size > 2048) return;
  const std::string& text = label.processedText();
  if (text.empty()) return;
  TextStyle style;
  style.pixelSize = static_cast<int>(std::lround(size));
  style.bold = label.fontStyle() == ui::Label::FontStyle::Bold || label.fontStyle() == ui::Label::FontStyle::BoldAndItalic;
  style.spacing = static_cast<float>(label.spacingX()) * units;
  style.encoding = label.supportEncoding();
  const float lineStep = static_cast<float>(label.finalFontSize() + label.spacingY()) * units;
  int align = -1;
  switch (label.alignment()) {
    case ui::Label::Alignment::Automatic: {
      // Automatic follows the side the widget is pinned by, so a centred caption stays centred.
      const float side = ui::PivotShare(label.pivot()).x;
      align = side < 0.25f ? -1 : side > 0.75f ? 1 : 0;
      break;
    }
    case ui::Label::Alignment::Center: align = 0; break;
    case ui::Label::Alignment::Right: align = 1; break;
    case ui::Label::Alignment::Left:
    case ui::Label::Alignment::Justified: break;
  }

  const ui::Label::Effect effect = label.effect();
  if (effect != ui::Label::Effect::None) {
    Color shade = label.effectColor();
    shade.a *= item.color.a;
    const int d = std::max(1, static_cast<int>(std::lround(scale)));
    // A shadow falls down and right; an outline takes the four sides, then the corners.
    static constexpr int kShadow[1][2] = {{1, 1}};
    static constexpr int kOutline[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    const auto* offsets = effect == ui::Label::Effect::Shadow ? kShadow : kOutline;
    const int count = effect == ui::Label::Effect::Shadow ? 1 : effect == ui::Label::Effect::Outline ? 4 : 8;
    for (int i = 0; i < count; ++i)
      DrawBlock(canvas, text, box, style, lineStep, align, shade, false, offsets[i][0] * d, offsets[i][1] * d);
  }
  stats_.glyphs += DrawBlock(canvas, text, box, style, lineStep, align, item.color, true, 0, 0);
}

void UiPainter::PaintGui(Canvas& canvas, float scale) {
  const std::span<const GuiDraw> pass = Gui::LastPass();
  if (pass.empty()) return;
  canvas.ResetClip();
  const PixelRect whole = canvas.clip();
  for (const GuiDraw& d : pass) {
    if (!Finite(d.rect)) continue;
    // GUI rectangles are in screen points from the top left already.
    const Box box{d.rect.x * scale, d.rect.y * scale, d.rect.xMax() * scale, d.rect.yMax() * scale};
    Box textBox = box;
    int align = 0;
    switch (d.control) {
      case GuiControl::Label:
        align = -1;
        break;
      case GuiControl::Button:
      case GuiControl::SelectionGridCell: {
        const float light = d.on ? 0.5f : 0.28f;
        canvas.FillRect(box.x0, box.y0, box.x1, box.y1, Pack(Color{light, light, light + 0.05f, 0.85f}));
        break;
      }
      case GuiControl::TextField:
        canvas.FillRect(box.x0, box.y0, box.x1, box.y1, Pack(Color{0.08f, 0.08f, 0.08f, 0.85f}));
        textBox.x0 += 3 * scale;
        align = -1;
        break;
      case GuiControl::Toggle: {
        const float side = std::min(box.y1 - box.y0, 14 * scale);
        const float y0 = (box.y0 + box.y1 - side) / 2;
        canvas.FillRect(box.x0, y0, box.x0 + side, y0 + side, Pack(Color{0.28f, 0.28f, 0.33f, 0.9f}));
        if (d.on)
          canvas.FillRect(box.x0 + side / 4, y0 + side / 4, box.x0 + side * 3 / 4, y0 + side * 3 / 4,
                          Pack(Color{0.9f, 0.9f, 0.9f, 1}));
        textBox.x0 += side + 4 * scale;
        align = -1;
        break;
      }
    }
    ++stats_.guiControls;
    if (!glyphs_ || d.text.empty()) continue;
    TextStyle style;
    style.pixelSize = static_cast<int>(std::lround(std::clamp(d.rect.height * 0.6f, 8.0f, 16.0f) * scale));
    if (style.pixelSize < 1) continue;
    canvas.SetClip(whole.Intersect(PixelsOf(box.x0, box.y0, box.x1, box.y1)));
    stats_.glyphs += DrawBlock(canvas, d.text, textBox, style, static_cast<float>(style.pixelSize) * 1.2f, align,
                               d.color, false, 0, 0);
    canvas.SetClip(whole);
  }
}

void UiPainter::Paint(Canvas& canvas, float scale) {
  stats_ = {};
  if (canvas.width() == 0 || !(scale > 0) || !std::isfinite(scale)) return;
  ui::Ui::System().CollectDrawList(items_);
  const float height = static_cast<float>(canvas.height());
  for (const ui::DrawItem& item : items_) {
    const ui::WidgetKind kind = item.widget->kind();
    if (kind == ui::WidgetKind::Widget) continue;
    if (!Finite(item.screenRect) || !Finite(item.clip)) continue;
    const Rect& r = item.screenRect;
    const Box box{r.x * scale, height - r.yMax() * scale, r.xMax() * scale, height - r.y * scale};
    // Far off the canvas: nothing shows, and pen positions there would not fit an int.
    if (std::max({std::abs(box.x0), std::abs(box.x1), std::abs(box.y0), std::abs(box.y1)}) > kFar) continue;
    const Rect& c = item.clip;
    canvas.SetClip(PixelsOf(c.x * scale, height - c.yMax() * scale, c.xMax() * scale, height - c.y * scale));
    if (canvas.clip().empty()) continue;
    if (kind == ui::WidgetKind::Label) {
      if (!glyphs_) continue;
      PaintLabel(canvas, static_cast<const ui::Label&>(*item.widget), item, box, scale);
    } else {
      PaintSprite(canvas, item, box, scale);
    }
    ++stats_.widgets;
  }
  canvas.ResetClip();
  PaintGui(canvas, scale);
  canvas.ResetClip();
}

}  // namespace engine::draw
