// Variants that other programs write and that readers easily get wrong: each
// row is a file built here or a fixture, and the picture it must give, or a
// size that must be refused before the pixel block is made.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "vocore/diblib/DibImage.h"
#include "vocore/diblib/DibReaders.h"
#include "vocore/testing/TestImages.h"

namespace {

using Bytes = std::vector<uint8_t>;
using MemoryReader = bool (*)(const uint8_t*, size_t, DibImage*);

bool Bmp(const uint8_t* d, size_t n, DibImage* i) { return ReadBmpMemory(d, n, i); }
bool Ppm(const uint8_t* d, size_t n, DibImage* i) { return ReadPpmMemory(d, n, i); }

void Put16LE(Bytes& b, unsigned v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); }
void Put32LE(Bytes& b, uint32_t v) { Put16LE(b, v & 0xFFFF), Put16LE(b, v >> 16); }
void Put16BE(Bytes& b, unsigned v) { b.push_back(uint8_t(v >> 8)), b.push_back(uint8_t(v)); }
void Put32BE(Bytes& b, uint32_t v) { Put16BE(b, v >> 16), Put16BE(b, v & 0xFFFF); }

// A 3 x 2 picture, top row first, and the colour of each of its six values.
const uint8_t Picture[2][3] = {{0, 1, 2}, {3, 4, 5}};
Rgb Expected(bool grey) {
  Rgb out{3, 2, {}, {}};
  for (const auto& row : Picture)
    for (uint8_t v : row) {
      if (grey) out.rgb.insert(out.rgb.end(), {uint8_t(20 + 40 * v), uint8_t(20 + 40 * v), uint8_t(20 + 40 * v)});
      else out.rgb.insert(out.rgb.end(), {uint8_t(10 + 40 * v), uint8_t(200 - 30 * v), uint8_t(1 + 7 * v)});
    }
  return out;
}

// The picture as a TGA of `type` whose rows and columns run as `descriptor`
// says (0x20 top first, 0x10 right to left); run-length types hold one raw
// packet a row.
Bytes Tga(int type, int descriptor) {
  const bool mapped = type == 1 || type == 9, grey = type == 3, rle = type >= 9;
  Bytes f = {0, uint8_t(mapped), uint8_t(type)};
  Put16LE(f, 0), Put16LE(f, mapped ? 6 : 0), f.push_back(mapped ? 24 : 0);
  Put16LE(f, 0), Put16LE(f, 0), Put16LE(f, 3), Put16LE(f, 2);
  f.push_back(mapped || grey ? 8 : 24), f.push_back(uint8_t(descriptor));
  const Rgb colours = Expected(false);
  auto bgr = [&](int v) {
    f.insert(f.end(), {colours.rgb[v * 3 + 2], colours.rgb[v * 3 + 1], colours.rgb[v * 3]});
  };
  for (int v = 0; mapped && v < 6; ++v) bgr(v);
  for (int r = 0; r < 2; ++r) {
    const uint8_t* row = Picture[(descriptor & 0x20) ? r : 1 - r];
    if (rle) f.push_back(2);
    for (int i = 0; i < 3; ++i) {
      const uint8_t v = row[(descriptor & 0x10) ? 2 - i : i];
      if (mapped) f.push_back(v);
      else if (grey) f.push_back(uint8_t(20 + 40 * v));
      else bgr(v);
    }
  }
  return f;
}

// An ILBM of `planes` planes from its BMHD fields, CAMG, CMAP and BODY bytes.
Bytes Ilbm(unsigned width, unsigned height, int planes, int compression, uint32_t camg, const Bytes& cmap,
           const Bytes& body) {
  Bytes form = {'I', 'L', 'B', 'M', 'B', 'M', 'H', 'D'};
  Put32BE(form, 20), Put16BE(form, width), Put16BE(form, height), Put32BE(form, 0);
  form.insert(form.end(), {uint8_t(planes), 0, uint8_t(compression), 0, 0, 0, 1, 1});
  Put16BE(form, width), Put16BE(form, height);
  auto chunk = [&](const char* id, const Bytes& data) {
    form.insert(form.end(), id, id + 4);
    Put32BE(form, uint32_t(data.size()));
    form.insert(form.end(), data.begin(), data.end());
    if (data.size() & 1) form.push_back(0);
  };
  Bytes camgData;
  Put32BE(camgData, camg);
  chunk("CAMG", camgData);
  chunk("CMAP", cmap);
  chunk("BODY", body);
  Bytes f = {'F', 'O', 'R', 'M'};
  Put32BE(f, uint32_t(form.size()));
  f.insert(f.end(), form.begin(), form.end());
  return f;
}

// Extra half-brite: 6 planes, 32 map entries; values 32-63 are their halves.
void HalfBrite(Bytes* file, Rgb* expected) {
  Bytes cmap, body;
  for (int i = 0; i < 32; ++i) cmap.insert(cmap.end(), {uint8_t(8 * i + 1), uint8_t(255 - 8 * i), uint8_t(97)});
  *expected = {64, 1, {}, {}};
  for (int x = 0; x < 64; ++x) {
    const uint8_t* c = &cmap[size_t(x % 32) * 3];
    for (int k = 0; k < 3; ++k) expected->rgb.push_back(x < 32 ? c[k] : uint8_t(c[k] / 2));
  }
  for (int p = 0; p < 6; ++p)  // plane p holds bit p of the value x
    for (int byte = 0; byte < 8; ++byte) {
      uint8_t bits = 0;
      for (int i = 0; i < 8; ++i)
        if ((byte * 8 + i) >> p & 1) bits |= uint8_t(0x80 >> i);
      body.push_back(bits);
    }
  *file = Ilbm(64, 1, 6, 0, 0x80, cmap, body);
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

struct Case {
  std::string what;
  MemoryReader reader;
  Bytes file;
  Rgb expected;  // width 0: refused without a pixel block
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  {  // 32-bit BMP: the fourth byte is reserved, the picture opaque
    Bytes f = {'B', 'M'};
    Put32LE(f, 62), Put32LE(f, 0), Put32LE(f, 54), Put32LE(f, 40), Put32LE(f, 2), Put32LE(f, 1);
    Put16LE(f, 1), Put16LE(f, 32);
    for (int i = 0; i < 6; ++i) Put32LE(f, 0);
    f.insert(f.end(), {1, 2, 3, 0, 4, 5, 6, 0});
    cases.push_back({"bmp 32 bits", Bmp, f, {2, 1, {3, 2, 1, 6, 5, 4}, {255, 255}}});
  }
  for (int type : {1, 2, 3, 9, 10})
    cases.push_back({"tga type " + std::to_string(type) + " right to left", ReadTgaMemory, Tga(type, 0x10),
                     Expected(type == 3)});
  for (int type : {2, 10})
    cases.push_back({"tga type " + std::to_string(type) + " top right", ReadTgaMemory, Tga(type, 0x30), Expected(false)});
  for (const char* name : {"ham6.iff", "ham8.iff"}) {  // beside ilbmtoppm's decoding
    const std::string path = ImagesDir() + "../ilbm/" + name;
    Rgb expected;
    EXPECT_TRUE(LoadNetpbm(path + ".ref.ppm", &expected));
    cases.push_back({name, ReadIffMemory, ReadBytes(path), expected});
  }
  {
    Case c{"iff half-brite", ReadIffMemory, {}, {}};
    HalfBrite(&c.file, &c.expected);
    cases.push_back(c);
  }
  // Sizes that wrap in an int, and a maximum that wraps to 255.
  for (const char* head : {"P6\n4294967297 2\n255\n", "P6\n2 4294967297\n255\n", "P5\n4294967302 1\n255\n",
                           "P3\n1 4294967297\n255\n", "P2\n4294967297 1\n255\n", "P5\n6 1\n4294967551\n"}) {
    std::string what = head;
    for (char& c : what) c = c == '\n' ? ' ' : c;
    cases.push_back({what, Ppm, Text(std::string(head) + "1 2 3 4 5 6\n"), {}});
  }
  // Bodies packed as tightly as their encodings allow, then headers claiming
  // far more than their bodies can hold.
  {
    Rgb stripes{256, 2, Bytes(256 * 3, 255), {}};
    stripes.rgb.resize(256 * 2 * 3, 0);
    cases.push_back({"iff byterun1 tightest", ReadIffMemory, Ilbm(256, 2, 1, 1, 0, {}, {225, 0xFF, 225, 0}), stripes});
    const Bytes tga = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 24, 0x20, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0};
    cases.push_back({"tga run-length tightest", ReadTgaMemory, tga, {256, 1, Bytes(256 * 3, 0), {}}});
  }
  cases.push_back({"iff byterun1 32767 square", ReadIffMemory, Ilbm(32767, 32767, 1, 1, 0, {}, Bytes(10240, 0x81)), {}});
  cases.push_back({"iff raw 32767 square", ReadIffMemory, Ilbm(32767, 32767, 1, 0, 0, {}, Bytes(10240, 0)), {}});
  {  // 1000 x 1000 run-length TGA: a packet byte per 128 pixels, but no pixels
    Bytes f = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xE8, 3, 0xE8, 3, 24, 0};
    f.resize(f.size() + 1000 * 1000 / 128 + 1, 0xFF);
    cases.push_back({"tga run-length 1000 square", ReadTgaMemory, f, {}});
  }
  return cases;
}

}  // namespace

TEST(DibReaders, VariantsOfOtherPrograms) {
  for (Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    c.file.shrink_to_fit();  // a read past the end is caught by the sanitizer build
    DibImage image;
    const bool ok = c.reader(c.file.data(), c.file.size(), &image);
    if (c.expected.width == 0) {
      EXPECT_FALSE(ok);
      EXPECT_EQ(image.pixels, nullptr);
      continue;
    }
    EXPECT_TRUE(ok);
    if (!ok) continue;
    const Rgb got = ToRgb(image);
    EXPECT_EQ(MaxDifference(got, c.expected), 0);
    EXPECT_EQ(got.alpha, c.expected.alpha);
  }
}
