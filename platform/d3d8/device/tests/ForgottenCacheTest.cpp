// Draws must not depend on what the GL cache remembers: every draw of random
// call sequences, and of one sequence cut down by hand, leaves the same pixels
// as on a device whose cache is forgotten before each draw.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/d3d8/device/tests/RandomCalls.h"
#include "platform/d3d8/testing/DeviceFixture.h"

using namespace RandomCalls;

namespace {

struct Sequence {
  uint64_t seed;
  unsigned steps;
};
// A few seconds on a software rasteriser, sanitizers included.
constexpr Sequence Sequences[] = {{1, 400}, {2, 400}, {3, 400}, {4, 400}, {5, 400}, {6, 400}, {7, 400}, {8, 400}};

// How two frames differ; empty when they do not.
std::string Difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, unsigned width) {
  if (a.size() != b.size() || a.empty()) return "frames missing or of different sizes";
  size_t count = 0, first = 0;
  for (size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) ++count, first = i;
  if (!count) return {};
  char text[128];
  std::snprintf(text, sizeof text, "%zu pixels differ, first at %zu,%zu: %06X with the cache, %06X without", count,
                first % width, first / width, a[first], b[first]);
  return text;
}

}  // namespace

TEST_F(DeviceTest, RandomCallsDrawAsWithTheCacheForgotten) {
  // Every draw of the cached device also checks its state marks (d3d8_testing sets the check).
  ASSERT_NE(Platform::GetD3DStateCheck(), nullptr);
  for (const Sequence& sequence : Sequences) {
    SCOPED_TRACE(testing::Message() << "seed " << sequence.seed);
    IDirect3DDevice8* devices[2] = {D3DTest::CreateOffscreenDevice(d3d, Width, Height),
                                    D3DTest::CreateOffscreenDevice(d3d, Width, Height)};
    ASSERT_TRUE(devices[0] && devices[1]);
    {
      Side cached(devices[0], sequence.seed), forgetful(devices[1], sequence.seed);
      Pair pair;
      pair.sides[0] = &cached, pair.sides[1] = &forgetful;
      Random r(sequence.seed);
      unsigned draws = 0;
      std::string difference;
      for (unsigned step = 0; step < sequence.steps && difference.empty(); ++step) {
        if (!Call(r, pair)) continue;
        ++draws;
        difference = pair.resultsDiffer ? "the draw returned differently"
                                        : Difference(D3DTest::ReadBackBuffer(devices[0], Width, Height),
                                                     D3DTest::ReadBackBuffer(devices[1], Width, Height), Width);
      }
      if (!difference.empty()) {
        std::string calls;
        for (size_t i = pair.log.size() > 40 ? pair.log.size() - 40 : 0; i < pair.log.size(); ++i)
          calls += "\n  " + pair.log[i];
        ADD_FAILURE() << "draw " << draws << ": " << difference << "; the last calls:" << calls;
      } else {
        EXPECT_GT(draws, sequence.steps / 4);
      }
    }
    devices[0]->Release();
    devices[1]->Release();
  }
}

// Stage 1 has no coordinates in the vertices: it reads (0, 0) through its own
// texture matrix, whichever other unit's matrix changed before the draw.
TEST_F(DeviceTest, AStageWithoutCoordinatesReadsTheDefaultThroughItsMatrix) {
  struct Vertex {
    float x, y, z;
    D3DCOLOR colour;
  };
  const Vertex points[3] = {{0.5f, 0.5f, 0.5f, 0xFFFF0000}, {0.6f, 0.7f, 0.5f, 0xFF00FF00}, {0.8f, 0.6f, 0.5f, 0}};
  const WORD pointIndices[3] = {2, 0, 1};
  const Vertex upper[3] = {{0.2f, 0.9f, 0.5f, 0xFF4080C0}, {0.9f, 0.9f, 0.5f, 0xFF4080C0}, {0.9f, 0.2f, 0.5f, 0}};
  const Vertex lower[3] = {{-1, -1, 0.5f, 0xFF808080}, {-1, 1, 0.5f, 0xFF808080}, {1, -1, 0.5f, 0xFF808080}};
  // Scaled and turned, shifted by (0.35, 0.6) in the third row.
  const D3DMATRIX moved = {2.3f, 0.4f, 0, 0, -0.7f, 1.7f, 0, 0, 0.35f, 0.6f, 1, 0, 0, 0, 0, 1};
  std::vector<uint32_t> frames[2];
  IDirect3DDevice8* devices[2] = {device, D3DTest::CreateOffscreenDevice(d3d, Width, Height)};
  ASSERT_NE(devices[1], nullptr);
  for (int i = 0; i < 2; ++i) {
    IDirect3DDevice8* d = devices[i];
    IDirect3DTexture8* texture = Texture(d, true);
    IDirect3DVertexBuffer8* vb = nullptr;
    BYTE* p = nullptr;
    ASSERT_EQ(d->CreateVertexBuffer(sizeof upper, 0, D3DFVF_XYZ | D3DFVF_DIFFUSE, D3DPOOL_MANAGED, &vb), D3D_OK);
    ASSERT_EQ(vb->Lock(0, 0, &p, 0), D3D_OK);
    std::memcpy(p, upper, sizeof upper), vb->Unlock();
    d->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0);
    d->SetRenderState(D3DRS_LIGHTING, FALSE);
    d->SetTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    d->SetTransform(D3DTS_TEXTURE1, &moved);
    d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_ADDSIGNED);
    d->SetTexture(1, texture);
    d->SetVertexShader(D3DFVF_XYZ | D3DFVF_DIFFUSE);
    if (i) ForgetCache(d);
    d->DrawIndexedPrimitiveUP(D3DPT_POINTLIST, 0, 3, 3, pointIndices, D3DFMT_INDEX16, points, sizeof(Vertex));
    d->SetStreamSource(0, vb, sizeof(Vertex));
    d->SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT3);
    if (i) ForgetCache(d);
    d->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1);
    d->SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
    if (i) ForgetCache(d);
    d->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, lower, sizeof(Vertex));
    frames[i] = D3DTest::ReadBackBuffer(d, Width, Height);
    d->SetTexture(1, nullptr);
    d->SetStreamSource(0, nullptr, 0);
    texture->Release();
    vb->Release();
  }
  devices[1]->Release();
  EXPECT_EQ(Difference(frames[0], frames[1], Width), "");
  // Texel 2, 4 (at 0.35, 0.6) plus the grey less a half.
  const uint32_t want = Texel(2, 4), got = frames[0].empty() ? 0 : frames[0][30 * Width + 16];
  for (int shift = 0; shift < 24; shift += 8)
    EXPECT_NEAR(static_cast<int>((got >> shift) & 255), static_cast<int>((want >> shift) & 255), 1)
        << std::hex << got << " for " << want;
}
