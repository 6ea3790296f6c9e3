// Run core: the layer table's look-ups.
#include "core/util/Layers.h"

#include <string>

#include "core/RuntimeReset.h"
#include "engine/Layers.h"
#include "engine/Log.h"

std::unique_ptr<Layers> Layers::_instance;

Layers::Layers()
    : Default(FindLayer("Default")),
      HitBounceOnly(FindLayer("HitBounceOnly")),
      KeepOnHelmet(FindLayer("KeepOnHelmet")),
      _3DGUI(FindLayer("3DGUI")),
      Character(FindLayer("Character")) {}

Layers& Layers::Instance() {
  if (!_instance) Init();
  return *_instance;
}

void Layers::Init() {
  _instance.reset(new Layers());
  // The numbers belong to this runtime's layer table; the next runtime looks them up again.
  static bool resetRegistered = false;
  RuntimeReset::Once(resetRegistered, [] { _instance.reset(); });
}

int Layers::FindLayer(std::string_view name) {
  const int layer = engine::Layer::NameToLayer(name);
  if (layer == -1) engine::Log::Error("Could not find layer '" + std::string(name) + "'.");
  return layer;
}
