// The scene contract: the one builder of the UI templates: nodes, their kinds and widget settings,
// the toolkit parts a node may carry, and the game components it names.
#include "content/UiTemplates.h"

#include <cmath>
#include <functional>

#include "engine/Handle.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Events.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

namespace ui = engine::ui;
using engine::Json;
using engine::SceneObject;

namespace {

// --- Names of the toolkit's settings -------------------------------------------------------

const engine::EnumTable<ui::Pivot> kPivots{
    {ui::Pivot::TopLeft, "TopLeft"},         {ui::Pivot::Top, "Top"},
    {ui::Pivot::TopRight, "TopRight"},       {ui::Pivot::Left, "Left"},
    {ui::Pivot::Center, "Center"},           {ui::Pivot::Right, "Right"},
    {ui::Pivot::BottomLeft, "BottomLeft"},   {ui::Pivot::Bottom, "Bottom"},
    {ui::Pivot::BottomRight, "BottomRight"},
};
// The same nine names as the pivots, but a separate enum: a side says where an anchor holds on, a
// pivot which point of a widget is its origin.
const engine::EnumTable<ui::Anchor::Side> kSides{
    {ui::Anchor::Side::BottomLeft, "BottomLeft"},   {ui::Anchor::Side::Left, "Left"},
    {ui::Anchor::Side::TopLeft, "TopLeft"},         {ui::Anchor::Side::Top, "Top"},
    {ui::Anchor::Side::TopRight, "TopRight"},       {ui::Anchor::Side::Right, "Right"},
    {ui::Anchor::Side::BottomRight, "BottomRight"}, {ui::Anchor::Side::Bottom, "Bottom"},
    {ui::Anchor::Side::Center, "Center"},
};
const engine::EnumTable<ui::Panel::Clipping> kClippings{{ui::Panel::Clipping::None, "None"},
                                                        {ui::Panel::Clipping::Clip, "Clip"},
                                                        {ui::Panel::Clipping::SoftClip, "SoftClip"}};
// "Filled" can also be reached without "spriteType", because a "fill" part sets that type itself.
const engine::EnumTable<ui::Sprite::Type> kSpriteTypes{{ui::Sprite::Type::Simple, "Simple"},
                                                       {ui::Sprite::Type::Sliced, "Sliced"},
                                                       {ui::Sprite::Type::Tiled, "Tiled"},
                                                       {ui::Sprite::Type::Filled, "Filled"}};
const engine::EnumTable<ui::Sprite::FillDirection> kFillDirections{
    {ui::Sprite::FillDirection::Horizontal, "Horizontal"},
    {ui::Sprite::FillDirection::Vertical, "Vertical"},
    {ui::Sprite::FillDirection::Radial90, "Radial90"},
    {ui::Sprite::FillDirection::Radial180, "Radial180"},
    {ui::Sprite::FillDirection::Radial360, "Radial360"}};
const engine::EnumTable<ui::Label::Overflow> kOverflows{{ui::Label::Overflow::ShrinkContent, "ShrinkContent"},
                                                        {ui::Label::Overflow::ClampContent, "ClampContent"},
                                                        {ui::Label::Overflow::ResizeFreely, "ResizeFreely"},
                                                        {ui::Label::Overflow::ResizeHeight, "ResizeHeight"}};
const engine::EnumTable<ui::Label::Alignment> kAlignments{{ui::Label::Alignment::Automatic, "Automatic"},
                                                          {ui::Label::Alignment::Left, "Left"},
                                                          {ui::Label::Alignment::Center, "Center"},
                                                          {ui::Label::Alignment::Right, "Right"},
                                                          {ui::Label::Alignment::Justified, "Justified"}};
const engine::EnumTable<ui::Label::Effect> kEffects{{ui::Label::Effect::None, "None"},
                                                    {ui::Label::Effect::Shadow, "Shadow"},
                                                    {ui::Label::Effect::Outline, "Outline"},
                                                    {ui::Label::Effect::Outline8, "Outline8"}};
const engine::EnumTable<ui::Label::FontStyle> kFontStyles{{ui::Label::FontStyle::Normal, "Normal"},
                                                          {ui::Label::FontStyle::Bold, "Bold"},
                                                          {ui::Label::FontStyle::Italic, "Italic"},
                                                          {ui::Label::FontStyle::BoldAndItalic, "BoldAndItalic"}};
const engine::EnumTable<ui::TextInput::Validation> kValidations{
    {ui::TextInput::Validation::None, "None"},         {ui::TextInput::Validation::Integer, "Integer"},
    {ui::TextInput::Validation::Float, "Float"},       {ui::TextInput::Validation::Alphanumeric, "Alphanumeric"},
    {ui::TextInput::Validation::Username, "Username"}, {ui::TextInput::Validation::Name, "Name"}};
const engine::EnumTable<ui::ProgressBar::FillDirection> kBarDirections{
    {ui::ProgressBar::FillDirection::LeftToRight, "LeftToRight"},
    {ui::ProgressBar::FillDirection::RightToLeft, "RightToLeft"},
    {ui::ProgressBar::FillDirection::BottomToTop, "BottomToTop"},
    {ui::ProgressBar::FillDirection::TopToBottom, "TopToBottom"}};
const engine::EnumTable<ui::ScrollView::Movement> kMovements{{ui::ScrollView::Movement::Horizontal, "Horizontal"},
                                                             {ui::ScrollView::Movement::Vertical, "Vertical"},
                                                             {ui::ScrollView::Movement::Unrestricted, "Unrestricted"}};
const engine::EnumTable<ui::ScrollView::DragEffect> kDragEffects{
    {ui::ScrollView::DragEffect::None, "None"},
    {ui::ScrollView::DragEffect::Momentum, "Momentum"},
    {ui::ScrollView::DragEffect::MomentumAndSpring, "MomentumAndSpring"}};
const engine::EnumTable<ui::Grid::Arrangement> kArrangements{{ui::Grid::Arrangement::Horizontal, "Horizontal"},
                                                             {ui::Grid::Arrangement::Vertical, "Vertical"}};
// Custom sorting needs code, so templates cannot ask for it.
const engine::EnumTable<ui::LayoutSorting> kSortings{{ui::LayoutSorting::None, "None"},
                                                     {ui::LayoutSorting::Alphabetic, "Alphabetic"},
                                                     {ui::LayoutSorting::Horizontal, "Horizontal"},
                                                     {ui::LayoutSorting::Vertical, "Vertical"}};
const engine::EnumTable<ui::Table::Direction> kTableDirections{{ui::Table::Direction::Down, "Down"},
                                                               {ui::Table::Direction::Up, "Up"}};

// What a node mainly is. A node has one kind, and each kind but Object brings one component with
// it; buttons, layouts and the like are parts added on top.
enum class Kind { Object, Panel, Widget, Sprite, Label, Image };
// Consulted twice: BuildChildren refuses a child whose kind is not listed, and BuildNode turns the
// name into the value. A new kind needs a row here and a case in AddKind.
const engine::EnumTable<Kind> kKinds{{Kind::Object, "object"}, {Kind::Panel, "panel"}, {Kind::Widget, "widget"},
                                     {Kind::Sprite, "sprite"}, {Kind::Label, "label"}, {Kind::Image, "image"}};

// --- The tree builder ----------------------------------------------------------------------

// Reads a value already taken from `s` as a vector, reporting against the same node.
bool ReadAgain(UiSettings& s, std::string_view key, const Json& value, engine::Vector3& out) {
  // The caller has already taken the value to see whether it is a number, so it is wrapped in a
  // fresh object with the same key and read through the usual vector reader. For example [0, 0,
  // 90] becomes {"rotation": [0, 0, 90]}. Problems still land under the same node.
  Json holder = Json::object();
  holder[std::string(key)] = value;
  UiSettings one(holder, s.report(), s.where());
  return one.Read(key, out);
}

// A setting that names another object of the template; resolved once the whole tree stands.
struct Reference {
  // The node that holds the setting, and the start of a relative path. It is a handle because the
  // object may be gone by the time references are resolved.
  engine::Handle<SceneObject> from;
  // An empty path stands for the node itself; AddBar uses that to put off setting a value.
  std::string path;
  // Kept as text for reports, since the settings object that read the path no longer exists when
  // it is resolved.
  std::string where;
  std::string key;
  // Receives the found object, and a settings object that serves to report problems at the right
  // place.
  std::function<void(SceneObject&, UiSettings&)> apply;
};

// Builds one tree in two passes. BuildNode walks the JSON depth first, making objects and
// components and collecting references; Resolve then follows the collected paths. The second pass
// lets a node name an object that comes later in the template.
class TreeBuilder {
 public:
  TreeBuilder(UiReport& report, const UiComponentRegistry& components, SceneObject& root)
      : report_(report), components_(components), root_(root) {}

  // The root's node fills the root itself; every child node makes a child object.
  void BuildRoot(const Json& node) {
    // The root takes the layer of the object it was placed under; without a parent it keeps its
    // own. A "layer" in the root's node still overrides either.
    const int layer = root_.parent() ? root_.parent()->layer() : root_.layer();
    BuildNode(node, root_, root_.name(), layer, true);
    // Must follow the whole build: a path to a part of the tree not yet made would find nothing.
    Resolve();
  }

 private:
  void BuildNode(const Json& node, SceneObject& object, const std::string& where, int parentLayer, bool isRoot);
  void BuildChildren(const Json& children, SceneObject& parent, const std::string& where);
  void ReadCommon(UiSettings& s, SceneObject& object, int parentLayer, bool isRoot);
  engine::Component* AddKind(Kind kind, UiSettings& s, SceneObject& object);
  void ReadWidget(UiSettings& s, ui::Widget& w);
  void ReadSprite(UiSettings& s, ui::Sprite& sprite);
  void ReadLabel(UiSettings& s, ui::Label& label);
  void ReadPanel(UiSettings& s, ui::Panel& panel);
  void AddParts(UiSettings& s, SceneObject& object);
  void AddTouch(const Json& value, SceneObject& object, const std::string& where);
  void AddButton(UiSettings& s, SceneObject& object);
  void AddAnchor(UiSettings& s, SceneObject& object);
  void AddToggle(UiSettings& s, SceneObject& object);
  void AddInput(UiSettings& s, SceneObject& object);
  void AddBar(UiSettings& s, ui::ProgressBar& bar, bool thumb);
  void AddScroll(UiSettings& s, SceneObject& object);
  void AddDragScroll(const Json& value, SceneObject& object, const std::string& where);
  void AddGrid(UiSettings& s, SceneObject& object);
  void AddTable(UiSettings& s, SceneObject& object);
  void AddComponents(const Json& list, SceneObject& object, const std::string& where);
  // Reads `key` as a path to another object of the template and hands that object to `apply`.
  void Refer(UiSettings& s, std::string_view key, SceneObject& from,
             std::function<void(SceneObject&, UiSettings&)> apply);
  void Resolve();
  // Reads an attachment's object (or `true` for its defaults) and reports what it left unread.
  template <class F>
  void Part(UiSettings& node, std::string_view key, F&& add) {
    // An absent key and an explicit false both mean no part, so the add function does not run and
    // no component is made.
    const Json* value = node.Take(key);
    if (!value || (value->is_boolean() && !value->get<bool>())) return;
    // Stands in for the settings when the value is true. It is a named object so that it outlives
    // the part that reads from it.
    const Json empty = Json::object();
    if (!value->is_object() && !value->is_boolean()) {
      node.BadValue(key, *value, "an object of settings or true");
      return;
    }
    // The part's name joins the node's place in reports, as in "Menu/Play: button".
    UiSettings part(value->is_object() ? *value : empty, report_, node.where() + ": " + std::string(key));
    add(part);
    part.ReportUnread();
  }

  // The report, the registry and the root are borrowed, so they must outlive the builder.
  UiReport& report_;
  const UiComponentRegistry& components_;
  SceneObject& root_;
  // Filled in the order settings are read and applied in that same order, which AddBar relies on.
  std::vector<Reference> references_;
};

// Fills an object that already exists. The order matters: the layer and transform first, then the
// kind's component, then the toolkit parts, then the game components, and the children last.
void TreeBuilder::BuildNode(const Json& node, SceneObject& object, const std::string& where, int parentLayer,
                            bool isRoot) {
  UiSettings s(node, report_, where);
  ReadCommon(s, object, parentLayer, isRoot);
  // A node that names no kind stays a bare object.
  Kind kind = Kind::Object;
  s.Read("kind", kind, kKinds);
  bool enabled = true;
  s.Read("enabled", enabled);
  // "enabled" concerns the kind's own component alone, not the parts added later. A bare object
  // has no such component, so there the setting is read but changes nothing.
  if (engine::Component* made = AddKind(kind, s, object); made && !enabled) made->setEnabled(false);
  AddParts(s, object);
  // After the kind and the parts, so that a component's factory can find the node's widget, button
  // or toggle on the object. The children do not exist yet, which is why paths to them have to
  // wait for Resolve.
  if (const Json* list = s.Take("components")) AddComponents(*list, object, where);
  if (const Json* children = s.Take("children")) BuildChildren(*children, object, where);
  bool active = true;
  // Last, so a node made inactive still holds its whole subtree.
  if (s.Read("active", active) && !active) object.SetActive(false);
  // By now each step has taken the keys it knows, including those of the node's kind; what is left
  // is reported, such as a "text" on a sprite.
  s.ReportUnread();
}

// A faulty child is reported and skipped together with its subtree, while its siblings are still
// built.
void TreeBuilder::BuildChildren(const Json& children, SceneObject& parent, const std::string& where) {
  if (!children.is_array()) {
    report_.Problem(where, "'children' should be a list of nodes");
    return;
  }
  // Room for the children already there plus the listed ones: 2 existing and 3 listed reserve 5.
  // Skipped nodes just leave some of it unused.
  parent.ReserveChildren(parent.childCount() + children.size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Json& child = children[i];
    // Until a child's name is known to be usable, it is reported by its index, as in "Menu/[2]".
    const std::string at = where + "/[" + std::to_string(i) + "]";
    if (!child.is_object()) {
      report_.Problem(at, "a node should be an object; skipped");
      continue;
    }
    const auto name = child.find("name");
    // The tests run left to right, so the string is not looked at unless the key exists and holds
    // text. An empty name is refused too.
    if (name == child.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
      report_.Problem(at, "a node needs a \"name\"; skipped");
      continue;
    }
    const std::string childWhere = where + "/" + name->get<std::string>();
    // Checked before the object is created, so an unknown kind leaves nothing behind in the scene.
    // A missing kind is fine and means a bare object.
    if (const auto kind = child.find("kind");
        kind != child.end() && (!kind->is_string() || !kKinds.Parse(kind->get_ref<const std::string&>()))) {
      report_.Problem(childWhere, "unknown kind " + engine::DumpJson(*kind) + "; skipped");
      continue;
    }
    SceneObject& made = SceneObject::Create(name->get<std::string>(), &parent);
    // The parent's layer was settled by its own ReadCommon before its children are reached, so a
    // layer named high up passes down until a node names another.
    BuildNode(child, made, childWhere, parent.layer(), false);
  }
}

// Settings that any node may have, whatever its kind: name, layer, tag and transform.
void TreeBuilder::ReadCommon(UiSettings& s, SceneObject& object, int parentLayer, bool isRoot) {
  std::string name;
  // The name is read for each node, so that it counts as used, but compared only for the root. A
  // child was created under this very name; the root got its name before the build.
  if (s.Read("name", name) && isRoot && name != object.name())
    s.Problem("the root is named \"" + name + "\" but the template is \"" + object.name() +
              "\"; the template's name stands");
  int layer = parentLayer;
  std::string layerName;
  if (s.Read("layer", layerName)) {
    const int named = engine::Layer::NameToLayer(layerName);
    // A negative index means no such layer. Zero is a valid one, so the test must not treat it as
    // missing.
    if (named < 0)
      s.Problem("no layer is named \"" + layerName + "\"; the parent's layer is kept");
    else
      layer = named;
  }
  // Set even when the node names no layer, as this is how the parent's layer is handed down.
  object.setLayer(layer);
  std::string tag;
  if (s.Read("tag", tag)) object.setTag(tag);

  engine::Transform& t = object.transform();
  // Starts from the current position, and nothing is written back if the setting is absent or
  // cannot be read.
  engine::Vector3 position = t.localPosition();
  if (s.Read("position", position)) t.setLocalPosition(position);
  // A number turns about z, or scales x and y alike.
  if (const Json* rotation = s.Take("rotation")) {
    // Filled just in the vector case. A plain 90 goes directly to the angles (0, 0, 90).
    engine::Vector3 euler;
    if (rotation->is_number())
      t.setLocalEulerAngles({0, 0, rotation->get<float>()});
    else if (ReadAgain(s, "rotation", *rotation, euler))
      t.setLocalEulerAngles(euler);
  }
  if (const Json* scale = s.Take("scale")) {
    engine::Vector3 value{1, 1, 1};
    // A plain 0.5 gives (0.5, 0.5, 1), so the depth axis is not squeezed.
    if (scale->is_number())
      t.setLocalScale({scale->get<float>(), scale->get<float>(), 1});
    else if (ReadAgain(s, "scale", *scale, value))
      t.setLocalScale(value);
  }
}

// Makes the component that the kind stands for, reads its settings and returns it so that
// BuildNode can disable it. Sprites, labels and images are widgets, so they go through ReadWidget
// before their own settings.
engine::Component* TreeBuilder::AddKind(Kind kind, UiSettings& s, SceneObject& object) {
  switch (kind) {
    case Kind::Object:
      return nullptr;
    case Kind::Panel: {
      ui::Panel& panel = object.AddComponent<ui::Panel>();
      ReadPanel(s, panel);
      return &panel;
    }
    case Kind::Widget: {
      ui::Widget& widget = object.AddComponent<ui::Widget>();
      ReadWidget(s, widget);
      return &widget;
    }
    case Kind::Sprite: {
      ui::Sprite& sprite = object.AddComponent<ui::Sprite>();
      ReadWidget(s, sprite);
      ReadSprite(s, sprite);
      return &sprite;
    }
    case Kind::Label: {
      ui::Label& label = object.AddComponent<ui::Label>();
      ReadWidget(s, label);
      ReadLabel(s, label);
      return &label;
    }
    case Kind::Image: {
      ui::Image& image = object.AddComponent<ui::Image>();
      ReadWidget(s, image);
      std::string texture;
      if (s.Read("texture", texture)) image.setTextureName(texture);
      engine::Vector4 uv;
      // The four numbers are passed on in the order they are written.
      if (s.Read("uv", uv)) image.setUvRect({uv.x, uv.y, uv.z, uv.w});
      return &image;
    }
  }
  // Each kind returns inside the switch, so only a value outside the enum would get here.
  return nullptr;
}

// Shared by plain widgets, sprites, labels and images. Each setter runs only after a successful
// read, so a setting left out keeps the widget's default.
void TreeBuilder::ReadWidget(UiSettings& s, ui::Widget& w) {
  engine::Vector2 size;
  // Widget dimensions are whole numbers. Rounding makes 99.5 into 100, where a bare cast would cut
  // it to 99.
  if (s.Read("size", size))
    w.SetDimensions(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
  ui::Pivot pivot = w.pivot();
  if (s.Read("pivot", pivot, kPivots)) w.setPivot(pivot);
  int depth = 0;
  if (s.Read("depth", depth)) w.setDepth(depth);
  engine::Color colour = w.color();
  if (s.ReadColour("colour", colour)) w.setColor(colour);
  float alpha = 1;
  // Applied after the colour, so the node's "alpha" has the last word.
  if (s.Read("alpha", alpha)) w.setAlpha(alpha);
}

// One string serves both names; this works because each setter is called only when its own read
// succeeded, so the atlas name cannot slip in as the sprite name.
void TreeBuilder::ReadSprite(UiSettings& s, ui::Sprite& sprite) {
  std::string text;
  if (s.Read("atlas", text)) sprite.setAtlas(text);
  if (s.Read("sprite", text)) sprite.setSpriteName(text);
  ui::Sprite::Type type = sprite.type();
  if (s.Read("spriteType", type, kSpriteTypes)) sprite.setType(type);
  Part(s, "fill", [&](UiSettings& fill) {
    // Set after "spriteType" was read, so a "fill" wins over any type named there. With "fill":
    // true the sprite becomes Filled and keeps its default direction and amount.
    sprite.setType(ui::Sprite::Type::Filled);
    ui::Sprite::FillDirection direction = sprite.fillDirection();
    if (fill.Read("direction", direction, kFillDirections)) sprite.setFillDirection(direction);
    float amount = 1;
    if (fill.Read("amount", amount)) sprite.setFillAmount(amount);
    bool invert = false;
    if (fill.Read("invert", invert)) sprite.setInvert(invert);
  });
}

// The scratch variables are reused between settings, as text is for the font and n for the line
// limit; each setter must therefore stay behind its own read.
void TreeBuilder::ReadLabel(UiSettings& s, ui::Label& label) {
  std::string text;
  if (s.Read("text", text)) label.setText(text);
  if (s.Read("font", text)) label.setFontName(text);
  int n = 0;
  if (s.Read("fontSize", n)) label.setFontSize(n);
  ui::Label::FontStyle style = label.fontStyle();
  if (s.Read("fontStyle", style, kFontStyles)) label.setFontStyle(style);
  ui::Label::Alignment alignment = label.alignment();
  if (s.Read("alignment", alignment, kAlignments)) label.setAlignment(alignment);
  ui::Label::Overflow overflow = label.overflow();
  if (s.Read("overflow", overflow, kOverflows)) label.setOverflow(overflow);
  if (s.Read("maxLines", n)) label.setMaxLineCount(n);
  engine::Vector2 pair;
  // Spacing is whole pixels too, but cut toward zero and not rounded: 2.7 becomes 2.
  if (s.Read("spacing", pair)) label.setSpacing(static_cast<int>(pair.x), static_cast<int>(pair.y));
  ui::Label::Effect effect = label.effect();
  if (s.Read("effect", effect, kEffects)) label.setEffect(effect);
  engine::Color colour = label.effectColor();
  if (s.ReadColour("effectColour", colour)) label.setEffectColor(colour);
  if (s.Read("effectDistance", pair)) label.setEffectDistance(pair);
  bool encoding = true;
  if (s.Read("encoding", encoding)) label.setSupportEncoding(encoding);
}

// A panel is not read as a widget, so "depth" and "alpha" are taken here with the panel's own
// setters, although the keys are the same.
void TreeBuilder::ReadPanel(UiSettings& s, ui::Panel& panel) {
  int depth = 0;
  if (s.Read("depth", depth)) panel.setDepth(depth);
  float alpha = 1;
  if (s.Read("alpha", alpha)) panel.setAlpha(alpha);
  ui::Panel::Clipping clipping = panel.clipping();
  if (s.Read("clipping", clipping, kClippings)) panel.setClipping(clipping);
  engine::Vector4 region;
  if (s.Read("clipRegion", region)) panel.setBaseClipRegion(region);
  engine::Vector2 softness;
  if (s.Read("clipSoftness", softness)) panel.setClipSoftness(softness);
  bool isStatic = false;
  if (s.Read("static", isStatic)) panel.setWidgetsAreStatic(isStatic);
}

// The toolkit's parts, in the order a node lists them in the schema.
void TreeBuilder::AddParts(UiSettings& s, SceneObject& object) {
  // Handled outside Part, since a wrong value gets its own message showing the expected form.
  if (const Json* touch = s.Take("touch")) AddTouch(*touch, object, s.where());
  Part(s, "button", [&](UiSettings& p) { AddButton(p, object); });
  Part(s, "anchor", [&](UiSettings& p) { AddAnchor(p, object); });
  Part(s, "toggle", [&](UiSettings& p) { AddToggle(p, object); });
  Part(s, "input", [&](UiSettings& p) { AddInput(p, object); });
  // The component is added inside the callback, so it comes into being only if the node really has
  // the part. Sliders and scroll bars pass as progress bars, which lets one reader serve the
  // three.
  Part(s, "progress", [&](UiSettings& p) { AddBar(p, object.AddComponent<ui::ProgressBar>(), false); });
  Part(s, "slider", [&](UiSettings& p) { AddBar(p, object.AddComponent<ui::Slider>(), false); });
  Part(s, "scrollBar", [&](UiSettings& p) { AddBar(p, object.AddComponent<ui::ScrollBar>(), true); });
  Part(s, "scroll", [&](UiSettings& p) { AddScroll(p, object); });
  if (const Json* drag = s.Take("dragScroll")) AddDragScroll(*drag, object, s.where());
  Part(s, "grid", [&](UiSettings& p) { AddGrid(p, object); });
  Part(s, "table", [&](UiSettings& p) { AddTable(p, object); });
}

// True adds an area with its defaults, false adds nothing, and an object adds one with the given
// settings. Anything else is reported and adds nothing.
void TreeBuilder::AddTouch(const Json& value, SceneObject& object, const std::string& where) {
  if (value.is_boolean()) {
    if (value.get<bool>()) object.AddComponent<ui::TouchArea>();
    return;
  }
  if (!value.is_object()) {
    report_.Problem(where, "'touch' should be true or {\"size\": [w, h], \"center\": [x, y]}");
    return;
  }
  UiSettings s(value, report_, where + ": touch");
  ui::TouchArea& area = object.AddComponent<ui::TouchArea>();
  engine::Vector2 size;
  if (s.Read("size", size)) {
    // A size from the template replaces the automatic fit to the widget, so the fit is switched
    // off before the size is set.
    area.setFitsWidget(false);
    area.setSize({size.x, size.y, 0});
  }
  engine::Vector3 center;
  if (s.Read("center", center)) area.setCenter(center);
  s.ReportUnread();
}

// The normal colour goes through a setter, while the other states are read straight into the
// button's fields and keep their defaults when absent.
void TreeBuilder::AddButton(UiSettings& s, SceneObject& object) {
  ui::Button& button = object.AddComponent<ui::Button>();
  engine::Color colour;
  if (s.ReadColour("normal", colour)) button.setDefaultColor(colour);
  s.ReadColour("hover", button.hover);
  s.ReadColour("pressed", button.pressed);
  s.ReadColour("disabled", button.disabledColor);
  s.Read("duration", button.duration);
  s.Read("normalSprite", button.normalSprite);
  s.Read("hoverSprite", button.hoverSprite);
  s.Read("pressedSprite", button.pressedSprite);
  s.Read("disabledSprite", button.disabledSprite);
  // The link is made in Resolve, long after this function has returned, so the callback holds a
  // handle and checks it instead of keeping a bare reference. The other parts follow the same
  // pattern.
  engine::Handle<ui::Button> handle(&button);
  Refer(s, "target", object, [handle](SceneObject& target, UiSettings&) {
    if (ui::Button* b = handle.get()) b->tweenTarget.reset(&target);
  });
}

// Offsets come in two forms, "offset" in pixels and "relative" as a separate setting, and a node
// may give both.
void TreeBuilder::AddAnchor(UiSettings& s, SceneObject& object) {
  ui::Anchor& anchor = object.AddComponent<ui::Anchor>();
  ui::Anchor::Side side = anchor.side();
  if (s.Read("side", side, kSides)) anchor.setSide(side);
  engine::Vector2 offset;
  if (s.Read("offset", offset)) anchor.setPixelOffset(offset);
  if (s.Read("relative", offset)) anchor.setRelativeOffset(offset);
  s.Read("once", anchor.runOnlyOnce);
  engine::Handle<ui::Anchor> handle(&anchor);
  Refer(s, "container", object, [handle](SceneObject& target, UiSettings& at) {
    ui::Widget* widget = target.GetComponent<ui::Widget>();
    // An object without a widget is reported, and the anchor's container is then left as it was.
    if (!widget) at.Problem("'container': \"" + target.name() + "\" has no widget");
    if (ui::Anchor* a = handle.get(); a && widget) a->setContainer(widget);
  });
}

// The toggle's own options are plain values; only the sprite that shows its state lies elsewhere
// in the template and has to wait for Resolve.
void TreeBuilder::AddToggle(UiSettings& s, SceneObject& object) {
  ui::Toggle& toggle = object.AddComponent<ui::Toggle>();
  s.Read("group", toggle.group);
  s.Read("startsActive", toggle.startsActive);
  s.Read("optionCanBeNone", toggle.optionCanBeNone);
  engine::Handle<ui::Toggle> handle(&toggle);
  Refer(s, "activeSprite", object, [handle](SceneObject& target, UiSettings& at) {
    ui::Widget* widget = target.GetComponent<ui::Widget>();
    if (!widget) at.Problem("'activeSprite': \"" + target.name() + "\" has no widget");
    if (ui::Toggle* t = handle.get(); t && widget) t->activeSprite.reset(widget);
  });
}

void TreeBuilder::AddInput(UiSettings& s, SceneObject& object) {
  ui::TextInput& input = object.AddComponent<ui::TextInput>();
  s.Read("limit", input.characterLimit);
  s.Read("default", input.defaultText);
  s.Read("validation", input.validation, kValidations);
  engine::Handle<ui::TextInput> handle(&input);
  // The input needs a label component on the named object, not just any widget.
  Refer(s, "label", object, [handle](SceneObject& target, UiSettings& at) {
    ui::Label* label = target.GetComponent<ui::Label>();
    if (!label) at.Problem("'label': \"" + target.name() + "\" has no label");
    if (ui::TextInput* i = handle.get(); i && label) i->label.reset(label);
  });
}

// Common to progress bars, sliders and scroll bars. The caller has already added the component and
// passes it as its base type.
void TreeBuilder::AddBar(UiSettings& s, ui::ProgressBar& bar, bool thumb) {
  s.Read("direction", bar.fillDirection, kBarDirections);
  s.Read("steps", bar.numberOfSteps);
  if (thumb) {
    float size = 1;
    // The cast is valid because AddParts passes true for thumb together with a ScrollBar and false
    // with the other two types.
    if (s.Read("barSize", size)) static_cast<ui::ScrollBar&>(bar).setBarSize(size);
  }
  engine::Handle<ui::ProgressBar> handle(&bar);
  // Copied into the callbacks below, which run after this function has ended; it captures nothing,
  // so the copy refers to no dead local.
  auto widgetOf = [](SceneObject& target, UiSettings& at, std::string_view key) {
    ui::Widget* widget = target.GetComponent<ui::Widget>();
    if (!widget) at.Problem("'" + std::string(key) + "': \"" + target.name() + "\" has no widget");
    return widget;
  };
  Refer(s, "foreground", bar.object(), [handle, widgetOf](SceneObject& target, UiSettings& at) {
    if (ui::Widget* w = widgetOf(target, at, "foreground"); w && handle) handle->setForegroundWidget(w);
  });
  Refer(s, "background", bar.object(), [handle, widgetOf](SceneObject& target, UiSettings& at) {
    if (ui::Widget* w = widgetOf(target, at, "background"); w && handle) handle->backgroundWidget.reset(w);
  });
  // The value goes on once the widgets it moves are known.
  float value = 1;
  // Queued behind the foreground and background of the same bar, and Resolve keeps that order. The
  // empty path makes the bar's own object the target, so the step runs even if neither widget was
  // named.
  if (s.Read("value", value))
    references_.push_back({engine::Handle<SceneObject>(&bar.object()), "", s.where(), "value",
                           [handle, value](SceneObject&, UiSettings&) {
                             if (handle) handle->setValue(value);
                           }});
}

// The node's kind has been handled before its parts, so a panel on the same node can be found
// here. If there is none, the problem is reported and the view is still added.
void TreeBuilder::AddScroll(UiSettings& s, SceneObject& object) {
  if (!object.GetComponent<ui::Panel>()) s.Problem("a scroll view needs the node to be a panel");
  ui::ScrollView& view = object.AddComponent<ui::ScrollView>();
  s.Read("movement", view.movement, kMovements);
  s.Read("dragEffect", view.dragEffect, kDragEffects);
  s.Read("restrict", view.restrictWithinPanel);
  s.Read("disableIfFits", view.disableDragIfFits);
  s.Read("momentum", view.momentumAmount);
  engine::Handle<ui::ScrollView> handle(&view);
  // The two bars differ only in the member they fill, so one loop handles both, telling them apart
  // by the first letter of the key. The keys are string literals, so the pointer captured below
  // stays valid.
  for (const char* key : {"horizontalBar", "verticalBar"}) {
    const bool horizontal = key[0] == 'h';
    Refer(s, key, object, [handle, horizontal, key](SceneObject& target, UiSettings& at) {
      ui::ScrollBar* bar = target.GetComponent<ui::ScrollBar>();
      if (!bar) at.Problem("'" + std::string(key) + "': \"" + target.name() + "\" has no scroll bar");
      if (!bar || !handle) return;
      (horizontal ? handle->horizontalScrollBar : handle->verticalScrollBar).reset(bar);
    });
  }
}

// Follows the same forms as AddTouch: true, false or an object of settings.
void TreeBuilder::AddDragScroll(const Json& value, SceneObject& object, const std::string& where) {
  if (value.is_boolean()) {
    if (value.get<bool>()) object.AddComponent<ui::DragScroll>();
    return;
  }
  if (!value.is_object()) {
    report_.Problem(where, "'dragScroll' should be true or {\"view\": path}");
    return;
  }
  UiSettings s(value, report_, where + ": dragScroll");
  // Without "view" no link is queued, and the component is left as it was made.
  engine::Handle<ui::DragScroll> handle(&object.AddComponent<ui::DragScroll>());
  Refer(s, "view", object, [handle](SceneObject& target, UiSettings& at) {
    ui::ScrollView* view = target.GetComponent<ui::ScrollView>();
    if (!view) at.Problem("'view': \"" + target.name() + "\" has no scroll view");
    if (view && handle) handle->scrollView.reset(view);
  });
  s.ReportUnread();
}

// Settings go straight into the grid's fields, so an absent key leaves the default. Nothing here
// arranges the cells, and the children are not built yet.
void TreeBuilder::AddGrid(UiSettings& s, SceneObject& object) {
  ui::Grid& grid = object.AddComponent<ui::Grid>();
  s.Read("arrangement", grid.arrangement, kArrangements);
  s.Read("sorting", grid.sorting, kSortings);
  s.Read("pivot", grid.pivot, kPivots);
  s.Read("maxPerLine", grid.maxPerLine);
  s.Read("cellWidth", grid.cellWidth);
  s.Read("cellHeight", grid.cellHeight);
  s.Read("smooth", grid.animateSmoothly);
  s.Read("hideInactive", grid.hideInactive);
}

void TreeBuilder::AddTable(UiSettings& s, SceneObject& object) {
  ui::Table& table = object.AddComponent<ui::Table>();
  s.Read("columns", table.columns);
  s.Read("direction", table.direction, kTableDirections);
  s.Read("sorting", table.sorting, kSortings);
  s.Read("pivot", table.pivot, kPivots);
  // Uses the pivot names like the line above, but for a separate field, so the table and the
  // content of its cells can be aligned differently.
  s.Read("cellAlignment", table.cellAlignment, kPivots);
  s.Read("hideInactive", table.hideInactive);
  s.Read("padding", table.padding);
}

// Adds the game's own components in the order listed. A faulty or unknown entry is reported and
// skipped, and the ones after it are still added.
void TreeBuilder::AddComponents(const Json& list, SceneObject& object, const std::string& where) {
  if (!list.is_array()) {
    report_.Problem(where, "'components' should be a list of {\"type\": name, ...settings}");
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    const auto type = entry.is_object() ? entry.find("type") : entry.end();
    // The object test comes first, so the iterator is followed only if it came from a real search
    // and found something.
    if (!entry.is_object() || type == entry.end() || !type->is_string()) {
      report_.Problem(where, "component " + std::to_string(i) + " needs a \"type\"; skipped");
      continue;
    }
    const std::string& name = type->get_ref<const std::string&>();
    // The registry is filled by the Register functions, so a name is known here only if its
    // function ran before the build.
    const UiComponentRegistry::Factory* factory = components_.Find(name);
    if (!factory) {
      report_.Problem(where, "no component type is registered as \"" + name + "\"; skipped");
      continue;
    }
    UiSettings settings(entry, report_, where + ": " + name);
    // The type has served its purpose already; taking it keeps it out of the unread settings.
    settings.Take("type");
    // Gives the component's reader a way to hand in paths. They join the same list as the
    // toolkit's references, with this object as the start of a relative path, and are followed in
    // the same pass.
    settings.setPathResolver([this, &object, at = settings.where()](std::string path, std::string key,
                                                                     UiSettings::ObjectApply apply) {
      references_.push_back({engine::Handle<SceneObject>(&object), std::move(path), at, std::move(key), std::move(apply)});
    });
    (*factory)(object, settings);
    // Runs after the factory, so a misspelt key in a component's entry is reported under the node
    // and the component's name.
    settings.ReportUnread();
  }
}

void TreeBuilder::Refer(UiSettings& s, std::string_view key, SceneObject& from,
                        std::function<void(SceneObject&, UiSettings&)> apply) {
  std::string path;
  if (!s.Read(key, path)) return;
  // Resolve takes an empty path to mean the node itself, so one written in a template is stopped
  // here, before it could link a part to its own object by accident.
  if (path.empty()) {
    s.Problem("'" + std::string(key) + "' names no object");
    return;
  }
  references_.push_back(
      {engine::Handle<SceneObject>(&from), std::move(path), s.where(), std::string(key), std::move(apply)});
}

// A path names a descendant of the node, or, starting with "/", a descendant of the root.
void TreeBuilder::Resolve() {
  // There are no settings left to read at this point; the empty object just lets each callback
  // report through a UiSettings as before.
  const Json none = Json::object();
  // A callback must not add references here, as growing the vector would invalidate the one in
  // hand.
  for (Reference& r : references_) {
    SceneObject* from = r.from.get();
    // The node was destroyed since the path was read, so there is nothing to link and no report.
    if (!from) continue;
    UiSettings at(none, report_, r.where);
    SceneObject* target = from;
    if (!r.path.empty()) {
      const bool fromRoot = r.path.front() == '/';
      // "/Shop/Title" searches the root for "Shop/Title", a lone "/" is the root itself, and
      // "Title" is searched from the node that holds the setting.
      target = fromRoot ? (r.path.size() > 1 ? root_.FindChild(std::string_view(r.path).substr(1)) : &root_)
                        : from->FindChild(r.path);
    }
    if (!target) {
      at.Problem("'" + r.key + "': no object at \"" + r.path + "\"");
      // A path that leads nowhere costs just its own link; the remaining references are still
      // applied.
      continue;
    }
    r.apply(*target, at);
  }
  references_.clear();
}

}  // namespace

// --- Templates -----------------------------------------------------------------------------

UiTemplate::UiTemplate(std::string_view text, std::string source, const UiComponentRegistry& components)
    : source_(std::move(source)), components_(components) {
  // In well-formed JSON the first character after white space tells the type, so '{' is enough to
  // know an object. A list such as [1] is well formed but refused, and blank text is caught before
  // it is indexed. Checking this way builds no tree.
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  valid_ = engine::Json::accept(text) && first != std::string_view::npos && text[first] == '{';
  if (valid_) {
    // Kept as text until the first Build, so a template that is not used costs no parsed tree.
    text_.assign(text);
    return;
  }
  // Only a broken text is parsed here, for the message.
  std::string error;
  // A syntax error is described by the parser. Text that parses but is not an object gives no such
  // error, so it gets its own message.
  if (const std::optional<engine::Json> tree = engine::ParseJson(text, &error); tree && !tree->is_object())
    error = "the template should be one node (a JSON object)";
  engine::Log::Error(source_ + ": not a template, it builds an empty root: " + error);
}

// Can be called many times, once for each copy of the template. The tree is parsed at the first
// call and reused afterwards. An invalid template returns at once and leaves the root as it is.
void UiTemplate::Build(SceneObject& root) {
  if (!valid_) return;
  if (!tree_) {
    tree_ = engine::ParseJson(text_);
    // Swapping with a temporary gives the memory back, which clear() need not do. From here on the
    // tree is the only copy.
    std::string().swap(text_);
    if (!tree_) {
      // The text is gone, so another attempt could not succeed; later calls stop at the first
      // line.
      valid_ = false;
      return;
    }
  }
  // The flag is true for the first build only, since the same tree would bring up the same
  // problems each time.
  UiReport report(source_, !built_);
  // The builder lasts for this one statement, which covers both passes, so no references carry
  // over from one build to the next.
  TreeBuilder(report, components_, root).BuildRoot(*tree_);
  // Taken from the first build and left alone by later ones.
  if (!built_) problems_ = report.problems();
  built_ = true;
}

// Registers one template for each JSON text in the template folder and returns the registered
// names in the order the files were listed.
std::vector<std::string> RegisterUiTemplates(engine::ResourceStore& resources, const UiComponentRegistry& components) {
  std::vector<std::string> registered;
  const std::string folder = std::string(kUiTemplateFolder) + "/";
  for (const std::string& path : resources.ListText(kUiTemplateFolder, "json")) {
    const std::optional<std::string> text = resources.LoadText(path);
    const std::string source = "Resources/" + path + ".json";
    // A text that cannot be loaded becomes an empty one, which the constructor logs as no
    // template. Its name is registered all the same and builds an empty root. The shared pointer,
    // captured by the callback below, keeps the template and its parsed tree alive between builds.
    auto made = std::make_shared<UiTemplate>(text ? *text : std::string(), source, components);
    // The folder and its slash are cut off and the prefix put in their place, so "Row" in a
    // subfolder "shop" ends as the prefix followed by "shop/Row".
    std::string name = kUiTemplatePrefix + path.substr(folder.size());
    resources.RegisterTemplate(name, [made](SceneObject& root) { made->Build(root); });
    // Moved only after the store has been given the name, because the string is not to be read
    // after this.
    registered.push_back(std::move(name));
  }
  return registered;
}
