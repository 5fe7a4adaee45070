#pragma once
// A shader program: its vertex and fragment sources and a label for log lines
// (the file names when it came from files). The GL backend compiles it on first
// use; when compiling or linking fails it logs the label and the driver's
// message and draws with the standard program instead.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace engine {

class Program : public Ref {
 public:
  enum class Standard {
    PositionTextureColor,       // "u_MVPMatrix": for meshes with a model-view transform
    PositionTextureColorNoMvp,  // "u_PMatrix": for batched triangles, already in world space
    AlphaTest,                  // stencil masks with an alpha threshold
    SharedBlend,                // batches of blends sharing a draw, each vertex's finish in "a_finish" (SharedBlend.h)
  };

  // Autoreleased.
  static Program* create(const std::string& vertexSource, const std::string& fragmentSource,
                         const std::string& label);
  // Both files read through the file utilities; a missing file is logged and gives
  // the standard program (not autoreleased: it lives as long as the process).
  static Program* createFromFiles(const std::string& vertexFile, const std::string& fragmentFile);
  // The standard vertex shader without model-view with a fragment shader file.
  static Program* createWithFragmentFile(const std::string& fragmentFile);
  static Program* getStandard(Standard kind);

  const std::string& getVertexSource() const { return m_vertexSource; }
  const std::string& getFragmentSource() const { return m_fragmentSource; }
  const std::string& getLabel() const { return m_label; }

  // Backend state.
  uint32_t gpuName = 0;
  bool gpuFailed = false;
  std::unordered_map<std::string, int> uniformLocations;
  int attributeLocations[3] = {-1, -1, -1};  // a_position, a_color, a_texCoord

 private:
  Program(std::string vs, std::string fs, std::string label);
  ~Program() override;

  std::string m_vertexSource;
  std::string m_fragmentSource;
  std::string m_label;
};

}  // namespace engine
