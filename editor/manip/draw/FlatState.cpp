#include "editor/manip/draw/FlatState.h"

namespace {

enum class Alpha { Unknown, Diffuse, One };

DWORD Stage(IDirect3DDevice8* d, DWORD unit, D3DTEXTURESTAGESTATETYPE type) {
  DWORD v = 0;
  d->GetTextureStageState(unit, type, &v);
  return v;
}

DWORD Render(IDirect3DDevice8* d, D3DRENDERSTATETYPE state) {
  DWORD v = 0;
  d->GetRenderState(state, &v);
  return v;
}

// Whether the operation's result is the diffuse value when the texture is white.
bool DiffuseOver(DWORD op, DWORD arg1, DWORD arg2) {
  auto is = [](DWORD arg, DWORD what) { return (arg & D3DTA_SELECTMASK) == what && !(arg & ~D3DTA_SELECTMASK); };
  if (op == D3DTOP_SELECTARG1) return is(arg1, D3DTA_DIFFUSE);
  if (op == D3DTOP_SELECTARG2) return is(arg2, D3DTA_DIFFUSE);
  if (op == D3DTOP_MODULATE)
    return (is(arg1, D3DTA_TEXTURE) && is(arg2, D3DTA_DIFFUSE)) || (is(arg1, D3DTA_DIFFUSE) && is(arg2, D3DTA_TEXTURE));
  return false;
}

Alpha AlphaOf(IDirect3DDevice8* d) {
  const DWORD op = Stage(d, 0, D3DTSS_ALPHAOP), a1 = Stage(d, 0, D3DTSS_ALPHAARG1), a2 = Stage(d, 0, D3DTSS_ALPHAARG2);
  if (op == D3DTOP_DISABLE || DiffuseOver(op, a1, a2)) return Alpha::Diffuse;
  if ((op == D3DTOP_SELECTARG1 && a1 == D3DTA_TEXTURE) || (op == D3DTOP_SELECTARG2 && a2 == D3DTA_TEXTURE))
    return Alpha::One;
  return Alpha::Unknown;
}

// A blend factor with the source alpha taken as 1; 0 for one that would
// still read an alpha.
DWORD FactorWithOpaqueSource(DWORD factor) {
  switch (factor) {
    case D3DBLEND_SRCALPHA: return D3DBLEND_ONE;
    case D3DBLEND_INVSRCALPHA: return D3DBLEND_ZERO;
    case D3DBLEND_ZERO:
    case D3DBLEND_ONE:
    case D3DBLEND_SRCCOLOR:
    case D3DBLEND_INVSRCCOLOR:
    case D3DBLEND_DESTCOLOR:
    case D3DBLEND_INVDESTCOLOR: return factor;
    default: return 0;
  }
}

}  // namespace

FlatState::FlatState(IDirect3DDevice8* device, float depth, Opaque opaque) : FlatState(device, depth, opaque, false) {}

FlatState::FlatState(IDirect3DDevice8* device, float depth, Opaque opaque, bool untextured) : device_(device) {
  if (!device_) return;
  if (untextured) {
    device_->GetTexture(0, &texture_);
    device_->SetTexture(0, nullptr);
    unbound_ = true;
  }
  Flatten(depth, opaque);
}

FlatState FlatState::Untextured(IDirect3DDevice8* device, float depth, Opaque opaque) {
  return FlatState(device, depth, opaque, true);
}

FlatState::~FlatState() {
  if (!device_) return;
  for (size_t i = 0; i < kCount; ++i)
    if (changed_[i]) Write(i, saved_[i]);
  if (unbound_) device_->SetTexture(0, texture_);
  if (texture_) texture_->Release();
}

void FlatState::Flatten(float depth, Opaque opaque) {
  const DWORD zfunc = Render(device_, D3DRS_ZFUNC);
  if (depth == 0.0f && (zfunc == D3DCMP_LESSEQUAL || zfunc == D3DCMP_ALWAYS)) Set<D3DRS_ZENABLE>(FALSE);
  IDirect3DBaseTexture8* texture = nullptr;
  device_->GetTexture(0, &texture);
  if (texture) {
    texture->Release();
    return;
  }
  if (Stage(device_, 1, D3DTSS_COLOROP) != D3DTOP_DISABLE ||
      !DiffuseOver(Stage(device_, 0, D3DTSS_COLOROP), Stage(device_, 0, D3DTSS_COLORARG1),
                   Stage(device_, 0, D3DTSS_COLORARG2)))
    return;
  const Alpha alpha = AlphaOf(device_);
  if (alpha == Alpha::Unknown) return;
  if (opaque == Opaque::Blend && BlendByAlpha(alpha == Alpha::Diffuse)) {
    SetStage<D3DTSS_COLOROP>(D3DTOP_DISABLE);
    SetStage<D3DTSS_ALPHAOP>(D3DTOP_DISABLE);
    return;
  }
  if (alpha == Alpha::One && Render(device_, D3DRS_ALPHABLENDENABLE)) {
    const DWORD src = FactorWithOpaqueSource(Render(device_, D3DRS_SRCBLEND));
    const DWORD dst = FactorWithOpaqueSource(Render(device_, D3DRS_DESTBLEND));
    // An alpha test against 1 that could fail keeps the stage.
    const bool test = Render(device_, D3DRS_ALPHATESTENABLE) != 0;
    const bool passes = !test || (Render(device_, D3DRS_ALPHAFUNC) == D3DCMP_GREATER && Render(device_, D3DRS_ALPHAREF) < 255);
    if (!src || !dst || !passes) return;
    Set<D3DRS_SRCBLEND>(src);
    Set<D3DRS_DESTBLEND>(dst);
    if (test) Set<D3DRS_ALPHATESTENABLE>(FALSE);
  } else if (alpha == Alpha::One && Render(device_, D3DRS_ALPHATESTENABLE)) {
    return;
  }
  SetStage<D3DTSS_COLOROP>(D3DTOP_DISABLE);
  SetStage<D3DTSS_ALPHAOP>(D3DTOP_DISABLE);
}

bool FlatState::BlendByAlpha(bool diffuseAlpha) {
  const bool blend = Render(device_, D3DRS_ALPHABLENDENABLE) != 0;
  const DWORD src = Render(device_, D3DRS_SRCBLEND), dst = Render(device_, D3DRS_DESTBLEND);
  const bool test = Render(device_, D3DRS_ALPHATESTENABLE) != 0;
  const DWORD func = Render(device_, D3DRS_ALPHAFUNC), ref = Render(device_, D3DRS_ALPHAREF);
  const bool byAlpha = blend && src == D3DBLEND_SRCALPHA && dst == D3DBLEND_INVSRCALPHA;
  const bool replaces = !blend || (src == D3DBLEND_ONE && dst == D3DBLEND_ZERO);
  // Blended, an alpha of 0 leaves the picture as it is: the marks' test
  // that drops it changes nothing.
  if (byAlpha && diffuseAlpha) {
    if (test && !(func == D3DCMP_GREATER && ref == 0)) return false;
    opaqueAlpha_ = false;
  } else if ((byAlpha && !diffuseAlpha) || (replaces && (!test || !diffuseAlpha))) {
    // Replacing: with an alpha of 1 the test must pass and blending gives the source.
    if (test && !(func == D3DCMP_GREATER && ref < 255) && func != D3DCMP_ALWAYS) return false;
    opaqueAlpha_ = true;
  } else {
    return false;
  }
  Change<D3DRS_ALPHABLENDENABLE>(TRUE);
  Change<D3DRS_SRCBLEND>(D3DBLEND_SRCALPHA);
  Change<D3DRS_DESTBLEND>(D3DBLEND_INVSRCALPHA);
  Change<D3DRS_ALPHATESTENABLE>(TRUE);
  Change<D3DRS_ALPHAFUNC>(D3DCMP_GREATER);
  Change<D3DRS_ALPHAREF>(0);
  return true;
}

DWORD FlatState::Read(size_t slot) const {
  const State& s = kStates[slot];
  return s.stage ? Stage(device_, 0, static_cast<D3DTEXTURESTAGESTATETYPE>(s.type))
                 : Render(device_, static_cast<D3DRENDERSTATETYPE>(s.type));
}

void FlatState::Put(size_t slot, DWORD value) {
  if (!changed_[slot]) saved_[slot] = Read(slot);
  changed_[slot] = true;
  Write(slot, value);
}

void FlatState::Write(size_t slot, DWORD value) {
  const State& s = kStates[slot];
  if (s.stage)
    device_->SetTextureStageState(0, static_cast<D3DTEXTURESTAGESTATETYPE>(s.type), value);
  else
    device_->SetRenderState(static_cast<D3DRENDERSTATETYPE>(s.type), value);
}
