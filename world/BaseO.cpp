// Track, obstacles and power-ups: the piece-object behaviour base.
#include "world/BaseO.h"

#include "world/TrackObject.h"

void BaseO::OnCreated() {
  trackObject = GetComponent<TrackObject>();
  if (!trackObject) trackObject = &object().AddComponent<TrackObject>();
  trackObject->OnActivate.Add(this, &BaseO::OnActivate);
  trackObject->OnDeactivate.Add(this, &BaseO::OnDeactivate);
}
