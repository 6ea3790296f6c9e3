// Track, obstacles and power-ups: base of the behaviours that follow their track piece's notices
// (coin placers, pickups, trains, movers, activators).
#pragma once

#include "engine/Component.h"

class TrackObject;

class BaseO : public engine::Component {
 public:
  // Hooked to the object's TrackObject by the creation step; virtual, so a subclass's runs.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}

 protected:
  // The creation step: takes (or adds) the object's TrackObject and routes its notices here.
  // Several behaviours on one object share one TrackObject, heard in the order they were hooked.
  void OnCreated() override;

  TrackObject* trackObject = nullptr;
};
