#include "app/sound/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <cmath>
#include <map>
#include <string>

#include "app/sound/MusicComposer.h"
#include "engine/DataAsset.h"
#include "engine/Log.h"

namespace app::sound {

using Quillmark::AudioClipCatalogue;

namespace {

void MixInto(std::vector<float>& out, const std::vector<float>& part, size_t offset) {
  if (out.size() < offset + part.size()) out.resize(offset + part.size(), 0.0f);
  for (size_t i = 0; i < part.size(); ++i) out[offset + i] += part[i];
}

// Runs every job once, on up to kMaxThreads threads (this one included), and returns when all
// are done. Jobs are taken in order, so the long ones listed first start first.
void RunJobs(const std::vector<std::function<void()>>& jobs) {
  constexpr unsigned kMaxThreads = 8;
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
  };
  const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
  const size_t helpers = std::min<size_t>({kMaxThreads, hardware, jobs.size()}) - (jobs.empty() ? 0 : 1);
  std::vector<std::thread> threads;
  threads.reserve(helpers);
  for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
}

size_t SampleAt(float seconds) {
  return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * engine::AudioClip::kFrequency));
}

}  // namespace

SoundRecipes SoundBank::Read(engine::DataFile& file) {
  SoundRecipes recipes = SoundRecipes::Load(file);
  if (!file.loaded()) return recipes;
  for (const EffectRecipe& r : recipes.effects)
    if (!AudioClipCatalogue{}.Find(r.name))
      file.AddError(engine::DataFile::Join("/effects", r.name), "not a clip the game plays");
  for (const AudioClipCatalogue::Field& f : AudioClipCatalogue::Fields()) {
    const bool present = std::any_of(recipes.effects.begin(), recipes.effects.end(),
                                     [&](const EffectRecipe& r) { return r.name == f.name; });
    // Recipes that failed to load were reported already; only a clip never written is news.
    if (!present && !file.Has(engine::DataFile::Join("/effects", f.name)))
      file.AddError("/effects", std::string("no recipe for '") + f.name + "'");
  }
  if (recipes.music.empty() && !file.Has("/music/0")) file.AddError("/music", "no music tracks");
  return recipes;
}

std::shared_ptr<engine::AudioClip> SoundBank::RenderEffect(const EffectRecipe& recipe) {
  std::vector<float> out;
  for (const EffectPart& part : recipe.parts) {
    if (part.notes.empty()) {
      MixInto(out, engine::Synth::Render(part.tone), SampleAt(part.at));
      continue;
    }
    // An arpeggio: the tone moved to each note, a sweep keeping its interval.
    const float bendRatio = part.tone.endFrequency > 0.0f && part.tone.frequency > 0.0f
                                ? part.tone.endFrequency / part.tone.frequency
                                : 0.0f;
    for (size_t i = 0; i < part.notes.size(); ++i) {
      engine::Tone tone = part.tone;
      tone.frequency = part.notes[i];
      tone.endFrequency = bendRatio > 0.0f ? part.notes[i] * bendRatio : 0.0f;
      tone.seed = part.tone.seed + static_cast<uint32_t>(i);
      MixInto(out, engine::Synth::Render(tone), SampleAt(part.at + part.step * static_cast<float>(i)));
    }
  }
  // A loop: the last `loopCrossfade` seconds are blended over the first and then cut, so the
  // end runs straight into the start.
  const size_t fade = SampleAt(recipe.loopCrossfade);
  if (fade > 0 && out.size() > 2 * fade) {
    const size_t keep = out.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
      const float w = static_cast<float>(i) / static_cast<float>(fade);
      out[i] = out[i] * w + out[keep + i] * (1.0f - w);
    }
    out.resize(keep);
  }
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
  return engine::AudioClip::FromFloat(recipe.name, std::move(out));
}

AudioClipCatalogue SoundBank::Render(const SoundRecipes& recipes) {
  // Rendering is pure arithmetic on the recipes, so the jobs (each music pattern, each effect)
  // are spread over a few threads and joined before anything else sees a sample; the result
  // does not depend on how they were spread.
  std::vector<std::vector<std::vector<float>>> patterns(recipes.music.size());
  std::vector<std::shared_ptr<engine::AudioClip>> effects(recipes.effects.size());
  std::vector<std::function<void()>> jobs;
  for (size_t t = 0; t < recipes.music.size(); ++t) {
    patterns[t].resize(recipes.music[t].patterns.size());
    for (size_t p : MusicComposer::UsedPatterns(recipes.music[t]))
      jobs.emplace_back([&, t, p] { patterns[t][p] = MusicComposer::RenderPattern(recipes.music[t], p); });
  }
  for (size_t e = 0; e < recipes.effects.size(); ++e)
    jobs.emplace_back([&, e] { effects[e] = RenderEffect(recipes.effects[e]); });
  RunJobs(jobs);

  // Then each track is laid out from its patterns, again one job a track.
  std::vector<std::shared_ptr<engine::AudioClip>> tracks(recipes.music.size());
  jobs.clear();
  for (size_t t = 0; t < recipes.music.size(); ++t)
    jobs.emplace_back([&, t] { tracks[t] = MusicComposer::Assemble(recipes.music[t], patterns[t]); });
  RunJobs(jobs);

  AudioClipCatalogue catalogue;
  for (size_t e = 0; e < recipes.effects.size(); ++e)
    if (Quillmark::ClipRef* slot = catalogue.Find(recipes.effects[e].name)) *slot = effects[e];
  catalogue.music.assign(tracks.begin(), tracks.end());
  for (const std::string& name : catalogue.FillMissingWithSilence())
    engine::Log().warn("sound: no recipe for '{}', it plays as silence", name);
  return catalogue;
}

namespace {
// Keyed by folder so a test or a second run with --assets-dir gets its own clips.
std::shared_ptr<const AudioClipCatalogue>& Cached(const std::filesystem::path& assets) {
  static std::map<std::filesystem::path, std::shared_ptr<const AudioClipCatalogue>> cache;
  return cache[assets];
}
}  // namespace

std::shared_ptr<const AudioClipCatalogue> SoundBank::ForAssets(const std::filesystem::path& assets) {
  auto& entry = Cached(assets);
  if (entry) return entry;
  engine::DataFile file(assets / kFileName);
  SoundRecipes recipes = Read(file);
  for (const std::string& e : file.errors()) engine::Log().error("{}", e);
  entry = std::make_shared<const AudioClipCatalogue>(Render(recipes));
  return entry;
}

std::shared_ptr<const AudioClipCatalogue> SoundBank::ForAssets(const std::filesystem::path& assets,
                                                               const SoundRecipes& recipes) {
  auto& entry = Cached(assets);
  if (!entry) entry = std::make_shared<const AudioClipCatalogue>(Render(recipes));
  return entry;
}

void SoundBank::Check(const std::filesystem::path& assets, engine::DataCheck& check) {
  engine::DataFile file(assets / kFileName);
  Read(file);
  check.Add(file);
}

}  // namespace app::sound
