// The scene contract: the chasing guard and his dog behind the runner, with their clips, catch
// scenes and proximity loop. The scene keeps the guard switched off: nothing in the game drives it.
#pragma once

namespace engine {
class SceneObject;
}
class FollowingGuard;

// The guard's rig as a root of the active scene; `runner` is the object the lane marker follows.
FollowingGuard& BuildGuard(engine::SceneObject* runner);
