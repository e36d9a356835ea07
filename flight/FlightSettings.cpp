/*
 * Builds the flight's settings by laying the values of a data file over the defaults written in
 * the struct. Load passes the current member as the fallback of its own read, so the defaults live
 * in one place, the header. A range check records an error on the file, but the value stays in the
 * returned settings. A caller therefore has to look at the file's errors, not at the result, to
 * learn that a number was out of range.
 */
#include "flight/FlightSettings.h"

#include "engine/DataAsset.h"

namespace Quillmark {

namespace {

// Components are read by index, so /landpod/color becomes /landpod/color/0 to /landpod/color/3,
// and one component can fall back without the others.
glm::vec4 Colour(engine::DataFile& f, const std::string& at, glm::vec4 fallback) {
  return {f.Float(at + "/0", fallback.r), f.Float(at + "/1", fallback.g), f.Float(at + "/2", fallback.b),
          f.Float(at + "/3", fallback.a)};
}
glm::vec3 Vec3(engine::DataFile& f, const std::string& at, glm::vec3 fallback) {
  return {f.Float(at + "/0", fallback.x), f.Float(at + "/1", fallback.y), f.Float(at + "/2", fallback.z)};
}

}  // namespace

FlightSettings FlightSettings::Load(engine::DataFile& f) {
  FlightSettings s;
  // A file that did not load gives the plain defaults, and no error is added here.
  if (!f.loaded()) return s;
  s.maxHeatTime = f.Float("/maxHeatTime", s.maxHeatTime);
  if (s.maxHeatTime < 0.0f) f.AddError("/maxHeatTime", "must not be negative");
  s.defaultGreenFuelColor = Colour(f, "/defaultGreenFuelColor", s.defaultGreenFuelColor);
  // Emission is read as four numbers but kept as three: the fallback gets an alpha of 1 to fit
  // Colour, and the alpha is dropped afterwards.
  const glm::vec4 e = Colour(f, "/defaultGreenFuelEmission", glm::vec4(s.defaultGreenFuelEmission, 1.0f));
  s.defaultGreenFuelEmission = glm::vec3(e);
  s.landpod.color = Colour(f, "/landpod/color", s.landpod.color);
  s.landpod.radius = f.Float("/landpod/radius", s.landpod.radius);
  s.baseSpeed = f.Float("/baseSpeed", s.baseSpeed);
  // Zero counts as an error here, while the check on maxHeatTime lets 0 pass.
  if (s.baseSpeed <= 0.0f) f.AddError("/baseSpeed", "must be above 0");
  s.targetDistance = f.Float("/targetDistance", s.targetDistance);
  if (s.targetDistance <= 0.0f) f.AddError("/targetDistance", "must be above 0");
  s.scoreMultiplier = f.Float("/scoreMultiplier", s.scoreMultiplier);
  CameraRigSettings& c = s.camera;
  c.defaultFov = f.Float("/camera/defaultFov", c.defaultFov);
  // Both ends are excluded: 0 and 180 are errors, 179.5 passes.
  if (c.defaultFov <= 0.0f || c.defaultFov >= 180.0f) f.AddError("/camera/defaultFov", "must be between 0 and 180");
  c.aimOffset = Vec3(f, "/camera/aimOffset", c.aimOffset);
  c.followOffset = Vec3(f, "/camera/followOffset", c.followOffset);
  c.damping = Vec3(f, "/camera/damping", c.damping);
  c.lookAtDamping = f.Float("/camera/lookAtDamping", c.lookAtDamping);
  if (c.damping.x < 0.0f || c.damping.y < 0.0f || c.damping.z < 0.0f || c.lookAtDamping < 0.0f)
    f.AddError("/camera/damping", "must not be negative");
  c.noise.positionAmplitude = Vec3(f, "/camera/noise/positionAmplitude", c.noise.positionAmplitude);
  c.noise.rotationAmplitude = Vec3(f, "/camera/noise/rotationAmplitude", c.noise.rotationAmplitude);
  c.noise.frequency = f.Float("/camera/noise/frequency", c.noise.frequency);
  if (c.noise.frequency < 0.0f) f.AddError("/camera/noise/frequency", "must not be negative");
  c.bannerBurst = f.Int("/camera/bannerBurst", c.bannerBurst);
  if (c.bannerBurst < 0) f.AddError("/camera/bannerBurst", "must not be negative");
  return s;
}

}  // namespace Quillmark
