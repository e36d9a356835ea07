#pragma once
// A parameter set sent with an analytics event: keys in the order they were added, values of
// any JSON kind ({"source": "FreeModule"}, or the six impression values). Null and an empty
// object both mean "no parameters": the event goes out without any.
#include <nlohmann/json.hpp>

namespace platform {

using AnalyticsParams = nlohmann::ordered_json;

inline bool HasParams(const AnalyticsParams& params) { return params.is_object() && !params.empty(); }

}  // namespace platform
