// Run core: the physics layer numbers the game asks for by name, looked up once at start-up.
#pragma once

#include <memory>
#include <string_view>

class Layers {
 public:
  // The table, built on first use.
  static Layers& Instance();
  // Builds a new table and makes it the instance; start-up calls it once.
  static void Init();
  // The layer's number; -1 with an error logged when the scene has no such layer.
  static int FindLayer(std::string_view name);

  // -1 where the scene lacks the layer.
  int Default;
  int HitBounceOnly;
  int KeepOnHelmet;
  int _3DGUI;  // the layer "3DGUI"
  int Character;

 private:
  Layers();
  static std::unique_ptr<Layers> _instance;
};
