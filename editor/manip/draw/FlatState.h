// The device state of the overlay's own draws, made cheaper for the software
// rasteriser without changing a pixel. At window depth 0 a less-or-equal or
// always depth test passes everywhere, so for draws there the test is
// switched off. Without a texture the device reads an empty stage as opaque
// white, a texture read per pixel that changes nothing: white times the
// diffuse colour is the diffuse colour, and white's alpha of 1 turns
// source-alpha blending into plain replacing. So an untextured draw goes out
// with its stages off and, where the alpha came from the white texture, the
// blend factors that alpha gives. A state it does not know keeps the stage
// as it is. Every state it changes (kStates, and the texture Untextured
// unbinds) is put back when the guard goes; only changed values reach GL, at
// a draw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "ferrox/draw/PDraw.h"

class FlatState {
 public:
  // What becomes of a draw that replaces the picture (no blending, or
  // blending by an alpha of 1): blending switched off (Replace), or blending
  // by source alpha kept, as the overlay's translucent marks have it, with
  // the caller giving its vertices an alpha of 1 (Blend, see Colour):
  // the same pixels either way, and draws among the marks then leave the
  // device's pipeline as the marks have it.
  enum class Opaque { Replace, Blend };
  // `depth` is the window depth (0 to 1) of every vertex drawn under the
  // guard. At 0 a less-or-equal or always depth test is switched off, and
  // the draws then write no depth: the depth buffer keeps what it held.
  // Elsewhere the depth test stays.
  FlatState(IDirect3DDevice8* device, float depth, Opaque opaque = Opaque::Replace);
  // The same for a draw without a texture: stage 0's texture is unbound
  // first, and bound again when the guard goes.
  static FlatState Untextured(IDirect3DDevice8* device, float depth, Opaque opaque = Opaque::Replace);
  ~FlatState();
  FlatState(const FlatState&) = delete;
  FlatState& operator=(const FlatState&) = delete;
  // Whether the caller must draw its vertices with an alpha of 1 (Blend).
  bool OpaqueAlpha() const { return opaqueAlpha_; }
  // A vertex colour as the caller must draw it: with an alpha of 1 where
  // Blend made a replacing draw blend.
  uint32_t Colour(uint32_t colour) const { return opaqueAlpha_ ? colour | 0xFF000000u : colour; }

  // A state the guard may change: a render state, or a state of stage 0.
  struct State {
    bool stage;
    DWORD type;
  };
  // Every state the guard may change; each is saved at its first change.
  static constexpr State kStates[] = {
      {false, D3DRS_ZENABLE},         {false, D3DRS_ALPHABLENDENABLE}, {false, D3DRS_SRCBLEND},
      {false, D3DRS_DESTBLEND},       {false, D3DRS_ALPHATESTENABLE},  {false, D3DRS_ALPHAFUNC},
      {false, D3DRS_ALPHAREF},        {true, D3DTSS_COLOROP},          {true, D3DTSS_ALPHAOP},
  };

 private:
  static constexpr size_t kCount = std::size(kStates);
  // The place of a state in kStates; one not there does not compile.
  static consteval size_t SlotOf(bool stage, DWORD type) {
    for (size_t i = 0; i < kCount; ++i)
      if (kStates[i].stage == stage && kStates[i].type == type) return i;
    throw "a state the guard does not keep";
  }

  FlatState(IDirect3DDevice8* device, float depth, Opaque opaque, bool untextured);
  DWORD Read(size_t slot) const;
  void Write(size_t slot, DWORD value);
  // Sets the state of kStates[slot], saving its value at the first change.
  void Put(size_t slot, DWORD value);
  template <D3DRENDERSTATETYPE S>
  void Set(DWORD value) {
    Put(SlotOf(false, S), value);
  }
  template <D3DTEXTURESTAGESTATETYPE T>
  void SetStage(DWORD value) {
    Put(SlotOf(true, T), value);
  }
  // Sets the state when it differs.
  template <D3DRENDERSTATETYPE S>
  void Change(DWORD value) {
    if (Read(SlotOf(false, S)) != value) Set<S>(value);
  }
  void Flatten(float depth, Opaque opaque);
  // The marks' blending for a draw of this alpha; false when it would change pixels.
  bool BlendByAlpha(bool diffuseAlpha);

  IDirect3DDevice8* device_;
  DWORD saved_[kCount] = {};
  bool changed_[kCount] = {};
  // Stage 0's texture as Untextured found it, with a reference held.
  IDirect3DBaseTexture8* texture_ = nullptr;
  bool unbound_ = false;
  bool opaqueAlpha_ = false;
};
