// The beam's texture, brightened by the mesh colour and faded by its alpha.
precision mediump float;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  vec4 texel = texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(texel.rgb + v_fragmentColor.rgb * texel.a, texel.a) * v_fragmentColor.a;
}
