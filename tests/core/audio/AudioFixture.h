#pragma once
// The audio tests' base: the game fixture plus a silent backend on the fixture's clock, fresh
// setting assets, and a catalogue of short silent clips whose lengths tell them apart. The audio
// manager is built with the game's own installer, as the boot scene builds it.
#include <memory>
#include <string>
#include <vector>

#include "app/sound/InstallAudio.h"
#include "core/GameFixture.h"
#include "core/audio/AudioManager.h"
#include "core/settings/SettingsAssets.h"
#include "engine/audio/SilentAudioBackend.h"

class AudioFixture : public GameFixture {
 protected:
  static constexpr double kFrame = 1.0 / 30.0;

  // The game fixture's reset puts the silent backend of the process back afterwards.
  AudioFixture() { engine::AudioBackend::Set(std::make_unique<engine::SilentAudioBackend>(clock)); }

  static Quillmark::ClipRef Clip(const std::string& name, double seconds) {
    return engine::AudioClip::FromFloat(name, std::vector<float>(static_cast<size_t>(seconds * 44100), 0.0f));
  }
  // Every named clip a quarter of a second long, and three tracks of different lengths.
  static Quillmark::AudioClipCatalogue TestClips(std::vector<double> trackSeconds = {1.0, 2.5, 0.5}) {
    Quillmark::AudioClipCatalogue c;
    for (const auto& f : Quillmark::AudioClipCatalogue::Fields()) c.*f.clip = Clip(f.name, 0.25);
    for (size_t i = 0; i < trackSeconds.size(); ++i) c.music.push_back(Clip("track" + std::to_string(i), trackSeconds[i]));
    return c;
  }

  Quillmark::AudioManager& Install(Quillmark::AudioClipCatalogue clips = TestClips()) {
    auto* m = app::sound::InstallAudio(world, std::make_shared<const Quillmark::AudioClipCatalogue>(std::move(clips)));
    return *m;
  }

  // One frame on both the frame loop and the audio clock.
  void Frame(double dt = kFrame) {
    clock->Advance(dt);
    world.Tick(dt);
  }
  void Run(double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += kFrame) Frame();
  }

  engine::SilentAudioBackend& backend() { return dynamic_cast<engine::SilentAudioBackend&>(engine::AudioBackend::Get()); }
  int voices() { return backend().PlayingVoiceCount(); }
  // Live voices heard at exactly `volume` (after a Frame, so source changes have reached them).
  int VoicesAt(float volume) {
    int n = 0;
    for (float v : backend().LiveVolumes()) n += std::abs(v - volume) < 1e-4f;
    return n;
  }

  Quillmark::SettingsBoolElement& soundSetting() { return *Quillmark::SettingsAssets::Instance().sound(); }
  Quillmark::SettingsBoolElement& musicSetting() { return *Quillmark::SettingsAssets::Instance().music(); }
};

// Rockets as the bus carries them: identities only, never dereferenced by the audio manager.
struct FakeRockets {
  int storage[2] = {};
  Quillmark::RocketController* player() { return reinterpret_cast<Quillmark::RocketController*>(&storage[0]); }
  Quillmark::RocketController* rival() { return reinterpret_cast<Quillmark::RocketController*>(&storage[1]); }
  // Wires the manager to tell them apart, as the rocket manager will.
  void Wire(Quillmark::AudioManager& m) {
    Quillmark::RocketController* p = player();
    m.isPlayerRocket = [p](const Quillmark::RocketController* r) { return r == p; };
  }
};
