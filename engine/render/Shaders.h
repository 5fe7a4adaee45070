#pragma once
// Sources of the standard programs. Attributes: "a_position", "a_color",
// "a_texCoord"; uniforms: "u_MVPMatrix" or "u_PMatrix", "u_texture"; the vertex
// shaders pass "v_fragmentColor" and "v_texCoord" to the fragment shader, which
// is what a fragment shader file written for these vertex shaders reads.

namespace engine::shaders {

// Position transformed by "u_MVPMatrix" (projection times model-view).
extern const char* const kPositionTextureColorVert;
// Position already in world space, transformed by the projection "u_PMatrix" alone.
extern const char* const kPositionTextureColorNoMvpVert;
extern const char* const kPositionTextureColorFrag;
// Batched triangles of blends sharing a draw (SharedBlend.h): "a_finish"
// gives each vertex's shared_blend::Finish.
extern const char* const kSharedBlendVert;
extern const char* const kSharedBlendFrag;
// Drops fragments whose alpha is at or below "u_alphaThreshold" (stencil masks).
extern const char* const kAlphaTestFrag;

}  // namespace engine::shaders
