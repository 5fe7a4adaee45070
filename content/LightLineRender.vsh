// Beams drawn as generated meshes: position and texture coordinate per vertex,
// one colour for the whole mesh.
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
uniform vec4 u_color;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_MVPMatrix * a_position;
  v_fragmentColor = u_color;
  v_texCoord = a_texCoord;
}
