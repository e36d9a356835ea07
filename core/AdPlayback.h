#pragma once
// The two moments of every full-screen ad video, as plain callbacks (not bus events): the ads
// policy invokes them, whoever must give way to an ad (the audio) listens. They live in core so
// that listeners need not know the ads policy; AdsManager::OnAnyAdVideoStarted and
// OnAnyAdVideoStopped are the same two lists under the policy's own names. Static, for the
// process; listeners add in OnEnable and remove in OnDisable.
#include "core/DelegateList.h"

namespace Quillmark::Core {

struct AdPlayback {
  // An ad started: everything that sounds goes quiet until the matching stop. Ads can overlap,
  // and every start has exactly one stop.
  static inline Action OnAnyAdVideoStarted;
  static inline Action OnAnyAdVideoStopped;
};

}  // namespace Quillmark::Core
