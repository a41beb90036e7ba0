// The check of the marks, in test builds: after a draw that applied only the
// parts of the state that were marked, every part is applied again to a
// shadow of the GL cache and a copy of the pipeline's memo. Whatever the
// shadow would still send is GL state the draw used stale, because a state
// was set without marking the parts that read it; the report names it, the
// parts the draw applied and what changed since the draw before.
#pragma once

#include <cstdint>
#include <string>

#include "platform/d3d8/D3D8Hooks.h"
#include "platform/d3d8/device/Pipeline.h"

namespace D3D8Impl {

class StateCheck {
 public:
  explicit StateCheck(Platform::D3DStateCheckReport report) : report_(report) {}

  // After Apply of `applied` parts with `state`: false, once reported, when
  // applying every part would send GL something else.
  bool AgreesWithAll(const D3DState& state, const Pipeline::Target& target, const Pipeline::Vertices& vertices,
                     uint32_t applied);

 private:
  // What differs between the last draw's state and this one's.
  std::string Changes(const D3DState& state) const;

  Platform::D3DStateCheckReport report_;
  D3DState last_;
};

}  // namespace D3D8Impl
