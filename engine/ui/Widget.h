// Platform layer, UI toolkit: the widget, the base of everything the UI draws (sprites, labels,
// images), with its size, pivot, depth and colour; sprites and images beside it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Panel;

// Where a widget's own point sits on its rectangle.
enum class Pivot : std::uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
// The pivot as a share of the rectangle from its bottom left: TopLeft (0, 1), Center (0.5, 0.5).
Vector2 PivotShare(Pivot p);
// "TopLeft", "Center" ... and back; an unknown name gives none.
std::string_view PivotName(Pivot p);
bool ParsePivot(std::string_view name, Pivot& out);

enum class WidgetKind : std::uint8_t { Widget, Sprite, Label, Image };

// A rectangle of width x height UI units in its object's plane, placed by its pivot, drawn in the
// order of its panel's depth and then its own depth. A widget counts while its component is
// enabled and its object active; the UI system keeps the list of those.
class Widget : public Component {
 public:
  Widget() = default;
  Widget(const Widget& o);
  ~Widget() override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  virtual WidgetKind kind() const { return WidgetKind::Widget; }

  int depth() const { return depth_; }
  void setDepth(int d) { depth_ = d; }
  const Color& color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = a; }
  // The widget's alpha times that of every panel it sits in.
  float finalAlpha() const;

  int width() const { return width_; }
  int height() const { return height_; }
  // Sizes below 2 units are raised to 2, as a drawn rectangle needs some room.
  void setWidth(int w);
  void setHeight(int h);
  void SetDimensions(int w, int h) {
    setWidth(w);
    setHeight(h);
  }
  Pivot pivot() const { return pivot_; }
  void setPivot(Pivot p) { pivot_ = p; }

  // The rectangle in the object's own space (x, y of its bottom left corner).
  Rect localRect() const;
  // World corners: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> worldCorners() const;
  // World centre of the rectangle.
  Vector3 worldCenter() const;

  // The nearest panel on this object or above it; none outside every panel.
  Panel* panel() const;
  // Counted, not fully transparent, and inside its panels' clipping at its centre.
  bool isVisible() const;

  // Sizes the widget to what it shows (a sprite's atlas size, a label's printed text); whole units.
  virtual void MakePixelPerfect();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class UiSystem;
  int depth_ = 0;
  Color color_ = Color::White();
  int width_ = 100;
  int height_ = 100;
  Pivot pivot_ = Pivot::Center;
  std::size_t systemIndex_ = static_cast<std::size_t>(-1);
  std::uint64_t order_ = 0;  // when it was first counted, to break depth ties
};

// A picture from a named atlas: drawn plain, nine-sliced, tiled, or filled to a share.
class Sprite : public Widget {
 public:
  enum class Type : std::uint8_t { Simple, Sliced, Tiled, Filled };
  enum class FillDirection : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  Sprite() = default;
  Sprite(const Sprite&) = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  WidgetKind kind() const override { return WidgetKind::Sprite; }

  const std::string& atlas() const { return atlas_; }
  void setAtlas(std::string_view a) { atlas_.assign(a); }
  const std::string& spriteName() const { return spriteName_; }
  void setSpriteName(std::string_view n) { spriteName_.assign(n); }
  // Room for names set later, so that a sprite switching pictures mid-game allocates nothing.
  void reserveSpriteName(std::size_t room) { spriteName_.reserve(room); }
  Type type() const { return type_; }
  void setType(Type t) { type_ = t; }
  FillDirection fillDirection() const { return fillDirection_; }
  void setFillDirection(FillDirection d) { fillDirection_ = d; }
  // 0..1 of the picture shown when filled; clamped.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float f);
  bool invert() const { return invert_; }
  void setInvert(bool i) { invert_ = i; }

  // Takes the size the atlas gives the sprite, when the atlas names it.
  void MakePixelPerfect() override;

 private:
  std::string atlas_;
  std::string spriteName_;
  Type type_ = Type::Simple;
  FillDirection fillDirection_ = FillDirection::Horizontal;
  float fillAmount_ = 1;
  bool invert_ = false;
};

// A whole texture (a capture, a picture made at run time), by name.
class Image : public Widget {
 public:
  Image() = default;
  Image(const Image&) = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  WidgetKind kind() const override { return WidgetKind::Image; }

  const std::string& textureName() const { return textureName_; }
  void setTextureName(std::string_view n) { textureName_.assign(n); }
  // The part of the texture shown, 0..1 across it.
  const Rect& uvRect() const { return uvRect_; }
  void setUvRect(const Rect& r) { uvRect_ = r; }

 private:
  std::string textureName_;
  Rect uvRect_{0, 0, 1, 1};
};

// Sprite sizes by atlas, for MakePixelPerfect and a window backend; content registers them.
struct Atlases {
  static void SetSpriteSize(std::string_view atlas, std::string_view sprite, int width, int height);
  // False when the atlas does not name the sprite.
  static bool SpriteSize(std::string_view atlas, std::string_view sprite, int& width, int& height);
};

}  // namespace engine::ui
