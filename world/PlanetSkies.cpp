#include "world/PlanetSkies.h"

#include "desk/DataReaders.h"
#include "engine/DataAsset.h"

namespace Quillmark {

const engine::Sky* PlanetSkies::At(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return looks[static_cast<size_t>(index)].get();
}

std::shared_ptr<PlanetSkies> PlanetSkies::Load(engine::DataFile& file) {
  auto skies = std::make_shared<PlanetSkies>();
  for (const std::string& field : file.Array("/skies")) {
    auto sky = std::make_shared<engine::Sky>();
    const glm::vec4 zenith = Desk::ReadColor(file, field + "/zenith");
    const glm::vec4 horizon = Desk::ReadColor(file, field + "/horizon");
    const glm::vec4 ground = Desk::ReadColor(file, field + "/ground");
    sky->mode = engine::SkyMode::Faces;
    // The four sides climb from the horizon to the zenith; straight up and down are flat, so the
    // edges where the faces meet carry the same colour on both sides.
    for (engine::SkyFaceId side :
         {engine::SkyFaceId::Right, engine::SkyFaceId::Left, engine::SkyFaceId::Front, engine::SkyFaceId::Back})
      sky->face(side) = {zenith, horizon};
    sky->face(engine::SkyFaceId::Up) = engine::SkyFace::Flat(zenith);
    sky->face(engine::SkyFaceId::Down) = engine::SkyFace::Flat(ground);
    // The gradient colours too, for a renderer or a reader that draws the sky as a gradient.
    sky->top = zenith;
    sky->horizon = horizon;
    sky->bottom = ground;
    sky->exposure = file.Float(field + "/exposure", 1.0f);
    if (sky->exposure <= 0.0f) file.AddError(field + "/exposure", "must be above 0");
    sky->rotation = Desk::ReadVec3(file, field + "/rotation");
    skies->names.push_back(file.String(field + "/name"));
    skies->looks.push_back(std::move(sky));
  }
  if (file.loaded() && skies->Count() < kMinLooks)
    file.AddError("/skies",
                  "expected at least " + std::to_string(kMinLooks) + " skies, got " + std::to_string(skies->Count()));
  return skies;
}

}  // namespace Quillmark
