/*
 * Keeps a cash box amount as text in the preferences store and holds no copy of it. A read checks
 * the text and falls back to 0; a write clamps, stores and only then raises its events, so a
 * handler that reads the amount back gets the new one.
 */
#include "economy/CashBoxSlot.h"

#include <charconv>

#include "core/EventManager.h"
#include "core/WarnOnce.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"

namespace Quillmark::Economy {

std::string CashBoxSlot::CurrencyName(CurrencyType type) {
  switch (type) {
    case CurrencyType::Dollar:
      return "Dollar";
    case CurrencyType::Diamond:
      return "Diamond";
    default:
      return std::to_string(static_cast<int>(type));
  }
}

std::string CashBoxSlot::Key(int planetIndex, CurrencyType type) {
  return std::to_string(planetIndex) + CurrencyName(type);
}

int64_t CashBoxSlot::GetCurrent(int planetIndex) const {
  const std::string key = Key(planetIndex);
  const std::string text = engine::PrefsStore::Instance().GetString(key, "0");
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing "12x" succeeds with 12 and stops at the x, so the end has to be checked as well. Empty
  // text, or a number too large for 64 bits, sets the error.
  if (error != std::errc{} || end != text.data() + text.size()) {
    if (Core::WarnOnce::First("cash box text " + key))
      engine::Log().warn("cash box {} holds \"{}\", not a whole number; it reads 0", key, text);
    return 0;
  }
  return value < 0 ? 0 : value;
}

void CashBoxSlot::SetCurrent(int64_t value, int planetIndex) const {
  if (value < 0) value = 0;
  engine::PrefsStore::Instance().SetString(Key(planetIndex), std::to_string(value));
  // With a cap of 100, a value of 95 raises both events and 94 only this one.
  Core::EventManager::OnAnyCashBoxChanged.Raise(currencyType);
  // Five short of the cap counts as full, so a box whose last mission leaves a few dollars of
  // room still rings the bell.
  if (value >= cappacity - 5) Core::EventManager::OnAnyCashBoxFull.Raise(planetIndex);
}

}  // namespace Quillmark::Economy
