#pragma once
// A program with the values of its uniforms and the layout of its vertex
// attributes, for meshes drawn with their own program.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Transform.h"
#include "engine/render/Program.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Standard attribute names.
constexpr const char* kAttributePosition = "a_position";
constexpr const char* kAttributeColor = "a_color";
constexpr const char* kAttributeTexCoord = "a_texCoord";
constexpr const char* kAttributeFinish = "a_finish";  // of shared blends' batches (SharedBlend.h)
// GL's component types.
constexpr uint32_t kTypeFloat = 0x1406;
constexpr uint32_t kTypeUnsignedByte = 0x1401;

class ProgramState : public Ref {
 public:
  struct Uniform {
    std::string name;
    int components = 0;    // 1-4 floats, 16 for a matrix, 0 for a texture
    float values[16] = {};
    RefPtr<Texture2D> texture;
    int unit = 0;
  };
  struct Attribute {
    std::string name;
    int components = 0;
    uint32_t type = kTypeFloat;
    bool normalized = false;
    int stride = 0;
    size_t offset = 0;
  };

  // Autoreleased; a null program gives the standard one with model-view.
  static ProgramState* create(Program* program);

  Program* getProgram() const { return m_program.get(); }
  void setUniformFloat(const std::string& name, float v);
  void setUniformVec2(const std::string& name, float x, float y);
  void setUniformVec4(const std::string& name, float x, float y, float z, float w);
  void setUniformMat4(const std::string& name, const Mat4& m);
  // Textures take units in the order they are first set.
  void setUniformTexture(const std::string& name, Texture2D* texture);
  void setVertexAttribute(const std::string& name, int components, uint32_t type, bool normalized,
                          int stride, size_t offset);

  const std::vector<Uniform>& getUniforms() const { return m_uniforms; }
  const std::vector<Attribute>& getAttributes() const { return m_attributes; }
  const Uniform* findUniform(const std::string& name) const;

 private:
  explicit ProgramState(Program* program) : m_program(program) {}
  Uniform& uniform(const std::string& name);

  RefPtr<Program> m_program;
  std::vector<Uniform> m_uniforms;
  std::vector<Attribute> m_attributes;
};

}  // namespace engine
