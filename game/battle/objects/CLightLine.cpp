/*
 * Builds a beam out of scrolling tile rows and glow pictures behind one stencil that widens as the
 * beam grows. Creation only stores the settings; the first entry builds the clip and then parses
 * the expression, since bodies and lights are added to that clip. From then on update advances the
 * grown length, scales the stencil to it and moves each body's two rows, while flipping, pulsing
 * and fading run as actions.
 */
#include "game/battle/objects/CLightLine.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/data/ExpressionArgs.h"
#include "game/ui/common/CVisibleRect.h"

using engine::Vec2;

namespace {

const engine::BlendFunc kAdditive{engine::blend::SRC_ALPHA, engine::blend::ONE};

}  // namespace

CLightLine* CLightLine::create(float length, const std::string& exps, float growSpeed, bool additive) {
  return engine::create<CLightLine>(length, exps, growSpeed, additive);
}

bool CLightLine::init(float length, const std::string& exps, float growSpeed, bool additive) {
  if (!Node::init()) return false;
  m_length = length;
  m_exps = exps;
  m_growSpeed = growSpeed;
  m_additive = additive;
  return true;
}

float CLightLine::_fieldHeight() const {
  // Climbs the ancestors to the nearest battle field; a beam shown outside a battle uses the
  // visible screen height instead.
  for (const engine::Node* n = getParent(); n; n = n->getParent()) {
    if (auto* field = dynamic_cast<const CFSBattleField*>(n)) return field->getBattleContentSize().height;
  }
  return CVisibleRect::getVisibleRect().size.height;
}

void CLightLine::onEnter() {
  Node::onEnter();
  if (m_clip) return;  // built on the first entry only
  const float h = _fieldHeight();
  m_stencil = engine::DrawNode::create();
  const Vec2 corners[] = {Vec2(0, 0), Vec2(m_length, 0), Vec2(m_length, h), Vec2(0, h)};
  m_stencil->drawSolidPoly(corners, 4, engine::Color4F(0, 0, 0, 1));
  m_stencil->setPosition(Vec2(0.f, -h / 2.f));
  m_clip = engine::ClippingNode::create(m_stencil);
  addChild(m_clip);
  // Centred on the node, growing from its left end.
  m_clip->setPositionX(-m_length / 2.f);
  // With a grow speed of 0 update would add nothing to the length, so the full length has to be
  // set here.
  if (m_growSpeed == 0.f) m_curLength = m_length;
  scheduleUpdate();

  ExpItemList items;
  _expressions(m_exps.c_str(), items);
  for (const ExpItem& item : items) {
    const ExpArgs& args = item.second;
    // The second argument is itself an expression, passed on as text and parsed by _addBody.
    if (item.first == "body" && !args.empty()) _addBody(args[0], args.size() > 1 ? args[1] : std::string());
    if (item.first == "light" && !args.empty()) _addLight(args[0], argFloat(args, 1));
  }
}

void CLightLine::_addBody(const std::string& texture, const std::string& options) {
  engine::Texture2D* picture = engine::TextureCache::instance().addImage(texture);
  const float w = picture ? picture->getContentSize().width : 0.f;
  // A body without a picture to tile has nothing to show.
  if (!(w > 0.f) || !(m_length > 0.f)) return;
  m_bodies.emplace_back();
  // The mirror callback keeps this index and not a reference, because adding a later body can
  // reallocate m_bodies and move this one.
  const size_t index = m_bodies.size() - 1;
  _SLight& body = m_bodies.back();
  body.m_root = engine::Node::create();
  body.m_root->setAnchorPoint(Vec2(0.f, 0.5f));
  body.m_rowA = engine::Node::create();
  body.m_rowB = engine::Node::create();
  body.m_root->addChild(body.m_rowA);
  body.m_root->addChild(body.m_rowB);
  m_clip->addChild(body.m_root);
  // Rounding up makes one row cover the whole beam: a length of 250 with tiles 100 wide gives 3
  // tiles and a span of 300.
  const int count = int(std::ceil(m_length / w));
  for (engine::Node* row : {body.m_rowA, body.m_rowB}) {
    std::vector<engine::Sprite*>& tiles = row == body.m_rowA ? body.m_tilesA : body.m_tilesB;
    for (int u = 0; u < count; ++u) {
      engine::Sprite* tile = engine::Sprite::createWithTexture(picture);
      if (m_additive) tile->setBlendFunc(kAdditive);
      tile->setAnchorPoint(Vec2(0.f, 0.5f));
      tile->setPositionX(float(u) * w);
      row->addChild(tile);
      tiles.push_back(tile);
      // Both rows have the same number of tiles, so the span is summed over row A alone.
      if (row == body.m_rowA) body.m_span += w;
    }
  }
  // Both rows start left of the beam, end to end. With a span of 300, A covers -300 to 0 and B
  // covers -600 to -300.
  body.m_rowA->setPositionX(-body.m_span);
  body.m_rowB->setPositionX(-2.f * body.m_span);

  ExpItemMap opts;
  _expressions(options.c_str(), opts);
  // The loop only stores the settings; they are applied after it, so the order in which the
  // options come does not matter.
  for (const auto& opt : opts) {
    const ExpArgs& a = opt.second;
    if (opt.first == "go") {
      body.m_goSpeed = argFloat(a, 0);
    } else if (opt.first == "scale_h") {
      body.m_scaleH = argFloat(a, 0);
    } else if (opt.first == "back_scale_h") {
      body.m_backDuration = argFloat(a, 0);
      body.m_backScale = argFloat(a, 1);
      body.m_backPending = true;
    } else if (opt.first == "mirror") {
      body.m_mirrorInterval = argFloat(a, 0);
    } else if (opt.first == "coarct") {
      for (size_t k = 0; k < 3; ++k) body.m_coarct[k] = argFloat(a, k);
    } else if (opt.first == "fade") {
      body.m_fade = argFloat(a, 0);
    }
  }
  if (body.m_scaleH != 1.f) body.m_root->setScaleY(body.m_scaleH);
  if (body.m_mirrorInterval > 0.f) {
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(body.m_mirrorInterval), engine::CallFunc::create([this, index] { _mirror(index); })})));
  }
  if (body.m_coarct[0] > 0.f) {
    // Read after scale_h has been applied, so that the flicker is relative to the body's own
    // height and returns to it.
    const float s = body.m_root->getScaleY();
    body.m_root->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.01f, body.m_coarct[1], s * body.m_coarct[2]),
                                  engine::ScaleTo::create(0.01f, 1.f, s)})));
  }
  if (body.m_fade > 0.f) {
    for (auto* tiles : {&body.m_tilesA, &body.m_tilesB}) {
      for (engine::Sprite* tile : *tiles) {
        tile->setOpacity(0);
        tile->runAction(engine::FadeTo::create(body.m_fade, 255));
      }
    }
  }
}

void CLightLine::_addLight(const std::string& texture, float scaleY) {
  engine::Sprite* light = engine::Sprite::create(texture);
  if (!light) return;
  const float w = light->getContentSize().width;
  // Stretches the glow over the full length: a picture 50 wide on a beam of 200 is scaled by 4.
  if (w > 0.f) light->setScaleX(m_length / w);
  light->setScaleY(scaleY);
  light->setPositionX(m_length / 2.f);
  light->setBlendFunc(kAdditive);
  m_clip->addChild(light, -1);
}

void CLightLine::update(float dt) {
  if (!(m_length > 0.f)) return;
  m_curLength = std::min(m_length, m_curLength + dt * m_growSpeed);
  if (m_stencil) m_stencil->setScaleX(m_curLength / m_length);
  for (_SLight& body : m_bodies) {
    // std::min returns m_length itself once the beam is fully grown, so the exact comparison
    // holds. Clearing the flag makes the change of height start only once.
    if (m_curLength == m_length && body.m_backPending && body.m_root->getScaleY() != body.m_backScale) {
      body.m_backPending = false;
      body.m_root->runAction(engine::ScaleTo::create(body.m_backDuration, 1.f, body.m_backScale));
    }
    // The rows are pulled along so that the tiles always reach the tip.
    float m = dt * body.m_goSpeed;
    // This is the right end of the row that reaches furthest. If it ends at 0 while the beam has
    // grown to 50, both rows move 50 further on top of their own scrolling.
    const float g = std::max(body.m_span + body.m_rowA->getPositionX(), body.m_span + body.m_rowB->getPositionX());
    if (g < m_curLength) m += m_curLength - g;
    body.m_rowA->setPositionX(body.m_rowA->getPositionX() + m);
    body.m_rowB->setPositionX(body.m_rowB->getPositionX() + m);
    body.m_scroll += m;
    // After one span of travel the rear row is placed directly behind the front one. With a span
    // of 300 and a scroll of 310, the scroll becomes 10 and the row goes to -290, ending at 10
    // where the other begins. The first jump finds row B already there; after that the rows take
    // turns.
    if (body.m_scroll > body.m_span) {
      body.m_scroll -= body.m_span;
      (body.m_toggle ? body.m_rowB : body.m_rowA)->setPositionX(body.m_scroll - body.m_span);
      body.m_toggle = !body.m_toggle;
    }
  }
}

float CLightLine::getLingtScaleY(size_t i) const { return i < m_bodies.size() ? m_bodies[i].m_root->getScaleY() : 1.f; }

float CLightLine::getFadeDuration(size_t i) const { return i < m_bodies.size() ? m_bodies[i].m_fade : 0.f; }

void CLightLine::_mirror(size_t i) {
  if (i >= m_bodies.size()) return;
  _SLight& body = m_bodies[i];
  // The angle is only ever set to exactly 0 or 180, so comparing with 0 is reliable and a second
  // call undoes the first.
  body.m_mirrorAngle = body.m_mirrorAngle == 0.f ? 180.f : 0.f;
  body.m_root->setRotationSkewX(body.m_mirrorAngle);
}
