// The device's state setters and getters: values are kept as given and applied
// to GL when drawing (Pipeline.cpp).
#include <typeinfo>

#include "platform/d3d8/device/Device.h"

namespace D3D8Impl {
namespace {

D3DMATRIX Multiply(const D3DMATRIX& a, const D3DMATRIX& b) {
  D3DMATRIX r{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
  return r;
}

bool OpSupported(DWORD op) {
  return (op >= D3DTOP_DISABLE && op <= D3DTOP_BLENDCURRENTALPHA) || op == D3DTOP_DOTPRODUCT3 || op == D3DTOP_LERP;
}

bool ArgSupported(DWORD arg) { return (arg & D3DTA_SELECTMASK) <= D3DTA_SPECULAR; }

}  // namespace

HRESULT Device::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) {
  if (recording_) Record("SetTransform(%u)", state);
  if (!matrix || !state_.SetTransform(state, *matrix)) return D3DERR_INVALIDCALL;
  return D3D_OK;
}

HRESULT Device::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) {
  const D3DMATRIX* slot = state_.Transform(state);
  if (!slot || !matrix) return D3DERR_INVALIDCALL;
  *matrix = *slot;
  return D3D_OK;
}

HRESULT Device::MultiplyTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) {
  const D3DMATRIX* slot = state_.Transform(state);
  if (!slot || !matrix) return D3DERR_INVALIDCALL;
  state_.SetTransform(state, Multiply(*matrix, *slot));
  return D3D_OK;
}

HRESULT Device::SetViewport(const D3DVIEWPORT8* v) {
  if (recording_ && v) Record("SetViewport(%u,%u,%u,%u)", v->X, v->Y, v->Width, v->Height);
  if (!v || v->Width == 0 || v->Height == 0 || v->X + v->Width > width_ || v->Y + v->Height > height_ ||
      v->MinZ < 0 || v->MaxZ > 1 || v->MinZ > v->MaxZ)
    return D3DERR_INVALIDCALL;
  state_.SetViewport(*v);
  return D3D_OK;
}

HRESULT Device::GetViewport(D3DVIEWPORT8* v) {
  if (!v) return D3DERR_INVALIDCALL;
  *v = state_.Values().viewport;
  return D3D_OK;
}

HRESULT Device::SetMaterial(const D3DMATERIAL8* m) {
  if (recording_) Record("SetMaterial()");
  if (!m) return D3DERR_INVALIDCALL;
  state_.SetMaterial(*m);
  return D3D_OK;
}

HRESULT Device::GetMaterial(D3DMATERIAL8* m) {
  if (!m) return D3DERR_INVALIDCALL;
  *m = state_.Values().material;
  return D3D_OK;
}

HRESULT Device::SetLight(DWORD index, const D3DLIGHT8* light) {
  if (recording_) Record("SetLight(%u)", index);
  if (!light || light->Type < D3DLIGHT_POINT || light->Type > D3DLIGHT_DIRECTIONAL) return D3DERR_INVALIDCALL;
  state_.SetLight(index, *light);
  return D3D_OK;
}

HRESULT Device::GetLight(DWORD index, D3DLIGHT8* light) {
  const auto& lights = state_.Values().lights;
  auto it = lights.find(index);
  if (!light || it == lights.end()) return D3DERR_INVALIDCALL;
  *light = it->second.light;
  return D3D_OK;
}

HRESULT Device::LightEnable(DWORD index, BOOL enable) {
  if (recording_) Record("LightEnable(%u,%d)", index, enable);
  return state_.EnableLight(index, enable != 0) ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT Device::GetLightEnable(DWORD index, BOOL* enable) {
  const auto& lights = state_.Values().lights;
  auto it = lights.find(index);
  if (!enable || it == lights.end()) return D3DERR_INVALIDCALL;
  *enable = it->second.enabled ? TRUE : FALSE;
  return D3D_OK;
}

HRESULT Device::SetRenderState(D3DRENDERSTATETYPE state, DWORD value) {
  if (recording_) Record("SetRenderState(%u,%u)", state, value);
  if (state >= D3DRS_COUNT) return D3DERR_INVALIDCALL;
  state_.SetRenderState(state, value);
  return D3D_OK;
}

HRESULT Device::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) {
  if (state >= D3DRS_COUNT || !value) return D3DERR_INVALIDCALL;
  *value = state_.Values().renderState[state];
  return D3D_OK;
}

HRESULT Device::SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) {
  if (recording_) Record("SetTexture(%u,%s)", stage, texture ? "texture" : "null");
  if (stage >= MaxStages) return D3DERR_INVALIDCALL;
  // The same texture again changes nothing (and its reference is already held).
  if (texture == state_.Values().textures[stage]) return D3D_OK;
  // Texture is final: comparing the exact type is the check a dynamic_cast
  // makes, without its walk of the class tree (the renderer sets one a draw).
  if (texture && (typeid(*texture) != typeid(Texture) || static_cast<Texture*>(texture)->Owner() != this))
    return D3DERR_INVALIDCALL;
  state_.SetTexture(stage, texture);
  return D3D_OK;
}

HRESULT Device::GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) {
  if (stage >= MaxStages || !texture) return D3DERR_INVALIDCALL;
  *texture = state_.Values().textures[stage];
  if (*texture) (*texture)->AddRef();
  return D3D_OK;
}

HRESULT Device::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
  if (recording_) Record("SetTextureStageState(%u,%u,%u)", stage, type, value);
  if (stage >= MaxStages || type >= D3DTSS_COUNT) return D3DERR_INVALIDCALL;
  state_.SetStageState(stage, type, value);
  return D3D_OK;
}

HRESULT Device::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) {
  if (stage >= MaxStages || type >= D3DTSS_COUNT || !value) return D3DERR_INVALIDCALL;
  *value = state_.Values().stageState[stage][type];
  return D3D_OK;
}

HRESULT Device::ValidateDevice(DWORD* passes) {
  if (recording_) Record("ValidateDevice()");
  if (!passes) return D3DERR_INVALIDCALL;
  *passes = 0;
  for (unsigned s = 0; s < MaxStages; ++s) {
    const DWORD* t = state_.Values().stageState[s];
    if (t[D3DTSS_COLOROP] == D3DTOP_DISABLE) break;
    if (!OpSupported(t[D3DTSS_COLOROP])) return D3DERR_UNSUPPORTEDCOLOROPERATION;
    if (!ArgSupported(t[D3DTSS_COLORARG1]) || !ArgSupported(t[D3DTSS_COLORARG2]))
      return D3DERR_UNSUPPORTEDCOLORARG;
    // A disabled alpha operation on a colour stage passes the current alpha on.
    if (!OpSupported(t[D3DTSS_ALPHAOP])) return D3DERR_UNSUPPORTEDALPHAOPERATION;
    if (!ArgSupported(t[D3DTSS_ALPHAARG1]) || !ArgSupported(t[D3DTSS_ALPHAARG2]))
      return D3DERR_UNSUPPORTEDALPHAARG;
    for (auto f : {D3DTSS_MAGFILTER, D3DTSS_MINFILTER})
      if (t[f] < D3DTEXF_POINT || t[f] > D3DTEXF_ANISOTROPIC) return D3DERR_UNSUPPORTEDTEXTUREFILTER;
    if (t[D3DTSS_MIPFILTER] > D3DTEXF_LINEAR) return D3DERR_UNSUPPORTEDTEXTUREFILTER;
  }
  *passes = 1;
  return D3D_OK;
}

HRESULT Device::SetVertexShader(DWORD code) {
  if (recording_) Record("SetVertexShader(%u)", code);
  // Only FVF codes: a shader handle would have bit 0 set, never an FVF code.
  if (code & 1) return D3DERR_INVALIDCALL;
  state_.SetVertexFormat(code);
  return D3D_OK;
}

HRESULT Device::GetVertexShader(DWORD* code) {
  if (!code) return D3DERR_INVALIDCALL;
  *code = state_.Values().fvf;
  return D3D_OK;
}

HRESULT Device::SetStreamSource(unsigned number, IDirect3DVertexBuffer8* buffer, unsigned stride) {
  if (recording_) Record("SetStreamSource(%u,%u)", number, stride);
  if (number != 0) return D3DERR_INVALIDCALL;
  auto* vb = dynamic_cast<VertexBuffer*>(buffer);
  if (buffer && (!vb || vb->Data().Owner() != this)) return D3DERR_INVALIDCALL;
  state_.SetStream(vb, stride);
  return D3D_OK;
}

HRESULT Device::SetIndices(IDirect3DIndexBuffer8* buffer, unsigned base) {
  if (recording_) Record("SetIndices(%u)", base);
  auto* ib = dynamic_cast<IndexBuffer*>(buffer);
  if (buffer && (!ib || ib->Data().Owner() != this)) return D3DERR_INVALIDCALL;
  state_.SetIndices(ib, base);
  return D3D_OK;
}

}  // namespace D3D8Impl
