// The back buffer: scenes, clears and presents, its pixels read and written,
// and the font's coverage images blended over it.
#include <algorithm>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include "platform/d3d8/D3D8Hooks.h"
#include "platform/d3d8/device/Device.h"

namespace D3D8Impl {

HRESULT Device::BeginScene() {
  if (recording_) Record("BeginScene()");
  if (inScene_) return D3DERR_INVALIDCALL;
  inScene_ = true;
  return D3D_OK;
}

HRESULT Device::EndScene() {
  if (recording_) Record("EndScene()");
  if (!inScene_) return D3DERR_INVALIDCALL;
  inScene_ = false;
  return D3D_OK;
}

HRESULT Device::Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR colour, float z, DWORD stencil) {
  if (recording_) Record("Clear(%u,%u,%08X,%g,%u)", count, flags, colour, z, stencil);
  if ((count && !rects) || !(flags & (D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)))
    return D3DERR_INVALIDCALL;
  context_.Activate();
  GLbitfield mask = 0;
  if (flags & D3DCLEAR_TARGET) mask |= GL_COLOR_BUFFER_BIT;
  if (flags & D3DCLEAR_ZBUFFER) mask |= GL_DEPTH_BUFFER_BIT;
  if (flags & D3DCLEAR_STENCIL) mask |= GL_STENCIL_BUFFER_BIT;
  cache_.ColourMask(0xF);
  cache_.DepthMask(true);
  cache_.StencilMask(0xFF);
  glClearColor(((colour >> 16) & 255) / 255.0f, ((colour >> 8) & 255) / 255.0f, (colour & 255) / 255.0f,
               (colour >> 24) / 255.0f);
  glClearDepth(z < 0 ? 0.0 : (z > 1 ? 1.0 : z));
  glClearStencil(static_cast<GLint>(stencil & 0xFF));
  cache_.Enable(GL_SCISSOR_TEST, true);
  // Direct3D clears within the viewport only; rows count from the top.
  const D3DVIEWPORT8& viewport = state_.Values().viewport;
  auto clearBox = [&](int x1, int y1, int x2, int y2) {
    int vx1 = static_cast<int>(viewport.X), vy1 = static_cast<int>(viewport.Y);
    int vx2 = vx1 + static_cast<int>(viewport.Width), vy2 = vy1 + static_cast<int>(viewport.Height);
    x1 = std::max(x1, vx1), y1 = std::max(y1, vy1), x2 = std::min(x2, vx2), y2 = std::min(y2, vy2);
    if (x2 <= x1 || y2 <= y1) return;
    cache_.Scissor(x1, y1, x2 - x1, y2 - y1);
    glClear(mask);
  };
  if (count == 0)
    clearBox(0, 0, static_cast<int>(width_), static_cast<int>(height_));
  else
    for (DWORD i = 0; i < count; ++i) clearBox(rects[i].x1, rects[i].y1, rects[i].x2, rects[i].y2);
  cache_.Enable(GL_SCISSOR_TEST, false);
  // The write masks are the render states' again at the next draw.
  state_.Mark(Part::Raster);
  return D3D_OK;
}

HRESULT Device::Present(const RECT*, const RECT*, HWND overrideWindow, const void*) {
  if (recording_) Record("Present()");
  if (lost_ || Platform::IsD3DFault(Platform::D3DFault::Present)) {
    lost_ = true;
    return D3DERR_DEVICELOST;
  }
  context_.Activate();
  HWND window = overrideWindow ? overrideWindow : params_.hDeviceWindow;
  const Platform::D3DWindowBridge* bridge = Platform::GetD3DWindowBridge();
  Platform::D3DPresentTarget* target =
      (bridge && bridge->presentTarget && window) ? bridge->presentTarget(window) : nullptr;
  if (target) {
    const int w = static_cast<int>(width_), h = static_cast<int>(height_);
    presented_.resize(static_cast<size_t>(w) * h * 4);
    ReadBackBuffer(0, 0, w, h, presented_.data(), w * 4);
    target->PresentFrame(presented_.data(), w, h, w * 4);
  } else {
    glFlush();
  }
  return D3D_OK;
}

void Device::Flush() {
  context_.Activate();
  glFlush();
}

HRESULT Device::GetBackBuffer(unsigned index, D3DBACKBUFFER_TYPE type, IDirect3DSurface8** surface) {
  if (!surface) return D3DERR_INVALIDCALL;
  *surface = nullptr;
  if (index != 0 || type != D3DBACKBUFFER_TYPE_MONO || !backBuffer_) return D3DERR_INVALIDCALL;
  // Always the same surface, with one more reference, as in Direct3D.
  backBuffer_->AddRef();
  *surface = backBuffer_;
  return D3D_OK;
}

void Device::ReadBackBuffer(int x, int y, int width, int height, uint8_t* pixels, int pitch) {
  if (width <= 0 || height <= 0) return;
  context_.Activate();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ROW_LENGTH, pitch / 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer_);
  // Row 0 is the top one (upper-left origin), as Direct3D locks it.
  glReadPixels(x, y, width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  pixelsRead_ += static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
}

void Device::WriteBackBuffer(const uint8_t* pixels, int x, int y, int width, int height, int pitch) {
  if (width <= 0 || height <= 0) return;
  context_.Activate();
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_COLOR_SUM);
  // Drawn pixels go through texturing like any fragment: none here.
  for (unsigned s = 0; s < MaxStages; ++s) {
    glActiveTexture(GL_TEXTURE0 + s);
    glDisable(GL_TEXTURE_2D);
  }
  glUseProgram(0);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch / 4);
  glWindowPos2i(x, y);
  glDrawPixels(width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPopAttrib();
  cache_.Invalidate();
}

void Device::DrawCoverage(const uint8_t* coverage, int w, int h, int x, int y, D3DCOLOR colour, const RECT& clip) {
  if (w <= 0 || h <= 0 || !coverage) return;
  context_.Activate();
  if (!coverageTexture_) glGenTextures(1, &coverageTexture_);
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  // Fixed-function texturing with the texture's own sampling, outside the cache.
  glUseProgram(0);
  glBindSampler(0, 0);
  for (unsigned s = 1; s < MaxStages; ++s) {
    glActiveTexture(GL_TEXTURE0 + s);
    glDisable(GL_TEXTURE_2D);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, coverageTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, w, h, 0, GL_ALPHA, GL_UNSIGNED_BYTE, coverage);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_COLOR_SUM);
  for (GLenum e : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q}) glDisable(e);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBlendEquation(GL_FUNC_ADD);
  int cx1 = std::max(0, static_cast<int>(clip.left)), cy1 = std::max(0, static_cast<int>(clip.top));
  int cx2 = std::min(static_cast<int>(width_), static_cast<int>(clip.right));
  int cy2 = std::min(static_cast<int>(height_), static_cast<int>(clip.bottom));
  if (cx2 > cx1 && cy2 > cy1) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(cx1, cy1, cx2 - cx1, cy2 - cy1);
    glViewport(0, 0, static_cast<GLsizei>(width_), static_cast<GLsizei>(height_));
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width_, height_, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_SECONDARY_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glColor4ub((colour >> 16) & 255, (colour >> 8) & 255, colour & 255, colour >> 24);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0), glVertex2i(x, y);
    glTexCoord2f(1, 0), glVertex2i(x + w, y);
    glTexCoord2f(1, 1), glVertex2i(x + w, y + h);
    glTexCoord2f(0, 1), glVertex2i(x, y + h);
    glEnd();
  }
  glPopAttrib();
  cache_.Invalidate();
}

}  // namespace D3D8Impl
