#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/d3d8/device/Device.h"
#include "platform/d3d8/d3dx/TextCache.h"
#include "platform/d3d8/d3dx8core.h"
#include "platform/win32/Cp932.h"

namespace D3D8Impl {
namespace {

constexpr const char* FallbackFamily = "IPAGothic";

std::u32string Decode(const char* text, size_t n) {
  std::u32string out;
  iconv_t cd = iconv_open("UTF-32LE", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return out;
  std::string in(text, n);
  std::vector<char32_t> buffer(n + 1);
  char* src = in.data();
  size_t srcLeft = in.size();
  while (srcLeft > 0) {
    char* dst = reinterpret_cast<char*>(buffer.data());
    size_t dstLeft = buffer.size() * 4;
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer.data(), (buffer.size() * 4 - dstLeft) / 4);
    if (r == static_cast<size_t>(-1)) {
      // An invalid byte is shown as '?' and skipped.
      out.push_back(U'?');
      ++src, --srcLeft;
    }
  }
  iconv_close(cd);
  return out;
}

// The font file for a Shift-JIS face name.
std::string FontFile(const char* face) {
  std::string family = FallbackFamily;
  std::u32string name = Decode(face, std::strlen(face));
  static const std::u32string msGothic = U"ＭＳ ゴシック";
  bool mapped = name.empty() || name == msGothic || name == U"MS Gothic" || name == U"ＭＳ Ｐゴシック";
  if (!mapped) family = Platform::Cp932::ToUtf8(face, std::strlen(face));
  std::string file;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!pattern) return file;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

// The format bits the layout reads: with the text they key a string's image.
constexpr DWORD LayoutBits = DT_SINGLELINE | DT_EXPANDTABS;

std::string ImageKey(DWORD layout, const char* text, size_t n) {
  std::string key(reinterpret_cast<const char*>(&layout), sizeof layout);
  return key.append(text, n);
}

// Where a glyph's pixels lie from its pen position, and how far it moves the pen.
struct GlyphBox {
  int left = 0, top = 0, width = 0, height = 0, advance = 0;
};
struct Glyph {
  GlyphBox box;
  std::vector<uint8_t> coverage;
};
// Bytes of glyph images kept at most, and what each glyph costs beside its image.
constexpr size_t GlyphBudget = 4u << 20;
constexpr size_t GlyphOverhead = 64;

// A string's glyphs at their pen positions from its top-left corner, and the
// size of its image: wide as the pen goes, tall as its lines and the ink below them.
struct Layout {
  struct Placed {
    char32_t c;
    GlyphBox box;
    long long x, y;
  };
  std::vector<Placed> placed;
  long long widest = 0, height = 0, imageHeight = 0;
};

int Clamped(long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); }

class Font final : public RefCounted<ID3DXFont> {
 public:
  Font(Device* device, const LOGFONTA& description) : device_(device), description_(description), drawn_(device) {
    device_->AddRef();
  }
  ~Font() override {
    drawn_.Clear();  // the textures go before the device reference
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
    device_->Release();
  }

  bool Open() {
    std::string file = FontFile(description_.lfFaceName);
    if (file.empty() || FT_Init_FreeType(&library_) != 0) return false;
    if (FT_New_Face(library_, file.c_str(), 0, &face_) != 0) return false;
    int height = description_.lfHeight;
    int em = height < 0 ? -height : height;
    if (height > 0 && face_->ascender - face_->descender > 0)
      em = static_cast<int>(static_cast<long>(height) * face_->units_per_EM / (face_->ascender - face_->descender));
    if (em <= 0) em = 16;
    int xEm = description_.lfWidth > 0 ? description_.lfWidth * 2 : em;
    if (FT_Set_Pixel_Sizes(face_, static_cast<FT_UInt>(xEm), static_cast<FT_UInt>(em)) != 0) return false;
    // A cell height splits into ascent and descent as the design does (GDI's
    // rule); the rounded-up pixel ascender left the descent no room.
    ascent_ = static_cast<int>(face_->size->metrics.ascender >> 6);
    if (height > 0 && face_->ascender - face_->descender > 0)
      ascent_ = static_cast<int>((2L * height * face_->ascender + (face_->ascender - face_->descender)) /
                                 (2L * (face_->ascender - face_->descender)));
    lineHeight_ = height > 0 ? height : static_cast<int>(face_->size->metrics.height >> 6);
    return true;
  }

  HRESULT GetDevice(IDirect3DDevice8** device) override {
    if (!device) return D3DERR_INVALIDCALL;
    device_->AddRef();
    *device = device_;
    return D3D_OK;
  }
  HRESULT GetLogFont(LOGFONTA* font) override {
    if (!font) return D3DERR_INVALIDCALL;
    *font = description_;
    return D3D_OK;
  }
  HRESULT Begin() override { return D3D_OK; }
  HRESULT End() override { return D3D_OK; }

  int DrawTextA(const char* text, int count, RECT* rect, DWORD format, D3DCOLOR colour) override {
    if (!text || !rect) return 0;
    size_t n = count < 0 ? std::strlen(text) : std::min(static_cast<size_t>(count), std::strlen(text));
    RECT clip = *rect;
    if (format & DT_NOCLIP) clip = {0, 0, 1 << 20, 1 << 20};
    // A string drawn before is drawn from its texture.
    const DWORD layoutBits = format & LayoutBits;
    std::string key;
    if (!(format & DT_CALCRECT)) {
      key = ImageKey(layoutBits, text, n);
      if (const TextCache::Entry* e = drawn_.Find(key)) {
        drawn_.Draw(*e, rect->left, rect->top, colour, clip);
        return e->textHeight;
      }
    }
    const Layout l = LayOut(Decode(text, n), layoutBits);
    const int height = Clamped(l.height);
    if (format & DT_CALCRECT) {
      rect->right = Clamped(rect->left + l.widest);
      rect->bottom = Clamped(rect->top + l.height);
      return height;
    }
    const long long w = std::max(1LL, l.widest), h = l.imageHeight;
    if (w <= TextCache::MaxSide && h <= TextCache::MaxSide) {
      std::vector<uint8_t> coverage = Compose(l, 0, 0, static_cast<int>(w), static_cast<int>(h));
      if (const TextCache::Entry* e =
              drawn_.Add(key, coverage.data(), static_cast<int>(w), static_cast<int>(h), height)) {
        drawn_.Draw(*e, rect->left, rect->top, colour, clip);
        return height;
      }
    }
    // Not kept: only the part of the image that can show is composed.
    const long long left = std::max({0LL, static_cast<long long>(rect->left), static_cast<long long>(clip.left)});
    const long long top = std::max({0LL, static_cast<long long>(rect->top), static_cast<long long>(clip.top)});
    const long long right = std::min({rect->left + w, static_cast<long long>(clip.right),
                                      static_cast<long long>(device_->Width())});
    const long long bottom = std::min({rect->top + h, static_cast<long long>(clip.bottom),
                                       static_cast<long long>(device_->Height())});
    if (left >= right || top >= bottom) return height;
    const int ww = static_cast<int>(right - left), wh = static_cast<int>(bottom - top);
    std::vector<uint8_t> coverage = Compose(l, left - rect->left, top - rect->top, ww, wh);
    drawn_.DrawOnce(coverage.data(), ww, wh, static_cast<int>(left), static_cast<int>(top), colour, clip);
    return height;
  }

 private:
  // Places the glyphs of `chars`; `layout` holds the format's LayoutBits.
  Layout LayOut(const std::u32string& chars, DWORD layout) {
    Layout l;
    l.placed.reserve(chars.size());
    const long long tabStop = std::max(1, Advance(U' ') * 8);
    long long x = 0, line = 0;
    for (char32_t c : chars) {
      if (c == U'\r') continue;
      if (c == U'\n' && !(layout & DT_SINGLELINE)) {
        x = 0, ++line;
        continue;
      }
      if (c == U'\t' && (layout & DT_EXPANDTABS)) {
        x = (x / tabStop + 1) * tabStop;
        continue;
      }
      const GlyphBox box = GlyphOf(c).box;
      const long long y = line * lineHeight_;
      l.placed.push_back({c, box, x, y});
      l.imageHeight = std::max(l.imageHeight, y + ascent_ - box.top + box.height);
      x += box.advance;
      l.widest = std::max(l.widest, x);
    }
    l.height = (line + 1) * lineHeight_;
    l.imageHeight = std::max(l.imageHeight, l.height);
    return l;
  }

  // The w × h part of the string's coverage image from (ox, oy); a glyph is
  // fetched only where it meets the part and is used before the next.
  std::vector<uint8_t> Compose(const Layout& l, long long ox, long long oy, int w, int h) {
    std::vector<uint8_t> coverage(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    for (const Layout::Placed& p : l.placed) {
      const long long gx0 = p.x + p.box.left - ox, gy0 = p.y + ascent_ - p.box.top - oy;
      if (gx0 >= w || gy0 >= h || gx0 + p.box.width <= 0 || gy0 + p.box.height <= 0) continue;
      const Glyph& g = GlyphOf(p.c);
      const int width = std::min(g.box.width, p.box.width), rows = std::min(g.box.height, p.box.height);
      const int x0 = static_cast<int>(std::max(0LL, -gx0)), x1 = static_cast<int>(std::min<long long>(width, w - gx0));
      const int y0 = static_cast<int>(std::max(0LL, -gy0)), y1 = static_cast<int>(std::min<long long>(rows, h - gy0));
      for (int gy = y0; gy < y1 && x0 < x1; ++gy) {
        const uint8_t* src = g.coverage.data() + static_cast<size_t>(gy) * g.box.width + x0;
        uint8_t* dst = coverage.data() + static_cast<size_t>(gy0 + gy) * w + static_cast<size_t>(gx0 + x0);
        for (int i = 0; i < x1 - x0; ++i) dst[i] = std::max(dst[i], src[i]);
      }
    }
    return coverage;
  }

  int Advance(char32_t c) { return GlyphOf(c).box.advance; }

  // The glyph of c, valid until the next call: the glyphs kept are forgotten
  // all at once when a new one would take them past GlyphBudget.
  const Glyph& GlyphOf(char32_t c) {
    auto it = glyphs_.find(c);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    FT_UInt index = FT_Get_Char_Index(face_, c);
    FT_Error loaded = FT_Load_Glyph(face_, index, FT_LOAD_RENDER);
    // The font's own hints round strokes thinner than a pixel (the underscore
    // at 16 pixels) away; such a glyph is rendered with light hinting.
    if (loaded == 0 && face_->glyph->bitmap.rows == 0 && face_->glyph->outline.n_contours > 0)
      loaded = FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
    if (loaded == 0) {
      FT_GlyphSlot slot = face_->glyph;
      g.box.left = slot->bitmap_left, g.box.top = slot->bitmap_top;
      g.box.width = static_cast<int>(slot->bitmap.width), g.box.height = static_cast<int>(slot->bitmap.rows);
      g.box.advance = static_cast<int>(slot->advance.x >> 6);
      g.coverage.resize(static_cast<size_t>(g.box.width) * g.box.height);
      for (int y = 0; y < g.box.height; ++y) {
        const uint8_t* row = slot->bitmap.buffer + static_cast<ptrdiff_t>(y) * slot->bitmap.pitch;
        uint8_t* out = g.coverage.data() + static_cast<size_t>(y) * g.box.width;
        for (int x = 0; x < g.box.width; ++x)
          out[x] = slot->bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255 : row[x];
      }
    }
    const size_t cost = g.coverage.size() + GlyphOverhead;
    if (glyphBytes_ + cost > GlyphBudget) glyphs_.clear(), glyphBytes_ = 0;
    glyphBytes_ += cost;
    return glyphs_.emplace(c, std::move(g)).first->second;
  }

  Device* device_;
  LOGFONTA description_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  int ascent_ = 0, lineHeight_ = 16;
  std::unordered_map<char32_t, Glyph> glyphs_;
  size_t glyphBytes_ = 0;
  TextCache drawn_;
};

}  // namespace
}  // namespace D3D8Impl

HRESULT D3DXCreateFontIndirect(IDirect3DDevice8* device, const LOGFONTA* description, ID3DXFont** font) {
  if (!font) return D3DERR_INVALIDCALL;
  *font = nullptr;
  auto* d = dynamic_cast<D3D8Impl::Device*>(device);
  if (!d || !description || description->lfHeight == 0) return D3DERR_INVALIDCALL;
  LOGFONTA copy = *description;
  copy.lfFaceName[sizeof copy.lfFaceName - 1] = '\0';
  auto* created = new D3D8Impl::Font(d, copy);
  if (!created->Open()) {
    created->Release();
    return D3DERR_NOTAVAILABLE;
  }
  *font = created;
  return D3D_OK;
}
