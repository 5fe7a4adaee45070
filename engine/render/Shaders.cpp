#include "engine/render/Shaders.h"

namespace engine::shaders {

// The vertex shaders differ only in the matrix that places the vertices and
// in whether they pass on each vertex's finish.
#define DRAGON_POSITION_TEXTURE_COLOR_VERT(matrix, finishDeclarations, finishPassed) \
  "attribute vec4 a_position;\n"                                                   \
  "attribute vec4 a_color;\n"                                                      \
  "attribute vec2 a_texCoord;\n" finishDeclarations                                \
  "uniform mat4 " matrix ";\n"                                                     \
  "varying lowp vec4 v_fragmentColor;\n"                                           \
  "varying mediump vec2 v_texCoord;\n"                                             \
  "void main() {\n"                                                                \
  "  gl_Position = " matrix " * a_position;\n"                                     \
  "  v_fragmentColor = a_color;\n"                                                 \
  "  v_texCoord = a_texCoord;\n" finishPassed                                      \
  "}\n"

const char* const kPositionTextureColorVert = DRAGON_POSITION_TEXTURE_COLOR_VERT("u_MVPMatrix", "", "");
const char* const kPositionTextureColorNoMvpVert = DRAGON_POSITION_TEXTURE_COLOR_VERT("u_PMatrix", "", "");
const char* const kSharedBlendVert = DRAGON_POSITION_TEXTURE_COLOR_VERT(
    "u_PMatrix", "attribute float a_finish;\nvarying mediump float v_finish;\n", "  v_finish = a_finish;\n");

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

// The finishes of shared_blend::Finish: 0 as it is, 1 colour times alpha and
// alpha 0, 2 alpha 0 (each vertex of a triangle has the same one). The
// additive blend's own product is made by the blender from the colour and
// alpha rounded to the framebuffer's 8 bits; so is this one, rounded once.
const char* const kSharedBlendFrag = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
#define FINISH_PRECISION highp
#else
#define FINISH_PRECISION mediump
#endif
precision lowp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying mediump float v_finish;
uniform sampler2D u_texture;
void main() {
  vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
  if (v_finish > 0.5) {
    if (v_finish < 1.5) {
      FINISH_PRECISION vec4 bytes = floor(color * 255.0 + 0.5);
      color.rgb = bytes.rgb * bytes.a / (255.0 * 255.0);
    }
    color.a = 0.0;
  }
  gl_FragColor = color;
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
