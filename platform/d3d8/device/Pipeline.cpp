// Apply: which parts of the state to apply, and in what order; and the
// matrices, lights and materials. Everything goes through the device's GL
// cache, so a draw sends only what changed since the last one.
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

using Mat4 = GlCache::Mat4;
using Vec4 = GlCache::Vec4;

// A Direct3D row-vector matrix read as GL's column-major array is the same map.
Mat4 ToMat4(const D3DMATRIX& m) {
  Mat4 r;
  std::memcpy(r.data(), &m.m[0][0], sizeof r);
  return r;
}

Vec4 Rgba(const D3DCOLORVALUE& c) { return {c.r, c.g, c.b, c.a}; }

Vec4 Rgba(D3DCOLOR c) {
  return {((c >> 16) & 255) / 255.0f, ((c >> 8) & 255) / 255.0f, (c & 255) / 255.0f, (c >> 24) / 255.0f};
}

constexpr Mat4 IdentityMat4 = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

void SendLight(GLenum id, const D3DLIGHT8& l) {
  glLightfv(id, GL_DIFFUSE, &l.Diffuse.r);
  glLightfv(id, GL_SPECULAR, &l.Specular.r);
  glLightfv(id, GL_AMBIENT, &l.Ambient.r);
  if (l.Type == D3DLIGHT_DIRECTIONAL) {
    const float p[4] = {-l.Direction.x, -l.Direction.y, -l.Direction.z, 0.0f};
    glLightfv(id, GL_POSITION, p);
    glLightf(id, GL_SPOT_CUTOFF, 180.0f);
    glLightf(id, GL_CONSTANT_ATTENUATION, 1.0f);
    glLightf(id, GL_LINEAR_ATTENUATION, 0.0f);
    glLightf(id, GL_QUADRATIC_ATTENUATION, 0.0f);
    return;
  }
  const float p[4] = {l.Position.x, l.Position.y, l.Position.z, 1.0f};
  glLightfv(id, GL_POSITION, p);
  bool none = l.Attenuation0 == 0 && l.Attenuation1 == 0 && l.Attenuation2 == 0;
  glLightf(id, GL_CONSTANT_ATTENUATION, none ? 1.0f : l.Attenuation0);
  glLightf(id, GL_LINEAR_ATTENUATION, l.Attenuation1);
  glLightf(id, GL_QUADRATIC_ATTENUATION, l.Attenuation2);
  if (l.Type == D3DLIGHT_SPOT) {
    glLightfv(id, GL_SPOT_DIRECTION, &l.Direction.x);
    glLightf(id, GL_SPOT_CUTOFF, std::clamp(l.Phi * 0.5f * 57.29578f, 0.0f, 90.0f));
    glLightf(id, GL_SPOT_EXPONENT, std::clamp(l.Falloff, 0.0f, 128.0f));
  } else {
    glLightf(id, GL_SPOT_CUTOFF, 180.0f);
  }
}

void ApplyTransforms(Reads<Part::Viewport> s, const Pipeline::Target& t, bool pretransformed) {
  GlCache& gl = t.gl;
  if (pretransformed) {
    // Pixel centres on integers, y down, z already 0..1: screen to clip space.
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    gl.Viewport(0, 0, static_cast<int>(t.width), static_cast<int>(t.height));
    gl.DepthRange(0.0f, 1.0f);
    // GL's fill rule drops pixels whose centres lie on a top edge; moving the
    // picture a fraction of a sub-pixel up-left gives Direct3D's top-left rule.
    const float shift = 1.0f - 2.0f / 64.0f;
    gl.LoadMatrix(0, {2.0f / w, 0, 0, 0, 0, -2.0f / h, 0, 0, 0, 0, 1.0f, 0, shift / w - 1.0f, 1.0f - shift / h, 0.0f,
                      1.0f});
    return;
  }
  const D3DVIEWPORT8& v = s.Viewport();
  gl.Viewport(static_cast<int>(v.X), static_cast<int>(v.Y), static_cast<int>(v.Width), static_cast<int>(v.Height));
  gl.DepthRange(v.MinZ, v.MaxZ);
  gl.LoadMatrix(0, ToMat4(s.Projection()));
}

Mat4 ModelView(Reads<Part::ModelView> s) {
  const D3DMATRIX &a = s.World(), &b = s.View();
  D3DMATRIX r{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
  return ToMat4(r);
}

void ApplyLights(Reads<Part::Lights> s, GlCache& gl) {
  // Lights are given in world space: GL takes them through the view matrix.
  const Mat4 view = ToMat4(s.View());
  unsigned n = 0;
  for (auto& [index, entry] : s.Lights()) {
    if (!entry.enabled || n >= MaxLights) continue;
    if (gl.LightChanged(n, {entry.light, view})) {
      gl.LoadMatrix(1, view);
      SendLight(GL_LIGHT0 + n, entry.light);
    }
    gl.Enable(GL_LIGHT0 + n++, true);
  }
  for (; n < MaxLights; ++n) gl.Enable(GL_LIGHT0 + n, false);
}

void ApplyLighting(Reads<Part::Lighting> rs, GlCache& gl, bool pretransformed, bool hasDiffuse) {
  // Normals scaled by the world matrix stay scaled unless asked, as in Direct3D.
  gl.Enable(GL_NORMALIZE, rs[D3DRS_NORMALIZENORMALS] != 0);
  if (!rs[D3DRS_LIGHTING] || pretransformed) {
    gl.Enable(GL_LIGHTING, false);
    gl.Enable(GL_COLOR_MATERIAL, false);
    return;
  }
  gl.Enable(GL_LIGHTING, true);
  gl.LightModelAmbient(Rgba(rs[D3DRS_AMBIENT]));
  gl.LightModel(GL_LIGHT_MODEL_LOCAL_VIEWER, rs[D3DRS_LOCALVIEWER] ? 1 : 0);
  gl.LightModel(GL_LIGHT_MODEL_TWO_SIDE, 0);
  gl.LightModel(GL_LIGHT_MODEL_COLOR_CONTROL,
                rs[D3DRS_SPECULARENABLE] ? GL_SEPARATE_SPECULAR_COLOR : GL_SINGLE_COLOR);
  const bool fromVertex = hasDiffuse && rs[D3DRS_COLORVERTEX];
  const bool diffuseFromVertex = fromVertex && rs[D3DRS_DIFFUSEMATERIALSOURCE] == D3DMCS_COLOR1;
  const bool ambientFromVertex = fromVertex && rs[D3DRS_AMBIENTMATERIALSOURCE] == D3DMCS_COLOR1;
  const bool emissiveFromVertex = fromVertex && rs[D3DRS_EMISSIVEMATERIALSOURCE] == D3DMCS_COLOR1;
  GLenum track = 0;
  if (diffuseFromVertex && ambientFromVertex)
    track = GL_AMBIENT_AND_DIFFUSE;
  else if (diffuseFromVertex)
    track = GL_DIFFUSE;
  else if (ambientFromVertex)
    track = GL_AMBIENT;
  else if (emissiveFromVertex)
    track = GL_EMISSION;
  // Tracking is set up before the material, which then skips what the vertices give.
  if (track) gl.ColourMaterial(track);
  gl.Enable(GL_COLOR_MATERIAL, track != 0);
  const D3DMATERIAL8& m = rs.Material();
  const bool ambientTracked = track == GL_AMBIENT || track == GL_AMBIENT_AND_DIFFUSE;
  const bool diffuseTracked = track == GL_DIFFUSE || track == GL_AMBIENT_AND_DIFFUSE;
  if (!diffuseTracked) gl.Material(GL_DIFFUSE, Rgba(m.Diffuse));
  if (!ambientTracked) gl.Material(GL_AMBIENT, Rgba(m.Ambient));
  if (track != GL_EMISSION) gl.Material(GL_EMISSION, Rgba(m.Emissive));
  gl.Material(GL_SPECULAR, rs[D3DRS_SPECULARENABLE] ? Rgba(m.Specular) : Vec4{0, 0, 0, 0});
  gl.Shininess(std::clamp(m.Power, 0.0f, 128.0f));
}

}  // namespace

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
