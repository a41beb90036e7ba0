#include "platform/d3d8/device/tests/RandomCalls.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>

#include "platform/d3d8/testing/DeviceFixture.h"

namespace RandomCalls {
namespace {

uint32_t TexelWord(uint32_t i) { return (i * 0x03000000u + 0x40000000u) | (i * 0x0B1D37u & 0xFFFFFF); }

template <class T, size_t N>
T Pick(Random& r, const T (&table)[N]) {
  return table[r.Below(N)];
}

// Vertex formats: with and without coordinates, screen and model space.
const DWORD Fvfs[FvfCount] = {D3DFVF_XYZ | D3DFVF_DIFFUSE,
                              D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1,
                              D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX2 | D3DFVF_TEXCOORDSIZE3(1),
                              D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_SPECULAR,
                              D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1,
                              D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_SPECULAR};
constexpr unsigned BufferVertices = 24;

// Random vertices of a format, every field filled in the format's order.
std::vector<uint8_t> Vertices(Random& r, DWORD fvf, unsigned count, unsigned* stride) {
  std::vector<float> v;
  const unsigned sets = (fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT;
  auto colour = [&] {
    const uint32_t c = r.Next();
    float f;
    std::memcpy(&f, &c, 4);
    v.push_back(f);
  };
  for (unsigned i = 0; i < count; ++i) {
    if (fvf & D3DFVF_XYZRHW)
      v.insert(v.end(), {r.Between(-8, 72), r.Between(-8, 56), r.Between(0.1f, 0.9f), r.Between(0.5f, 2)});
    else
      v.insert(v.end(), {r.Between(-1.2f, 1.2f), r.Between(-1.2f, 1.2f), r.Between(0.1f, 0.9f)});
    if (fvf & D3DFVF_NORMAL) v.insert(v.end(), {r.Between(-1, 1), r.Between(-1, 1), -1});
    if (fvf & D3DFVF_DIFFUSE) colour();
    if (fvf & D3DFVF_SPECULAR) colour();
    for (unsigned s = 0; s < sets; ++s) {
      const unsigned size = ((fvf >> (16 + 2 * s)) & 3) == 1 ? 3 : 2;
      for (unsigned k = 0; k < size; ++k) v.push_back(r.Between(-0.5f, 1.5f));
    }
  }
  *stride = static_cast<unsigned>(v.size() * 4 / count);
  std::vector<uint8_t> bytes(v.size() * 4);
  std::memcpy(bytes.data(), v.data(), bytes.size());
  return bytes;
}

struct Choice {
  DWORD state;
  std::vector<DWORD> values;
};

const Choice RenderStates[] = {
    {D3DRS_LIGHTING, {FALSE, TRUE}},
    {D3DRS_CULLMODE, {D3DCULL_NONE, D3DCULL_CW, D3DCULL_CCW}},
    {D3DRS_ALPHABLENDENABLE, {FALSE, TRUE}},
    {D3DRS_SRCBLEND, {D3DBLEND_ONE, D3DBLEND_SRCALPHA, D3DBLEND_DESTCOLOR}},
    {D3DRS_DESTBLEND, {D3DBLEND_ZERO, D3DBLEND_INVSRCALPHA, D3DBLEND_ONE}},
    {D3DRS_TEXTUREFACTOR, {0xFF808080, 0x40FF2010, 0xC02080F0}},
    {D3DRS_SHADEMODE, {D3DSHADE_FLAT, D3DSHADE_GOURAUD}},
    {D3DRS_SPECULARENABLE, {FALSE, TRUE}},
    {D3DRS_ZENABLE, {FALSE, TRUE}},
    {D3DRS_ZFUNC, {D3DCMP_LESSEQUAL, D3DCMP_ALWAYS, D3DCMP_GREATER}},
    {D3DRS_ALPHATESTENABLE, {FALSE, TRUE}},
    {D3DRS_ALPHAREF, {0x40, 0xC0}},
    {D3DRS_COLORVERTEX, {FALSE, TRUE}},
    {D3DRS_AMBIENT, {0, 0xFF404040, 0xFF80FF20}},
    {D3DRS_FILLMODE, {D3DFILL_SOLID, D3DFILL_WIREFRAME}},
    {D3DRS_COLORWRITEENABLE, {0xF, 0x5}},
    {D3DRS_DIFFUSEMATERIALSOURCE, {D3DMCS_MATERIAL, D3DMCS_COLOR1, D3DMCS_COLOR2}},
    {D3DRS_NORMALIZENORMALS, {FALSE, TRUE}},
};

constexpr DWORD Args[] = {D3DTA_TEXTURE,
                          D3DTA_DIFFUSE,
                          D3DTA_CURRENT,
                          D3DTA_TFACTOR,
                          D3DTA_SPECULAR,
                          D3DTA_TEXTURE | D3DTA_COMPLEMENT,
                          D3DTA_DIFFUSE | D3DTA_ALPHAREPLICATE};
const Choice StageStates[] = {
    {D3DTSS_COLOROP,
     {D3DTOP_DISABLE, D3DTOP_SELECTARG1, D3DTOP_SELECTARG2, D3DTOP_MODULATE, D3DTOP_MODULATE2X, D3DTOP_ADD,
      D3DTOP_ADDSIGNED, D3DTOP_SUBTRACT, D3DTOP_ADDSMOOTH, D3DTOP_BLENDTEXTUREALPHA, D3DTOP_BLENDCURRENTALPHA,
      D3DTOP_DOTPRODUCT3, D3DTOP_LERP}},
    {D3DTSS_COLORARG1, std::vector<DWORD>(std::begin(Args), std::end(Args))},
    {D3DTSS_COLORARG2, std::vector<DWORD>(std::begin(Args), std::end(Args))},
    {D3DTSS_ALPHAOP, {D3DTOP_DISABLE, D3DTOP_SELECTARG1, D3DTOP_MODULATE, D3DTOP_ADD}},
    {D3DTSS_ALPHAARG1, {D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTA_CURRENT, D3DTA_TFACTOR}},
    {D3DTSS_TEXCOORDINDEX,
     {0, 1, 2, D3DTSS_TCI_CAMERASPACEPOSITION, D3DTSS_TCI_CAMERASPACENORMAL | 1,
      D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR}},
    {D3DTSS_MAGFILTER, {D3DTEXF_POINT, D3DTEXF_LINEAR}},
    {D3DTSS_MINFILTER, {D3DTEXF_POINT, D3DTEXF_LINEAR}},
    {D3DTSS_ADDRESSU, {D3DTADDRESS_WRAP, D3DTADDRESS_CLAMP, D3DTADDRESS_MIRROR, D3DTADDRESS_BORDER}},
    {D3DTSS_ADDRESSV, {D3DTADDRESS_WRAP, D3DTADDRESS_CLAMP, D3DTADDRESS_BORDER}},
    {D3DTSS_BORDERCOLOR, {0xFF20E040, 0x80FF00FF}},
};

constexpr DWORD TransformFlags[] = {D3DTTFF_DISABLE, D3DTTFF_COUNT2, D3DTTFF_COUNT3, D3DTTFF_COUNT3 | D3DTTFF_PROJECTED,
                                    D3DTTFF_COUNT4 | D3DTTFF_PROJECTED};

// Identity; a 2D scale and shift (the third row); a turn with a shift in the
// fourth row; a projective one.
const D3DMATRIX Matrices[] = {
    IdentityMatrix(),
    {2.3f, 0.4f, 0, 0, -0.7f, 1.7f, 0, 0, 0.35f, 0.6f, 1, 0, 0, 0, 0, 1},
    {0.8f, -0.6f, 0, 0, 0.6f, 0.8f, 0, 0, 0, 0, 1, 0, 0.25f, -0.4f, 0.5f, 1},
    {1, 0, 0, 0.5f, 0, 1, 0, 0.25f, 0, 0, 1, 0.5f, 0.1f, 0.2f, 0, 1},
};
const D3DMATRIX Worlds[] = {
    IdentityMatrix(),
    {0.88f, 0.48f, 0, 0, -0.48f, 0.88f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
    {0.7f, 0, 0, 0, 0, 0.9f, 0, 0, 0, 0, 1, 0, 0.2f, -0.1f, 0.05f, 1},
};

struct Primitive {
  D3DPRIMITIVETYPE type;
  unsigned count, vertices;
};
constexpr Primitive Primitives[] = {{D3DPT_TRIANGLELIST, 2, 6},
                                    {D3DPT_TRIANGLESTRIP, 2, 4},
                                    {D3DPT_TRIANGLEFAN, 2, 4},
                                    {D3DPT_POINTLIST, 5, 5},
                                    {D3DPT_LINELIST, 2, 4}};

using Run = std::function<void(Random&, Pair&)>;
struct Op {
  unsigned weight;
  bool draws;
  Run run;
};

void DrawUp(Random& r, Pair& p, bool indexed) {
  const Primitive prim = Pick(r, Primitives);
  const unsigned vertices = indexed ? 6 : prim.vertices;
  unsigned stride = 0;
  const std::vector<uint8_t> data = Vertices(r, Fvfs[p.fvf], vertices, &stride);
  WORD index[6];
  for (WORD& i : index) i = static_cast<WORD>(r.Below(vertices));
  p.Log(indexed ? "DrawIndexedPrimitiveUP(%u, %u)" : "DrawPrimitiveUP(%u, %u)", prim.type, prim.count);
  HRESULT hr[2];
  for (int i = 0; i < 2; ++i) {
    IDirect3DDevice8* d = p.sides[i]->device;
    if (i) ForgetCache(d);
    hr[i] = indexed ? d->DrawIndexedPrimitiveUP(prim.type, 0, vertices, prim.count, index, D3DFMT_INDEX16, data.data(),
                                                stride)
                    : d->DrawPrimitiveUP(prim.type, prim.count, data.data(), stride);
  }
  p.resultsDiffer |= hr[0] != hr[1];
}

void DrawBuffer(Random& r, Pair& p, bool indexed) {
  const Primitive prim = Pick(r, Primitives);
  const unsigned start = r.Below(BufferVertices - prim.vertices + 1);
  p.Log(indexed ? "DrawIndexedPrimitive(%u, %u, %u)" : "DrawPrimitive(%u, %u, %u)", prim.type, start, prim.count);
  HRESULT hr[2];
  for (int i = 0; i < 2; ++i) {
    IDirect3DDevice8* d = p.sides[i]->device;
    if (i) ForgetCache(d);
    hr[i] = indexed ? d->DrawIndexedPrimitive(prim.type, 0, BufferVertices, start, prim.count)
                    : d->DrawPrimitive(prim.type, start, prim.count);
  }
  p.resultsDiffer |= hr[0] != hr[1];
}

const Op Ops[] = {
    {2, false,
     [](Random& r, Pair& p) {
       const Choice& c = Pick(r, RenderStates);
       const DWORD value = c.values[r.Below(static_cast<unsigned>(c.values.size()))];
       p.Log("render state %u = %x", c.state, value);
       p.Each([&](Side&, IDirect3DDevice8* d) { d->SetRenderState(static_cast<D3DRENDERSTATETYPE>(c.state), value); });
     }},
    {3, false,
     [](Random& r, Pair& p) {
       const Choice& c = Pick(r, StageStates);
       const DWORD stage = r.Below(2), value = c.values[r.Below(static_cast<unsigned>(c.values.size()))];
       p.Log("stage %u state %u = %x", stage, c.state, value);
       const auto state = static_cast<D3DTEXTURESTAGESTATETYPE>(c.state);
       p.Each([&](Side&, IDirect3DDevice8* d) { d->SetTextureStageState(stage, state, value); });
     }},
    {4, false,
     [](Random& r, Pair& p) {
       const DWORD stage = r.Below(2), flags = Pick(r, TransformFlags);
       p.Log("stage %u transform flags %x", stage, flags);
       p.Each([&](Side&, IDirect3DDevice8* d) { d->SetTextureStageState(stage, D3DTSS_TEXTURETRANSFORMFLAGS, flags); });
     }},
    {4, false,
     [](Random& r, Pair& p) {
       const unsigned stage = r.Below(2), m = r.Below(std::size(Matrices));
       p.Log("texture %u matrix %u", stage, m);
       const auto slot = static_cast<D3DTRANSFORMSTATETYPE>(D3DTS_TEXTURE0 + stage);
       p.Each([&](Side&, IDirect3DDevice8* d) { d->SetTransform(slot, &Matrices[m]); });
     }},
    {2, false,
     [](Random& r, Pair& p) {
       const unsigned stage = r.Below(2), t = r.Below(3);
       p.Log("SetTexture(%u, %u)", stage, t);
       p.Each([&](Side& s, IDirect3DDevice8* d) { d->SetTexture(stage, t < 2 ? s.textures[t] : nullptr); });
     }},
    {1, false,
     [](Random& r, Pair& p) {
       const unsigned w = r.Below(std::size(Worlds));
       p.Log("world %u", w);
       p.Each([&](Side&, IDirect3DDevice8* d) { d->SetTransform(D3DTS_WORLD, &Worlds[w]); });
     }},
    {1, false,
     [](Random& r, Pair& p) {
       D3DMATERIAL8 m{};
       m.Diffuse = {r.Between(0, 1), r.Between(0, 1), r.Between(0, 1), r.Between(0, 1)};
       m.Ambient = {0.2f, 0.3f, 0.1f, 1};
       m.Specular = {1, 1, 1, 1};
       m.Power = 8;
       D3DLIGHT8 l{};
       l.Type = D3DLIGHT_DIRECTIONAL;
       l.Diffuse = {1, r.Between(0, 1), 0.8f, 1};
       l.Direction = {r.Between(-1, 1), -0.3f, 1};
       const BOOL on = r.Below(4) != 0;
       p.Log("material, light %u", on);
       p.Each([&](Side&, IDirect3DDevice8* d) {
         d->SetMaterial(&m);
         d->SetLight(0, &l);
         d->LightEnable(0, on);
       });
     }},
    {2, false,
     [](Random& r, Pair& p) {
       p.fvf = r.Below(FvfCount);
       p.Log("SetVertexShader(%x)", Fvfs[p.fvf]);
       p.Each([&](Side&, IDirect3DDevice8* d) { d->SetVertexShader(Fvfs[p.fvf]); });
     }},
    {2, false,
     [](Random& r, Pair& p) {
       // Mostly the buffer of the current format; now and then another or none.
       const unsigned pick = r.Below(8), f = pick < 6 ? p.fvf : r.Below(FvfCount);
       p.Log(pick < 7 ? "SetStreamSource(format %u), SetIndices" : "SetStreamSource(null), SetIndices", f);
       p.Each([&](Side& s, IDirect3DDevice8* d) {
         d->SetStreamSource(0, pick < 7 ? s.buffers[f] : nullptr, s.strides[f]);
         d->SetIndices(s.indices, 0);
       });
     }},
    {1, false,
     [](Random& r, Pair& p) {
       const D3DCOLOR c = r.Next();
       p.Log("Clear(%x)", c);
       p.Each([&](Side&, IDirect3DDevice8* d) { d->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, c, 1, 0); });
     }},
    {3, true, [](Random& r, Pair& p) { DrawUp(r, p, false); }},
    {2, true, [](Random& r, Pair& p) { DrawUp(r, p, true); }},
    {3, true, [](Random& r, Pair& p) { DrawBuffer(r, p, false); }},
    {1, true, [](Random& r, Pair& p) { DrawBuffer(r, p, true); }},
};

}  // namespace

Side::Side(IDirect3DDevice8* d, uint64_t seed) : device(d) {
  textures[0] = Texture(d, true), textures[1] = Texture(d, false);
  Random r(seed);
  for (unsigned f = 0; f < FvfCount; ++f) {
    const std::vector<uint8_t> data = Vertices(r, Fvfs[f], BufferVertices, &strides[f]);
    BYTE* p = nullptr;
    if (d->CreateVertexBuffer(static_cast<unsigned>(data.size()), 0, Fvfs[f], D3DPOOL_MANAGED, &buffers[f]) == D3D_OK &&
        buffers[f]->Lock(0, 0, &p, 0) == D3D_OK)
      std::memcpy(p, data.data(), data.size()), buffers[f]->Unlock();
  }
  BYTE* p = nullptr;
  if (d->CreateIndexBuffer(BufferVertices * 2, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indices) == D3D_OK &&
      indices->Lock(0, 0, &p, 0) == D3D_OK) {
    for (unsigned i = 0; i < BufferVertices; ++i)
      reinterpret_cast<WORD*>(p)[i] = static_cast<WORD>(r.Below(BufferVertices));
    indices->Unlock();
  }
}

Side::~Side() {
  for (IDirect3DTexture8* t : textures)
    if (t) t->Release();
  for (IDirect3DVertexBuffer8* b : buffers)
    if (b) b->Release();
  if (indices) indices->Release();
}

void Pair::Log(const char* format, unsigned a, unsigned b, unsigned c) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  log.emplace_back(text);
}

bool Call(Random& r, Pair& p) {
  unsigned total = 0;
  for (const Op& op : Ops) total += op.weight;
  unsigned pick = r.Below(total);
  const Op* op = Ops;
  while (pick >= op->weight) pick -= op->weight, ++op;
  op->run(r, p);
  return op->draws;
}

void ForgetCache(IDirect3DDevice8* d) {
  IDirect3DSurface8* back = nullptr;
  D3DLOCKED_RECT lr{};
  const RECT corner{0, 0, 1, 1};
  if (d->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &back) != D3D_OK) return;
  if (back->LockRect(&lr, &corner, 0) == D3D_OK) back->UnlockRect();
  back->Release();
}

IDirect3DTexture8* Texture(IDirect3DDevice8* d, bool large) {
  uint32_t texels[64];
  for (uint32_t i = 0; i < 64; ++i) texels[i] = TexelWord(i);
  return large ? MakeTexture(d, 8, 8, texels) : MakeTexture(d, 2, 2, texels + 20);
}

uint32_t Texel(unsigned x, unsigned y) { return TexelWord(y * 8 + x) & 0xFFFFFF; }

}  // namespace RandomCalls
