/*
 * Collects the uniform values and vertex attributes to be used with one program. Both are lists
 * searched by name: the first set of a name adds an entry, later ones overwrite it. A uniform's
 * components tells how many of its values count, and 0 marks a texture.
 */
#include "engine/render/ProgramState.h"

#include <algorithm>

namespace engine {

ProgramState* ProgramState::create(Program* program) {
  // Without a program the state uses the standard one for meshes.
  auto* s = new ProgramState(program ? program : Program::getStandard(Program::Standard::PositionTextureColor));
  s->autorelease();
  return s;
}

// Adds the name when it is not there yet, so the setters need no separate declaration; findUniform
// is the lookup that adds nothing.
ProgramState::Uniform& ProgramState::uniform(const std::string& name) {
  for (Uniform& u : m_uniforms)
    if (u.name == name) return u;
  m_uniforms.emplace_back();
  m_uniforms.back().name = name;
  return m_uniforms.back();
}

const ProgramState::Uniform* ProgramState::findUniform(const std::string& name) const {
  for (const Uniform& u : m_uniforms)
    if (u.name == name) return &u;
  return nullptr;
}

void ProgramState::setUniformFloat(const std::string& name, float v) {
  Uniform& u = uniform(name);
  u.components = 1;
  // Values past the first keep what a wider set left there; components says to ignore them.
  u.values[0] = v;
}

void ProgramState::setUniformVec2(const std::string& name, float x, float y) {
  Uniform& u = uniform(name);
  u.components = 2;
  u.values[0] = x;
  u.values[1] = y;
}

void ProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
  Uniform& u = uniform(name);
  u.components = 4;
  u.values[0] = x;
  u.values[1] = y;
  u.values[2] = z;
  u.values[3] = w;
}

void ProgramState::setUniformMat4(const std::string& name, const Mat4& m) {
  Uniform& u = uniform(name);
  u.components = 16;
  std::copy(m.m, m.m + 16, u.values);
}

void ProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
  // Asked before uniform() below, which adds the name and would make it look old.
  bool isNew = findUniform(name) == nullptr;
  // The number of textures set so far is the unit of a new one: the first gets 0, the second 1.
  // Setting another texture under the same name keeps its unit, so the units of the others stay
  // put too.
  int units = static_cast<int>(std::count_if(m_uniforms.begin(), m_uniforms.end(),
                                             [](const Uniform& u) { return u.components == 0; }));
  Uniform& u = uniform(name);
  if (isNew) u.unit = units;
  u.components = 0;
  u.texture = texture;
}

void ProgramState::setVertexAttribute(const std::string& name, int components, uint32_t type, bool normalized,
                                      int stride, size_t offset) {
  for (Attribute& a : m_attributes) {
    if (a.name == name) {
      // The entry is replaced as a whole and keeps its place in the list; nothing of the earlier
      // layout remains.
      a = {name, components, type, normalized, stride, offset};
      return;
    }
  }
  m_attributes.push_back({name, components, type, normalized, stride, offset});
}

}  // namespace engine
