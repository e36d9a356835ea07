/*
 * Lets scripts read the claim arc, the lift-off arc and the boost slider as text, and press the
 * arcs' buttons. The probes look their object up in the World each time they are asked and answer
 * "none" when it is not found. The actions go through QueueForNextFrame, so a script sees their
 * effect in a later frame, not right after the call.
 */
#include "app/script/ArcProbes.h"

#include <string>

#include "app/script/FlowProbes.h"
#include "app/script/ScriptProbes.h"
#include "engine/Format.h"
#include "engine/World.h"
#include "flight/BoostSliderController.h"
#include "flight/ClaimArcController.h"
#include "flight/LiftOffArcController.h"

namespace app::script {

namespace {

using Quillmark::ClaimArcController;
using Quillmark::ClaimArc::LiftOffArcController;

ClaimArcController* ClaimArcOf(engine::World& w) { return w.FindObjectOfType<ClaimArcController>(true); }
LiftOffArcController* LiftOffArcOf(engine::World& w) { return w.FindObjectOfType<LiftOffArcController>(true); }

}  // namespace

void AddArcProbes(engine::World&, ScriptProbes& probes) {
  probes.Add("claimArc.multiplier", [](engine::World& w, const std::string&) {
    ClaimArcController* arc = ClaimArcOf(w);
    return arc ? std::to_string(arc->multiplier()) : std::string("none");
  });
  probes.Add("claimArc.state", [](engine::World& w, const std::string&) {
    ClaimArcController* arc = ClaimArcOf(w);
    if (!arc) return std::string("none");
    // The claim is tested first, so an arc that is both stopped and claimed reads "claimed".
    return std::string(arc->hasClaimed() ? "claimed" : arc->isStopped() ? "stopped" : "swinging");
  });
  probes.Add("liftOffArc.state", [](engine::World& w, const std::string&) {
    LiftOffArcController* arc = LiftOffArcOf(w);
    return std::string(!arc ? "none" : arc->isStopped() ? "stopped" : "swinging");
  });
  probes.Add("liftOffArc.factor", [](engine::World& w, const std::string&) {
    LiftOffArcController* arc = LiftOffArcOf(w);
    return arc ? engine::FormatN2(arc->lastFactor()) : std::string("none");
  });
  probes.Add("boostSlider.boosting", [](engine::World& w, const std::string&) {
    auto* slider = w.FindObjectOfType<Quillmark::BoostSliderController>(true);
    return std::string(!slider ? "none" : slider->_isBoost ? "true" : "false");
  });
  probes.AddAction("ClaimArc.Claim", [](engine::World& w) {
    // The arc is looked up inside the queued call, not when the action is requested: it may be
    // gone by the next frame, and then nothing happens. The World is captured by reference and has
    // to outlive the queue.
    QueueForNextFrame(w, [&w] {
      if (ClaimArcController* arc = ClaimArcOf(w)) arc->PressedClaim();
    });
  });
  probes.AddAction("ClaimArc.NoThanks", [](engine::World& w) {
    QueueForNextFrame(w, [&w] {
      if (ClaimArcController* arc = ClaimArcOf(w)) arc->PressedNoThanks();
    });
  });
  probes.AddAction("LiftOffArc.Go", [](engine::World& w) {
    QueueForNextFrame(w, [&w] {
      if (LiftOffArcController* arc = LiftOffArcOf(w)) arc->PressLiftOff();
    });
  });
}

}  // namespace app::script
