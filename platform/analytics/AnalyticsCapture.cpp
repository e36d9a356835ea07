/*
 * Each capture puts its own record list into one process-wide registry when built and takes it out
 * when destroyed, and Deliver appends a copy of the event to every list registered at that moment.
 * One lock guards the registry and another guards each list. Deliver takes the registry's lock
 * first and a list's second; code that needs both must keep that order.
 */
#include "platform/analytics/AnalyticsCapture.h"

#include <algorithm>
#include <mutex>

namespace platform {

struct AnalyticsCapture::Impl {
  mutable std::mutex mutex;
  std::vector<AnalyticsRecord> records;
};

namespace {

struct Registry {
  std::mutex mutex;
  std::vector<std::shared_ptr<AnalyticsCapture::Impl>> live;
};

Registry& Captures() {
  static Registry registry;
  return registry;
}

}  // namespace

AnalyticsCapture::AnalyticsCapture() : impl_(std::make_shared<Impl>()) {
  Registry& r = Captures();
  std::lock_guard lock(r.mutex);
  r.live.push_back(impl_);
}

AnalyticsCapture::~AnalyticsCapture() {
  Registry& r = Captures();
  std::lock_guard lock(r.mutex);
  // Matches by pointer, so other live captures keep their lists.
  std::erase(r.live, impl_);
}

std::vector<AnalyticsRecord> AnalyticsCapture::Records() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->records;
}

std::vector<std::string> AnalyticsCapture::Names() const {
  std::lock_guard lock(impl_->mutex);
  std::vector<std::string> names;
  names.reserve(impl_->records.size());
  for (auto& r : impl_->records) names.push_back(r.name);
  return names;
}

void AnalyticsCapture::Clear() {
  std::lock_guard lock(impl_->mutex);
  impl_->records.clear();
}

void AnalyticsCapture::Deliver(const AnalyticsRecord& record) {
  Registry& r = Captures();
  std::lock_guard lock(r.mutex);
  for (auto& impl : r.live) {
    std::lock_guard inner(impl->mutex);
    impl->records.push_back(record);
  }
}

}  // namespace platform
