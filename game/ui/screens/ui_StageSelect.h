#pragma once
// The stage map: a horizontally scrolling world map with the sixteen stages as
// points (cleared, next to play or locked), a marker hopping over the chosen
// stage, the crystal count, the refusal tips and the panels describing the
// chosen stage. The profile's selected stage is the chosen one.

#include <vector>

#include "engine/base/Geometry.h"
#include "game/data/GamelevelTable.h"
#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"
#include "game/ui/screens/StageProgress.h"

namespace engine {
class Event;
class ParticleSystem;
class Ref;
class Scene;
class Sprite;
class LabelAtlas;
class Touch;
namespace ui {
class ImageView;
class ScrollView;
}  // namespace ui
}  // namespace engine

class CUILabel;

class ui_StageSelect : public CUIBaseLayer {
 public:
  static constexpr int kStageCount = 16;

  // sceneId: 1 on the way back from a battle, 0 from every other opener.
  static engine::Scene* scene(int sceneId);
  void setSceneId(int sceneId) { m_sceneId = sceneId; }
  int getSceneId() const { return m_sceneId; }

  void onEnter() override;
  void onExit() override;

  // Writes the profile's crystal count into the crystal frame.
  void setUserCrystlsInfo();
  // Fills both panels for the level with table id tid; nothing for a level the table lacks.
  void setgamelevelInfo(int tid);
  // Shows the first n difficulty stars; nothing for n outside 1 to 5.
  void setstars(int n);

  // Battle entry: the loading screen into the selected stage's battle (the
  // item dialog's start), or straight into the boss level.
  void startFight();
  void enterBossmode();

  // The press model of a ball button: a press on its picture or the band
  // below it makes it current at the pressed scale; a slide off both, or
  // the end, releases it to the release scale. True on a hit or release.
  bool onTouchBeganChange(const engine::Vec2& point, engine::Sprite* button, float pressedScale, float band);
  bool onTouchMovedChange(const engine::Vec2& point, engine::Sprite* button, float releaseScale, float band);
  bool onTouchEndChange(engine::Sprite* button, float releaseScale);

  // The stage icons' touch handler: a touch ending on an icon chooses its stage.
  void touchStagePoint(engine::Ref* sender, int touchType);
  // Ends of the unlock tip's and the wait tip's animation.
  void onNotifyOver1();
  void onNotifyOver2();

  // What the screen shows, for its tests.
  engine::ui::ImageView* getStageIcon(int stage) const;
  engine::Sprite* getMarker() const { return m_stageMarker; }
  engine::Sprite* getUnlockTip() const { return m_unlockTip; }
  engine::Sprite* getWaitTip() const { return m_waitTip; }
  engine::ui::ScrollView* getScrollView() const { return m_scrollView; }
  engine::Sprite* getCrystalFrame() const { return m_crystalFrame; }
  engine::Sprite* getStartButton() const { return m_startButton; }
  engine::Sprite* getDragonButton() const { return m_dragonButton; }
  engine::Sprite* getSkillButton() const { return m_skillButton; }
  engine::Sprite* getBossButton() const { return m_bossButton; }
  engine::Sprite* getReturnButton() const { return m_returnButton; }
  engine::Sprite* getCurrentButton() const { return m_currentButton; }
  bool swallowsTouches() const;
  engine::Sprite* getLevelPanel() const { return m_levelPanel; }
  engine::Sprite* getTitlePanel() const { return m_titlePanel; }
  engine::LabelAtlas* getLevelNumber() const { return m_levelNumber; }
  engine::Sprite* getLevelTitle() const { return m_levelTitle; }
  engine::Sprite* getBossHead() const { return m_bossHead; }
  engine::Sprite* getBossName() const { return m_bossName; }
  CUILabel* getTreasureRateValue() const { return m_treasureRateValue; }
  CUILabel* getStandardScoreValue() const { return m_standardScoreValue; }
  CUILabel* getStandardTimeValue() const { return m_standardTimeValue; }
  const std::vector<engine::Sprite*>& getStars() const { return m_stars; }
  const std::vector<engine::Sprite*>& getGradeSprites() const { return m_gradeSprites; }

 private:
  friend class engine::Creator;
  ui_StageSelect();

  // One stage point: its place on the map and its icon once the map is built.
  struct StageData {
    explicit StageData(const engine::Vec2& p) : position(p) {}
    engine::Vec2 position;
    engine::ui::ImageView* icon = nullptr;
  };

  StageProgress _progress() const;
  int _selectedStage() const;

  // Building, in the order the screen enters the stage.
  void _buildLevelPanel();
  void _buildTitlePanel(const engine::Size& frameSize);
  void _buildMap();
  void createMapFormation(engine::Node* map);
  void _buildTips();
  void _addTutorialOverlay();

  // Chooses the stage when the rules allow it, else shows the refusal tip;
  // true when the choice changed. A touch plays the choice's sound, a key not.
  bool _choose(int stage, bool withSound);
  void _select(int stage, bool withSound);
  void _showTip(engine::Sprite* tip, bool& ready, void (ui_StageSelect::*over)());
  void _endTip(engine::Sprite* tip, bool& ready);
  void _hopMarker();
  void _pulse(engine::Node* icon, float scale, float pulse);

  // The ball buttons and the return button, their touches and keys.
  void _bindInput();
  void _buildButtons();
  engine::Sprite* _addBallButton(const engine::Vec2& at, float ringScale, float ballScale);
  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  void _key(int action, engine::Event* event);
  void _activate(engine::Sprite* button);
  void _moveFocus(bool forward);
  void _openItemDialog();
  void _openSkillScreen();
  void _fadeTo(engine::Scene* scene);

  CUIListeners m_listeners;
  engine::Sprite* m_startButton = nullptr;
  engine::Sprite* m_dragonButton = nullptr;
  engine::Sprite* m_skillButton = nullptr;
  engine::Sprite* m_bossButton = nullptr;
  engine::Sprite* m_returnButton = nullptr;
  engine::Sprite* m_currentButton = nullptr;  // the key focus, or the button a touch holds
  bool m_touchHolds = false;                  // the touch under way pressed a button
  engine::Sprite* m_stageMarker = nullptr;
  engine::ParticleSystem* m_selectParticle1 = nullptr;
  engine::ParticleSystem* m_selectParticle2 = nullptr;
  engine::Sprite* m_crystalFrame = nullptr;
  engine::Sprite* m_levelPanel = nullptr;
  engine::Sprite* m_titlePanel = nullptr;
  engine::LabelAtlas* m_levelNumber = nullptr;
  engine::Sprite* m_levelTitle = nullptr;
  CUILabel* m_treasureRateValue = nullptr;
  CUILabel* m_standardScoreValue = nullptr;
  CUILabel* m_standardTimeValue = nullptr;
  engine::Sprite* m_bossHead = nullptr;
  engine::Sprite* m_bossName = nullptr;
  std::vector<engine::Sprite*> m_stars;
  CXmlTableMap<CTGamelevelInfo> m_levelInfos;
  std::vector<engine::Sprite*> m_gradeSprites;
  std::vector<StageData> m_stages;
  engine::ui::ImageView* m_map = nullptr;
  engine::ui::ScrollView* m_scrollView = nullptr;
  engine::Sprite* m_unlockTip = nullptr;
  engine::Sprite* m_waitTip = nullptr;
  bool m_unlockTipReady = true;
  bool m_waitTipReady = true;
  bool m_built = false;
  bool m_leaving = false;  // another scene was asked for: nothing more is answered
  int m_sceneId = 0;
};
