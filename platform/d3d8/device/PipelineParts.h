// Which parts of Pipeline::Apply read which Direct3D state: one table that
// both sides use. The state's setters mark the parts it names (DeviceState),
// and a part's code reads the state only through a view of its part (Reads),
// which refuses at compile time a render state or field not named here for
// that part. A state that names no part marks nothing when set.
#pragma once

#include <array>
#include <cstdint>

#include "platform/d3d8/D3D8Constants.h"

namespace D3D8Impl {

// The parts of Pipeline::Apply, each applied again only when marked.
namespace Part {
enum : uint32_t {
  Viewport = 1,   // viewport, depth range, projection
  ModelView = 2,  // world and view
  Lights = 4,     // the lights and their enables (and the view they are sent under)
  Lighting = 8,   // material, light model, colour tracking, normalising
  Raster = 16,    // depth, alpha test, blending, culling, stencil, masks, point size
  Stages = 32,    // texture stage states and matrices, the texture factor
  All = 63
};
}  // namespace Part

// The state other than render states.
enum class Field { World, View, Projection, Viewport, TextureMatrices, Material, Lights, StageStates, Textures,
                   VertexFormat, Stream, Indices };

constexpr uint32_t PartsOf(Field field) {
  switch (field) {
    case Field::World: return Part::ModelView;
    case Field::View: return Part::ModelView | Part::Lights;  // lights are sent under the view
    case Field::Projection:
    case Field::Viewport: return Part::Viewport;
    case Field::TextureMatrices:
    case Field::StageStates: return Part::Stages;
    case Field::Material: return Part::Lighting;
    case Field::Lights: return Part::Lights;
    // Read at every draw.
    case Field::Textures:
    case Field::VertexFormat:
    case Field::Stream:
    case Field::Indices: return 0;
  }
  return 0;
}

struct RenderStateReaders {
  D3DRENDERSTATETYPE state;
  uint32_t parts;
};
inline constexpr RenderStateReaders RenderStateTable[] = {
    // Lit or not decides the lighting and whether the raster adds the specular colour.
    {D3DRS_LIGHTING, Part::Lighting | Part::Raster},
    {D3DRS_SPECULARENABLE, Part::Lighting | Part::Raster | Part::Stages},
    {D3DRS_NORMALIZENORMALS, Part::Lighting},
    {D3DRS_AMBIENT, Part::Lighting},
    {D3DRS_LOCALVIEWER, Part::Lighting},
    {D3DRS_COLORVERTEX, Part::Lighting},
    {D3DRS_DIFFUSEMATERIALSOURCE, Part::Lighting},
    {D3DRS_AMBIENTMATERIALSOURCE, Part::Lighting},
    {D3DRS_EMISSIVEMATERIALSOURCE, Part::Lighting},
    {D3DRS_SHADEMODE, Part::Raster},
    {D3DRS_FILLMODE, Part::Raster},
    {D3DRS_CULLMODE, Part::Raster},
    {D3DRS_ZENABLE, Part::Raster},
    {D3DRS_ZFUNC, Part::Raster},
    {D3DRS_ZWRITEENABLE, Part::Raster},
    {D3DRS_ALPHATESTENABLE, Part::Raster},
    {D3DRS_ALPHAFUNC, Part::Raster},
    {D3DRS_ALPHAREF, Part::Raster},
    {D3DRS_ALPHABLENDENABLE, Part::Raster},
    {D3DRS_SRCBLEND, Part::Raster},
    {D3DRS_DESTBLEND, Part::Raster},
    {D3DRS_BLENDOP, Part::Raster},
    {D3DRS_COLORWRITEENABLE, Part::Raster},
    {D3DRS_STENCILENABLE, Part::Raster},
    {D3DRS_STENCILFUNC, Part::Raster},
    {D3DRS_STENCILREF, Part::Raster},
    {D3DRS_STENCILMASK, Part::Raster},
    {D3DRS_STENCILFAIL, Part::Raster},
    {D3DRS_STENCILZFAIL, Part::Raster},
    {D3DRS_STENCILPASS, Part::Raster},
    {D3DRS_STENCILWRITEMASK, Part::Raster},
    {D3DRS_POINTSIZE, Part::Raster},
    {D3DRS_TEXTUREFACTOR, Part::Stages},
};

// By state, for the setter.
inline constexpr std::array<uint8_t, D3DRS_COUNT> RenderStateParts = [] {
  std::array<uint8_t, D3DRS_COUNT> parts{};
  for (const RenderStateReaders& r : RenderStateTable) parts[r.state] |= static_cast<uint8_t>(r.parts);
  return parts;
}();

constexpr uint32_t PartsOf(D3DRENDERSTATETYPE state) { return state < D3DRS_COUNT ? RenderStateParts[state] : 0; }

// Whether the parts `named` include `part`.
constexpr bool Gives(uint32_t part, uint32_t named) { return (named & part) == part; }

}  // namespace D3D8Impl
