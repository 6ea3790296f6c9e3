// Track, obstacles and power-ups: starting, pausing, stopping and stepping the attachments.
#include "world/powerups/CharacterAttachmentCollection.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/DoubleCoins.h"
#include "world/powerups/DoubleScore.h"
#include "world/powerups/Helmet.h"

namespace {
template <class T>
T* FindCached(engine::Handle<T>& cache) {
  if (!cache)
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) cache.reset(runtime->world.FindFirst<T>());
  return cache.get();
}
}  // namespace

CharacterAttachmentCollection::CharacterAttachmentCollection() : helmet(::Helmet::Instance()) {
  modifiers.reserve(8);
  removeModifiers.reserve(8);
}

void CharacterAttachmentCollection::Add(CharacterAttachment& attachment) {
  if (IsActive(attachment))
    attachment.Reset();
  else
    modifiers.emplace_back(&attachment);
  // The previous effect is dropped without its ending. One that ended earlier in the running pass
  // (a magnet run out in the frame a magnet board starts it again) stays for its fresh effect.
  std::erase_if(removeModifiers, [&](const auto& m) { return m.get() == &attachment; });
  attachment.current = attachment.Begain();
}

bool CharacterAttachmentCollection::IsActive(const CharacterAttachment& attachment) const {
  return std::any_of(modifiers.begin(), modifiers.end(), [&](const auto& m) { return m.get() == &attachment; });
}

void CharacterAttachmentCollection::PauseInFlypackMode() {
  for (const auto& m : modifiers)
    if (m && m->ShouldPauseInFlypack()) m->Pause();
}

void CharacterAttachmentCollection::Continue() {
  for (const auto& m : modifiers)
    if (m) m->Continue();
}

void CharacterAttachmentCollection::SetAllStop() {
  for (const auto& m : modifiers)
    if (m) m->setStop(CharacterAttachment::StopFlag::Stop);
  if (::CoinMagnet* coinMagnet = CoinMagnet()) coinMagnet->withHelmet = false;
}

void CharacterAttachmentCollection::SetAllToStopImmediately() {
  for (const auto& m : modifiers)
    if (m) m->setStop(CharacterAttachment::StopFlag::StopImmediately);
}

void CharacterAttachmentCollection::Step() {
  if (modifiers.empty()) return;
  removeModifiers.clear();
  // The count is read again each time: an effect may add an attachment, which runs in this pass.
  for (std::size_t i = 0; i < modifiers.size(); ++i) {
    CharacterAttachment* m = modifiers[i].get();
    if (!m) {
      removeModifiers.push_back(modifiers[i]);
      continue;
    }
    if (m->isPause) continue;
    if (!m->current.MoveNext()) removeModifiers.emplace_back(m);
  }
  for (const auto& gone : removeModifiers)
    std::erase_if(modifiers, [&](const auto& m) { return m == gone; });
}

::CoinMagnet* CharacterAttachmentCollection::CoinMagnet() { return FindCached(magnet); }
::DoubleScore* CharacterAttachmentCollection::DoubleScore() { return FindCached(doubleScore); }
::DoubleCoins* CharacterAttachmentCollection::DoubleCoins() { return FindCached(doubleCoins); }
