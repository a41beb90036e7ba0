// The pipeline's raster states: depth, alpha test, blending, culling, stencil,
// write masks and point size.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstring>

#include "platform/d3d8/device/Pipeline.h"

namespace D3D8Impl {
namespace {

GLenum CompareOf(DWORD f) {
  static const GLenum table[] = {GL_NEVER, GL_NEVER,   GL_LESS,   GL_EQUAL,  GL_LEQUAL,
                                 GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  return f < 9 ? table[f] : GL_ALWAYS;
}

GLenum BlendOf(DWORD b) {
  switch (b) {
    case D3DBLEND_ZERO: return GL_ZERO;
    case D3DBLEND_ONE: return GL_ONE;
    case D3DBLEND_SRCCOLOR: return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA: return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA: return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR: return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    case D3DBLEND_SRCALPHASAT: return GL_SRC_ALPHA_SATURATE;
    default: return GL_ONE;
  }
}

GLenum StencilOpOf(DWORD op) {
  static const GLenum table[] = {GL_KEEP, GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR,
                                 GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
  return op < 9 ? table[op] : GL_KEEP;
}

}  // namespace

void Pipeline::ApplyRaster(Reads<Part::Raster> rs, GlCache& gl, bool pretransformed) {
  gl.ShadeModel(rs[D3DRS_SHADEMODE] == D3DSHADE_FLAT ? GL_FLAT : GL_SMOOTH);
  gl.PolygonMode(rs[D3DRS_FILLMODE] == D3DFILL_POINT       ? GL_POINT
                 : rs[D3DRS_FILLMODE] == D3DFILL_WIREFRAME ? GL_LINE
                                                           : GL_FILL);
  // The picture is the same in both, so is its winding as seen: clockwise is front.
  gl.FrontFace(GL_CW);
  const DWORD cull = rs[D3DRS_CULLMODE];
  gl.Enable(GL_CULL_FACE, cull == D3DCULL_CW || cull == D3DCULL_CCW);
  if (cull == D3DCULL_CW || cull == D3DCULL_CCW) gl.CullFace(cull == D3DCULL_CW ? GL_FRONT : GL_BACK);
  gl.Enable(GL_DEPTH_TEST, rs[D3DRS_ZENABLE] != 0);
  if (rs[D3DRS_ZENABLE]) gl.DepthFunc(CompareOf(rs[D3DRS_ZFUNC]));
  gl.DepthMask(rs[D3DRS_ZWRITEENABLE] != 0);
  gl.Enable(GL_ALPHA_TEST, rs[D3DRS_ALPHATESTENABLE] != 0);
  if (rs[D3DRS_ALPHATESTENABLE]) gl.AlphaFunc(CompareOf(rs[D3DRS_ALPHAFUNC]), (rs[D3DRS_ALPHAREF] & 255) / 255.0f);
  gl.Enable(GL_BLEND, rs[D3DRS_ALPHABLENDENABLE] != 0);
  if (rs[D3DRS_ALPHABLENDENABLE]) {
    GLenum src = BlendOf(rs[D3DRS_SRCBLEND]), dst = BlendOf(rs[D3DRS_DESTBLEND]);
    if (rs[D3DRS_SRCBLEND] == D3DBLEND_BOTHSRCALPHA) src = GL_SRC_ALPHA, dst = GL_ONE_MINUS_SRC_ALPHA;
    if (rs[D3DRS_SRCBLEND] == D3DBLEND_BOTHINVSRCALPHA) src = GL_ONE_MINUS_SRC_ALPHA, dst = GL_SRC_ALPHA;
    gl.BlendFunc(src, dst);
    static const GLenum ops[] = {GL_FUNC_ADD, GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN,
                                 GL_MAX};
    gl.BlendEquation(rs[D3DRS_BLENDOP] < 6 ? ops[rs[D3DRS_BLENDOP]] : GL_FUNC_ADD);
  }
  // Dithering is left off so that frames are exact and repeatable.
  gl.Enable(GL_DITHER, false);
  gl.ColourMask(rs[D3DRS_COLORWRITEENABLE] & 0xF);
  gl.Enable(GL_STENCIL_TEST, rs[D3DRS_STENCILENABLE] != 0);
  if (rs[D3DRS_STENCILENABLE]) {
    gl.StencilFunc(CompareOf(rs[D3DRS_STENCILFUNC]), static_cast<int>(rs[D3DRS_STENCILREF] & 255),
                   rs[D3DRS_STENCILMASK]);
    gl.StencilOp(StencilOpOf(rs[D3DRS_STENCILFAIL]), StencilOpOf(rs[D3DRS_STENCILZFAIL]),
                 StencilOpOf(rs[D3DRS_STENCILPASS]));
    gl.StencilMask(rs[D3DRS_STENCILWRITEMASK]);
  }
  const DWORD pointBits = rs[D3DRS_POINTSIZE];
  float pointSize;
  std::memcpy(&pointSize, &pointBits, 4);
  gl.PointSize(std::clamp(pointSize, 1.0f, 64.0f));
  // Without lighting Direct3D adds the specular colour when asked; lit, GL does it.
  gl.Enable(GL_COLOR_SUM, (!rs[D3DRS_LIGHTING] || pretransformed) && rs[D3DRS_SPECULARENABLE]);
}

}  // namespace D3D8Impl
