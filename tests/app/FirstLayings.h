// Runner tests and benchmarks: tells the frames in which an object of a track piece is laid, and
// those in which one is laid for the first time: the frames that still make that object's room
// (its coin list, its children).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/Scene.h"
#include "world/SpawnObject.h"
#include "world/TrackObject.h"

namespace autoplaytest {

class FirstLayings {
 public:
  // Listens to every piece object of the loaded scenes (coins are not piece objects); made while
  // the pieces stand built, before the run.
  explicit FirstLayings(const engine::World& world) {
    std::vector<TrackObject*> all;
    world.FindAll(all, true);
    for (TrackObject* o : all) {
      if (dynamic_cast<SpawnObject*>(o)) continue;
      const std::size_t index = objects_.size();
      objects_.emplace_back(o);
      // Holds a pointer and an index: the event keeps it without an allocation of its own.
      tokens_.push_back(o->OnActivate.Add([this, index] { Laid(index); }));
    }
    laid_.assign(objects_.size(), false);
  }
  ~FirstLayings() {
    for (std::size_t i = 0; i < objects_.size(); ++i)
      if (TrackObject* o = objects_[i].get()) o->OnActivate.Remove(tokens_[i]);
  }
  FirstLayings(const FirstLayings&) = delete;
  FirstLayings& operator=(const FirstLayings&) = delete;

  // True when some piece object was laid for the first time since the last call.
  bool TakeFresh() { return std::exchange(fresh_, false); }
  // True when some piece object was laid at all since the last call.
  bool TakeLaid() { return std::exchange(laidAny_, false); }
  std::size_t objects() const { return objects_.size(); }
  std::size_t laidOnce() const { return laidOnce_; }

 private:
  void Laid(std::size_t index) {
    laidAny_ = true;
    if (laid_[index]) return;
    laid_[index] = true;
    ++laidOnce_;
    fresh_ = true;
  }

  std::vector<engine::Handle<TrackObject>> objects_;
  std::vector<engine::Event<>::Token> tokens_;
  std::vector<bool> laid_;
  std::size_t laidOnce_ = 0;
  bool fresh_ = false;
  bool laidAny_ = false;
};

}  // namespace autoplaytest
