// Random Direct3D calls for differential tests: state changes and draws go
// alike to the two devices of a pair, built with the same resources, and the
// second has its GL cache forgotten before every draw (a one-pixel lock of the
// back buffer, written back unchanged, leaves GL's state unknown to it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/d3d8/d3d8.h"

namespace RandomCalls {

// xorshift64: the same numbers with every standard library.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull | 1) {}
  uint32_t Next() {
    state_ ^= state_ << 13, state_ ^= state_ >> 7, state_ ^= state_ << 17;
    return static_cast<uint32_t>(state_ >> 32);
  }
  unsigned Below(unsigned n) { return Next() % n; }
  float Between(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 8) / 16777216.0f; }

 private:
  uint64_t state_;
};

constexpr unsigned FvfCount = 6;

// One device and the resources the calls use; the device stays the caller's.
struct Side {
  IDirect3DDevice8* device = nullptr;
  IDirect3DTexture8* textures[2] = {};
  IDirect3DVertexBuffer8* buffers[FvfCount] = {};
  unsigned strides[FvfCount] = {};
  IDirect3DIndexBuffer8* indices = nullptr;

  // The same seed gives the same vertices and indices.
  Side(IDirect3DDevice8* d, uint64_t seed);
  ~Side();
  Side(const Side&) = delete;
  Side& operator=(const Side&) = delete;
};

struct Pair {
  Side* sides[2] = {};
  unsigned fvf = 0;              // index of the vertex format set last
  bool resultsDiffer = false;    // a call returned differently on the two
  std::vector<std::string> log;  // the calls so far

  template <class F>
  void Each(F f) {
    for (Side* s : sides) f(*s, s->device);
  }
  void Log(const char* format, unsigned a, unsigned b = 0, unsigned c = 0);
};

// Makes one random call on both devices; true when it was a draw.
bool Call(Random& r, Pair& p);

// Makes GL's state unknown to the device's cache.
void ForgetCache(IDirect3DDevice8* d);

// An 8 x 8 texture of distinct texels, alpha varying too (or a 2 x 2 part of
// it); null on failure, else the caller owns it.
IDirect3DTexture8* Texture(IDirect3DDevice8* d, bool large);
// The 8 x 8 texture's texel at x, y as 0x00RRGGBB.
uint32_t Texel(unsigned x, unsigned y);

}  // namespace RandomCalls
