// UI framework: what every rewarded-video button does when tapped: offline it opens the
// no-network popup, with a video ready it shows it, else it shows the network-error banner.
#pragma once

#include "services/RewardAdId.h"

class RewardVideoRequest {
 public:
  enum class Outcome { NoNetwork, Shown, NotReady };

  // Asks for the video `id`; the reward comes back through the ad events with that id.
  static Outcome Ask(RewardAdId id);
};
