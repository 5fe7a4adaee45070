/*
 * Builds the lobby and brings it back to a known state each time it is entered. Entering clears
 * focus and press, restores normal game speed, attaches the input listeners and, on the first
 * entry only, creates the pictures. It then settles the online check and tutorial status, starts
 * the per-frame update and asks for the opening popup. The layout keeps its entry buttons in
 * m_entries, indexed by Entry, and the logo's glint restarts the logo particles through a callback
 * at the end of each sweep.
 */
#include "game/ui/screens/CLobby.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/profile/User.h"
#include "game/services/HttpManager.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/CloudRows.h"
#include "game/ui/common/CrystalFrame.h"
#include "game/ui/common/ScreenScene.h"
#include "game/ui/tutorial/CNewbiUI.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -200;
constexpr int kKeyboardPriority = -1;
constexpr int kFinishedStatus = 8;

}  // namespace

Scene* CLobby::scene() { return screenScene(engine::create<CLobby>()); }

void CLobby::onEnter() {
  CUIBaseLayer::onEnter();
  m_focus = -1;
  m_pressed = -1;
  Director::instance()->getScheduler()->setTimeScale(1.f);  // a battle skill may have left it lower

  _bindInput();
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);

  // The children outlive an exit, so building them again on a later entry would put a second set
  // on top of the first.
  if (!m_built) {
    m_built = true;
    _buildLayout();
  }
  _onlineAndStatus();
  scheduleUpdate();
  _openingPopup();
}

void CLobby::onExit() {
  CUIBaseLayer::onExit();
  // Pairs with the attach in onEnter(), which runs again on each entry.
  m_listeners.detach();
}

void CLobby::_onlineAndStatus() {
  CUser* user = CUser::instance();
  // This must read the status before the next line overwrites it: a player arriving with 3 is not
  // checked, one arriving with 8 is. The request is made while m_onlineAnswers is 0 to 3 and stops
  // at 4.
  if (user->getUInewbieStatus() > 7 && user->m_onlineAnswers <= 3) HttpManager::instance()->IsOnLine();
  user->setUInewbieStatus(kFinishedStatus);
}

void CLobby::setUserCrystlsInfo() { showCrystalCount(m_crystalFrame); }

void CLobby::ui_newbie() {
  CUser* user = CUser::instance();
  const int status = user->getUInewbieStatus();
  // Only 0, 1 and 3 bring up the overlay. 0 moves on to 1 first, while 1 and 3 stay as they are.
  if (status != 0 && status != 1 && status != 3) return;
  if (status == 0) user->setUInewbieStatus(1);
  if (CNewbiUI* overlay = CNewbiUI::create()) addChild(overlay, CNewbiUI::kZOrder, CNewbiUI::kTag);
}

void CLobby::_buildLayout() {
  const Rect visible = CVisibleRect::getVisibleRect();
  const float W = visible.size.width, H = visible.size.height;

  // Children of equal z order are drawn in the order they are added, so the background has to come
  // first and the entries last.
  m_background = Sprite::create("Default.jpg");
  if (m_background) {
    m_background->setPosition(CVisibleRect::center());
    addChild(m_background);
  }
  createCloudRows(this, m_clouds2, m_clouds1);
  if (auto* dragon = SkeletonAnimation::createWithFile("spine/lobby/datinglong.json", "spine/lobby/datinglong.atlas")) {
    dragon->setPosition(Vec2(W / 2 - 80, H / 2 - 240));
    dragon->addAnimation(0, "idle", true);
    addChild(dragon);
  }
  _buildLogo(H);
  if (Sprite* guide = Sprite::create("tvlead.png")) {
    const Size s = guide->getContentSize();
    // Sprites are placed by their centre, so half the size from the edges puts this one flush in
    // the bottom right corner. The crystal frame below does the same at the top with a margin of
    // 10: a 200 by 60 frame is centred at W - 110, H - 40.
    guide->setPosition(Vec2(W - s.width / 2, s.height / 2));
    addChild(guide);
  }
  m_crystalFrame = createCrystalFrame(0);
  if (m_crystalFrame) {
    const Size s = m_crystalFrame->getContentSize();
    m_crystalFrame->setPosition(Vec2(W - s.width / 2 - 10, H - s.height / 2 - 10));
    addChild(m_crystalFrame);
  }
  _buildEntries(W, H);
}

void CLobby::_buildLogo(float H) {
  Sprite* logo = Sprite::create("logo.png");
  ClippingNode* clip = CUIBase::makeClipnode(logo, Vec2(115, H - 40), this, 1.f, 0);
  m_logoParticles = ParticleSystem::create("UI_logo.plist");
  if (m_logoParticles) {
    m_logoParticles->setPosition(Vec2(180, H - 60));
    addChild(m_logoParticles);
  }
  // The particles are added before this test, so they appear even without a clipped logo.
  if (!clip) return;
  clip->setScale(0.8f);
  // onActionOver() recognises the logo by this tag; without it the glint would still sweep but the
  // particles would not restart.
  clip->setTag(kLogoTag);
  CUIBase::flickerEffect(logo, Color3B(200, 200, 200), Color3B(255, 255, 255), 0.f, 1.f);
  sparkmoveEffect(clip, 1.6f);
}

void CLobby::sparkmoveEffect(ClippingNode* clip, float duration) {
  Sprite* glint = Sprite::create("lightcross.png");
  if (!clip || !glint) return;
  const Size s = clip->getContentSize();
  // Start and end share one height, so the glint moves level from beyond the left edge to just
  // past the right: for a 200 by 100 clip, from (-145, 5) to (205, 5).
  const Vec2 start(-s.width / 2 - 45, s.height / 2 - 45);
  glint->setScale(0.2f);
  glint->setRotation(20.f);
  glint->setPosition(start);
  clip->addChild(glint, 2, kGlintTag);
  // With a duration of 1.6 the sweep takes 0.8 s; the glint then jumps back, the particles restart
  // and 4 s of rest follow, a cycle of 4.8 s.
  glint->runAction(RepeatForever::create(
      Sequence::create({MoveTo::create(duration / 2, Vec2(s.width + 5, s.height / 2 - 45)), Place::create(start),
                        CallFunc::create([this, clip] { onActionOver(clip); }), DelayTime::create(4.f)})));
}

void CLobby::onActionOver(Node* clip) {
  if (clip && clip->getTag() == kLogoTag && m_logoParticles) m_logoParticles->resetSystem();
}

void CLobby::_buildEntries(float W, float H) {
  // Entry: place, scale, backdrop scale, glow scale, then the icon and word on the ball.
  struct Picture {
    const char* file;
    Vec2 offset;  // from the ball's centre
    float scale;
  };
  struct Layout {
    Entry entry;
    Vec2 position;
    float scale, backdrop, glow;
    Picture pictures[2];
  };
  // Entries on the left have fixed x values and those on the right count back from W, so each
  // group keeps to its edge at any width: at W = 960, STAGE sits at 890 and SKILL at 565. A null
  // file means no second picture.
  const Layout layouts[] = {
      {SETTINGS, {65, 85}, 0.45f, 0.75f, 1.1f, {{"setingicon.png", {0, 0}, 2.5f}, {"setingword.png", {0, -70}, 1.7f}}},
      {STAGE, {W - 70, 105}, 0.62f, 1.11f, 1.13f, {{"risk.png", {0, 0}, 1.2f}, {nullptr, {}, 0}}},
      {BOSS, {W - 195, 90}, 0.54f, 0.94f, 1.1f, {{"bossword.png", {0, 0}, 1.5f}, {"modeword.png", {0, -70}, 1.5f}}},
      {DRAGON, {W - 300, 85}, 0.45f, 0.75f, 1.1f, {{"raseicon.png", {0, -5}, 1.7f}, {"raseword.png", {0, -70}, 1.7f}}},
      {SKILL, {W - 395, 85}, 0.45f, 0.75f, 1.1f, {{"skillicon.png", {0, -5}, 1.7f}, {"skillword.png", {0, -70}, 1.7f}}},
      {SHOP, {160, 85}, 0.45f, 0.75f, 1.1f, {{"mallicon.png", {0, 0}, 1.7f}, {"mallword.png", {0, -70}, 1.7f}}},
  };
  for (const Layout& layout : layouts) {
    // The backdrop is a child of the layer, not of the ball, so the ball's scale does not touch
    // it.
    if (Sprite* backdrop = Sprite::create("rollicon.png")) {
      backdrop->setScale(layout.backdrop);
      backdrop->setPosition(layout.position);
      addChild(backdrop);
    }
    Sprite* ball = Sprite::create("ball.png");
    if (!ball) continue;
    ball->setScale(layout.scale);
    ball->setPosition(layout.position);
    addChild(ball);
    // Children are placed from the ball's lower left corner, hence the offset from its centre.
    // They also inherit its scale: on a ball at 0.45, a picture at 2.5 shows at 1.125 and an
    // offset of -70 becomes 31.5 down.
    const Vec2 centre(ball->getContentSize().width / 2, ball->getContentSize().height / 2);
    for (const Picture& picture : layout.pictures) {
      if (!picture.file) continue;
      if (Sprite* sprite = Sprite::create(picture.file)) {
        sprite->setScale(picture.scale);
        sprite->setPosition(centre + picture.offset);
        ball->addChild(sprite, 2);
      }
    }
    if (auto* glow = SkeletonAnimation::createWithFile("spine/buttoneffect2/longzhu.json",
                                                       "spine/buttoneffect2/longzhu.atlas")) {
      glow->setAnimation(0, "idle", true);
      glow->setScale(layout.glow);
      glow->setPosition(centre);
      glow->setVisible(false);
      // At z 0 the glow lies beneath the icon and word, which are at 2. It starts hidden and can
      // be found by its name.
      ball->addChild(glow, 0, "animation");
    }
    m_entries[layout.entry] = ball;
  }
  m_entries[SIGN] = Sprite::create("ui/sign.png");
  if (m_entries[SIGN]) {
    m_entries[SIGN]->setPosition(Vec2(60, H / 2 - 20));
    addChild(m_entries[SIGN], 0, "signMenu");
  }
  // Has to follow the loop, since the STAGE ball is stored in m_entries only there.
  changeButton(STAGE);
}
