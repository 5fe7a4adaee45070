/*
 * Shows a rectangle of a texture as one quad. The setters keep m_quad up to date in node space,
 * split into positions, texture coordinates and colour, and clear m_keptQuadCurrent whenever a
 * part changes. draw transforms the corners into a slot from QuadSlots that the sprite holds on to
 * between frames, then marks it current, so an unchanged sprite need not be built again.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/Program.h"
#include "engine/render/QuadSlots.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Sprite::~Sprite() { QuadSlots::instance().release(m_keptQuad); }

Sprite* Sprite::create() {
  return engine::create<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
  Texture2D* t = TextureCache::instance().addImage(file);
  if (!t) return nullptr;
  return createWithTexture(t);
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  Texture2D* t = TextureCache::instance().addImage(file);
  if (!t) return nullptr;
  return createWithTexture(t, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  if (!texture) return nullptr;
  return createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  if (!texture) return nullptr;
  return engine::createWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return nullptr;
  return engine::createWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  return createWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name));
}

// Without a texture the sprite is empty and draw returns early until one is set.
bool Sprite::init() { return initWithTexture(nullptr, Rect(), false); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  m_texture = texture;
  setTextureRect(rect, rotated, rect.size);
  // Needed here because setTextureRect updates positions and texture coordinates but leaves the
  // colours alone.
  updateQuadColor();
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
  // The frame is applied after the basic setup because only setSpriteFrame brings in the offset
  // and the original size; initWithTexture takes the rectangle's size as the whole size.
  setSpriteFrame(frame);
  return true;
}

void Sprite::setTexture(Texture2D* texture) {
  // A null texture is ignored, so the overload taking a file keeps the current picture when
  // addImage returns null.
  if (!texture) return;
  m_texture = texture;
  m_frame.reset();
  m_frameOffset = Vec2();
  setTextureRect(Rect(Vec2(), texture->getContentSize()));
}

void Sprite::setTexture(const std::string& file) { setTexture(TextureCache::instance().addImage(file)); }

void Sprite::setTextureRect(const Rect& rect) {
  m_frameOffset = Vec2();
  setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  m_rect = rect;
  m_rectRotated = rotated;
  // The size comes before updateQuadPositions, which reads it back to place the rectangle.
  setContentSize(untrimmedSize);
  updateQuadPositions();
  updateQuadTexCoords();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  m_frame = frame;
  m_texture = frame->getTexture();
  m_frameOffset = frame->getOffset();
  setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  setSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(frameName));
}

SpriteFrame* Sprite::getSpriteFrame() {
  // A sprite set up from a plain texture gets a frame made from its present state on first
  // request, which is then kept.
  if (!m_frame && m_texture)
    m_frame = SpriteFrame::createWithTexture(m_texture.get(), m_rect, m_rectRotated, m_frameOffset, getContentSize());
  return m_frame.get();
}

// Compares texture and rectangle, not the frame object, so two frames over the same area count as
// the same.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  return frame && frame->getTexture() == m_texture.get() && frame->getRect() == m_rect;
}

void Sprite::setFlippedX(bool flipped) {
  if (m_flippedX == flipped) return;
  m_flippedX = flipped;
  updateQuadTexCoords();
}

void Sprite::setFlippedY(bool flipped) {
  if (m_flippedY == flipped) return;
  m_flippedY = flipped;
  updateQuadTexCoords();
}

void Sprite::setProgram(Program* program) {
  // The standard program is kept as null, so the sprite still batches with the others.
  m_program = program == Program::getStandard(Program::Standard::PositionTextureColorNoMvp) ? nullptr : program;
  m_keptQuadCurrent = false;
}

void Sprite::updateQuadPositions() {
  const Size& full = getContentSize();
  float w = m_rect.size.width, h = m_rect.size.height;
  // Centres the trimmed rectangle in the untrimmed size, then shifts it by the frame's offset. For
  // a 60 x 40 rectangle in 100 x 80 with offset (5, -10), the corners are (25, 10) and (85, 50).
  float x0 = m_frameOffset.x + (full.width - w) * 0.5f;
  float y0 = m_frameOffset.y + (full.height - h) * 0.5f;
  float x1 = x0 + w, y1 = y0 + h;
  m_quad.bl.x = x0, m_quad.bl.y = y0;
  m_quad.br.x = x1, m_quad.br.y = y0;
  m_quad.tl.x = x0, m_quad.tl.y = y1;
  m_quad.tr.x = x1, m_quad.tr.y = y1;
  m_keptQuadCurrent = false;
}

void Sprite::updateQuadTexCoords() {
  if (!m_texture) return;
  m_keptQuadCurrent = false;
  float tw = static_cast<float>(m_texture->getPixelsWide()), th = static_cast<float>(m_texture->getPixelsHigh());
  // A rotated frame lies in the sheet turned a quarter clockwise: its width runs down.
  float sw = m_rectRotated ? m_rect.size.height : m_rect.size.width;
  float sh = m_rectRotated ? m_rect.size.width : m_rect.size.height;
  float left = m_rect.origin.x / tw, right = (m_rect.origin.x + sw) / tw;
  float top = m_rect.origin.y / th, bottom = (m_rect.origin.y + sh) / th;
  V3F_C4B_T2F* bl = &m_quad.bl;
  V3F_C4B_T2F* br = &m_quad.br;
  V3F_C4B_T2F* tl = &m_quad.tl;
  V3F_C4B_T2F* tr = &m_quad.tr;
  // Flipping swaps which corner receives which coordinates, so the assignments below serve every
  // mix of flips and leave the positions unchanged.
  if (m_flippedX) {
    std::swap(bl, br);
    std::swap(tl, tr);
  }
  if (m_flippedY) {
    std::swap(bl, tl);
    std::swap(br, tr);
  }
  if (m_rectRotated) {
    bl->u = left, bl->v = top;
    br->u = left, br->v = bottom;
    tl->u = right, tl->v = top;
    tr->u = right, tr->v = bottom;
  } else {
    bl->u = left, bl->v = bottom;
    br->u = right, br->v = bottom;
    tl->u = left, tl->v = top;
    tr->u = right, tr->v = top;
  }
}

void Sprite::updateQuadColor() {
  const Color3B& c = getDisplayedColor();
  uint8_t a = getDisplayedOpacity();
  // Colour is premultiplied by opacity: a channel of 200 at opacity 128 becomes 100.
  Color4B color(static_cast<uint8_t>(c.r * a / 255), static_cast<uint8_t>(c.g * a / 255),
                static_cast<uint8_t>(c.b * a / 255), a);
  m_quad.bl.color = m_quad.br.color = m_quad.tl.color = m_quad.tr.color = color;
  m_keptQuadCurrent = false;
}

void Sprite::updateDisplayedOpacity(uint8_t parentOpacity) {
  // The base call goes first, since updateQuadColor reads the displayed opacity.
  Node::updateDisplayedOpacity(parentOpacity);
  updateQuadColor();
}

void Sprite::updateDisplayedColor(const Color3B& parentColor) {
  Node::updateDisplayedColor(parentColor);
  updateQuadColor();
}

// Always builds the quad afresh: the walk calls draw only when the kept one is out of date.
void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
  m_keptQuadCurrent = false;
  if (!m_texture || m_rect.size.width <= 0.f || m_rect.size.height <= 0.f) return;
  // The walk passes the node's own model-view; any other matrix is used as
  // given. A kept quad queued in this frame already must stay as it is.
  const uint32_t frame = renderer->getFrameSerial();
  // The addresses are compared, not the matrix values. Drawn a second time in one frame, the
  // sprite takes this path too, because refilling the slot would alter the quad already queued.
  if (&transform != &getModelViewTransform() || (m_keptQuad && m_keptQuad->queuedIn == frame)) {
    V3F_C4B_T2F corners[4];
    transformQuad(transform, corners);
    renderer->addQuad(getGlobalZOrder(), m_texture.get(), m_program.get(), m_blendFunc, corners);
    return;
  }
  QuadSlots& slots = QuadSlots::instance();
  if (!m_keptQuad) m_keptQuad = slots.acquire();
  m_keptQuad->globalZ = getGlobalZOrder();
  m_keptQuad->texture = atlasBatchTexture(m_texture.get());  // queued as it is: already in the picture's page
  m_keptQuad->program = m_program.get();
  m_keptQuad->blendFunc = m_blendFunc;
  V3F_C4B_T2F* corners = slots.corners(*m_keptQuad);
  transformQuad(transform, corners);
  // Runs after transformQuad has filled the corners, and only when the picture lives in an atlas
  // page, as its coordinates then have to refer to that page.
  if (m_keptQuad->texture != m_texture.get()) mapToAtlasPage(*m_texture, corners, 4);
  // Set only once the slot is completely filled; the early returns above leave it false, so the
  // sprite is built again next time.
  m_keptQuadCurrent = true;
  renderer->addKeptQuad(m_keptQuad);
}

// Writes bottom-left, bottom-right, top-left, top-right. m_quad itself stays in node space, ready
// for the next matrix.
void Sprite::transformQuad(const Mat4& transform, V3F_C4B_T2F* corners) const {
  const float* m = transform.m;
  corners[0] = transformVertex(m, m_quad.bl);
  corners[1] = transformVertex(m, m_quad.br);
  corners[2] = transformVertex(m, m_quad.tl);
  corners[3] = transformVertex(m, m_quad.tr);
}

}  // namespace engine
