// The pipeline's raster states, and Apply: which parts to apply and in what
// order. Everything goes through the device's GL cache, so a draw sends only
// what changed since the last one.
#include "platform/d3d8/device/Pipeline.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstring>

#include "platform/d3d8/D3D8Hooks.h"
#include "platform/d3d8/device/StateCheck.h"

namespace D3D8Impl {
namespace {

constexpr GlCache::Mat4 IdentityMat4 = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

GLenum CompareOf(DWORD f) {
  static const GLenum table[] = {GL_NEVER, GL_NEVER,   GL_LESS,   GL_EQUAL,  GL_LEQUAL,
                                 GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  return f < 9 ? table[f] : GL_ALWAYS;
}

GLenum BlendOf(DWORD b) {
  switch (b) {
    case D3DBLEND_ZERO: return GL_ZERO;
    case D3DBLEND_ONE: return GL_ONE;
    case D3DBLEND_SRCCOLOR: return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA: return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA: return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR: return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    case D3DBLEND_SRCALPHASAT: return GL_SRC_ALPHA_SATURATE;
    default: return GL_ONE;
  }
}

GLenum StencilOpOf(DWORD op) {
  static const GLenum table[] = {GL_KEEP, GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR,
                                 GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
  return op < 9 ? table[op] : GL_KEEP;
}

}  // namespace

void Pipeline::ApplyRaster(Reads<Part::Raster> rs, GlCache& gl, bool pretransformed) {
  gl.ShadeModel(rs[D3DRS_SHADEMODE] == D3DSHADE_FLAT ? GL_FLAT : GL_SMOOTH);
  gl.PolygonMode(rs[D3DRS_FILLMODE] == D3DFILL_POINT       ? GL_POINT
                 : rs[D3DRS_FILLMODE] == D3DFILL_WIREFRAME ? GL_LINE
                                                           : GL_FILL);
  // The picture is the same in both, so is its winding as seen: clockwise is front.
  gl.FrontFace(GL_CW);
  const DWORD cull = rs[D3DRS_CULLMODE];
  gl.Enable(GL_CULL_FACE, cull == D3DCULL_CW || cull == D3DCULL_CCW);
  if (cull == D3DCULL_CW || cull == D3DCULL_CCW) gl.CullFace(cull == D3DCULL_CW ? GL_FRONT : GL_BACK);
  gl.Enable(GL_DEPTH_TEST, rs[D3DRS_ZENABLE] != 0);
  if (rs[D3DRS_ZENABLE]) gl.DepthFunc(CompareOf(rs[D3DRS_ZFUNC]));
  gl.DepthMask(rs[D3DRS_ZWRITEENABLE] != 0);
  gl.Enable(GL_ALPHA_TEST, rs[D3DRS_ALPHATESTENABLE] != 0);
  if (rs[D3DRS_ALPHATESTENABLE]) gl.AlphaFunc(CompareOf(rs[D3DRS_ALPHAFUNC]), (rs[D3DRS_ALPHAREF] & 255) / 255.0f);
  gl.Enable(GL_BLEND, rs[D3DRS_ALPHABLENDENABLE] != 0);
  if (rs[D3DRS_ALPHABLENDENABLE]) {
    GLenum src = BlendOf(rs[D3DRS_SRCBLEND]), dst = BlendOf(rs[D3DRS_DESTBLEND]);
    if (rs[D3DRS_SRCBLEND] == D3DBLEND_BOTHSRCALPHA) src = GL_SRC_ALPHA, dst = GL_ONE_MINUS_SRC_ALPHA;
    if (rs[D3DRS_SRCBLEND] == D3DBLEND_BOTHINVSRCALPHA) src = GL_ONE_MINUS_SRC_ALPHA, dst = GL_SRC_ALPHA;
    gl.BlendFunc(src, dst);
    static const GLenum ops[] = {GL_FUNC_ADD, GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN,
                                 GL_MAX};
    gl.BlendEquation(rs[D3DRS_BLENDOP] < 6 ? ops[rs[D3DRS_BLENDOP]] : GL_FUNC_ADD);
  }
  // Dithering is left off so that frames are exact and repeatable.
  gl.Enable(GL_DITHER, false);
  gl.ColourMask(rs[D3DRS_COLORWRITEENABLE] & 0xF);
  gl.Enable(GL_STENCIL_TEST, rs[D3DRS_STENCILENABLE] != 0);
  if (rs[D3DRS_STENCILENABLE]) {
    gl.StencilFunc(CompareOf(rs[D3DRS_STENCILFUNC]), static_cast<int>(rs[D3DRS_STENCILREF] & 255),
                   rs[D3DRS_STENCILMASK]);
    gl.StencilOp(StencilOpOf(rs[D3DRS_STENCILFAIL]), StencilOpOf(rs[D3DRS_STENCILZFAIL]),
                 StencilOpOf(rs[D3DRS_STENCILPASS]));
    gl.StencilMask(rs[D3DRS_STENCILWRITEMASK]);
  }
  const DWORD pointBits = rs[D3DRS_POINTSIZE];
  float pointSize;
  std::memcpy(&pointSize, &pointBits, 4);
  gl.PointSize(std::clamp(pointSize, 1.0f, 64.0f));
  // Without lighting Direct3D adds the specular colour when asked; lit, GL does it.
  gl.Enable(GL_COLOR_SUM, (!rs[D3DRS_LIGHTING] || pretransformed) && rs[D3DRS_SPECULARENABLE]);
}

unsigned Pipeline::ActiveStages(const StageTable& stages) {
  unsigned n = 0;
  while (n < MaxStages && stages[n][D3DTSS_COLOROP] != D3DTOP_DISABLE) ++n;
  return n;
}

void Pipeline::Apply(DeviceState& state, const Target& t, const Vertices& v, StateCheck* check) {
  Memo& memo = t.memo;
  // Another kind of vertex, or GL changed behind the cache: everything is looked at again.
  const uint32_t inputs = (v.pretransformed ? 1u : 0u) | (v.hasDiffuse ? 2u : 0u) |
                          (Platform::IsD3DStageProgramForced() ? 4u : 0u);
  if (memo.inputs != inputs || memo.generation != t.gl.Generation()) {
    state.Mark(Part::All);
    memo.inputs = inputs;
    memo.generation = t.gl.Generation();
  }
  const uint32_t parts = state.Marked();
  state.Applied(ApplyParts(state.Values(), t, v, parts));
  // After a difference the next draw applies everything, so that one missed mark is told once.
  if (check && !check->AgreesWithAll(state.Values(), t, v, parts)) state.Mark(Part::All);
}

uint32_t Pipeline::ApplyParts(const D3DState& s, const Target& t, const Vertices& v, uint32_t parts) {
  GlCache& gl = t.gl;
  uint32_t done = parts & ~Part::Lights;
  if (parts & Part::Viewport) ApplyTransforms(Reads<Part::Viewport>(s), t, v.pretransformed);
  if (parts & Part::ModelView) t.memo.modelView = v.pretransformed ? IdentityMat4 : ModelView(Reads<Part::ModelView>(s));
  if (parts & Part::Lighting) ApplyLighting(Reads<Part::Lighting>(s), gl, v.pretransformed, v.hasDiffuse);
  // GL keeps its lights while lighting is off: they wait for a lit draw.
  if ((parts & Part::Lights) && s.renderState[D3DRS_LIGHTING] && !v.pretransformed) {
    ApplyLights(Reads<Part::Lights>(s), gl);
    done |= Part::Lights;
  }
  // Missing vertex parts: no normal, white diffuse, black specular. A draw
  // leaves the current values undefined, so these are looked at every time.
  if (!v.hasNormal) gl.Normal(0, 0, 0);
  if (!v.hasDiffuse) gl.Colour({1, 1, 1, 1});
  if (!v.hasSpecular) gl.SecondaryColour(0, 0, 0);
  if (parts & Part::Raster) ApplyRaster(Reads<Part::Raster>(s), gl, v.pretransformed);
  if (parts & Part::Stages) ApplyStages(Reads<Part::Stages>(s), t, v.pretransformed);
  BindTextures(s, t);
  // Lights and eye planes are sent under other modelviews: the draw's own goes
  // back after any part was applied (else GL still has it).
  if (parts) gl.LoadMatrix(1, t.memo.modelView);
  return done;
}

}  // namespace D3D8Impl
