#pragma once
// What the game flow asks of the wallet: clear the running level's earnings when a level is
// proceeded or retried, and add the developer dollar bonus. Core owns this small interface so the
// flow (GameManager) needs nothing of the economy; the wallet fills it in and registers itself
// for as long as it lives. The registration is held through the wallet's own life token, so a
// destroyed wallet reads as none even if it never unregistered.
#include <cstdint>

#include "engine/Ref.h"

namespace engine {
class Component;
}

namespace Quillmark::Core {

class ILevelEarnings {
 public:
  virtual ~ILevelEarnings() = default;

  // The level's earnings were credited when it succeeded; both clear them for the next level.
  virtual void ClaimCurrencyForLevel(bool isAnimated) = 0;
  virtual void ResetCurrencyForLevel() = 0;
  // Dollars on top of the totals (the developer bonus), counted and announced like any increase.
  virtual void IncreaseDollars(int64_t amount) = 0;

  // The registered wallet, or null when there is none (before a level scene, after it went).
  static ILevelEarnings* Current();
  // `owner` is the component that implements `earnings`; registering null unregisters.
  static void SetCurrent(engine::Component* owner, ILevelEarnings* earnings);
  // Unregisters `earnings` if it is the one registered (a wallet going away that was replaced
  // meanwhile leaves the newer one in place).
  static void ClearCurrent(const ILevelEarnings* earnings);
};

}  // namespace Quillmark::Core
