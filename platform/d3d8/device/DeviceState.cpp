// The state's setters beyond the inline ones, and a new device's states.
#include "platform/d3d8/device/DeviceState.h"

#include <algorithm>
#include <cstring>

#include "platform/d3d8/device/Resources.h"

namespace D3D8Impl {
namespace {

D3DMATRIX Identity() {
  D3DMATRIX m{};
  m._11 = m._22 = m._33 = m._44 = 1.0f;
  return m;
}

uint32_t FloatBits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}

// Keeps `next` with a reference in place of `held`.
template <class T>
void Hold(T*& held, T* next) {
  if (next) next->AddRef();
  if (held) held->Release();
  held = next;
}

// The matrix of a transform state in the values (const or not); null for one not kept.
template <class Values>
auto TransformOf(Values& v, D3DTRANSFORMSTATETYPE which) -> decltype(&v.world) {
  switch (which) {
    case D3DTS_WORLD: return &v.world;
    case D3DTS_VIEW: return &v.view;
    case D3DTS_PROJECTION: return &v.projection;
    default:
      if (which >= D3DTS_TEXTURE0 && which < D3DTS_TEXTURE0 + MaxStages) return &v.textureMatrix[which - D3DTS_TEXTURE0];
      return nullptr;
  }
}

}  // namespace

void DeviceState::Release() {
  for (IDirect3DBaseTexture8*& t : v_.textures) Hold<IDirect3DBaseTexture8>(t, nullptr);
  Hold<VertexBuffer>(v_.stream, nullptr);
  Hold<IndexBuffer>(v_.indices, nullptr);
}

void DeviceState::Reset(unsigned width, unsigned height, bool depth) {
  Release();
  DWORD* rs = v_.renderState;
  std::fill(std::begin(v_.renderState), std::end(v_.renderState), 0);
  rs[D3DRS_ZENABLE] = depth ? D3DZB_TRUE : D3DZB_FALSE;
  rs[D3DRS_FILLMODE] = D3DFILL_SOLID;
  rs[D3DRS_SHADEMODE] = D3DSHADE_GOURAUD;
  rs[D3DRS_ZWRITEENABLE] = TRUE;
  rs[D3DRS_LASTPIXEL] = TRUE;
  rs[D3DRS_SRCBLEND] = D3DBLEND_ONE;
  rs[D3DRS_DESTBLEND] = D3DBLEND_ZERO;
  rs[D3DRS_CULLMODE] = D3DCULL_CCW;
  rs[D3DRS_ZFUNC] = D3DCMP_LESSEQUAL;
  rs[D3DRS_ALPHAFUNC] = D3DCMP_ALWAYS;
  rs[D3DRS_STENCILFAIL] = rs[D3DRS_STENCILZFAIL] = rs[D3DRS_STENCILPASS] = 1;
  rs[D3DRS_STENCILFUNC] = D3DCMP_ALWAYS;
  rs[D3DRS_STENCILMASK] = rs[D3DRS_STENCILWRITEMASK] = 0xFFFFFFFFu;
  rs[D3DRS_TEXTUREFACTOR] = 0xFFFFFFFFu;
  rs[D3DRS_CLIPPING] = TRUE;
  rs[D3DRS_LIGHTING] = TRUE;
  rs[D3DRS_COLORVERTEX] = TRUE;
  rs[D3DRS_LOCALVIEWER] = TRUE;
  rs[D3DRS_DIFFUSEMATERIALSOURCE] = D3DMCS_COLOR1;
  rs[D3DRS_SPECULARMATERIALSOURCE] = D3DMCS_COLOR2;
  rs[D3DRS_POINTSIZE] = FloatBits(1.0f);
  rs[D3DRS_COLORWRITEENABLE] = 0xF;
  rs[D3DRS_BLENDOP] = 1;
  for (unsigned s = 0; s < MaxStages; ++s) {
    DWORD* t = v_.stageState[s];
    std::fill(t, t + D3DTSS_COUNT, 0);
    t[D3DTSS_COLOROP] = s == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
    t[D3DTSS_COLORARG1] = D3DTA_TEXTURE;
    t[D3DTSS_COLORARG2] = D3DTA_CURRENT;
    t[D3DTSS_ALPHAOP] = s == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
    t[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
    t[D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
    t[D3DTSS_TEXCOORDINDEX] = s;
    t[D3DTSS_ADDRESSU] = t[D3DTSS_ADDRESSV] = t[D3DTSS_ADDRESSW] = D3DTADDRESS_WRAP;
    t[D3DTSS_MAGFILTER] = t[D3DTSS_MINFILTER] = D3DTEXF_POINT;
    t[D3DTSS_MIPFILTER] = D3DTEXF_NONE;
    t[D3DTSS_MAXANISOTROPY] = 1;
    v_.textureMatrix[s] = Identity();
  }
  v_.world = v_.view = v_.projection = Identity();
  v_.viewport = {0, 0, width, height, 0.0f, 1.0f};
  v_.material = D3DMATERIAL8{};
  v_.lights.clear();
  v_.fvf = 0;
  v_.streamStride = v_.baseVertex = 0;
  marked_ = Part::All;
}

const D3DMATRIX* DeviceState::Transform(D3DTRANSFORMSTATETYPE which) const { return TransformOf(v_, which); }

bool DeviceState::SetTransform(D3DTRANSFORMSTATETYPE which, const D3DMATRIX& m) {
  D3DMATRIX* slot = TransformOf(v_, which);
  if (!slot) return false;
  *slot = m;
  Wrote(which == D3DTS_WORLD        ? Field::World
        : which == D3DTS_VIEW       ? Field::View
        : which == D3DTS_PROJECTION ? Field::Projection
                                    : Field::TextureMatrices);
  return true;
}

void DeviceState::SetViewport(const D3DVIEWPORT8& viewport) {
  v_.viewport = viewport;
  Wrote(Field::Viewport);
}

void DeviceState::SetMaterial(const D3DMATERIAL8& material) {
  v_.material = material;
  Wrote(Field::Material);
}

void DeviceState::SetLight(DWORD index, const D3DLIGHT8& light) {
  v_.lights[index].light = light;
  Wrote(Field::Lights);
}

bool DeviceState::EnableLight(DWORD index, bool on) {
  auto it = v_.lights.find(index);
  if (it == v_.lights.end()) {
    D3DLIGHT8 l{};
    l.Type = D3DLIGHT_DIRECTIONAL;
    l.Diffuse = {1, 1, 1, 0};
    l.Direction = {0, 0, 1};
    it = v_.lights.emplace(index, Light{l, false}).first;
  }
  if (on && !it->second.enabled &&
      std::count_if(v_.lights.begin(), v_.lights.end(), [](const auto& e) { return e.second.enabled; }) >=
          static_cast<std::ptrdiff_t>(MaxLights))
    return false;
  it->second.enabled = on;
  Wrote(Field::Lights);
  return true;
}

void DeviceState::SetStream(VertexBuffer* buffer, unsigned stride) {
  Hold(v_.stream, buffer);
  v_.streamStride = stride;
  Wrote(Field::Stream);
}

void DeviceState::SetIndices(IndexBuffer* buffer, unsigned baseVertex) {
  Hold(v_.indices, buffer);
  v_.baseVertex = baseVertex;
  Wrote(Field::Indices);
}

}  // namespace D3D8Impl
