// The heads-up display the battle builds when it enters the stage: the
// dragon's hit-point group, gold and score, the pause button, the
// gold-absorb particle, the skill button, the item panel and the
// elapsed-time label. A picture that does not
// load leaves its element out.

#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/IHeroContact.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/ItemPanel.h"
#include "game/battle/scene/SkillButton.h"
#include "game/data/ActorTable.h"
#include "game/data/ScreenInfo.h"
#include "game/profile/Skill.h"
#include "game/profile/User.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/CVisibleRect.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

// Builds the display in one pass and leaves each part in a member for the rest of the scene to
// drive. A part that could not be made stays unset, and the code that uses it later tests for
// that. Order matters in two places: the skill button comes before the skill's name, which is
// placed by the button's position, and the gold icon must exist before _addGoldParticle, which
// hangs the particle on it. The item panel and the clock label have builders of their own, and the
// panel can be refilled after a pause.
constexpr float kSkillNameGap = 4.f;  // between the skill button's rim and its name

// The sprite of the picture added to parent at the point, or null.
Sprite* addPicture(Node* parent, const std::string& file, const Vec2& at, int z = 0) {
  Sprite* sprite = Sprite::create(file);
  if (!sprite) return nullptr;
  sprite->setPosition(at);
  parent->addChild(sprite, z);
  return sprite;
}

// An equipped role without a record in the actor table gets a fixed portrait, so the frame is not
// left empty.
std::string headPicture() {
  const CTActor* actor = CTActorManager::instance()->m_actorMap.find(CUser::instance()->getequipedRoleId());
  return actor ? actor->m_HeadPic : std::string("head/sunwukong_h.png");
}

// Looks the skill up by the equipped id, while _addSkillButton takes the first entry of
// getAllUpSkill. An id that finds no skill shows as "default".
std::string skillName() {
  CUser* user = CUser::instance();
  CSkill* skill = user->findSkillWithTID(user->getequipedskillId());
  return skill ? skill->getName() : std::string("default");
}

// Laid out as large as its text, centred on the design's point, and moved
// right by what would reach under the skill button: the design's box was made
// for shorter names than ours.
void addSkillName(Node* hp, const _CSkillButton* button) {
  CUILabel* label = CUILabel::create(skillName(), 13.f, engine::Size(0.f, 0.f), engine::TextHAlignment::CENTER);
  if (!label) return;
  Vec2 at(-140.f, -19.f);
  if (button) {
    // The group and the button are both children of the UI layer, so their x values can be
    // compared. The group stands at 251, which puts the text's centre at 111. A name 100 wide
    // starts at 61; with the button at 46 and a reach of 30, the clear line is 80 and the name
    // moves right by 19.
    const float left = hp->getPositionX() + at.x - label->getContentSize().width * 0.5f;
    const float clear = button->getPositionX() + _CSkillButton::getReach() + kSkillNameGap;
    if (left < clear) at.x += clear - left;
  }
  label->setPosition(at);
  hp->addChild(label);
}

}  // namespace

void CFightScene::_buildHud() {
  const engine::Size visible = CVisibleRect::getVisibleRect().size;
  const float w = visible.width, h = visible.height;

  Node* hp = Node::create();
  hp->setPosition(251.f, h - 29.f);
  m_uiLayer->addChild(hp);
  addPicture(hp, "ui/hp_bootom.png", Vec2());
  if (Sprite* bar = Sprite::create("ui/hp_bar0.png")) {
    m_heroHPBar = engine::ProgressTimer::create(bar);
    m_heroHPBar->setType(engine::ProgressTimer::Type::BAR);
    // The midpoint on the left edge and a change rate along x only make the bar shrink towards its
    // left end. It starts full and is then moved by _toHeroHP.
    m_heroHPBar->setMidpoint(Vec2(0.f, 0.5f));
    m_heroHPBar->setBarChangeRate(Vec2(1.f, 0.f));
    m_heroHPBar->setPercentage(100.f);
    hp->addChild(m_heroHPBar);
  }
  addPicture(hp, "ui/hero_frame.png", Vec2(-42.f, -5.f));
  addPicture(hp, headPicture(), Vec2(-145.f, 25.f));
  // Must run before the name is added, because addSkillName reads the button's final position.
  // Without a button the name keeps its design point.
  _addSkillButton();
  addSkillName(hp, m_skillButton.get());
  _addItemPanel();

  addPicture(m_uiLayer, "ui/fight_gold_frame.png", Vec2(w - 160.f, h - 25.f), 1);
  m_goldIcon = addPicture(m_uiLayer, "ui/gold.png", Vec2(w - 222.f, h - 25.f), 1);
  // The strip's cells follow character order from '.', so '/' is the second cell and '0' the
  // third. The left anchor lets a longer score grow to the right, away from the icon.
  m_scoreLabel = engine::LabelAtlas::create("0", "ui/score.png", 14, 20, '.');
  if (m_scoreLabel) {
    m_scoreLabel->setAnchorPoint(Vec2(0.f, 0.5f));
    m_scoreLabel->setPosition(w - 176.f, h - 25.f);
    m_uiLayer->addChild(m_scoreLabel, 1);
  }

  if (auto* item = engine::ui::MenuItemImage::create("ui/fight_stop.png", "ui/fight_stop.png",
                                                     [this](engine::Ref* sender) { _menu(sender); })) {
    item->getNormalImage()->setPositionY(item->getNormalImage()->getPositionY() - 1.f);
    // The same number as kRunningTag in the pause code, where _menu reads the tag to tell a
    // running battle from a paused one. The two must stay equal.
    item->setTag(20150529);
    engine::ui::Menu* menu = engine::ui::Menu::createWithItem(item);
    menu->setPosition(w - 28.f, h - 28.f);
    // pauseTo looks for the name "menu" to leave this child running; under another name the button
    // would be paused along with the rest.
    m_uiLayer->addChild(menu, 0, std::string("menu"));
  }
}

void CFightScene::_addSkillButton() {
  std::vector<CSkill*> skills;
  // Without a skill the member stays null, and the energy updates and the name's placement both
  // allow for that.
  if (CUser::instance()->getAllUpSkill(skills) == 0) return;
  m_skillButton = _CSkillButton::create(skills.front());
  if (!m_skillButton) return;
  m_uiLayer->addChild(m_skillButton.get(), 1, kSkillButtonTag);
  m_skillButton->setItemLanded([this] { m_skillAddPending = false; });
  m_skillButton->setSkillClicked(
      [this](_CSkillButton* button, engine::ui::Widget::TouchEventType type) { onSkillClicked(button, type); });
  auto* hero = dynamic_cast<IHeroContact*>(m_hero);
  // The ring starts from the energy the dragon already has, as a fraction where 1 is full. No
  // dragon, or one without the contact interface, gives an empty ring.
  m_skillButton->setValue(hero ? hero->getENPer() : 0.f);
  m_skillButton->setPosition(46.f, CVisibleRect::getVisibleRect().size.height - 48.f);
}

void CFightScene::_addItemPanel() {
  std::vector<CItem*> items;
  // A battle begun without items gets no panel, and _reloadItemPanel does not make one later.
  if (CUser::instance()->getAllItem(items) == 0) return;
  m_itemPanel = _CItemPanel::create(items);
  if (!m_itemPanel) return;
  m_itemPanel->setPosition(22.f, 14.f);
  m_uiLayer->addChild(m_itemPanel.get());
}

void CFightScene::_reloadItemPanel() {
  if (!m_itemPanel) return;
  std::vector<CItem*> items;
  // The count is not tested here: an empty list is passed on too, so the panel also hears that
  // nothing is left.
  CUser::instance()->getAllItem(items);
  m_itemPanel->refreshItemPanel(items);
}

void CFightScene::_addGoldParticle() {
  if (!m_goldIcon) return;
  m_goldParticle = engine::ParticleSystem::create("particle/jump_gold/zhandou_xijinbi.plist");
  if (!m_goldParticle) return;
  m_goldParticle->setAnchorPoint(Vec2(0.5f, 0.5f));
  m_goldParticle->setPosition(10.f, 8.f);
  // Together with the stop below, this keeps the particle idle on the icon and lets it be started
  // again, since finishing does not remove it. Its position is in the icon's coordinates.
  m_goldParticle->setAutoRemoveOnFinish(false);
  m_goldParticle->stopSystem();
  m_goldIcon->addChild(m_goldParticle);
}

void CFightScene::_addTimeLabel() {
  engine::Texture2D* sheet = engine::TextureCache::instance().addImage("ui/number_white.png");
  if (!sheet) return;
  m_elapsedSeconds = 0;
  // The sheet is loaded first to get the cell size: twelve cells side by side, each as high as the
  // picture.
  m_timeLabel = engine::LabelAtlas::create("0.00", "ui/number_white.png", sheet->getPixelsWide() / 12,
                                           sheet->getPixelsHigh(), '.');
  if (m_timeLabel) {
    m_timeLabel->setPosition(XScreenAdjust(430.f), CVisibleRect::getVisibleRect().size.height - 42.f);
    m_uiLayer->addChild(m_timeLabel);
  }
  // Reached only when the sheet has loaded; _timeT then counts whole seconds, even if the label
  // itself could not be made.
  schedule([this](float dt) { _timeT(dt); }, "_timeT", 1.f);
}
