// The cache's shadow: a copy whose setters send nothing and name the first
// value they would have sent GL that GL does not have.
#include "platform/d3d8/device/GlCache.h"

namespace D3D8Impl {
namespace {

// Names by the cache's own indices (CapIndex, TexEnvIndex, SamplerIndex, ...).
const char* const Caps[] = {"GL_LIGHTING",     "GL_COLOR_MATERIAL", "GL_NORMALIZE", "GL_CULL_FACE",
                            "GL_DEPTH_TEST",   "GL_ALPHA_TEST",     "GL_BLEND",     "GL_DITHER",
                            "GL_STENCIL_TEST", "GL_COLOR_SUM",      "GL_SCISSOR_TEST",
                            "GL_LIGHT0",       "GL_LIGHT1",         "GL_LIGHT2",    "GL_LIGHT3",
                            "GL_LIGHT4",       "GL_LIGHT5",         "GL_LIGHT6",    "GL_LIGHT7"};
const char* const TexEnvs[] = {"GL_TEXTURE_ENV_MODE", "GL_COMBINE_RGB",      "GL_COMBINE_ALPHA",
                               "GL_SRC0_RGB",         "GL_SRC1_RGB",         "GL_SRC2_RGB",
                               "GL_SRC0_ALPHA",       "GL_SRC1_ALPHA",       "GL_SRC2_ALPHA",
                               "GL_OPERAND0_RGB",     "GL_OPERAND1_RGB",     "GL_OPERAND2_RGB",
                               "GL_OPERAND0_ALPHA",   "GL_OPERAND1_ALPHA",   "GL_OPERAND2_ALPHA",
                               "texture environment 15"};
const char* const Scales[] = {"GL_RGB_SCALE", "GL_ALPHA_SCALE"};
const char* const GenModes[] = {"GL_TEXTURE_GEN_MODE of S", "GL_TEXTURE_GEN_MODE of T", "GL_TEXTURE_GEN_MODE of R"};
const char* const UnitCaps[] = {"GL_TEXTURE_2D", "GL_TEXTURE_GEN_S", "GL_TEXTURE_GEN_T", "GL_TEXTURE_GEN_R",
                                "GL_TEXTURE_GEN_Q"};
const char* const SamplerValues[] = {"GL_TEXTURE_MIN_FILTER", "GL_TEXTURE_MAG_FILTER", "GL_TEXTURE_WRAP_S",
                                     "GL_TEXTURE_WRAP_T",     "GL_TEXTURE_WRAP_R",     "sampler parameter 5"};
const char* const Matrices[] = {"GL_PROJECTION matrix", "GL_MODELVIEW matrix", "GL_TEXTURE matrix of unit 0",
                                "GL_TEXTURE matrix of unit 1", "GL_TEXTURE matrix of unit 2",
                                "GL_TEXTURE matrix of unit 3"};
const char* const Lights[] = {"GL_LIGHT0 parameters", "GL_LIGHT1 parameters", "GL_LIGHT2 parameters",
                              "GL_LIGHT3 parameters", "GL_LIGHT4 parameters", "GL_LIGHT5 parameters",
                              "GL_LIGHT6 parameters", "GL_LIGHT7 parameters"};
const char* const LightModels[] = {"GL_LIGHT_MODEL_LOCAL_VIEWER", "GL_LIGHT_MODEL_TWO_SIDE",
                                   "GL_LIGHT_MODEL_COLOR_CONTROL"};
const char* const Materials[] = {"GL_AMBIENT material", "GL_DIFFUSE material", "GL_SPECULAR material",
                                 "GL_EMISSION material"};

// Values of `size` bytes from `first`, a name each (or one name for one value).
struct Run {
  const void* first;
  size_t size, count;
  const char* const* names;
  const char* name;
};

template <class T, size_t N>
Run RunOf(const T (&values)[N], const char* const (&names)[N]) {
  return {values, sizeof(T), N, names, nullptr};
}

template <class T>
Run RunOf(const T& value, const char* name) {
  return {&value, sizeof(T), 1, nullptr, name};
}

// The name of the value at `at` when it lies in the run, else null.
const char* NameIn(const Run& run, const char* at) {
  const char* first = static_cast<const char*>(run.first);
  if (at < first || at >= first + run.size * run.count) return nullptr;
  return run.names ? run.names[static_cast<size_t>(at - first) / run.size] : run.name;
}

}  // namespace

GlCache GlCache::Shadow() const {
  GlCache shadow = *this;
  shadow.shadow_ = true;
  shadow.noted_ = -1;
  return shadow;
}

std::string GlCache::Difference() const {
  if (noted_ < 0) return {};
  const char* at = reinterpret_cast<const char*>(this) + noted_;
  for (unsigned u = 0; u < Units; ++u) {
    const UnitEnv& e = units_[u];
    const Run runs[] = {RunOf(e.values, TexEnvs),       RunOf(e.scales, Scales),        RunOf(e.colour, "GL_TEXTURE_ENV_COLOR"),
                        RunOf(e.genMode, GenModes),     RunOf(e.planes, "GL_EYE_PLANE"),     RunOf(e.enables, UnitCaps),
                        RunOf(e.texture, "texture binding"),    RunOf(e.sampler, "sampler binding"),
                        RunOf(e.samplerValues, SamplerValues), RunOf(e.border, "GL_TEXTURE_BORDER_COLOR"),
                        RunOf(e.texCoord, "current texture coordinate")};
    for (const Run& run : runs)
      if (const char* name = NameIn(run, at)) return "texture unit " + std::to_string(u) + ": " + name;
  }
  const Run runs[] = {RunOf(caps_, Caps),
                      RunOf(program_, "program"),
                      RunOf(colour_, "current colour"),
                      RunOf(secondary_, "current secondary colour"),
                      RunOf(normal_, "current normal"),
                      RunOf(matrices_, Matrices),
                      RunOf(viewport_, "GL_VIEWPORT"),
                      RunOf(depthRange_, "GL_DEPTH_RANGE"),
                      RunOf(lights_, Lights),
                      RunOf(lightAmbient_, "GL_LIGHT_MODEL_AMBIENT"),
                      RunOf(lightModel_, LightModels),
                      RunOf(material_, Materials),
                      RunOf(shininess_, "GL_SHININESS"),
                      RunOf(colourMaterial_, "GL_COLOR_MATERIAL_PARAMETER"),
                      RunOf(shadeModel_, "GL_SHADE_MODEL"),
                      RunOf(polygonMode_, "GL_POLYGON_MODE"),
                      RunOf(frontFace_, "GL_FRONT_FACE"),
                      RunOf(cullFace_, "GL_CULL_FACE_MODE"),
                      RunOf(depthFunc_, "GL_DEPTH_FUNC"),
                      RunOf(depthMask_, "GL_DEPTH_WRITEMASK"),
                      RunOf(alphaFunc_, "alpha function"),
                      RunOf(blendFunc_, "blend function"),
                      RunOf(blendEquation_, "GL_BLEND_EQUATION"),
                      RunOf(colourMask_, "GL_COLOR_WRITEMASK"),
                      RunOf(stencilFunc_, "stencil function"),
                      RunOf(stencilOp_, "stencil operation"),
                      RunOf(stencilMask_, "GL_STENCIL_WRITEMASK"),
                      RunOf(pointSize_, "GL_POINT_SIZE")};
  for (const Run& run : runs)
    if (const char* name = NameIn(run, at)) return name;
  return "GL state the pipeline does not set";
}

}  // namespace D3D8Impl
