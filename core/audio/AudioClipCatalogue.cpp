/*
 * Ties clip names to the catalogue's slots through one constant table of member pointers. Fields
 * exposes the table, Find searches it, and FillMissingWithSilence walks it to plug the empty
 * slots. The music list is not in the table, so none of them touches it.
 */
#include "core/audio/AudioClipCatalogue.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Quillmark {

namespace {

using C = AudioClipCatalogue;

// A new clip needs its row here as well as its member, and the array size must match the rows: a
// spare entry would hold a null name, which Find can't compare.
constexpr std::array<C::Field, 27> kFields{{
    {"liftOff", &C::liftOff, false},
    {"fly", &C::fly, true},
    {"explode", &C::explode, false},
    {"boost", &C::boost, false},
    {"boostDown", &C::boostDown, false},
    {"boostBar", &C::boostBar, false},
    {"fuelDepleted", &C::fuelDepleted, false},
    {"fuelRewarded", &C::fuelRewarded, false},
    {"progressBarCompleted", &C::progressBarCompleted, false},
    {"collectBox", &C::collectBox, false},
    {"collectVipBox", &C::collectVipBox, false},
    {"elecktroMagnet", &C::elecktroMagnet, false},
    {"landing", &C::landing, false},
    {"landingImpact", &C::landingImpact, false},
    {"highScore", &C::highScore, false},
    {"scoreIncrease", &C::scoreIncrease, false},
    {"merge", &C::merge, false},
    {"swap", &C::swap, false},
    {"addpart", &C::addpart, false},
    {"sell", &C::sell, false},
    {"rockets_and_upgrade_buttons", &C::rockets_and_upgrade_buttons, false},
    {"settings_button", &C::settings_button, false},
    {"close_buttons_2", &C::close_buttons_2, false},
    {"planetsPopUp", &C::planetsPopUp, false},
    {"win", &C::win, false},
    {"highTemp", &C::highTemp, true},
    {"progressiveBar", &C::progressiveBar, true},
}};

}  // namespace

std::span<const AudioClipCatalogue::Field> AudioClipCatalogue::Fields() { return kFields; }

const ClipRef* AudioClipCatalogue::Find(std::string_view name) const {
  // Null means an unknown name. A known name with nothing loaded returns a pointer to an empty
  // ClipRef, so callers have two cases to test.
  for (const Field& f : kFields)
    if (name == f.name) return &(this->*f.clip);
  return nullptr;
}

ClipRef* AudioClipCatalogue::Find(std::string_view name) {
  // Casting const away is allowed because this overload runs only on a non-const catalogue.
  return const_cast<ClipRef*>(std::as_const(*this).Find(name));
}

std::vector<std::string> AudioClipCatalogue::FillMissingWithSilence() {
  std::vector<std::string> missing;
  for (const Field& f : kFields) {
    ClipRef& slot = this->*f.clip;
    // Filled slots are kept, so this belongs after the real clips have been loaded.
    if (slot) continue;
    // A tenth of a second: long enough to count as played, short enough to pass unnoticed.
    slot = engine::AudioClip::FromFloat(f.name, std::vector<float>(engine::AudioClip::kFrequency / 10, 0.0f));
    missing.emplace_back(f.name);
  }
  return missing;
}

}  // namespace Quillmark
