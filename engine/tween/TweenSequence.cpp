/*
 * Plays a time-sorted list of tweens and callbacks as one tween. While it is being built, the add
 * methods pass through CanEdit and keep the duration in step with end_. While it plays, Render
 * turns loop progress into a sequence time, and MoveTo brings the items to it, forwards or
 * backwards from cursor_. loop_ and cursor_ hold what was last shown, so Rewind clears both before
 * the timeline plays from the top again.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

TweenSequence::TweenSequence(World& world) : Tween(world, 0.0f) {
  // Easing a whole timeline warps every tween in it; off unless asked for.
  SetEase(Ease::Linear);
}

// Edits stop at the start because MoveTo holds references into items_ while callbacks run, and an
// insertion would invalidate them.
bool TweenSequence::CanEdit(const char* what) const {
  if (killed() || started() || nested()) {
    Log().error("tween sequence: {} ignored, the sequence has started, is nested or is dead", what);
    return false;
  }
  return true;
}

void TweenSequence::Place(Item item) {
  // upper_bound gives the slot after items of equal time: with items at 1, 1 and 2, a new one at 1
  // goes third.
  auto at = std::upper_bound(items_.begin(), items_.end(), item.time,
                             [](double t, const Item& i) { return t < i.time; });
  items_.insert(at, std::move(item));
}

bool TweenSequence::Adopt(const std::shared_ptr<Tween>& tween, double at) {
  if (!CanEdit("adding a tween")) return false;
  if (!tween || tween->killed() || tween.get() == this || tween->nested() || tween->started() ||
      &tween->world() != &world()) {
    Log().error("tween sequence: a tween that is dead, running, in another sequence or in another world "
                "cannot be added");
    return false;
  }
  if (tween->loops() < 0) {
    Log().warn("tween sequence: an endless tween would never end the sequence; it plays once");
    tween->SetLoops(1, tween->loopType());
  }
  at = std::max(0.0, at);
  // Taken before the delay is added, so a later Join lines up with the gap, not the first
  // movement. Appending a tween with delay 0.5 and full duration 1 at end_ 2 gives lastStart_ 2,
  // item time 2.5 and end_ 3.5.
  lastStart_ = at;
  at += tween->delay();  // inside a sequence the delay is a gap before the tween
  tween->SetDelay(0.0f);
  // From here the TweenSystem skips the tween and drops its own reference at the next sweep; the
  // item's shared_ptr keeps it alive.
  tween->MarkNested();
  end_ = std::max(end_, at + tween->FullDuration());
  SetDuration(static_cast<float>(end_));
  Place({at, tween, nullptr});
  return true;
}

bool TweenSequence::Append(const std::shared_ptr<Tween>& tween) { return Adopt(tween, end_); }
bool TweenSequence::Join(const std::shared_ptr<Tween>& tween) { return Adopt(tween, lastStart_); }
bool TweenSequence::Insert(float time, const std::shared_ptr<Tween>& tween) { return Adopt(tween, time); }

bool TweenSequence::AppendInterval(float seconds) {
  if (!CanEdit("AppendInterval")) return false;
  end_ += std::max(0.0f, seconds);
  SetDuration(static_cast<float>(end_));
  return true;
}

bool TweenSequence::PrependInterval(float seconds) {
  if (!CanEdit("PrependInterval")) return false;
  const double s = std::max(0.0f, seconds);
  // An equal shift keeps the list sorted. lastStart_ moves with it so that Join still finds its
  // partner.
  for (Item& i : items_) i.time += s;
  end_ += s;
  lastStart_ += s;
  SetDuration(static_cast<float>(end_));
  return true;
}

bool TweenSequence::AppendCallback(std::function<void()> fn) { return InsertCallback(static_cast<float>(end_), std::move(fn)); }

bool TweenSequence::InsertCallback(float time, std::function<void()> fn) {
  if (!CanEdit("adding a callback")) return false;
  const double at = std::max(0.0f, time);
  lastStart_ = at;
  end_ = std::max(end_, at);
  SetDuration(static_cast<float>(end_));
  Place({at, nullptr, std::move(fn)});
  return true;
}

bool TweenSequence::TargetLost() const {
  if (Tween::TargetLost()) return true;
  for (const Item& i : items_)
    if (i.tween && i.tween->TargetLost()) return true;
  return false;
}

bool TweenSequence::DependsOn(const GameObject& go) const {
  if (Tween::DependsOn(go)) return true;
  for (const Item& i : items_)
    if (i.tween && i.tween->DependsOn(go)) return true;
  return false;
}

void TweenSequence::Render(float eased, int loopIndex) {
  const double length = duration();
  // Unless eased, the timeline runs on the exact seconds so items land on their frames.
  const double t = IsLinear() ? loopTime() : std::clamp(static_cast<double>(eased), 0.0, 1.0) * length;
  const bool yoyo = loopType() == LoopType::Yoyo;
  if (loopIndex != loop_) {
    if (loop_ >= 0) {
      // Finish the loop it was in, so nothing in it is skipped by a long frame.
      const uint32_t e = epoch();
      // An odd yoyo loop runs backwards and so finishes at 0; other loops finish at the full
      // length.
      MoveTo(yoyo && loop_ % 2 == 1 ? 0.0 : length);
      if (killed() || e != epoch()) return;
    }
    loop_ = loopIndex;
    if (!yoyo && loopIndex > 0) {
      for (size_t i = items_.size(); i-- > 0;)
        if (items_[i].tween && items_[i].tween->started()) items_[i].tween->ResetProgress();
      // Below zero, so callbacks at time 0 pass the item.time > cursor_ test again. A yoyo loop
      // keeps its cursor and turns round.
      cursor_ = -1.0;
    }
  }
  MoveTo(t);
}

void TweenSequence::MoveTo(double t) {
  const uint32_t e = epoch();
  auto interrupted = [&] { return killed() || e != epoch(); };
  if (t >= cursor_) {
    for (Item& item : items_) {
      if (item.time > t) break;
      if (item.tween) {
        Tween& tw = *item.tween;
        // Local time stops at the full duration: for an item at 2.5 lasting 1, t = 3 gives 0.5 and
        // t = 4 gives 1. The started() test lets a tween begin even when its position already
        // equals local.
        const double local = std::min(t - item.time, tw.FullDuration());
        if (!tw.started() || tw.position() != local) tw.SetPosition(local);
        if (tw.killed() && !killed()) KillSilently();  // its target went: so does the sequence
      } else if (item.time > cursor_) {
        cursor_ = item.time;  // a callback that moves the sequence carries on from here
        if (item.callback) World::Guard("sequence callback", [&] { item.callback(); });
      }
      if (interrupted()) return;
    }
  } else {
    for (size_t i = items_.size(); i-- > 0;) {
      Item& item = items_[i];
      if (item.tween) {
        Tween& tw = *item.tween;
        if (!tw.started()) continue;
        const double local = std::clamp(t - item.time, 0.0, tw.FullDuration());
        if (tw.position() != local) tw.SetPosition(local);
        if (tw.killed() && !killed()) KillSilently();
      } else if (item.time >= t && item.time < cursor_) {
        // Going back runs callbacks in [t, cursor_): from 3 to 1 those at 2 and 1 run, but not the
        // one at 3, which ran on the way there.
        cursor_ = item.time;
        if (item.callback) World::Guard("sequence callback", [&] { item.callback(); });
      }
      if (interrupted()) return;
    }
  }
  cursor_ = t;
}

void TweenSequence::Rewind() {
  for (size_t i = items_.size(); i-- > 0;)
    if (items_[i].tween && items_[i].tween->started()) items_[i].tween->ResetProgress();
  // -1 tells Render that there is no earlier loop to finish.
  loop_ = -1;
  cursor_ = -1.0;
}

// Leaves items_ intact, since a kill can come from inside MoveTo's walk over it.
void TweenSequence::OnKilled(bool silently) {
  for (Item& item : items_) {
    if (!item.tween) continue;
    if (silently) item.tween->KillSilently();
    else item.tween->Kill();
  }
}

}  // namespace engine
