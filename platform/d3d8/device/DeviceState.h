// A device's Direct3D state as set, and which parts of the pipeline must look
// at it again. Only DeviceState's setters write the values, and each marks
// the parts that PipelineParts.h names for what it wrote; a part of the
// pipeline reads them through its view (Reads), which lets it read only what
// the same table names for it.
#pragma once

#include <map>

#include "platform/d3d8/d3d8.h"
#include "platform/d3d8/device/PipelineParts.h"

namespace D3D8Impl {

class VertexBuffer;
class IndexBuffer;

constexpr unsigned MaxStages = 4;
constexpr unsigned MaxLights = 8;

struct Light {
  D3DLIGHT8 light{};
  bool enabled = false;
};

using StageTable = DWORD[MaxStages][D3DTSS_COUNT];

// The values. The textures, stream and indices are held with a reference.
struct D3DState {
  DWORD renderState[D3DRS_COUNT] = {};
  StageTable stageState = {};
  IDirect3DBaseTexture8* textures[MaxStages] = {};
  D3DMATRIX world{}, view{}, projection{}, textureMatrix[MaxStages]{};
  D3DVIEWPORT8 viewport{};
  D3DMATERIAL8 material{};
  std::map<DWORD, Light> lights;
  DWORD fvf = 0;
  VertexBuffer* stream = nullptr;
  unsigned streamStride = 0;
  IndexBuffer* indices = nullptr;
  unsigned baseVertex = 0;
};

// What one part of the pipeline may read. A render state is named by a key
// made at compile time, which fails to compile for a state the table does
// not name for the part; the other fields exist only for the parts it names.
template <uint32_t P>
class Reads {
 public:
  struct Key {
    consteval Key(D3DRENDERSTATETYPE s) : state(s) {
      if (!Gives(P, PartsOf(s))) throw "a part reads a render state that PipelineParts.h does not name for it";
    }
    D3DRENDERSTATETYPE state;
  };

  explicit Reads(const D3DState& s) : s_(s) {}
  DWORD operator[](Key key) const { return s_.renderState[key.state]; }
  const D3DMATRIX& World() const requires(Gives(P, PartsOf(Field::World))) { return s_.world; }
  const D3DMATRIX& View() const requires(Gives(P, PartsOf(Field::View))) { return s_.view; }
  const D3DMATRIX& Projection() const requires(Gives(P, PartsOf(Field::Projection))) { return s_.projection; }
  const D3DVIEWPORT8& Viewport() const requires(Gives(P, PartsOf(Field::Viewport))) { return s_.viewport; }
  const D3DMATERIAL8& Material() const requires(Gives(P, PartsOf(Field::Material))) { return s_.material; }
  const std::map<DWORD, Light>& Lights() const requires(Gives(P, PartsOf(Field::Lights))) { return s_.lights; }
  const StageTable& StageStates() const requires(Gives(P, PartsOf(Field::StageStates))) { return s_.stageState; }
  const D3DMATRIX& TextureMatrix(unsigned stage) const requires(Gives(P, PartsOf(Field::TextureMatrices))) {
    return s_.textureMatrix[stage];
  }

 private:
  const D3DState& s_;
};

class DeviceState {
 public:
  DeviceState() = default;
  ~DeviceState() { Release(); }
  DeviceState(const DeviceState&) = delete;
  DeviceState& operator=(const DeviceState&) = delete;

  const D3DState& Values() const { return v_; }
  // The parts to apply again at the next draw. Mark adds parts whose GL state
  // was changed outside the pipeline; Applied takes away those applied.
  uint32_t Marked() const { return marked_; }
  void Mark(uint32_t parts) { marked_ |= parts; }
  void Applied(uint32_t parts) { marked_ &= ~parts; }

  // A new device's states for a width x height back buffer; depth: with a depth buffer.
  void Reset(unsigned width, unsigned height, bool depth);
  // Lets go of the textures, stream and indices held.
  void Release();

  // The state and stage numbers are the caller's to check.
  void SetRenderState(D3DRENDERSTATETYPE state, DWORD value) {
    if (v_.renderState[state] == value) return;
    v_.renderState[state] = value;
    marked_ |= PartsOf(state);
  }
  void SetStageState(unsigned stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
    if (v_.stageState[stage][type] == value) return;
    v_.stageState[stage][type] = value;
    Wrote(Field::StageStates);
  }
  // The matrix of a transform state; null for one the device does not keep.
  const D3DMATRIX* Transform(D3DTRANSFORMSTATETYPE which) const;
  bool SetTransform(D3DTRANSFORMSTATETYPE which, const D3DMATRIX& m);  // false: not kept
  void SetViewport(const D3DVIEWPORT8& viewport);
  void SetMaterial(const D3DMATERIAL8& material);
  void SetLight(DWORD index, const D3DLIGHT8& light);
  // A light never set is a white directional one along +z. False when the
  // enable would make more than MaxLights lights on.
  bool EnableLight(DWORD index, bool on);
  // These take a reference of what they keep and let go of what they replace.
  void SetTexture(unsigned stage, IDirect3DBaseTexture8* texture) {
    if (texture) texture->AddRef();
    if (v_.textures[stage]) v_.textures[stage]->Release();
    v_.textures[stage] = texture;
    Wrote(Field::Textures);
  }
  void SetStream(VertexBuffer* buffer, unsigned stride);
  void SetIndices(IndexBuffer* buffer, unsigned baseVertex);
  void SetVertexFormat(DWORD fvf) {
    v_.fvf = fvf;
    Wrote(Field::VertexFormat);
  }

 private:
  void Wrote(Field field) { marked_ |= PartsOf(field); }

  D3DState v_;
  uint32_t marked_ = Part::All;
};

}  // namespace D3D8Impl
