/*
 * Assembles a frame sprite with a count label and a glinting icon. createCrystalFrame tags the
 * label, and showCrystalCount finds it by that tag to rewrite it. The count is read from the
 * profile in those two calls only, so the display changes when showCrystalCount is called.
 */
#include "game/ui/common/CrystalFrame.h"

#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "game/profile/User.h"

using namespace engine;

namespace {

constexpr const char* kDigits = "crystalnums.png";  // ten glyphs from "0"

// One glint on the icon: its place, its first scale and its repeated steps.
void addGlint(Sprite* icon, const Vec2& position, float startScale, std::initializer_list<FiniteTimeAction*> steps) {
  Sprite* glint = Sprite::create("startlight.png");
  if (!glint) return;
  glint->setPosition(position);
  glint->setScale(startScale);
  icon->addChild(glint);
  glint->runAction(RepeatForever::create(Sequence::create(steps)));
}

}  // namespace

Sprite* createCrystalFrame(int countZ) {
  Sprite* frame = Sprite::create("crystalframe.png");
  if (!frame) return nullptr;
  const Size size = frame->getContentSize();
  // The sheet is loaded first because the glyph size comes from it: 200 x 30 gives ten cells of 20
  // x 30.
  if (Texture2D* digits = TextureCache::instance().addImage(kDigits)) {
    const Size sheet = digits->getContentSize();
    if (LabelAtlas* count = LabelAtlas::create(std::to_string(CUser::instance()->getCrystal()), kDigits,
                                               static_cast<int>(sheet.width / 10), static_cast<int>(sheet.height),
                                               '0')) {
      count->setAnchorPoint(Vec2(0.5f, 0.5f));
      count->setPosition(Vec2(size.width / 2 - 4, size.height / 2));
      count->setScale(0.8f);
      frame->addChild(count, countZ, kCrystalCountTag);
    }
  }
  if (Sprite* icon = Sprite::create("crystal.png")) {
    icon->setPosition(Vec2(size.width / 4 - 20, size.height / 2 + 5));
    frame->addChild(icon);
    const Size is = icon->getContentSize();
    // Measured from the icon's edges: a 50 x 40 icon gets glints at (42, 31), (5, 27) and (35,
    // 12).
    addCrystalGlints(icon, Vec2(is.width - 8, is.height - 9), Vec2(5, is.height - 13), Vec2(is.width - 15, 12));
  }
  return frame;
}

void addCrystalGlints(Sprite* icon, const Vec2& first, const Vec2& second, const Vec2& third) {
  if (!icon) return;
  // The start scale of 0.1 counts only in the first round; later rounds grow from the 0 the shrink
  // ends at.
  addGlint(icon, first, 0.1f, {ScaleTo::create(0.2f, 0.6f), ScaleTo::create(0.2f, 0.f), DelayTime::create(4.f)});
  // Waits first while the third glint waits last, so they flash in turn: in each 2.4 s round the
  // third shines from 0 to 0.4 s and this one from 2 to 2.4 s.
  addGlint(icon, second, 0.f, {DelayTime::create(2.f), ScaleTo::create(0.2f, 0.4f), ScaleTo::create(0.2f, 0.f)});
  addGlint(icon, third, 0.f, {ScaleTo::create(0.2f, 0.4f), ScaleTo::create(0.2f, 0.f), DelayTime::create(2.f)});
}

void showCrystalCount(Node* frame) {
  // A frame built without its digit sheet has no such child and stays as it is.
  auto* count = frame ? dynamic_cast<LabelAtlas*>(frame->getChildByTag(kCrystalCountTag)) : nullptr;
  if (count) count->setString(std::to_string(CUser::instance()->getCrystal()));
}
