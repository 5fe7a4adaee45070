#pragma once
// A textured rectangle: a whole picture, a rectangle of a texture or a sprite
// frame of a sheet. Its content size is the frame's untrimmed size, its anchor
// the centre. Changing the picture keeps position, scale and everything else.
// Drawn as one quad through the renderer's batching.

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Program.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {


class Sprite : public Node {
 public:
  // An empty sprite (no texture; draws nothing until it gets one).
  static Sprite* create();
  // Null, with one log line per missing picture, when the file is missing or undecodable.
  static Sprite* create(const std::string& file);
  static Sprite* create(const std::string& file, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // Null when no loaded sheet holds the frame name.
  static Sprite* createWithSpriteFrameName(const std::string& name);

  bool init() override;
  bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
  bool initWithSpriteFrame(SpriteFrame* frame);

  // The whole texture; a missing file keeps the current picture (and is logged).
  void setTexture(Texture2D* texture);
  void setTexture(const std::string& file);
  Texture2D* getTexture() const { return m_texture.get(); }
  void setTextureRect(const Rect& rect);
  void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
  const Rect& getTextureRect() const { return m_rect; }
  bool isTextureRectRotated() const { return m_rectRotated; }
  void setSpriteFrame(SpriteFrame* frame);
  // A missing frame name keeps the current picture.
  void setSpriteFrame(const std::string& frameName);
  // The frame last set (or one made from the texture and rectangle).
  SpriteFrame* getSpriteFrame();
  bool isFrameDisplayed(SpriteFrame* frame) const;

  void setFlippedX(bool flipped);
  void setFlippedY(bool flipped);
  bool isFlippedX() const { return m_flippedX; }
  bool isFlippedY() const { return m_flippedY; }

  void setBlendFunc(const BlendFunc& blendFunc) {
    m_blendFunc = blendFunc;
    m_keptQuadCurrent = false;
  }
  const BlendFunc& getBlendFunc() const { return m_blendFunc; }
  // Null, or the standard position-texture-colour program without model-view:
  // drawn with the standard program (and batched with every other such sprite).
  void setProgram(Program* program);
  Program* getProgram() const { return m_program.get(); }

  // The quad in node space (tests and nodes drawing a sprite's picture).
  const V3F_C4B_T2F_Quad& getQuad() const { return m_quad; }
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void updateDisplayedOpacity(uint8_t parentOpacity) override;
  void updateDisplayedColor(const Color3B& parentColor) override;

 protected:
  friend class Creator;
  Sprite() = default;
  ~Sprite() override;
  void updateQuadPositions();
  void updateQuadTexCoords();
  void updateQuadColor();
  // The node-space quad moved by the matrix, as four corners.
  void transformQuad(const Mat4& transform, V3F_C4B_T2F* corners) const;

  // The kept quad (a slot taken at the first draw) holds the quad in world
  // space as last drawn with the node's own model-view; it is rebuilt when the
  // quad, its drawing state or the model-view changes.
  RefPtr<Texture2D> m_texture;
  RefPtr<Program> m_program;
  BlendFunc m_blendFunc = BlendFunc::alphaPremultiplied();
  Rect m_rect;
  RefPtr<SpriteFrame> m_frame;
  bool m_rectRotated = false;
  Vec2 m_frameOffset;  // of the trimmed rectangle's centre from the untrimmed centre
  bool m_flippedX = false, m_flippedY = false;
  V3F_C4B_T2F_Quad m_quad;
};

}  // namespace engine
