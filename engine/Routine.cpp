// Platform layer: hand-stepping of routines.
#include "engine/Routine.h"

#include <string>

#include "engine/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  failed = true;
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("A routine failed: ") + e.what());
  } catch (...) {
    Log::Error("A routine failed with an unknown error");
  }
}

bool Routine::MoveNext() {
  if (!h_ || h_.done()) return false;
  // A nested routine yielded last time is ignored when stepping by hand.
  h_.promise().DropNested();
  h_.resume();
  return !h_.done();
}

}  // namespace engine
