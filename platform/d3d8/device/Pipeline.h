// Applies a device's Direct3D state to its GL context before a draw: matrices
// with Direct3D's depth range and pixel centres, lights, materials, render
// states and the texture stages (GL_COMBINE, or a generated fragment program
// where the combiners cannot express the stages exactly). Only what changed
// since the last draw reaches GL (GlCache), and only the parts of the state
// that the setters marked changed are looked at again: a model of many small
// draws changes one or two states between them. Each part reads the state
// through its view (Reads), so it reads only what marks it (PipelineParts.h).
#pragma once

#include <cstdint>

#include "platform/d3d8/device/DeviceState.h"
#include "platform/d3d8/device/GlCache.h"

namespace D3D8Impl {

class StagePrograms;
class StateCheck;

class Pipeline {
 public:
  // What the last Apply left, so that the next one redoes only what changed.
  struct Memo {
    uint32_t generation = 0;  // the GL cache's, when applied
    uint32_t inputs = ~0u;    // the draw's vertex kind and the program hook
    unsigned activeStages = 0;
    GlCache::Mat4 modelView{};
  };
  // What a draw's vertices carry; pretransformed: screen positions (XYZRHW).
  struct Vertices {
    bool pretransformed, hasNormal, hasDiffuse, hasSpecular;
  };
  // What the state is applied to: the device's GL cache, objects and memo.
  struct Target {
    GlCache& gl;
    Memo& memo;
    StagePrograms& programs;
    const unsigned* samplers;  // one per stage
    unsigned whiteTexture;     // bound to a stage without a texture
    unsigned width, height;    // of the back buffer
    bool modulateAdd;          // GL_ATI_texture_env_combine3
  };

  // Applies the parts the state marks (all of them when the kind of vertex
  // or the GL cache's generation changed) and takes their marks away; check,
  // when given, then compares with applying every part.
  static void Apply(DeviceState& state, const Target& target, const Vertices& vertices, StateCheck* check);
  // Applies `parts` and what every draw needs; returns the parts applied
  // (the lights wait for a lit draw).
  static uint32_t ApplyParts(const D3DState& state, const Target& target, const Vertices& vertices, uint32_t parts);
  // Number of texture stages in use (the first disabled colour stage ends them).
  static unsigned ActiveStages(const StageTable& stages);

 private:
  static void ApplyRaster(Reads<Part::Raster> state, GlCache& gl, bool pretransformed);
  static void ApplyStages(Reads<Part::Stages> state, const Target& target, bool pretransformed);
  static void BindTextures(const D3DState& state, const Target& target);
};

}  // namespace D3D8Impl
