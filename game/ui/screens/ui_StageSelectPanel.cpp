// The stage map's two panels: the level number and title at the top, the
// difficulty, best grade, rating goals and boss of the chosen stage below.

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "game/data/TextTable.h"
#include "game/profile/User.h"
#include "game/ui/common/CUIBase.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/screens/ui_StageSelect.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
const Color3B kRed(255, 0, 0);

// A language entry in a box, left and top aligned, thickened in its own colour.
CUILabel* addText(Node* parent, const char* key, float width, float size, const Color3B& colour, const Vec2& at) {
  // The box height is fixed at 50 and only the width varies by caller. The parent holds the label,
  // and the returned pointer serves later text changes. It is null when creation fails, so whoever
  // keeps it must test it.
  CUILabel* label = CUILabel::create(CTLanguage::instance()->getLanguage(key), size, Size(width, 50),
                                     TextHAlignment::LEFT, TextVAlignment::TOP);
  if (!label) return nullptr;
  label->setColor(colour);
  label->enableBold(Size(1, 0), 1.f, colour);
  label->setPosition(at);
  parent->addChild(label);
  return label;
}

// Returns null and adds nothing when the picture cannot be made. Callers that need just the
// decoration ignore the result.
Sprite* addPicture(Node* parent, const char* file, const Vec2& at, float scale = 1.f, int z = 0) {
  Sprite* sprite = Sprite::create(file);
  if (!sprite) return nullptr;
  sprite->setScale(scale);
  sprite->setPosition(at);
  parent->addChild(sprite, z);
  return sprite;
}

// Shows the picture in the sprite at its full size; a missing picture leaves the old one.
void showPicture(Sprite* sprite, const std::string& file) {
  if (!sprite) return;
  if (Texture2D* texture = TextureCache::instance().addImage(file)) sprite->setTexture(texture);
}

// The format must hold one %d and nothing else to fill, because the float is cut to an int before
// printing. A value of 79.6 with " %d%% " gives " 79% ". Text beyond 31 characters is cut off by
// snprintf.
void setValue(CUILabel* label, const char* format, float value) {
  if (!label) return;
  char text[32];
  std::snprintf(text, sizeof text, format, static_cast<int>(value));
  label->setString(text);
}

}  // namespace

// Builds the lower panel with placeholder texts and pictures, and keeps pointers to the parts that
// setgamelevelInfo() later fills. Those members are tested for null there, so a missing picture
// costs one part and not the panel.
void ui_StageSelect::_buildLevelPanel() {
  const Rect visible = CVisibleRect::getVisibleRect();
  m_levelPanel = Sprite::create("levelinfopanel.png");
  if (!m_levelPanel) {
    engine::log("APP", "stage map: no level-information panel (\"levelinfopanel.png\")");
    return;
  }
  Sprite* panel = m_levelPanel;
  // The content size ignores the node's scale, and children are placed in the panel's own unscaled
  // coordinates. The offsets below are therefore written for full size and shrink with the panel
  // to 0.8.
  const Size ps = panel->getContentSize();
  panel->setScale(0.8f);
  panel->setPosition(Vec2(visible.size.width / 2 + 10, ps.height / 2 + 20));
  addChild(panel);

  addText(panel, "ConditionStr", 100, 15, kWhite, Vec2(65, 45));
  addPicture(panel, "treasurebox.png", Vec2(88, 62), 0.5f);
  addPicture(panel, "goldicon.png", Vec2(88, 45), 0.5f);
  addPicture(panel, "clockicon.png", Vec2(88, 28), 0.5f);
  // Pointers to the members let one loop create the three red values. Their order of treasure,
  // score and time must match the icons above and the text keys below.
  CUILabel** values[] = {&m_treasureRateValue, &m_standardScoreValue, &m_standardTimeValue};
  const char* before[] = {"Condition1", "Condition3", "Condition5"};
  const char* after[] = {"Condition2", "Condition4", "Condition6"};
  for (int row = 0; row < 3; ++row) {
    // The rows sit at y 47, 29 and 11. The red value stands 4 higher than the words around it and
    // uses a larger font.
    const float y = 47 - 18.f * row;
    addText(panel, before[row], 260, 15, kWhite, Vec2(230, y));
    *values[row] = addText(panel, "ConditionStr", 260, 18, kRed, Vec2(303, y + 4));
    addText(panel, after[row], 260, 15, kWhite, Vec2(357, y));
  }
  addText(panel, "Challenge", 350, 19, kWhite, Vec2(ps.width / 2 - 150, ps.height - 42));
  m_stars.clear();
  for (int k = 0; k < 5; ++k) {
    Sprite* star = Sprite::create("star.png");
    // Stopping at the first failure keeps null out of m_stars, so setstars() can use its entries
    // without a test.
    if (!star) break;
    star->setScale(0.63f);
    // The step is the scaled star width, which sets the stars edge to edge: a picture 40 wide
    // gives a step of 25.2.
    star->setPosition(Vec2(ps.width / 4 - 42 + k * 0.63f * star->getContentSize().width, ps.height - 28));
    panel->addChild(star);
    CUIBase::flickerEffect(star, Color3B(200, 0, 0), kWhite, 0.5f, 1.5f);
    m_stars.push_back(star);
  }
  addText(panel, "scoretop", 100, 19, kWhite, Vec2(ps.width / 2 - 30, ps.height - 42));
  // The order here is the order of the flags from gradePictures(). A picture that failed stays in
  // the list as null, since leaving it out would shift the later sprites onto the wrong flags. The
  // A and the first s share one place, ps.width / 2 + 15.
  m_gradeSprites.clear();
  const float gradeY = ps.height - 28;
  for (Sprite* grade : {addPicture(panel, "result.png", Vec2(ps.width / 2 + 30, gradeY)),
                        addPicture(panel, "A.png", Vec2(ps.width / 2 + 15, gradeY), 0.5f),
                        addPicture(panel, "s.png", Vec2(ps.width / 2 - 5 + 20, gradeY), 0.5f),
                        addPicture(panel, "s.png", Vec2(ps.width / 2 - 5 + 40, gradeY), 0.5f),
                        addPicture(panel, "s.png", Vec2(ps.width / 2 - 5 + 60, gradeY), 0.5f)})
    m_gradeSprites.push_back(grade);
  if (Sprite* boss = Sprite::create("bosspanel.png")) {
    const Size bs = boss->getContentSize();
    // The boss frame is flush with the panel's right edge and stands 15 above its bottom.
    boss->setPosition(Vec2(ps.width - bs.width / 2, bs.height / 2 + 15));
    panel->addChild(boss);
    // This picture and the head below are placeholders that showPicture() exchanges for the chosen
    // stage's own. Their positions are worked out from the placeholder sizes and are not adjusted
    // afterwards.
    m_bossName = Sprite::create("bikeName.png");
    if (m_bossName) {
      m_bossName->setPosition(Vec2(m_bossName->getContentSize().width / 2 + 20, bs.height / 2 - 5));
      boss->addChild(m_bossName);
    }
    m_bossHead = Sprite::create("head/bike.png");
    if (m_bossHead) {
      const Size hs = m_bossHead->getContentSize();
      m_bossHead->setPosition(Vec2(hs.width / 2 + 40, hs.height - 20));
      // The negative order draws the head behind its parent, the boss frame.
      boss->addChild(m_bossHead, -1);
    }
  }
}

void ui_StageSelect::_buildTitlePanel(const Size& frameSize) {
  const Rect visible = CVisibleRect::getVisibleRect();
  m_titlePanel = Sprite::create("titlepanel.png");
  if (!m_titlePanel) return;
  const Size ts = m_titlePanel->getContentSize();
  m_titlePanel->setPosition(Vec2(visible.size.width / 2 - 50, visible.size.height - ts.height / 2));
  // Whole numbers make the comparison with the two frame sizes exact. Those two sizes get a title
  // panel at 0.9, and other sizes get it at full scale.
  const int fw = static_cast<int>(frameSize.width), fh = static_cast<int>(frameSize.height);
  m_titlePanel->setScale((fw == 960 && fh == 640) || (fw == 480 && fh == 320) ? 0.9f : 1.f);
  addChild(m_titlePanel);

  Sprite* word = Sprite::create("gamelevelword.png");
  Texture2D* digits = TextureCache::instance().addImage("gamelevelnums.png");
  if (word && digits) {
    const float gw = word->getContentSize().width;
    word->setPosition(Vec2(gw / 2 + 30, ts.height / 2));
    m_titlePanel->addChild(word);
    const Size sheet = digits->getContentSize();
    // The sheet holds ten equal digits starting at '0', so a sheet 300 wide gives cells of 30. The
    // "10" set below stays until a stage is chosen.
    m_levelNumber = LabelAtlas::create("1", "gamelevelnums.png", static_cast<int>(sheet.width / 10),
                                       static_cast<int>(sheet.height), '0');
    if (m_levelNumber) {
      m_levelNumber->setString("10");
      m_levelNumber->setAnchorPoint(Vec2(0.5f, 0.5f));
      m_levelNumber->setPosition(Vec2(gw + 50, ts.height / 2));
      m_titlePanel->addChild(m_levelNumber);
    }
  }
  m_levelTitle = addPicture(m_titlePanel, "duandiTitle.png", Vec2(ts.width / 2 + 80, ts.height / 2));
}

// Fills both panels for one stage, counted from 1. A number out of range or without a table entry
// leaves the former stage on display.
void ui_StageSelect::setgamelevelInfo(int tid) {
  if (tid < 1 || tid > kStageCount) return;
  const CTGamelevelInfo* info = m_levelInfos.find(static_cast<unsigned>(tid));
  if (!info) return;
  if (m_levelNumber) m_levelNumber->setString(std::to_string(info->key()));
  showPicture(m_levelTitle, info->m_Title);
  showPicture(m_bossHead, info->m_BossHead);
  showPicture(m_bossName, info->m_Bossname);
  setstars(info->m_Challenge);
  // The results are stored from index 0, so stage 1 reads entry 0. The range test above keeps this
  // index valid.
  const auto shown = gradePictures(CUser::instance()->m_stageResults[tid - 1]);
  for (size_t k = 0; k < m_gradeSprites.size(); ++k)
    if (m_gradeSprites[k]) m_gradeSprites[k]->setVisible(shown[k]);
  setValue(m_treasureRateValue, " %d%% ", info->m_treasureRate);
  setValue(m_standardScoreValue, " %d ", info->m_standardScore);
  setValue(m_standardTimeValue, " %d ", info->m_standardTime);
}

void ui_StageSelect::setstars(int n) {
  // A rating below 1 or above the number of stars built leaves the stars as they were. With five
  // stars, a rating of 3 shows indices 0 to 2 and hides 3 and 4.
  if (n < 1 || n > static_cast<int>(m_stars.size())) return;
  for (int k = 0; k < static_cast<int>(m_stars.size()); ++k) m_stars[k]->setVisible(k < n);
}
