#include "platform/d3d8/device/StateCheck.h"

#include <cstring>

namespace D3D8Impl {
namespace {

template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string PartNames(uint32_t parts) {
  static const char* const names[] = {"viewport", "model view", "lights", "lighting", "raster", "stages"};
  std::string text;
  for (unsigned i = 0; i < 6; ++i)
    if (parts & (1u << i)) text += (text.empty() ? "" : ", ") + std::string(names[i]);
  return text.empty() ? "none" : text;
}

}  // namespace

bool StateCheck::AgreesWithAll(const D3DState& state, const Pipeline::Target& t, const Pipeline::Vertices& v,
                               uint32_t applied) {
  std::string difference;
  if (applied != Part::All) {
    GlCache shadow = t.gl.Shadow();
    Pipeline::Memo memo = t.memo;
    Pipeline::ApplyParts(state, {shadow, memo, t.programs, t.samplers, t.whiteTexture, t.width, t.height,
                                 t.modulateAdd},
                         v, Part::All);
    difference = shadow.Difference();
  }
  if (!difference.empty()) {
    const std::string message = "the draw applied the marked parts of the Direct3D state, but applying every "
                                "part would also send " + difference + ": a change that did not mark the parts "
                                "reading it (parts applied: " + PartNames(applied) +
                                "; changed since the draw before: " + Changes(state) + ")";
    report_(message.c_str());
  }
  last_ = state;
  return difference.empty();
}

std::string StateCheck::Changes(const D3DState& s) const {
  std::string text;
  auto add = [&](const std::string& what) { text += (text.empty() ? "" : ", ") + what; };
  for (unsigned i = 0; i < D3DRS_COUNT; ++i)
    if (s.renderState[i] != last_.renderState[i]) add("render state " + std::to_string(i));
  for (unsigned stage = 0; stage < MaxStages; ++stage) {
    for (unsigned i = 0; i < D3DTSS_COUNT; ++i)
      if (s.stageState[stage][i] != last_.stageState[stage][i])
        add("stage " + std::to_string(stage) + " state " + std::to_string(i));
    if (!Same(s.textureMatrix[stage], last_.textureMatrix[stage])) add("texture matrix " + std::to_string(stage));
    if (s.textures[stage] != last_.textures[stage]) add("texture " + std::to_string(stage));
  }
  if (!Same(s.world, last_.world)) add("world");
  if (!Same(s.view, last_.view)) add("view");
  if (!Same(s.projection, last_.projection)) add("projection");
  if (!Same(s.viewport, last_.viewport)) add("viewport");
  if (!Same(s.material, last_.material)) add("material");
  bool lights = s.lights.size() != last_.lights.size();
  for (auto a = s.lights.begin(), b = last_.lights.begin(); !lights && a != s.lights.end(); ++a, ++b)
    lights = a->first != b->first || a->second.enabled != b->second.enabled || !Same(a->second.light, b->second.light);
  if (lights) add("lights");
  return text.empty() ? "nothing" : text;
}

}  // namespace D3D8Impl
