/*
 * Draws the renderer's batches and meshes with OpenGL ES 2.0, and handles masks, render targets
 * and reading pixels back. Programs are linked and textures uploaded when first needed, with the
 * results remembered on the Program and Texture2D objects. Each draw picks a program, sets
 * uniforms, textures and blend, then streams its data through the same vertex and index buffers.
 * Masks and targets change the state that later draws run under, so the order of commands matters.
 * The program, blend and enabled attributes are cached here, so they must be changed through
 * useProgram, setBlend and enableAttributes.
 */
#include "engine/render/gles2/GLES2Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/GpuRelease.h"
#include "engine/render/Mesh.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// link ties the attribute names to these slots, so drawBatch can use the numbers without asking
// the program. They also serve as bit positions in the mask of enableAttributes, so they must stay
// below 8.
enum Attribute : GLuint { kPosition = 0, kColor = 1, kTexCoord = 2, kFinish = 3 };

// Registered with gpu::setReleaseFunction, so that owners such as Texture2D can give up a GL name
// without calling GL themselves.
void releaseGl(gpu::Kind kind, uint32_t name) {
  GLuint n = name;
  switch (kind) {
    case gpu::Kind::Texture: glDeleteTextures(1, &n); break;
    case gpu::Kind::Program: glDeleteProgram(n); break;
    case gpu::Kind::Framebuffer: glDeleteFramebuffers(1, &n); break;
    case gpu::Kind::Renderbuffer: glDeleteRenderbuffers(1, &n); break;
  }
}

// A power of two shares no bit with the number below it: 64 & 63 is 0, while 96 & 95 is 64.
bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
// The smallest power of two not below v: 100 gives 128, 64 stays 64.
int nextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}
bool repeats(uint32_t wrap) { return wrap == tex::REPEAT || wrap == tex::MIRRORED_REPEAT; }

// Returns 0 on failure, which GL never uses as a shader name, so the caller can test for it.
GLuint compile(GLenum type, const std::string& source, const std::string& label) {
  GLuint shader = glCreateShader(type);
  const char* src = source.c_str();
  glShaderSource(shader, 1, &src, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024] = {0};
    glGetShaderInfoLog(shader, sizeof info - 1, nullptr, info);
    log("RENDER", "%s shader of %s does not compile: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
        label.c_str(), info);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

bool link(Program* program) {
  // Both shaders are compiled before either is checked, so one attempt logs the errors of both.
  GLuint vs = compile(GL_VERTEX_SHADER, program->getVertexSource(), program->getLabel());
  GLuint fs = compile(GL_FRAGMENT_SHADER, program->getFragmentSource(), program->getLabel());
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  // Attribute locations take effect at the next link, so they must be bound before glLinkProgram.
  // Binding a name the shader does not use is harmless.
  glBindAttribLocation(p, kPosition, kAttributePosition);
  glBindAttribLocation(p, kColor, kAttributeColor);
  glBindAttribLocation(p, kTexCoord, kAttributeTexCoord);
  glBindAttribLocation(p, kFinish, kAttributeFinish);
  glLinkProgram(p);
  // GL only marks the shaders for deletion while they are attached; they go away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[1024] = {0};
    glGetProgramInfoLog(p, sizeof info - 1, nullptr, info);
    log("RENDER", "program %s does not link: %s", program->getLabel().c_str(), info);
    glDeleteProgram(p);
    return false;
  }
  program->gpuName = p;
  return true;
}

// Links the program on first use; false when it does not build (remembered).
bool builds(Program* program) {
  // A failed link leaves gpuName at 0, so gpuFailed is what keeps later draws from compiling and
  // logging again.
  if (program->gpuName == 0 && !program->gpuFailed && !link(program)) program->gpuFailed = true;
  return !program->gpuFailed;
}

}  // namespace

GLES2Renderer::GLES2Renderer() {
  gpu::setReleaseFunction(&releaseGl);
  glGenBuffers(1, &m_vertexBuffer);
  glGenBuffers(1, &m_indexBuffer);
  glGenBuffers(1, &m_finishBuffer);
  // These are the defaults the other methods count on: depth test and culling are off except
  // during a mesh that asks for them, and blending is never turned off.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

GLES2Renderer::~GLES2Renderer() {
  glDeleteBuffers(1, &m_vertexBuffer);
  glDeleteBuffers(1, &m_indexBuffer);
  glDeleteBuffers(1, &m_finishBuffer);
  // GL names released after this point no longer reach releaseGl.
  gpu::setReleaseFunction(nullptr);
}

void GLES2Renderer::setSurfaceSize(int width, int height) {
  m_surface[0] = width;
  m_surface[1] = height;
}

void GLES2Renderer::applyViewport() { glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]); }

void GLES2Renderer::onBeginFrame() {
  if (!m_sharedProgramChecked) {
    // Blends share a draw only through their own program: without it each
    // blend keeps its own draws, since the standard program would draw an
    // additive part as a normal one.
    m_sharedProgramChecked = true;
    Program* shared = Program::getStandard(Program::Standard::SharedBlend);
    if (!builds(shared)) {
      log("RENDER", "the %s program does not build; each blend draws on its own", shared->getLabel().c_str());
      setCanShareBlends(false);
    }
  }
  // A frame starts on the window, whatever framebuffer was bound last.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (m_surface[0] > 0) glViewport(0, 0, m_surface[0], m_surface[1]);
  glClearColor(m_clearColor.r, m_clearColor.g, m_clearColor.b, m_clearColor.a);
  // The stencil mask limits glClear too, and mask groups may leave it at 0, so all bits are opened
  // before the clear.
  glStencilMask(0xFF);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glDisable(GL_STENCIL_TEST);
  applyViewport();
  m_inMask = false;
  // Drops projections left by a target that was begun but not ended in the previous frame.
  m_savedProjections.clear();
}

// Makes a program current and returns the one really in use, which callers must take for their
// uniforms. Null means the standard program, and a program that does not build falls back to it.
// The result is null only when the standard program itself fails, and the draw is then skipped.
Program* GLES2Renderer::useProgram(Program* program) {
  if (!program) program = Program::getStandard(Program::Standard::PositionTextureColorNoMvp);
  if (!builds(program)) {
    Program* standard = Program::getStandard(Program::Standard::PositionTextureColorNoMvp);
    if (program == standard) return nullptr;
    return useProgram(standard);
  }
  if (m_currentProgram != program->gpuName) {
    glUseProgram(program->gpuName);
    m_currentProgram = program->gpuName;
  }
  return program;
}

int GLES2Renderer::uniformLocation(Program* program, const char* name) {
  auto it = program->uniformLocations.find(name);
  if (it != program->uniformLocations.end()) return it->second;
  int loc = glGetUniformLocation(program->gpuName, name);
  // A location of -1 is stored as well, so a uniform the program lacks is asked for only once. The
  // locations stay valid because a program is linked a single time.
  program->uniformLocations.emplace(name, loc);
  return loc;
}

// Binds a texture to a unit, first bringing its GL copy up to date: pixels if they were never sent
// or must be stretched, changed rows for an atlas page, and parameters if they differ from the
// last ones given. Null binds the white texture, so untextured draws keep their vertex colour.
void GLES2Renderer::bindTexture(Texture2D* texture, int unit) {
  if (!texture) texture = TextureCache::instance().getWhite();
  glActiveTexture(GL_TEXTURE0 + unit);
  const TexParams& params = texture->getTexParameters();
  bool wantPot = (repeats(params.wrapS) || repeats(params.wrapT)) &&
                 !(isPowerOfTwo(texture->getPixelsWide()) && isPowerOfTwo(texture->getPixelsHigh()));
  // A texture first uploaded at its own size is sent again, stretched, once someone sets it to
  // repeat.
  bool upload = texture->getName() == 0 || (wantPot && !texture->gpuPowerOfTwo);
  // A target's picture exists only on the GPU, so there are no pixels to send again.
  if (upload && texture->getPixels().empty() && texture->getName() != 0) upload = false;  // a target
  if (texture->getName() == 0) {
    GLuint name = 0;
    glGenTextures(1, &name);
    texture->setGpuName(name);
  }
  glBindTexture(GL_TEXTURE_2D, texture->getName());
  // Pages take their own path because they can gain rows after the first upload.
  if (texture->isAtlasPage()) {
    uploadPageRows(texture, upload);
  } else if (upload && !texture->getPixels().empty()) {
    int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    const uint8_t* pixels = texture->getPixels().data();
    if (wantPot) {
      // ES 2.0 repeats only power-of-two textures: stretch a copy (nearest texel).
      int pw = nextPowerOfTwo(w), ph = nextPowerOfTwo(h);
      m_scratch.resize(static_cast<size_t>(pw) * ph * 4);
      for (int y = 0; y < ph; ++y) {
        // Scales back to the source row: with h = 100 and ph = 128, row 127 reads 127 * 100 / 128
        // = 99, the last one.
        int sy = y * h / ph;
        for (int x = 0; x < pw; ++x) {
          int sx = x * w / pw;
          std::memcpy(&m_scratch[(static_cast<size_t>(y) * pw + x) * 4], pixels + (static_cast<size_t>(sy) * w + sx) * 4, 4);
        }
      }
      w = pw;
      h = ph;
      pixels = m_scratch.data();
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    texture->gpuPowerOfTwo = isPowerOfTwo(w) && isPowerOfTwo(h);
    // Whether wrapping can repeat depends on the uploaded size, so the parameters must be given
    // again even if they did not change.
    texture->gpuParamsValid = false;
  }
  if (!texture->gpuParamsValid || !(texture->gpuParams == params)) {
    auto filter = [](uint32_t f) { return f == tex::NEAREST ? GL_NEAREST : GL_LINEAR; };
    bool pot = texture->gpuPowerOfTwo;
    // Repeating is passed on only for a power-of-two copy; ES 2.0 samples other sizes as black
    // when they repeat.
    auto wrap = [pot](uint32_t w) { return pot && repeats(w) ? static_cast<GLint>(w) : GL_CLAMP_TO_EDGE; };
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter(params.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter(params.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap(params.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap(params.wrapT));
    // Stores what was asked for, not what GL got, so the comparison above works on the texture's
    // own parameters.
    texture->gpuParams = params;
    texture->gpuParamsValid = true;
  }
}

// Sends rows of an atlas page to the texture now bound: every kept row when the page is first
// made, afterwards only the dirty range. With nothing dirty it sends nothing.
void GLES2Renderer::uploadPageRows(Texture2D* page, bool whole) {
  const int w = page->getPixelsWide(), h = page->getPixelsHigh();
  // Pages are 2048 wide, so a row takes 8192 bytes and 524288 bytes make 64 kept rows.
  const int kept = static_cast<int>(page->getPixels().size() / (static_cast<size_t>(w) * 4));
  int top = page->gpuDirtyTop, bottom = page->gpuDirtyBottom;
  if (whole) {
    // The whole page is made at once; only the rows in use have pixels to send.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    page->gpuPowerOfTwo = isPowerOfTwo(w) && isPowerOfTwo(h);
    page->gpuParamsValid = false;
    top = 0;
    bottom = kept;
  }
  bottom = std::min(bottom, kept);
  // Whole rows are sent even for a narrow picture, since ES 2.0 has no row length setting for
  // reading part of a wider image.
  if (bottom > top)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, w, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                    page->getPixels().data() + static_cast<size_t>(top) * w * 4);
  // An empty range tells copyPadded that the next picture starts a new one.
  page->gpuDirtyTop = page->gpuDirtyBottom = 0;
}

// Skips the GL call when the blend is already set, as it often is between neighbouring draws.
void GLES2Renderer::setBlend(const BlendFunc& blendFunc) {
  if (m_blendKnown && m_blend == blendFunc) return;
  glBlendFunc(blendFunc.src, blendFunc.dst);
  m_blend = blendFunc;
  m_blendKnown = true;
}

// Switches only the arrays that differ from the last mask, and turns off those the next draw does
// not feed, such as the finish array after a shared batch. Eight is the number of attributes ES
// 2.0 guarantees.
void GLES2Renderer::enableAttributes(uint32_t mask) {
  for (GLuint i = 0; i < 8; ++i) {
    bool want = mask & (1u << i), have = m_enabledAttributes & (1u << i);
    if (want && !have) glEnableVertexAttribArray(i);
    if (!want && have) glDisableVertexAttribArray(i);
  }
  m_enabledAttributes = mask;
}

// Draws one batch of triangles whose vertices are already in world space. The program is chosen in
// steps, a later choice replacing an earlier one: the batch's own, the shared blend program if
// there are finishes, then the alpha test inside a mask.
void GLES2Renderer::drawBatch(const Batch& batch) {
  Program* program = batch.program;
  if (batch.finishes) program = Program::getStandard(Program::Standard::SharedBlend);
  // A mask's colours are never seen, so replacing the blend program costs nothing. Fragments the
  // alpha test drops do not touch the stencil, which cuts the mask to the picture's shape. A
  // threshold of 1 or more means no alpha test.
  if (m_inMask && m_alphaThreshold < 1.f) program = Program::getStandard(Program::Standard::AlphaTest);
  program = useProgram(program);
  if (!program) return;
  int loc = uniformLocation(program, "u_PMatrix");
  if (loc >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, m_projection.m);
  // World-space vertices need no model-view, so the projection alone also serves programs that
  // read "u_MVPMatrix".
  loc = uniformLocation(program, "u_MVPMatrix");
  if (loc >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, m_projection.m);
  loc = uniformLocation(program, "u_alphaThreshold");
  if (loc >= 0) glUniform1f(loc, m_alphaThreshold);
  loc = uniformLocation(program, "u_texture");
  if (loc >= 0) glUniform1i(loc, 0);
  bindTexture(batch.texture, 0);
  setBlend(batch.blendFunc);

  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, batch.vertexCount * sizeof(V3F_C4B_T2F), batch.vertices, GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, batch.indexCount * sizeof(uint16_t), batch.indices, GL_STREAM_DRAW);
  enableAttributes((1u << kPosition) | (1u << kColor) | (1u << kTexCoord) | (batch.finishes ? 1u << kFinish : 0u));
  const GLsizei stride = sizeof(V3F_C4B_T2F);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V3F_C4B_T2F, x)));
  // Normalized, so a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(V3F_C4B_T2F, color)));
  glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V3F_C4B_T2F, u)));
  if (batch.finishes) {
    // One byte a vertex in a buffer of its own, so the common vertex stays as it is.
    glBindBuffer(GL_ARRAY_BUFFER, m_finishBuffer);
    glBufferData(GL_ARRAY_BUFFER, batch.vertexCount, batch.finishes, GL_STREAM_DRAW);
    // Not normalized, so the shader reads the finish as 0, 1 or 2. Each pointer keeps the buffer
    // bound when it was set, so the three set earlier still read the vertex buffer.
    glVertexAttribPointer(kFinish, 1, GL_UNSIGNED_BYTE, GL_FALSE, 1, nullptr);
  }
  // Indices are 16 bits wide, so one batch can address at most 65536 vertices.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT, nullptr);
}

// Draws a mesh with its own program, uniforms and vertex layout. Its vertices are still in model
// space, so the projection is multiplied by the command's model-view here.
void GLES2Renderer::drawMesh(const MeshCommand& command) {
  ProgramState* state = command.programState;
  Program* program = useProgram(state->getProgram());
  if (!program) return;
  Mat4 mvp = m_projection * command.modelView;
  int loc = uniformLocation(program, "u_MVPMatrix");
  if (loc >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, mvp.m);
  loc = uniformLocation(program, "u_PMatrix");
  if (loc >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, m_projection.m);
  loc = uniformLocation(program, "u_MVMatrix");
  if (loc >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, command.modelView.m);
  loc = uniformLocation(program, "u_color");
  if (loc >= 0)
    glUniform4f(loc, command.displayColor.r, command.displayColor.g, command.displayColor.b, command.displayColor.a);
  // These come after the built-in uniforms, so a value in the state with the same name wins.
  for (const ProgramState::Uniform& u : state->getUniforms()) {
    loc = uniformLocation(program, u.name.c_str());
    if (loc < 0) continue;
    switch (u.components) {
      // Zero components marks a texture: it is bound to its unit, and the sampler is given that
      // unit's number.
      case 0:
        bindTexture(u.texture.get(), u.unit);
        glUniform1i(loc, u.unit);
        break;
      case 1: glUniform1f(loc, u.values[0]); break;
      case 2: glUniform2fv(loc, 1, u.values); break;
      case 3: glUniform3fv(loc, 1, u.values); break;
      case 4: glUniform4fv(loc, 1, u.values); break;
      case 16: glUniformMatrix4fv(loc, 1, GL_FALSE, u.values); break;
      default: break;
    }
  }
  setBlend(command.blendFunc);
  // Switched on for this mesh only and off again after the draw, since batches expect both to be
  // off.
  if (command.depthTest) glEnable(GL_DEPTH_TEST);
  if (command.cullFace) glEnable(GL_CULL_FACE);

  const Mesh& mesh = *command.mesh;
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, mesh.getVertexData().size() * sizeof(float), mesh.getVertexData().data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.getIndices().size() * sizeof(uint16_t), mesh.getIndices().data(),
               GL_STREAM_DRAW);
  uint32_t mask = 0;
  for (const ProgramState::Attribute& a : state->getAttributes()) {
    // The names come from the program state, so the locations are asked for here. An attribute the
    // program does not use gives -1 and is skipped.
    int where = glGetAttribLocation(program->gpuName, a.name.c_str());
    if (where < 0 || where >= 8) continue;
    mask |= 1u << where;
  }
  enableAttributes(mask);
  for (const ProgramState::Attribute& a : state->getAttributes()) {
    int where = glGetAttribLocation(program->gpuName, a.name.c_str());
    if (where < 0 || where >= 8) continue;
    // The offset counts bytes into the vertex buffer bound above, not an address in memory.
    glVertexAttribPointer(static_cast<GLuint>(where), a.components, a.type, a.normalized ? GL_TRUE : GL_FALSE,
                          a.stride, reinterpret_cast<void*>(a.offset));
  }
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.getIndices().size()), GL_UNSIGNED_SHORT, nullptr);
  if (command.depthTest) glDisable(GL_DEPTH_TEST);
  if (command.cullFace) glDisable(GL_CULL_FACE);
}

// Gives each nested mask group one stencil bit, depth 0 using bit 0. A group runs through three
// phases: the mask is drawn into its bit, the content is drawn where the mask allows, and the end
// brings back the test of the enclosing group.
void GLES2Renderer::applyStencil(const StencilCommand& command, int depth) {
  GLuint bit = 1u << std::min(depth, 7);
  switch (command.phase) {
    case StencilCommand::Phase::BeginMask:
      // This level's bit starts clear (set when inverted); the mask writes the opposite
      // wherever it draws, and draws no colour (the test never passes).
      glEnable(GL_STENCIL_TEST);
      // The mask also limits the clear, so a group at depth 1 resets only bit 1 and leaves the
      // outer group's bit 0 alone.
      glStencilMask(bit);
      glClearStencil(command.inverted ? 0xFF : 0);
      glClear(GL_STENCIL_BUFFER_BIT);
      // Since every fragment fails, the first operation, GL_REPLACE, runs for each and writes the
      // reference value into this bit.
      glStencilFunc(GL_NEVER, command.inverted ? 0 : 0xFF, bit);
      glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
      m_inMask = true;
      m_alphaThreshold = command.alphaThreshold;
      break;
    case StencilCommand::Phase::BeginContent: {
      // This bit and all below it: at depth 1, bit is 2 and all is 3, so content shows only where
      // both masks allow it. Writing is off, so content cannot change the masks.
      GLuint all = (bit << 1) - 1;
      glStencilMask(0);
      glStencilFunc(GL_EQUAL, all, all);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      m_inMask = false;
      m_alphaThreshold = 1.f;
      break;
    }
    case StencilCommand::Phase::End:
      if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
      } else {
        // At depth 1 this leaves 1, so drawing goes on under the outer mask alone.
        GLuint all = bit - 1;  // the bits of the enclosing groups
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, all, all);
      }
      m_inMask = false;
      m_alphaThreshold = 1.f;
      break;
  }
}

// Begins or ends drawing into a target. On the end, previous is the target to return to, or null
// for the window.
void GLES2Renderer::applyTarget(const TargetCommand& command, RenderTarget* previous) {
  if (command.begin) {
    RenderTarget* target = command.target;
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glViewport(0, 0, target->width, target->height);
    // Targets can nest, so the projection goes on a stack. The new one maps one unit to one pixel,
    // with the origin at the bottom left.
    m_savedProjections.push_back(m_projection);
    m_projection = Mat4::orthographic(0.f, static_cast<float>(target->width), 0.f,
                                      static_cast<float>(target->height), -1024.f, 1024.f);
    if (command.clear) {
      glClearColor(command.clearColor.r, command.clearColor.g, command.clearColor.b, command.clearColor.a);
      // A mask group may have left stencil writing off, which would keep the clear from resetting
      // the target's stencil.
      glStencilMask(0xFF);
      glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    return;
  }
  if (!m_savedProjections.empty()) {
    m_projection = m_savedProjections.back();
    m_savedProjections.pop_back();
  }
  if (previous) {
    glBindFramebuffer(GL_FRAMEBUFFER, previous->framebuffer);
    glViewport(0, 0, previous->width, previous->height);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    applyViewport();
  }
}

// Gives a target a colour texture and a stencil buffer joined in one framebuffer. It returns false
// for a null target, for a size that is not positive, or when GL finds the framebuffer incomplete.
// The window is bound again at the end.
bool GLES2Renderer::initRenderTarget(RenderTarget* target, int width, int height) {
  if (!target || width <= 0 || height <= 0) return false;
  target->width = width;
  target->height = height;
  target->texture = Texture2D::createForTarget(width, height);
  GLuint texture = 0, fbo = 0, rb = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // With a name set, bindTexture treats the picture as already on the GPU. It still sets filters
  // and wrapping at the first bind, since no parameters have been recorded yet.
  target->texture->setGpuName(texture);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glGenRenderbuffers(1, &rb);
  glBindRenderbuffer(GL_RENDERBUFFER, rb);
  // Eight bits, one for each mask depth from 0 to 7.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rb);
  target->framebuffer = fbo;
  target->depthStencil = rb;
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) log("RENDER", "render target of %d x %d is not complete", width, height);
  return complete;
}

// Reads one pixel of a target, or of the window for null, with y counted from the bottom. The
// window stays bound afterwards.
Color4B GLES2Renderer::readPixel(const RenderTarget* target, int x, int y) {
  uint8_t px[4] = {0, 0, 0, 0};
  glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer : 0);
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return Color4B(px[0], px[1], px[2], px[3]);
}

// Copies the window's pixels as RGBA rows from the top. It returns false while the surface has no
// size or when rgba is null; width and height must not be null.
bool GLES2Renderer::readScreen(std::vector<uint8_t>* rgba, int* width, int* height) {
  int w = m_surface[0], h = m_surface[1];
  if (w <= 0 || h <= 0 || !rgba) return false;
  std::vector<uint8_t> rows(static_cast<size_t>(w) * h * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  rgba->resize(rows.size());
  size_t stride = static_cast<size_t>(w) * 4;
  // GL returns the bottom row first, so rows are swapped: with h = 4, output row 0 comes from row
  // 3.
  for (int y = 0; y < h; ++y) std::memcpy(rgba->data() + y * stride, rows.data() + (h - 1 - y) * stride, stride);
  *width = w;
  *height = h;
  return true;
}

}  // namespace engine
