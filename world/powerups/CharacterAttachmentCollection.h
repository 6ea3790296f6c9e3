// Track, obstacles and power-ups: the running attachments, owned by the game controller and
// advanced once per frame while the runner has a state.
#pragma once

#include <vector>

#include "engine/Handle.h"
#include "world/powerups/CharacterAttachment.h"

class CoinMagnet;
class DoubleCoins;
class DoubleScore;
class Helmet;

class CharacterAttachmentCollection {
 public:
  CharacterAttachmentCollection();

  // Starts the attachment; one already running is reset and starts its effect anew.
  void Add(CharacterAttachment& attachment);
  bool IsActive(const CharacterAttachment& attachment) const;
  void PauseInFlypackMode();
  void Continue();
  void SetAllStop();
  void SetAllToStopImmediately();
  // Advances every running attachment once; those whose effect ended leave.
  void Step();

  // The scene's single component of each kind, searched again while none is cached.
  ::CoinMagnet* CoinMagnet();
  ::DoubleScore* DoubleScore();
  ::DoubleCoins* DoubleCoins();
  ::Helmet* Helmet() const { return helmet.get(); }

  std::size_t RunningCount() const { return modifiers.size(); }

 private:
  engine::Handle<::CoinMagnet> magnet;
  std::vector<engine::Handle<CharacterAttachment>> removeModifiers;
  engine::Handle<::DoubleScore> doubleScore;
  engine::Handle<::DoubleCoins> doubleCoins;
  engine::Handle<::Helmet> helmet;
  std::vector<engine::Handle<CharacterAttachment>> modifiers;
};
