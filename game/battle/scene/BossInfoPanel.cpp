#include "game/battle/scene/BossInfoPanel.h"

#include <algorithm>
#include <string>

#include "engine/base/Create.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"
#include "game/data/EnemyTable.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/CVisibleRect.h"

using engine::Vec2;

namespace {

constexpr float kNameMargin = 6.f;  // between a boss's name and the screen's right edge

void addPicture(engine::Node* parent, const std::string& file, const Vec2& at) {
  if (engine::Sprite* sprite = engine::Sprite::create(file)) {
    sprite->setPosition(at);
    parent->addChild(sprite);
  }
}

}  // namespace

BossInfoPanel* BossInfoPanel::create(CFSObject* boss) { return engine::create<BossInfoPanel>(boss); }

SmallBossInfoPanel* SmallBossInfoPanel::create(CFSObject* boss) { return engine::create<SmallBossInfoPanel>(boss); }

bool BossInfoPanel::init(CFSObject* boss) {
  if (!Node::init()) return false;
  m_boss = boss;
  return true;
}

const CTEnemy* BossInfoPanel::getRecord() const {
  auto* enemy = dynamic_cast<const IFightEnemy*>(m_boss);
  return enemy ? enemy->getTEnemy() : nullptr;
}

const BossInfoPanel::Layout& BossInfoPanel::layout() const {
  static const Layout big{true,  Vec2(-10.f, -2.f), "ui/enemy_frame.png", Vec2(46.f, 0.f), engine::Color3B(255, 255, 255),
                          Vec2(173.f, 4.f), 0.5f, 1.f, 3.f, Vec2(52.f, 18.f)};
  return big;
}

// The name stands on the frame's tab above the bar, from the bar's left end:
// beside the bar, where the design puts it, an English name ran over the bar
// and the next panel.
const BossInfoPanel::Layout& SmallBossInfoPanel::layout() const {
  static const Layout small{false, Vec2(-34.f, 1.f), "ui/enemy_frame_s.png", Vec2(0.f, 0.f), engine::Color3B(255, 0, 0),
                            Vec2(-130.f, 16.25f), 0.f, 0.8f, 1.f, Vec2(0.f, 0.f)};
  return small;
}

void BossInfoPanel::onEnter() {
  Node::onEnter();
  const CTEnemy* record = getRecord();
  if (m_built || !record || record->m_HP.empty()) return;
  m_built = true;
  const Layout& l = layout();
  const int n = int(record->m_HP.size());
  addPicture(this, "ui/hp_bootom.png", l.bars);
  if (l.head) addPicture(this, record->m_HeadPath, Vec2(150.f, 62.f));
  m_bars.assign(size_t(n), nullptr);
  // Bar 0 is added last, so it is drawn over the others.
  for (int i = n - 1; i >= 0; --i) {
    engine::Sprite* picture = engine::Sprite::create("ui/hp_bar" + std::to_string(i) + ".png");
    engine::ProgressTimer* bar = picture ? engine::ProgressTimer::create(picture) : nullptr;
    if (!bar) continue;
    bar->setType(engine::ProgressTimer::Type::BAR);
    bar->setMidpoint(Vec2(1.f, 0.5f));
    bar->setBarChangeRate(Vec2(1.f, 0.f));
    bar->setPercentage(100.f);
    bar->setPosition(l.bars);
    addChild(bar);
    m_bars[size_t(i)] = bar;
  }
  // Bars stand for their share of the hit points by index: with one missing
  // the panel shows no drain at all.
  if (std::find(m_bars.begin(), m_bars.end(), nullptr) != m_bars.end()) m_bars.clear();
  addPicture(this, l.frame, l.frameAt);
  // Laid out as large as its text, so that a name running past the screen's
  // right edge can be moved back onto it: the panels sit close to that edge.
  if (CUILabel* name = CUILabel::create(record->m_Name, 14.f, engine::Size(0.f, 0.f), engine::TextHAlignment::CENTER)) {
    name->setColor(l.nameColour);
    name->setAnchorPoint(Vec2(l.nameAnchorX, 0.5f));
    const float right = convertToWorldSpace(l.nameAt).x + name->getContentSize().width * (1.f - l.nameAnchorX);
    const float overflow = right - (CVisibleRect::getVisibleRect().getMaxX() - kNameMargin);
    name->setPosition(overflow > 0.f ? Vec2(l.nameAt.x - overflow, l.nameAt.y) : l.nameAt);
    name->setScaleY(l.nameScaleY);
    name->enableBold(engine::Size(1.f, 0.f), l.boldStrength, l.nameColour);
    addChild(name, 1);
  }
  if (engine::Texture2D* digits = engine::TextureCache::instance().addImage("ui/hp_number.png")) {
    if (auto* count = engine::LabelAtlas::create("/" + std::to_string(n), "ui/hp_number.png",
                                                 digits->getPixelsWide() / 11, digits->getPixelsHigh(), '/')) {
      count->setPosition(l.countAt);
      addChild(count, 0, std::string("BossHPCount"));
    }
  }
}
