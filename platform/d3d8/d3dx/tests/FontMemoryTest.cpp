// The font over many glyphs and strings with no present between them, each
// case in a fresh process of its own: the resident size measured is its own,
// and a crash fails the case, not the runner.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ferrox/testing/InChild.h"
#include "platform/d3d8/D3D8Hooks.h"
#include "platform/d3d8/d3dx8core.h"
#include "platform/d3d8/testing/OffscreenDevice.h"

namespace {

// Peak resident bytes of this process.
size_t PeakResident() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) << 10;
  return 0;
}

// The first `count` kanji of the two levels, each a distinct character.
std::string Kanji(size_t count) {
  std::string s;
  for (int code = 0x889F; code <= 0xEAA4 && s.size() < 2 * count; ++code) {
    const int lead = code >> 8, trail = code & 0xFF;
    if ((code > 0x9872 && code < 0x989F) || (lead > 0x9F && lead < 0xE0) || trail < 0x40 || trail == 0x7F ||
        trail > 0xFC)
      continue;
    s += {static_cast<char>(code >> 8), static_cast<char>(trail)};
  }
  return s;
}

ID3DXFont* NewFont(IDirect3DDevice8* device, int height) {
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  std::strcpy(lf.lfFaceName, "ＭＳ ゴシック");
  ID3DXFont* font = nullptr;
  return D3DXCreateFontIndirect(device, &lf, &font) == D3D_OK ? font : nullptr;
}

struct Run {
  IDirect3DDevice8* device;
  ID3DXFont* font;
  unsigned width, height;

  // Draws text at (x, y) on a cleared frame and reads the frame back.
  std::vector<uint32_t> Drawn(const std::string& text, int x, int y) const {
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0);
    RECT r{x, y, static_cast<int32_t>(width), static_cast<int32_t>(height)};
    font->DrawTextA(text.c_str(), -1, &r, DT_LEFT, 0xFFFFFFFF);
    return D3DTest::ReadBackBuffer(device, width, height);
  }
};

// Draws a case's strings and returns what went wrong.
using Draws = std::string (*)(const Run& run);

struct Case {
  const char* name;
  unsigned width, height;
  int fontHeight;
  Draws draws;
};

// How far the peak resident size may grow over that after a first string; the
// sanitizer's allocator keeps up to 256 MiB of freed blocks from reuse.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t GrowthLimit = 512u << 20;
#else
constexpr size_t GrowthLimit = 256u << 20;
#endif

// A string that shows, drawn by the case's font and by a new one, or as the
// start of a longer string: the pixels are the same.
std::string SameAs(const std::vector<uint32_t>& drawn, const std::vector<uint32_t>& expected) {
  int ink = 0;
  for (uint32_t p : expected) ink += p != 0;
  if (ink < 20) return "the expected text has no ink\n";
  return drawn == expected ? "" : "pixels differ\n";
}

// Strings near 2048 × 2048: a number, tabs, a mark, lines down, a mark.
std::string ManyLargeStrings(const Run& run) {
  for (int i = 0; i < 400; ++i) {
    const std::string text = std::to_string(i) + std::string(30, '\t') + "X" + std::string(126, '\n') + "Y";
    RECT r{0, 0, static_cast<int32_t>(run.width), static_cast<int32_t>(run.height)};
    if (run.font->DrawTextA(text.c_str(), -1, &r, DT_EXPANDTABS, 0xFFFFFFFF) != 127 * 16)
      return "string " + std::to_string(i) + " not drawn\n";
  }
  return "";
}

// Strings wider than kept, of many heights, each drawn only where it shows,
// as a texture or, with A8 textures refused, as the device's coverage.
std::string ManyWideStrings(const Run& run) {
  for (int i = 0; i < 300; ++i) {
    const int lines = 24 + i % 24;
    const std::string text = std::to_string(i) + std::string(40, '\t') + "X" + std::string(lines - 1, '\n') + "Y";
    RECT r{0, 0, static_cast<int32_t>(run.width), static_cast<int32_t>(run.height)};
    if (run.font->DrawTextA(text.c_str(), -1, &r, DT_EXPANDTABS | DT_NOCLIP, 0xFFFFFFFF) != lines * 16)
      return "string " + std::to_string(i) + " not drawn\n";
  }
  return "";
}

std::string ManyWideStringsAsCoverage(const Run& run) {
  Platform::SetD3DFormatRefused(D3DFMT_A8, true);
  return ManyWideStrings(run);
}

// A new font's glyph of a space, 4,095 one-kanji strings, then three letters:
// the same pixels as the letters of another new font.
std::string ManyOneCharacterStrings(const Run& run) {
  ID3DXFont* font = NewFont(run.device, 16);
  ID3DXFont* fresh = NewFont(run.device, 16);
  if (!font || !fresh) return "no fonts\n";
  const std::string kanji = Kanji(4095);
  for (size_t i = 0; i < kanji.size(); i += 2) {
    RECT r{0, 0, 16, 16};
    font->DrawTextA(kanji.c_str() + i, 2, &r, DT_LEFT, 0xFFFFFFFF);
  }
  const std::vector<uint32_t> drawn = Run{run.device, font, run.width, run.height}.Drawn("A_g", 3, 5);
  const std::vector<uint32_t> expected = Run{run.device, fresh, run.width, run.height}.Drawn("A_g", 3, 5);
  font->Release();
  fresh->Release();
  return SameAs(drawn, expected);
}

// One string of every kanji (at 200 pixels their glyphs are many times those
// kept): it shows as its first five characters alone.
std::string OneStringOfManyCharacters(const Run& run) {
  const std::string all = Kanji(6355);
  if (all.size() != 2 * 6355) return "too few kanji\n";
  const std::vector<uint32_t> drawn = run.Drawn(all, 0, 0);
  return SameAs(drawn, run.Drawn(all.substr(0, 10), 0, 0));
}

std::string RunCase(const Case& c) {
  IDirect3D8* d3d = Direct3DCreate8(D3D_SDK_VERSION);
  IDirect3DDevice8* device = D3DTest::CreateOffscreenDevice(d3d, c.width, c.height);
  ID3DXFont* font = device ? NewFont(device, c.fontHeight) : nullptr;
  if (!font) return "no device or font\n";
  RECT r{0, 0, 8, 8};
  font->DrawTextA("warm", -1, &r, DT_LEFT, 0xFFFFFFFF);
  device->Present(nullptr, nullptr, nullptr, nullptr);
  const size_t start = PeakResident();
  std::string fault = c.draws(Run{device, font, c.width, c.height});
  const size_t growth = PeakResident() - start;
  if (growth > GrowthLimit) fault += "the peak resident size grew by " + std::to_string(growth >> 20) + " MiB\n";
  font->Release();
  device->Release();
  d3d->Release();
  return fault;
}

TEST(FontMemoryDeathTest, ManyGlyphsAndStringsKeepMemoryBounded) {
  const Case cases[] = {
      {"400 strings near 2048 x 2048", 64, 48, 16, ManyLargeStrings},
      {"300 strings too wide to keep", 1024, 768, 16, ManyWideStrings},
      {"300 strings too wide to keep, no A8 textures", 1024, 768, 16, ManyWideStringsAsCoverage},
      {"4,095 one-kanji strings, then three letters", 64, 48, 16, ManyOneCharacterStrings},
      {"a string of 6,355 kanji", 64, 48, 16, OneStringOfManyCharacters},
      {"a string of 6,355 kanji at 200 pixels", 320, 240, 200, OneStringOfManyCharacters},
  };
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, not a fork of one with GL threads
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrxTest::ExpectCleanInChild([&] { return RunCase(c); }, 8u << 20);
  }
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
