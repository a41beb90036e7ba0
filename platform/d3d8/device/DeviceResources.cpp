// The device's textures and buffers made, and surfaces copied.
#include <cstring>

#include "platform/d3d8/D3D8Hooks.h"
#include "platform/d3d8/device/Device.h"
#include "platform/d3d8/device/PixelFormat.h"

namespace D3D8Impl {

HRESULT Device::CreateTexture(unsigned width, unsigned height, unsigned levels, DWORD usage, D3DFORMAT format,
                              D3DPOOL pool, IDirect3DTexture8** texture) {
  if (recording_) Record("CreateTexture(%u,%u,%u,%u,%u,%u)", width, height, levels, usage, format, pool);
  if (!texture) return D3DERR_INVALIDCALL;
  *texture = nullptr;
  if (width == 0 || height == 0 || width > 4096 || height > 4096) return D3DERR_INVALIDCALL;
  if (!BytesPerPixel(format) || Platform::IsD3DFormatRefused(format)) return D3DERR_INVALIDCALL;
  *texture = new Texture(this, width, height, levels, usage, format, pool);
  return D3D_OK;
}

HRESULT Device::CreateVertexBuffer(unsigned length, DWORD usage, DWORD fvfCode, D3DPOOL pool,
                                   IDirect3DVertexBuffer8** buffer) {
  if (recording_) Record("CreateVertexBuffer(%u,%u,%u,%u)", length, usage, fvfCode, pool);
  if (!buffer) return D3DERR_INVALIDCALL;
  *buffer = nullptr;
  if (length == 0 || length > (1u << 30)) return D3DERR_INVALIDCALL;
  *buffer = new VertexBuffer(this, length, usage, fvfCode, pool);
  return D3D_OK;
}

HRESULT Device::CreateIndexBuffer(unsigned length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                  IDirect3DIndexBuffer8** buffer) {
  if (recording_) Record("CreateIndexBuffer(%u,%u,%u,%u)", length, usage, format, pool);
  if (!buffer) return D3DERR_INVALIDCALL;
  *buffer = nullptr;
  if (length == 0 || length > (1u << 30)) return D3DERR_INVALIDCALL;
  if (format != D3DFMT_INDEX16 && format != D3DFMT_INDEX32) return D3DERR_INVALIDCALL;
  *buffer = new IndexBuffer(this, length, usage, format, pool);
  return D3D_OK;
}

HRESULT Device::CopyRects(IDirect3DSurface8* source, const RECT* rects, unsigned count, IDirect3DSurface8* dest,
                          const POINT* points) {
  if (recording_) Record("CopyRects(%u)", count);
  auto* src = dynamic_cast<Surface*>(source);
  auto* dst = dynamic_cast<Surface*>(dest);
  if (!src || !dst || src == dst) return D3DERR_INVALIDCALL;
  D3DSURFACE_DESC sd{}, dd{};
  if (FAILED(src->GetDesc(&sd)) || FAILED(dst->GetDesc(&dd))) return D3DERR_INVALIDCALL;
  if (sd.Format != dd.Format) return D3DERR_INVALIDCALL;
  RECT whole{0, 0, static_cast<int32_t>(sd.Width), static_cast<int32_t>(sd.Height)};
  POINT origin{0, 0};
  if (count == 0) rects = &whole, points = &origin, count = 1;
  if (!rects) return D3DERR_INVALIDCALL;
  D3DLOCKED_RECT from{};
  if (FAILED(src->LockRect(&from, nullptr, D3DLOCK_READONLY))) return D3DERR_INVALIDCALL;
  int bpp = BytesPerPixel(sd.Format);
  HRESULT result = D3D_OK;
  for (unsigned i = 0; i < count && SUCCEEDED(result); ++i) {
    RECT r = rects[i];
    POINT p = points ? points[i] : POINT{r.left, r.top};
    int w = r.right - r.left, h = r.bottom - r.top;
    if (r.left < 0 || r.top < 0 || w <= 0 || h <= 0 || r.right > static_cast<int32_t>(sd.Width) ||
        r.bottom > static_cast<int32_t>(sd.Height) || p.x < 0 || p.y < 0 ||
        p.x + w > static_cast<int32_t>(dd.Width) || p.y + h > static_cast<int32_t>(dd.Height)) {
      result = D3DERR_INVALIDCALL;
      break;
    }
    const uint8_t* base = static_cast<const uint8_t*>(from.pBits) + static_cast<size_t>(r.top) * from.Pitch +
                          static_cast<size_t>(r.left) * bpp;
    if (dst->IsBackBuffer()) {
      if (!dst->BackBufferDevice() || bpp != 4) {
        result = D3DERR_INVALIDCALL;
        break;
      }
      dst->BackBufferDevice()->WriteBackBuffer(base, p.x, p.y, w, h, from.Pitch);
      continue;
    }
    RECT target{p.x, p.y, p.x + w, p.y + h};
    D3DLOCKED_RECT to{};
    if (FAILED(dst->LockRect(&to, &target, 0))) {
      result = D3DERR_INVALIDCALL;
      break;
    }
    for (int y = 0; y < h; ++y)
      std::memcpy(static_cast<uint8_t*>(to.pBits) + static_cast<size_t>(y) * to.Pitch,
                  base + static_cast<size_t>(y) * from.Pitch, static_cast<size_t>(w) * bpp);
    dst->UnlockRect();
  }
  src->UnlockRect();
  return result;
}

}  // namespace D3D8Impl
