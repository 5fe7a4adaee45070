/*
 * Makes programs from source text, from shader files or from a fixed standard set. Nothing is
 * compiled here: a program only carries its sources until a backend gives it a gpuName. When a
 * file cannot be read the caller gets a shared standard program instead of null, so the result may
 * be an object that others use too.
 */
#include "engine/render/Program.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GpuRelease.h"
#include "engine/render/Shaders.h"

namespace engine {

Program::Program(std::string vs, std::string fs, std::string label)
    : m_vertexSource(std::move(vs)), m_fragmentSource(std::move(fs)), m_label(std::move(label)) {}

// A program that was never compiled still has gpuName 0, which gpu::release ignores.
Program::~Program() { gpu::release(gpu::Kind::Program, gpuName); }

Program* Program::create(const std::string& vertexSource, const std::string& fragmentSource,
                         const std::string& label) {
  auto* p = new Program(vertexSource, fragmentSource, label);
  p->autorelease();
  return p;
}

namespace {
// Leaves *out untouched on failure.
bool readSource(const std::string& file, std::string* out) {
  auto text = FileUtils::instance().getStringFromFile(file);
  if (!text) {
    log("RENDER", "shader file %s is missing; the standard program stands in", file.c_str());
    return false;
  }
  *out = std::move(*text);
  return true;
}
}  // namespace

Program* Program::createFromFiles(const std::string& vertexFile, const std::string& fragmentFile) {
  std::string vs, fs;
  // The second file is not tried when the first is missing, so only one of two missing files is
  // logged.
  if (!readSource(vertexFile, &vs) || !readSource(fragmentFile, &fs))
    return getStandard(Standard::PositionTextureColor);
  return create(vs, fs, vertexFile + " + " + fragmentFile);
}

Program* Program::createWithFragmentFile(const std::string& fragmentFile) {
  std::string fs;
  if (!readSource(fragmentFile, &fs)) return getStandard(Standard::PositionTextureColorNoMvp);
  return create(shaders::kPositionTextureColorNoMvpVert, fs, fragmentFile);
}

// The table is built at the first call and indexed by the value of kind, so its entries must keep
// the order of the enum: AlphaTest is 2, the third entry. A new kind needs its entry at the
// matching place and a larger array.
Program* Program::getStandard(Standard kind) {
  // Never released: they outlive every node.
  static Program* programs[4] = {
      new Program(shaders::kPositionTextureColorVert, shaders::kPositionTextureColorFrag,
                  "standard position-texture-colour"),
      new Program(shaders::kPositionTextureColorNoMvpVert, shaders::kPositionTextureColorFrag,
                  "standard position-texture-colour without model-view"),
      new Program(shaders::kPositionTextureColorNoMvpVert, shaders::kAlphaTestFrag, "standard alpha test"),
      new Program(shaders::kSharedBlendVert, shaders::kSharedBlendFrag, "standard shared blends"),
  };
  return programs[static_cast<int>(kind)];
}

}  // namespace engine
