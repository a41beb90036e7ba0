// What the hooks ask of a device: its calls recorded, the pixels it read back.
#include <cstdarg>
#include <cstdio>

#include "platform/d3d8/D3D8Hooks.h"
#include "platform/d3d8/device/Device.h"

namespace D3D8Impl {

void Device::Record(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  calls_.emplace_back(text);
}

std::vector<std::string> Device::TakeCalls() {
  std::vector<std::string> out;
  out.swap(calls_);
  return out;
}

}  // namespace D3D8Impl

namespace Platform {

void SetD3DCallRecording(IDirect3DDevice8* device, bool on) {
  if (auto* d = dynamic_cast<D3D8Impl::Device*>(device)) d->SetRecording(on);
}

std::vector<std::string> TakeD3DCalls(IDirect3DDevice8* device) {
  if (auto* d = dynamic_cast<D3D8Impl::Device*>(device)) return d->TakeCalls();
  return {};
}

uint64_t D3DPixelsReadBack(IDirect3DDevice8* device) {
  if (auto* d = dynamic_cast<D3D8Impl::Device*>(device)) return d->PixelsRead();
  return 0;
}

bool D3DIsSoftwareRenderer() { return D3D8Impl::GlContext::IsSoftware(); }
std::string D3DRendererName() { return D3D8Impl::GlContext::RendererName(); }

}  // namespace Platform
