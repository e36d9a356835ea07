#pragma once
// Every clip the game plays, by the name its callers use (AudioManager::Instance()->clips.merge).
// Filled once at start-up by the sound bank (app/sound) and copied into the AudioManager; the
// clips are shared, so they live as long as the last holder.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Quillmark {

using ClipRef = std::shared_ptr<const engine::AudioClip>;

struct AudioClipCatalogue {
  // Flight.
  ClipRef liftOff;               // start of flight, once
  ClipRef fly;                   // looped flight hum on the booster source
  ClipRef explode;               // the rocket hits the ground
  ClipRef boost;                 // boost on (player and rival)
  ClipRef boostDown;             // boost off
  ClipRef boostBar;              // boost slider pressed
  ClipRef fuelDepleted;          // out of fuel
  ClipRef fuelRewarded;          // extra fuel granted
  ClipRef progressBarCompleted;  // hold-to-fill button done
  ClipRef collectBox;            // VIP box, hyper-jump and extra-fuel pickups, box magnet
  ClipRef collectVipBox;         // gift box pickup
  ClipRef elecktroMagnet;        // box magnet used
  ClipRef landing;               // planet landing starts
  ClipRef landingImpact;         // touch-down
  ClipRef highScore;             // high score beaten
  ClipRef scoreIncrease;         // one tick of the success screen's score count
  // Desk and economy.
  ClipRef merge;
  ClipRef swap;
  ClipRef addpart;
  ClipRef sell;                         // sales, claims and reward pay-outs
  ClipRef rockets_and_upgrade_buttons;  // an upgrade bought
  // Menus.
  ClipRef settings_button;  // a popup or panel opens
  ClipRef close_buttons_2;  // a popup or panel closes
  ClipRef planetsPopUp;
  ClipRef win;  // a new rocket unlocked
  // The clips of the two sources that play one sound each.
  ClipRef highTemp;        // overheat alarm, looped on highTempSource
  ClipRef progressiveBar;  // hold-to-fill tone on progressiveBarSource, looped while its pitch climbs
  // The background playlist, in order.
  std::vector<ClipRef> music;

  struct Field {
    const char* name;
    ClipRef AudioClipCatalogue::*clip;
    bool loops;  // the clip is played looped, so it must join seamlessly end to start
  };
  // Every named clip (music aside), in declaration order; how the sound bank fills the catalogue
  // by name and how a check finds the ones missing.
  static std::span<const Field> Fields();
  const ClipRef* Find(std::string_view name) const;
  ClipRef* Find(std::string_view name);

  // Puts a short silent stand-in in every empty slot, so a missing recipe is heard as nothing
  // instead of a fault later. Returns the names that were empty.
  std::vector<std::string> FillMissingWithSilence();
};

}  // namespace Quillmark
