#pragma once
// The battle: one layer that holds every battle object (each in a holder node
// of its own, the holders indexed by their object's id), the
// background and heads-up layers and the level script, and runs them frame by
// frame. Exactly one battle exists at a time; instance() finds it while it is
// on the stage.

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/actions/Animation.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Value.h"
#include "engine/ui/Widget.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/IFightHud.h"
#include "game/battle/scene/TargetGrid.h"
#include "game/battle/scene/effect_tip.h"
#include "game/data/Expressions.h"

namespace engine {
class ActionInterval;
class Event;
class LabelAtlas;
class LayerColor;
class ParticleSystem;
class ProgressTimer;
class Scene;
class Sprite;
}

class BossInfoPanel;
class CFSDrop;
class CFSDropItem;
class AwakeSkill;
class CFSObject;
class CItem;
class CTHero;
class CTNewbieLevelup;
class SmallBossInfoPanel;
class _CItemPanel;
class _CSkillButton;
class Skill;
struct SOBBResult;
class _CBatch;
class _CBatchBase;
class _CBatchLinked;
class _CCopyObject;
class _CFSNode;

class CFightScene : public engine::Layer, public CFSBattleField, public IFightHud {
 public:
  // --- creation ---
  // A battle layer; a preview battle flies only the dragon of the record.
  static CFightScene* create(const CTHero* hero, bool preview);
  // A battle (not a preview) wrapped in a new engine scene.
  static engine::Scene* _Scene(const CTHero* hero);
  static engine::Scene* scene();
  // The battle on the stage, or null.
  static CFightScene* instance();

  // --- children ---
  // A battle object enters in a new holder whose z order is the given one (the
  // object's toScenetOrder() when none is given); any other node is added plainly.
  void addChild(engine::Node* child) override;
  void addChild(engine::Node* child, int z) override;
  void addChild(engine::Node* child, int z, int tag) override;
  void addChild(engine::Node* child, int z, const std::string& name) override;
  // A holder leaving the battle takes its object out of the registry.
  void removeChild(engine::Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void addUI(engine::Node* node);
  void addUI(engine::Node* node, int z);
  void addUI(engine::Node* node, int z, int tag);
  void addUI(engine::Node* node, int z, const std::string& name);
  void addBG(engine::Node* node);
  void addBG(engine::Node* node, int z);
  void addBG(engine::Node* node, int z, int tag);
  void addBG(engine::Node* node, int z, const std::string& name);
  engine::Node* getFightUI() const { return m_uiLayer; }
  CFSObject* getHero() const override { return m_hero; }

  // --- registry (selections in child order) ---
  // The registered object with that unique object id, or null; a constant-time
  // look-up, null for the id of an object that has left.
  CFSObject* findFSObject(unsigned id) const override;
  // Appends every registered object whose id is in the set; returns out's size.
  size_t findFSObject(const std::set<unsigned>& ids, ObjectList& out) const;
  // Whether any registered object is one the dragon aims at.
  bool canHeroAtkTo() const override;
  // Each appends its selection and returns out's size.
  size_t getAllObject(ObjectList& out) const;
  size_t getAllEnemy(ObjectList& out) const;
  size_t getAllBullet(ObjectList& out) const;
  size_t getAllBarrier(ObjectList& out) const;
  size_t getAllDrop(ObjectList& out) const;
  size_t getAllGold(ObjectList& out) const;
  // The area specials (fs_special and its kinds).
  size_t getALLSpecial(ObjectList& out) const;
  size_t getAllScreenInnerEnemy(ObjectList& out) const;
  // Bullets fired by the object with that id.
  size_t getAllIDBullet(unsigned id, ObjectList& out) const;
  size_t getAllHeroBullet(ObjectList& out) const;
  size_t getAllEnemyBullet(ObjectList& out) const;
  // Objects summoned by that enemy skill call.
  size_t getAllSkillCall(int id, ObjectList& out) const;
  // Enemies neither intangible nor dead whose centre lies in the attack band:
  // from the left edge, the visible width by the content height, centred on
  // the visible height; worked out on first use in this battle.
  size_t getAllHeroAtkToObject(ObjectList& out);
  // True as soon as one registered object's id is not in the set.
  bool isBeFSObject(const std::set<unsigned>& ids) const;

  // The same selections keyed by object id; each returns out's size.
  typedef std::map<unsigned, CFSObject*> ObjectMap;
  size_t getAllObject(ObjectMap& out) const;
  size_t getAllEnemy(ObjectMap& out) const;
  size_t getAllBullet(ObjectMap& out) const;
  size_t getAllBarrier(ObjectMap& out) const;
  size_t getAllIDBullet(unsigned id, ObjectMap& out) const;
  size_t getAllHeroBullet(ObjectMap& out) const;
  size_t getAllEnemyBullet(ObjectMap& out) const;
  // A random enemy inside the battle area or barrier inside it that the dragon
  // aims at; null when there is none.
  CFSObject* randEnemyAndBarrierInner() const;
  // A random enemy of a type picked by weight (enemy type to weight); failing
  // that of the first type present, then a random barrier; null when none.
  CFSObject* randEnemyAndBarrier(std::map<int, float> weights) const override;
  // A random one of all enemies and barriers, each as likely; null when none.
  CFSObject* randEnemyAndBarrier() const;
  // Every living enemy loses its statuses and all its hit points.
  void deadAllEnemy();
  // The dragon's weak point, a point nothing moves from (0, 0), and whether
  // it lies in the visible rectangle.
  engine::Vec2 getHeroWeakPoint() const;
  bool isHeroWeakInView() const override;
  // The level script entry that spawned the object, or null.
  _CCopyObject* getCopyObject(const CFSObject* object) const;

  // --- level script ---
  // Chooses the stage's level file and builds the main script.
  void _initBatchLinked(int stage);
  // One frame of one script.
  void _updateBatchLinked(float dt, _CBatchLinked* script);
  // One frame of every running time-linked script.
  void _updateTimeLinked(float dt);
  // End of a wait or of a held ramp: the script moves on.
  void _batchSetBack(_CBatchLinked* script, _CBatchBase* node);
  void _nextBatch(int& index);
  // The object is leaving the battle: its entry is finished.
  void _dead(CFSObject* object);
  // Opens the story dialogue of the plot when the profile has the story on;
  // one asked while another is shown waits for it.
  void usePlot(unsigned id) override;
  // A story dialogue has ended: the battle resumes, or the next waiting one opens.
  void _plotBack();
  // --- tutorial triggers (FightSceneNewbie.cpp) ---
  // One explanation still to show: its "Levelup" record and whether its
  // trigger has fired (its delay is running).
  struct SNewbieLevelup {
    bool m_fired = false;
    const CTNewbieLevelup* m_record = nullptr;
  };
  // Lists the records whose trigger the profile has not seen.
  void _initNewbieLevelup();
  // The battle reports a trigger: each listed record of it whose condition holds fires.
  void _enterNewbieLevelup(const std::string& trigger) override;
  bool _isNewbieLevelup(const SNewbieLevelup* trigger) const;
  // Shows the record's overlay, unlists it and, after the last of its
  // trigger, marks the trigger seen in the profile.
  void _backNewbieLevelup(const CTNewbieLevelup* record);
  const std::list<SNewbieLevelup>& getNewbieTriggers() const { return m_newbieTriggers; }
  void useSound(float time, const char* name);
  _CBatchLinked* getMainScript() const { return m_mainScript.get(); }

  // --- object factory ---
  // Makes the objects of one call "kind(args)" for creator (an object, the
  // scene for the level's own, or null for none; a bullet carries its id);
  // appends them to out and returns its size.
  static size_t createTo(const engine::Ref* creator, const std::string& kind, const ExpArgs& args, ObjectList& out,
                         bool timeFlag);
  // Every call of the text, in kind-name order.
  static size_t createTo(const engine::Ref* creator, const std::string& text, ObjectList& out, bool timeFlag);
  // The first object the text makes, or null.
  static CFSObject* createToOne(CFSObject* creator, const std::string& text, bool timeFlag);

  // --- entrance moves (each ends in _copyBack) ---
  void moveTo(CFSObject* object, float t, const engine::Vec2& start, const engine::Vec2& target,
              const std::string& name, float nihility);
  void easeInTo(CFSObject* object, float t, float rate, const engine::Vec2& start, const engine::Vec2& target,
                const std::string& name, float nihility);
  // Summoned through a portal: fades in over delay seconds.
  void callTo(CFSObject* object, float scale, float delay, const engine::Vec2& position, const std::string& name,
              float nihility) override;
  // The slower, turning portal.
  void callTo2(CFSObject* object, float scale, float delay, const engine::Vec2& position, const std::string& name,
               float nihility) override;
  void setTo(CFSObject* object, const engine::Vec2& position, const std::string& name, float nihility) override;
  // Bobs up and down for ever; the last number is not used.
  void swingY(CFSObject* object, const engine::Vec2& position, float amplitude, float duration, float unused);
  // At column x, level with the dragon.
  void lockHeroYTo(CFSObject* object, float x, const std::string& name, float nihility);
  void _callBack(float delay, CFSObject* object, const std::string& name);
  void _copyBack(CFSObject* object, const std::string& name);

  // --- battle state ---
  bool isGameOver() const { return m_gameOver; }
  bool isMissionComplete() const { return m_missionComplete; }
  int getPendingScore() const { return m_pendingScore; }
  // The score the display shows, fed from the pending score by _updateGold.
  int getShownScore() const { return m_shownScore; }
  // Coins placed by the level script that the dragon collected.
  int getTreasureCount() const;
  // Gold collected: its value joins the pending score and the gold icon pulses.
  void _goldBack(int value);
  // Gold taken: its value scored with its number and sound, the gold gone
  // (gold already taken is left alone).
  void takeGold(CFSObject* gold);
  // A kill by a skill's strike: its score joins the pending score.
  void _addScore(int score) { m_pendingScore += score; }
  int getElapsedSeconds() const { return m_elapsedSeconds; }
  float getDamageScale() const { return m_damageScale; }

  // --- heads-up numbers and bars (FightSceneNumbers.cpp) ---
  // Score and gold: drift (a kill's score, bonuses) floats it up, otherwise it pops and rises.
  void _jumpNumber(int value, const engine::Vec2& at, bool drift);
  // Damage the dragon took.
  void _jumpNumberHero(int value, const engine::Vec2& at);
  // Damage dealt to an enemy, scattered about the point; only with "isShowDamage".
  void _jumpNumberEnemy(int value, const engine::Vec2& at, bool crit);
  // The "ENUP.png" tip rising from the point.
  void _ENtip(const engine::Vec2& at);
  void _toHeroHP(CFSObject* hero, int oldMax, int oldCur, int max, int cur, bool changed) override;
  void _toHeroEN(CFSObject* hero, int oldMax, int oldCur, int max, int cur, bool changed) override;
  // The boss's panel: the single one, or in the boss-challenge level one per boss name.
  void _createBossHP(CFSObject* boss);
  float _toBossHP(CFSObject* boss, int oldMax, int oldCur, int max, int cur, bool changed) override;
  // One more second on the time label.
  void _timeT(float);
  // An energy orb reached the skill button.
  void _skillButtonLoopScale();
  _CSkillButton* getSkillButton() const { return m_skillButton.get(); }
  _CItemPanel* getItemPanel() const { return m_itemPanel.get(); }
  const std::map<std::string, SmallBossInfoPanel*>& getSmallBossPanels() const { return m_smallBossPanels; }
  static constexpr int kSkillButtonTag = 10085;

  // --- pick-ups and battle items (FightScenePickups.cpp) ---
  // The dragon touched the drop (box: the dragon's box, not used).
  void _callDrop(CFSDrop* drop, int box);
  // The stamp of a pick-up: 1 power, 2 hit points, 3 energy, 4 awake.
  void _dropTip(const engine::Vec2& at, int kind);
  // An item drop flies to its icon on the item panel, then is the player's.
  void _gameGetItem(CFSDropItem* drop);
  void _realGetItem(CFSDropItem* drop);
  void itemReduce(CItem* item);
  // A skill item charged but not used goes back to the profile.
  void itemGiveBack();
  // Charges a skill item into the skill button when one may be taken now.
  void checkIsSkillAdd();
  void autoItemAddEn();
  bool isSkillItemFlying() const { return m_skillAddPending; }

  // --- the battle field objects live in ---
  engine::Node* getFieldNode() override { return this; }
  engine::Size getBattleContentSize() const override { return m_contentSize; }
  void objectDead(CFSObject* object) override { _dead(object); }
  CFSObject* makeObject(CFSObject* creator, const std::string& exps, bool timeFlag) override {
    return createToOne(creator, exps, timeFlag);
  }
  size_t makeObjects(CFSObject* creator, const std::string& kind, const ExpArgs& args, ObjectList& out,
                     bool timeFlag) override;
  CFSObject* makeKind(const std::string& kind, int id) override;
  float getBaseHPScale() const override;
  engine::ParticleSystem* _setParticle(engine::Node* parent, const std::string& file, const engine::Vec2& point,
                                       int zOrder) override;
  engine::ParticleSystem* createParticleFromBuff(const char* file) override;
  // After a dragon bullet hurt an enemy that lives on: the bullet's element
  // status, the dark energy orb, or the homing bullet's body-bomb.
  void _BulletEffect(CFSObject* bullet, CFSObject* enemy);
  // The ice block's shatter when a freeze ends.
  void _IceThaw(CFSObject* enemy);
  // The area specials hurt the enemies they touch, then act on their own.
  void _updateSpecial(float dt);
  // The armour item's shield at the dragon's weak point, for its lifetime, with a shake.
  void _putOnArmour();
  int countSkillCall(int skillCallId) const override;
  engine::Vec2 contentIntersectPoint(const engine::Vec2& from, const engine::Vec2& direction) const override {
    return getContentIntersectPoint(from, direction, 0.f);
  }

  // --- scenery, scroll speed and camera (FightSceneScroll.cpp) ---
  // One parallax layer: two copies of its tile scrolling left in turn.
  struct _SBG {
    float m_width = 0.f;
    float m_countdown = 0.f;
    float m_speed = 0.f;
    engine::Node* m_tileA = nullptr;
    engine::Node* m_tileB = nullptr;
    bool m_aLeads = true;
  };
  // One scroll-speed ramp: up (or down) by delta, held, then back.
  struct _SSpeed {
    float m_rate = 0.f;
    float m_remaining = 0.f;
    float m_hold = 0.f;
    float m_delta = 0.f;
  };
  void updateBg(float dt);
  void _speedChange(float t, float delta, float hold);
  void _updateSpeedChange(float dt);
  void _speedChangeReverse(_SSpeed* ramp);
  void updateCamera(float dt, float contentHeight, float visibleHeight, const ObjectList& objects);
  void setCameraSuddenToZero();
  void shakeScene(float duration, float strengthX, float strengthY);
  // The field of the battle on the stage; the visible rectangle when none is.
  static float maxHeight();
  static engine::Size contentSize();
  static engine::Rect contentRect();
  static engine::LayerColor* createBlack(uint8_t alpha, const engine::Size& size);
  engine::Vec2 getRealCenterPosition() const;
  static engine::Vec2 getContentIntersectPoint(const engine::Vec2& from, const engine::Vec2& direction, float);
  const std::vector<_SBG>& getBackgrounds() const { return m_backgrounds; }
  const std::list<_SSpeed>& getSpeedRamps() const { return m_speedRamps; }
  float getExtraSpeed() const { return m_extraSpeed; }
  float getCameraOffset() const { return m_cameraOffset; }
  engine::Node* getSpeedLines(int i) const { return i == 0 ? m_speedLinesA : m_speedLinesB; }

  // --- the end of the battle (FightSceneEnd.cpp) ---
  // The revive dialog's revive: with the revive code 4 or 5 uses a revive
  // item, or leaves without one; any other code leaves.
  void _dragonRevive();
  // The revive dialog writes the player's choice here before its callback:
  // 5 revive, 10 level up.
  int m_reviveCode = 0;
  // Results of a normal stage: rating, dialog, records and stage progress.
  void _menuMissonComplete2();
  // Results of the boss level as the player leaves it (boss mode only).
  void _bossMenuBack();

  // --- pausing (FightScenePause.cpp) ---
  // The battle stops: its frame, actions and listeners, the objects five
  // deep and every heads-up child but the pause button's "menu".
  void pauseTo(bool unused);
  void resumeTo(bool unused);
  // The pause dialog's return to the battle: the item panel shows the
  // profile's items again (the shop may have sold some), a skill item may
  // charge the skill, and the battle resumes.
  void resumeToGame();
  // The pause button.
  void _menu(engine::Ref* sender);
  void pauseAllObject();
  void pauseAllHero();
  void pauseAllEnemy();
  void pauseAllBullet();
  void pauseAllBarrier();
  void pauseAllDrop();
  void pauseAllGold();
  void resumeAllObject();
  void resumeAllHero();
  void resumeAllEnemy();
  void resumeAllBullet();
  void resumeAllBarrier();
  void resumeAllDrop();
  void resumeAllGold();

  // --- the dragon skill and the awake mode (FightSceneSkill.cpp) ---
  // The equipped skill (null without a player's dragon) and the awake mode.
  Skill* getSkill() const { return m_skill.get(); }
  AwakeSkill* getAwakeSkill() const { return m_awakeSkill.get(); }
  // The skill button's touch: casts on the touch's beginning.
  void onSkillClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  // The awake button's touch: starts the awakening on the touch's beginning.
  void onAwakeSkillClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  // One second after an awakening: the next awake item of the profile loads.
  void _AwakeSkillAdd();
  // The awake item's flight has ended in the button.
  void _awakeItemArrived() { m_awakeAddPending = false; }
  bool isAwakeAddPending() const { return m_awakeAddPending; }
  // An older skill class 1 to 6 in place of the table's choice, for every
  // battle from now on (0: the table's).
  static void setOlderSkillClass(int olderClass);
  // What paid for a cast (the skill button's report).
  enum class SkillPaid { Nothing, Energy, Item };
  bool isPaused() const { return m_paused; }

  // --- input (FightSceneInput.cpp) ---
  // The battle's commands from the keyboard and the controller: the skill
  // key casts the skill, back opens the pause dialog.
  void onKeyPressed(engine::KeyCode key, engine::Event* event);
  void onKeyDown(int key, engine::Event* event);

  // --- engine hooks ---
  void onEnter() override;
  void onExit() override;
  // The battle frame.
  void update(float dt) override;

  // Tag of the debug overlay layer.
  static constexpr int kDebugLayerTag = 11121919;
  // Tag of the actions that carry the level script's waits.
  static constexpr int kScriptActionTag = 0x5C41;

 protected:
  friend class engine::Creator;
  CFightScene();
  ~CFightScene() override;

  // The dragon of the battle (of m_previewHero in a preview); null until the
  // dragon's own code makes it.
  virtual CFSObject* _createHero();
  // The end of a lost and of a won battle, scheduled by the frame: the revive
  // offer, or the results 2.5 s after the victory.
  virtual void _gameOver();
  virtual void _missonComplete();
  // Back to the stage map (as on the way back from a battle) and to the dragon
  // screen, each through a 0.3 s fade; nothing when the screen cannot be made.
  void _menuBack();
  void _levelUpBack();

  // A preview battle flies only the dragon of m_previewHero.
  bool m_preview = false;
  const CTHero* m_previewHero = nullptr;

 private:
  template <class Pick>
  size_t _select(ObjectList& out, const Pick& pick) const;
  void _addHeld(CFSObject* object, int z, int tag, const std::string* name);
  void _forgetScripts();
  void _buildHud();
  void _addGoldParticle();
  void _addTimeLabel();
  // Whether the object's holder is still a child of this battle.
  bool _inBattle(const CFSObject* object) const;

  // The skill and the awake mode made at entry and gone at exit.
  void _initSkills();
  void _releaseSkills();
  // Whether a cast may start now (the guards of the skill key and button;
  // the key also wants a ready button).
  bool _canCastSkill(bool wantReady) const;
  // Bullet time off, the cast, and its payment.
  void _castSkill();
  // Whether the skill is charged: the button, or until it exists, full energy.
  bool _skillReady() const;
  SkillPaid _useSkill();
  void _addInputListeners();
  void _removeInputListeners();

  // Frame steps.
  void _dropOutOfScreen();
  void _driftObjects(float dt);
  void _bulletsFollow(float dt);
  // The dragon's bullets against the enemies in the battle area, or against
  // the barriers.
  void _heroBulletsTo(bool barriers);
  void _hitEnemy(CFSObject* bullet, CFSObject* enemy, SOBBResult& result);
  void _hitBarrier(CFSObject* bullet, CFSObject* barrier);
  // Damage of one dragon bullet's contact: the hurt scaled and the critical roll.
  float _heroHitDamage(float hurt, bool& critical) const;
  // Drifting drops bounce inside the battle area while they last, repel each
  // other, and drift out of the screen once their time is up.
  void _updateDrop(float dt);
  // Moves dt x "AddGoldSpeed" points, rounded up, from the pending into the
  // shown score and shows it.
  void _updateGold(float dt);
  void _checkDefeat();
  void _checkVictory();
  // The overlay layer, rebuilt every frame with the pictures switched on.
  void _debugOverlay();
  // The five check boxes of the overlay's switches, on the heads-up layer.
  void _addDebugSwitches();

  // One entry of a set: its objects made, set up and sent on their entrance.
  void _createCopyObject(_CBatchLinked* script, int setIndex, int batchIndex, int copyIndex, _CBatch& batch);
  // Whether the object is in the battle afterwards, or a portal lets it in
  // when it opens.
  bool _showEntrance(CFSObject* object, const std::string& showExps, float spawnX, const std::string& ai,
                     float nihility);
  // Puts the object at the point and, unless it is a bullet, into the battle.
  void _placeObject(CFSObject* object, const engine::Vec2& position);
  // Invincible while it moves from start by the move; then _copyBack.
  void _enterByMove(CFSObject* object, engine::ActionInterval* move, const engine::Vec2& start,
                    const std::string& name, float nihility);
  // Runs a script wait of t seconds on the scene, then _batchSetBack.
  void _waitScript(float t, _CBatchLinked* script, _CBatchBase* node);
  int _stageNumber() const;

  // Scenery built at entry from the level's "Background" records, and the speed lines.
  void _initBackground();
  void _initSpeedLines();

  // The dragon's contacts of the frame, and their parts.
  void _heroCollide(float dt);
  // The contacts of a living, tangible dragon; then the gold it collects.
  void _heroContacts();
  void _heroGold();
  void _heroDrops();
  void _contactParticles(const engine::Vec2& p);
  // onlyPositive: the damage part only when the damage is above 0 (barriers).
  void _heroBodyHit(float damage, bool onlyPositive);
  void _heroAbsorb(CFSObject* source, int box, bool counterShot);
  void _heroAwakeHit(CFSObject* enemy, const engine::Vec2& p);
  // Pausing and the pause dialog.
  bool _canOpenPause() const;
  engine::Node* _createPauseDialog();
  void _addPauseDialog(engine::Node* dialog);
  void _pauseFromKey();
  template <class Pick>
  void _pauseObjects(bool pause, const Pick& pick);
  // Adds a results dialog to the heads-up layer, or leaves for the stage map
  // when none could be made.
  void _showResults(engine::Node* dialog);
  std::unique_ptr<effect_tip> m_tipBean;  // the revive item's stamp, made at its first use

  int m_hitCount = 0;  // awake hits of this battle
  // Z order of score numbers: just below the heads-up layer.
  int _numberZOrder() const;
  // Uniform in [0, 1) from the numbers' own generator.
  float _numberRoll();
  engine::Random48 m_numberRandom;
  bool _isSkillRunning() const;
  bool _heroEnergyFull() const;
  void _addSkillButton();
  // Stamps of the pick-ups, built when the battle enters.
  void _buildStamps();
  // A drop of no use to the dragon pays points instead.
  void _spareDrop(CFSDrop* drop);
  // Out of the drift, still, never taken twice.
  void _holdDrop(CFSDrop* drop);
  // Flies the drop to a battle point at speed points per second, calls arrived, removes it.
  void _flyDropTo(CFSDrop* drop, const engine::Vec2& target, float speed, std::function<void()> arrived);
  // The dragon takes a hit-point, energy or power-up drop.
  void _backDrop(CFSDrop* drop);
  // A skill item of the profile arms the skill button at the start.
  void _armSkillButton();
  std::unique_ptr<effect_tip> m_tipCrazy, m_tipHP, m_tipEN, m_tipAwake, m_tipSuperWater;
  bool m_skillAddPending = false;  // a skill item flies to the button
  void _addItemPanel();
  // The item panel, when there is one, shows the profile's items again.
  void _reloadItemPanel();
  engine::RefPtr<_CSkillButton> m_skillButton;  // retained: the heads-up layer may go first
  engine::RefPtr<_CItemPanel> m_itemPanel;
  std::map<std::string, SmallBossInfoPanel*> m_smallBossPanels;  // children of the heads-up layer
  std::unique_ptr<effect_tip> m_tipArmour;  // the armour's stamp, made at its first use

  std::vector<_SBG> m_backgrounds;
  std::list<_SSpeed> m_speedRamps;  // a ramp stays addressable until erased
  engine::Node* m_speedLinesA = nullptr;
  engine::Node* m_speedLinesB = nullptr;
  float m_cameraOffset = 0.f;
  int m_elapsedSeconds = 0;
  bool m_showCollideBox = false;
  bool m_showCenterPoint = false;
  bool m_showAIEffectPoint = false;
  bool m_showAIPoint = false;
  bool m_showBatchIndex = false;
  CFSObject* m_hero = nullptr;
  engine::ProgressTimer* m_heroHPBar = nullptr;
  engine::Sprite* m_goldIcon = nullptr;
  engine::LabelAtlas* m_scoreLabel = nullptr;
  engine::LabelAtlas* m_timeLabel = nullptr;
  engine::ParticleSystem* m_goldParticle = nullptr;
  engine::Node* m_uiLayer = nullptr;
  engine::Node* m_bgLayer = nullptr;
  float m_extraSpeed = 0.f;
  std::unique_ptr<_CBatchLinked> m_mainScript;
  bool m_gameOver = false;
  bool m_missionComplete = false;
  std::list<SNewbieLevelup> m_newbieTriggers;
  std::deque<unsigned> m_waitingPlots;  // plots asked while a dialogue was shown
  int m_pendingScore = 0;
  int m_shownScore = 0;
  engine::Size m_contentSize;
  engine::Rect m_attackBand;
  bool m_attackBandKnown = false;
  std::vector<_CBatchLinked*> m_timeLinked;  // nested in m_mainScript
  float m_damageScale = 1.f;
  // Object id to its holder, for every holder that is a child of this battle.
  std::unordered_map<unsigned, _CFSNode*> m_registry;
  // Snapshots reused frame after frame.
  ObjectList m_frameObjects;
  ObjectList m_frameBullets;
  ObjectList m_frameTargets;
  ObjectList m_frameDrops;
  ObjectList m_frameSpecials;
  TargetGrid m_targetGrid;
  // The particle pool: up to six systems per file, children of the battle,
  // each reused once it has finished.
  std::map<std::string, std::vector<engine::RefPtr<engine::ParticleSystem>>> m_particleCache;
  // Particle definitions by the name they were asked for, read once.
  std::unordered_map<std::string, engine::ValueMap> m_particleBuffers;
  // The body-bomb's frames ("bodybomb/0.png" to "bodybomb/8.png"), made at the first use.
  engine::RefPtr<engine::Animation> m_bodyBombFrames;
  std::unique_ptr<Skill> m_skill;
  std::unique_ptr<AwakeSkill> m_awakeSkill;
  bool m_awakeAddPending = false;
  bool m_paused = false;
  engine::RefPtr<engine::EventListenerKeyboard> m_keyListener;
  engine::RefPtr<engine::EventListenerController> m_controllerListener;
};
