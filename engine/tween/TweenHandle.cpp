/*
 * Forwards sequence edits from a handle to the live TweenSequence behind it. Every edit goes
 * through WithSequence, which resolves the handle anew on each call, and returns a copy of the
 * handle so calls can be chained.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/Log.h"
#include "engine/tween/TweenSequence.h"

namespace engine {
namespace {

template <class F>
void WithSequence(const SequenceHandle& h, F&& f) {
  // A dynamic_cast of null gives null, so a dead handle and one whose tween is not a sequence take
  // the same warning path.
  auto t = h.Live();
  if (auto* s = dynamic_cast<TweenSequence*>(t.get())) f(*s);
  else Log().warn("tween sequence: editing a dead sequence does nothing");
}

}  // namespace

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
  WithSequence(*this, [&](TweenSequence& s) { s.Append(tween.Live()); });
  return *this;
}

SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
  WithSequence(*this, [&](TweenSequence& s) { s.Join(tween.Live()); });
  return *this;
}

SequenceHandle SequenceHandle::Insert(float time, const TweenHandle& tween) const {
  WithSequence(*this, [&](TweenSequence& s) { s.Insert(time, tween.Live()); });
  return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
  WithSequence(*this, [&](TweenSequence& s) { s.AppendInterval(seconds); });
  return *this;
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
  WithSequence(*this, [&](TweenSequence& s) { s.PrependInterval(seconds); });
  return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> fn) const {
  // Capturing by reference and moving is fine because the lambda runs at most once, before this
  // call returns.
  WithSequence(*this, [&](TweenSequence& s) { s.AppendCallback(std::move(fn)); });
  return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float time, std::function<void()> fn) const {
  WithSequence(*this, [&](TweenSequence& s) { s.InsertCallback(time, std::move(fn)); });
  return *this;
}

// Unlike the edits, a dead handle gives 0 here without a warning.
float SequenceHandle::Duration() const {
  auto t = Live();
  return t ? t->duration() : 0.0f;
}

}  // namespace engine

