// The device's making, its frame buffer and its reset.
#include "platform/d3d8/device/Device.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

#include "platform/d3d8/D3D8Hooks.h"
#include "platform/d3d8/device/Direct3D.h"
#include "platform/d3d8/device/StateCheck.h"

namespace D3D8Impl {

Device::Device(Direct3D* d3d, D3DDEVTYPE type, DWORD behaviour) : d3d_(d3d), type_(type), behaviour_(behaviour) {
  d3d_->AddRef();
  if (Platform::D3DStateCheckReport report = Platform::GetD3DStateCheck())
    check_ = std::make_unique<StateCheck>(report);
}

Device::~Device() {
  state_.Release();
  // Resources that outlive the device are told so before the context goes.
  for (Attached* r : std::set<Attached*>(attached_)) r->Detach();
  if (context_.IsValid()) {
    context_.Activate();
    FreeFrameBuffer();
    programs_.Clear();
    glDeleteSamplers(MaxStages, samplers_);
    if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
    if (coverageTexture_) glDeleteTextures(1, &coverageTexture_);
  }
  // Detached above: a reference still held elsewhere keeps a surface that reads nothing.
  if (backBuffer_) backBuffer_->Release();
  d3d_->Release();
}

bool Device::ResolveSize(const D3DPRESENT_PARAMETERS& p, unsigned* width, unsigned* height) const {
  unsigned w = p.BackBufferWidth, h = p.BackBufferHeight;
  if (p.Windowed && (w == 0 || h == 0)) {
    int cw = 0, ch = 0;
    const Platform::D3DWindowBridge* bridge = Platform::GetD3DWindowBridge();
    if (bridge && bridge->clientSize && p.hDeviceWindow) bridge->clientSize(p.hDeviceWindow, &cw, &ch);
    if (w == 0) w = cw > 0 ? static_cast<unsigned>(cw) : 0;
    if (h == 0) h = ch > 0 ? static_cast<unsigned>(ch) : 0;
  }
  if (!p.Windowed && (w == 0 || h == 0)) return false;
  // A minimised window still gets a drawable one-pixel buffer.
  *width = w ? w : 1;
  *height = h ? h : 1;
  return *width <= 8192 && *height <= 8192;
}

HRESULT Device::Initialize(D3DPRESENT_PARAMETERS* params) {
  D3DPRESENT_PARAMETERS p = *params;
  if (p.BackBufferFormat == D3DFMT_UNKNOWN) p.BackBufferFormat = D3DFMT_X8R8G8B8;
  if (p.BackBufferFormat != D3DFMT_X8R8G8B8 && p.BackBufferFormat != D3DFMT_A8R8G8B8 &&
      p.BackBufferFormat != D3DFMT_R5G6B5)
    return D3DERR_INVALIDCALL;
  if (!ResolveSize(p, &width_, &height_)) return D3DERR_INVALIDCALL;
  p.BackBufferWidth = width_;
  p.BackBufferHeight = height_;
  if (p.BackBufferCount == 0) p.BackBufferCount = 1;
  params_ = p;
  *params = p;
  if (!context_.Create()) return D3DERR_NOTAVAILABLE;
  context_.Activate();
  if (HRESULT hr = MakeFrameBuffer(); FAILED(hr)) return hr;
  const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  modulateAdd_ = extensions && std::strstr(extensions, "GL_ATI_texture_env_combine3");
  glGenSamplers(MaxStages, samplers_);
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  state_.Reset(width_, height_, params_.EnableAutoDepthStencil != 0);
  backBuffer_ = new Surface(this);
  return D3D_OK;
}

HRESULT Device::MakeFrameBuffer() {
  glGenFramebuffers(1, &frameBuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
  glGenRenderbuffers(1, &colourBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, colourBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, static_cast<GLsizei>(width_), static_cast<GLsizei>(height_));
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourBuffer_);
  glGenRenderbuffers(1, &depthBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, static_cast<GLsizei>(width_),
                        static_cast<GLsizei>(height_));
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return D3DERR_OUTOFVIDEOMEMORY;
  glDrawBuffer(GL_COLOR_ATTACHMENT0);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  // Direct3D's conventions: window row 0 at the top (so rows are stored
  // top-down and the top-left fill rule applies) and clip depth 0..w.
  glClipControl(GL_UPPER_LEFT, GL_ZERO_TO_ONE);
  // Direct3D leaves a new back buffer undefined; black keeps the first frame predictable.
  glClearColor(0, 0, 0, 1);
  glClearDepth(1.0);
  glClearStencil(0);
  // The last draw may have left writes masked.
  cache_.ColourMask(0xF);
  cache_.DepthMask(true);
  cache_.StencilMask(0xFF);
  cache_.Enable(GL_SCISSOR_TEST, false);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  return D3D_OK;
}

void Device::FreeFrameBuffer() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (frameBuffer_) glDeleteFramebuffers(1, &frameBuffer_);
  if (colourBuffer_) glDeleteRenderbuffers(1, &colourBuffer_);
  if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
  frameBuffer_ = colourBuffer_ = depthBuffer_ = 0;
}

HRESULT Device::TestCooperativeLevel() { return lost_ ? D3DERR_DEVICENOTRESET : D3D_OK; }

HRESULT Device::GetDirect3D(IDirect3D8** d3d) {
  if (!d3d) return D3DERR_INVALIDCALL;
  d3d_->AddRef();
  *d3d = d3d_;
  return D3D_OK;
}

HRESULT Device::GetDeviceCaps(D3DCAPS8* caps) {
  if (!caps) return D3DERR_INVALIDCALL;
  Direct3D::FillCaps(type_, caps);
  return D3D_OK;
}

HRESULT Device::GetDisplayMode(D3DDISPLAYMODE* mode) { return d3d_->GetAdapterDisplayMode(0, mode); }

HRESULT Device::Reset(D3DPRESENT_PARAMETERS* params) {
  if (recording_) Record("Reset()");
  if (!params) return D3DERR_INVALIDCALL;
  if (Platform::IsD3DFault(Platform::D3DFault::Reset)) {
    lost_ = true;
    return D3DERR_DEVICELOST;
  }
  D3DPRESENT_PARAMETERS p = *params;
  if (p.BackBufferFormat == D3DFMT_UNKNOWN) p.BackBufferFormat = params_.BackBufferFormat;
  unsigned w = 0, h = 0;
  if (!ResolveSize(p, &w, &h)) return D3DERR_INVALIDCALL;
  context_.Activate();
  FreeFrameBuffer();
  cache_.Invalidate();
  width_ = w, height_ = h;
  p.BackBufferWidth = w, p.BackBufferHeight = h;
  params_ = p;
  *params = p;
  if (HRESULT hr = MakeFrameBuffer(); FAILED(hr)) return hr;
  state_.Reset(width_, height_, params_.EnableAutoDepthStencil != 0);
  lost_ = false;
  inScene_ = false;
  return D3D_OK;
}

}  // namespace D3D8Impl
