#include "engine/render/Shaders.h"

namespace engine::shaders {

// The two vertex shaders differ only in the matrix that places the vertices.
#define DRAGON_POSITION_TEXTURE_COLOR_VERT(matrix) \
  "attribute vec4 a_position;\n"                   \
  "attribute vec4 a_color;\n"                      \
  "attribute vec2 a_texCoord;\n"                   \
  "uniform mat4 " matrix ";\n"                     \
  "varying lowp vec4 v_fragmentColor;\n"           \
  "varying mediump vec2 v_texCoord;\n"             \
  "void main() {\n"                                \
  "  gl_Position = " matrix " * a_position;\n"     \
  "  v_fragmentColor = a_color;\n"                 \
  "  v_texCoord = a_texCoord;\n"                   \
  "}\n"

const char* const kPositionTextureColorVert = DRAGON_POSITION_TEXTURE_COLOR_VERT("u_MVPMatrix");
const char* const kPositionTextureColorNoMvpVert = DRAGON_POSITION_TEXTURE_COLOR_VERT("u_PMatrix");

#undef DRAGON_POSITION_TEXTURE_COLOR_VERT

const char* const kPositionTextureColorFrag = R"(
precision lowp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

const char* const kAlphaTestFrag = R"(
precision lowp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
  vec4 color = texture2D(u_texture, v_texCoord);
  if (color.a <= u_alphaThreshold) discard;
  gl_FragColor = v_fragmentColor * color;
}
)";

}  // namespace engine::shaders
