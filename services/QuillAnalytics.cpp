/*
 * Events leave through the static SendEvent overloads, so callers need no instance in hand. Two of
 * them take the level number from CurrentLevel, which reads levelIndex through the instance
 * registered in Awake; the third puts the caller's count in that place. The event names and source
 * sets are constants, ready for callers to pass in.
 */
#include "services/QuillAnalytics.h"

#include "core/IntValue.h"
#include "core/WarnOnce.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/analytics/PublisherEvents.h"

namespace Quillmark::Services {

using Events = QuillAnalytics::Events;
using ButtonsParams = QuillAnalytics::ButtonsParams;

const std::string Events::RewardedTapped = "rw_tapped";
const std::string Events::VipBoxClaim = "vip_box_claim";
const std::string Events::RewardedStarted = "rw_impression";
const std::string Events::RewardedSuccessful = "rw_successful";
const std::string Events::RewardedSkipped = "rw_skipped";
const std::string Events::RewardedFailed = "rw_failed";
const std::string Events::InterTapped = "int_tapped";
const std::string Events::InterStarted = "int_impression";
const std::string Events::InterSuccessful = "int_successful";
const std::string Events::PlanetUnlocked = "area_unlocked";
const std::string Events::PlanetChanged = "area_changed";
// The trailing underscore belongs to the prefix: with rocket index 3 the full name is
// "rocket_equipped_3".
const std::string Events::RocketEquipped = "rocket_equipped_";
const std::string Events::IdleModuleUpgraded = "idle_module_upgraded_planet_";
const std::string Events::IdleCashBoxClaim = "idle_cash_box_claimed_planet_";
const std::string Events::IdlePanelVisit = "idle_panel_visit";
const std::string Events::UserArrivedToPlanet = "user_arrived_to_planet_";
const std::string Events::HighScoreModePanelVisit = "high_score_mode_panel_visit";
const std::string Events::HighScoreModePlayed = "high_score_mode_played";

const std::string ButtonsParams::strSource = "source";

platform::AnalyticsParams ButtonsParams::Source(const std::string& name) {
  platform::AnalyticsParams p = platform::AnalyticsParams::object();
  // The key is spelled out here and again in strSource, so a change to one has to be made in both.
  p["source"] = name;
  return p;
}

// Each set's value is its own field name.
#define QUILLMARK_SOURCE_SET(field) \
  const platform::AnalyticsParams ButtonsParams::field = ButtonsParams::Source(#field);
// The macro turns the field's name into the value, so FreeSkill holds {"source": "FreeSkill"}.
// Renaming a field therefore changes what the service receives.
QUILLMARK_SOURCE_SET(IdleBoosterUpgrade)
QUILLMARK_SOURCE_SET(IdleLiftOffRW)
QUILLMARK_SOURCE_SET(IdleCashBoxClaimRW)
QUILLMARK_SOURCE_SET(IdleAllCashBoxesClaimRW)
QUILLMARK_SOURCE_SET(ModuleFirstMergeRW)
QUILLMARK_SOURCE_SET(FreeModule)
QUILLMARK_SOURCE_SET(FreeDiamonds)
QUILLMARK_SOURCE_SET(FreeDollarIncomeUpgrade)
QUILLMARK_SOURCE_SET(FreeDiamondIncomeUpgrade)
QUILLMARK_SOURCE_SET(FreeSkill)
QUILLMARK_SOURCE_SET(FreeModuleBaseUpgrade)
QUILLMARK_SOURCE_SET(FailNoThanks)
QUILLMARK_SOURCE_SET(SucceedClaim)
QUILLMARK_SOURCE_SET(SucceedNoThanks)
QUILLMARK_SOURCE_SET(HighScoreModeSucceedClaim)
QUILLMARK_SOURCE_SET(HighScoreModeSucceedNoThanks)
QUILLMARK_SOURCE_SET(PlanetClaim)
QUILLMARK_SOURCE_SET(ExtraFuel)
QUILLMARK_SOURCE_SET(VipBox)
QUILLMARK_SOURCE_SET(VipBoxModule)
QUILLMARK_SOURCE_SET(VipBoxMoney)
QUILLMARK_SOURCE_SET(VipBoxDiamond)
QUILLMARK_SOURCE_SET(ExtraStar)
QUILLMARK_SOURCE_SET(RocketPurchasePercent)
#undef QUILLMARK_SOURCE_SET

QuillAnalytics* QuillAnalytics::instance() { return instance_.Get(); }

void QuillAnalytics::Awake() {
  // The latest instance to awake takes over the registration, and its levelIndex is the one events
  // read.
  instance_ = this;
  // Keeps the object through scene changes; without it the instance would go with its scene and
  // later events would carry level 0.
  gameObject()->world().DontDestroyOnLoad(gameObject());
}

void QuillAnalytics::OnDestroy() {
  // Only the registered instance clears the reference, so destroying an older one leaves its
  // successor registered.
  if (instance_.Get() == this) instance_.Reset();
}

// A missing instance and an unwired levelIndex are handled alike: the event still goes out, with
// level 0.
int QuillAnalytics::CurrentLevel() {
  QuillAnalytics* a = instance();
  if (a && a->levelIndex) return a->levelIndex->Value();
  if (Core::WarnOnce::First("analytics: no level index"))
    engine::Log().warn("analytics: no level index wired; events carry level 0");
  return 0;
}

// The level is read at the moment of sending, so an event sent after the index has moved on
// carries the new level.
void QuillAnalytics::SendEvent(const std::string& eventName, const platform::AnalyticsParams& param) {
  platform::PublisherEvents::CustomEvent(eventName, CurrentLevel(), param);
}

void QuillAnalytics::SendEvent(const std::string& eventName) {
  platform::PublisherEvents::CustomEvent(eventName, CurrentLevel());
}

// CurrentLevel is not asked here, so a count of 5 goes out as level number 5 even with no instance
// registered.
void QuillAnalytics::SendEvent(const std::string& eventName, int count) {
  platform::PublisherEvents::CustomEvent(eventName, count);
}

}  // namespace Quillmark::Services
