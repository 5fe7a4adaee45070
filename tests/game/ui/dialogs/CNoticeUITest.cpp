// The lobby's notices and the compensation notice over a screen that records
// what reaches it: the pages by type and award state, driven by keys,
// controller and touches; the compensation rows.

#include "game/ui/dialogs/CNoticeUI.h"

#include <array>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "game/ui/dialogs/CUISign.h"
#include "game/ui/dialogs/CompensateUI.h"
#include "tests/game/ui/dialogs/DialogFixture.h"

using engine::Vec2;

namespace {

std::string pictureOf(const engine::Sprite* sprite) {
  return sprite && sprite->getTexture() ? sprite->getTexture()->getLabel() : "";
}

class Notice : public DialogTest {
 protected:
  CNoticeUI* openNotice(int type) {
    CNoticeUI* notice = CNoticeUI::create([this] { ++callbacks; });
    notice->m_noticeType = type;
    open(notice, CNoticeUI::kNoticeZOrder);
    takeEffects();
    return notice;
  }
  bool isOpen() const {
    for (engine::Node* child : screen->getChildren())
      if (dynamic_cast<CNoticeUI*>(child)) return true;
    return false;
  }
  enum Input { KEY, CONTROLLER, TOUCH };
  void confirm(Input input, CNoticeUI* notice) {
    switch (input) {
      case KEY: world.pressKey(engine::KeyCode::KEY_KP_ENTER); break;
      case CONTROLLER: world.controllerKeyDown(engine::ControllerKey::BUTTON_CONFIRM); break;
      case TOUCH: world.tap(centreOf(notice->getButton())); break;
    }
    world.step();
  }
  int callbacks = 0;
};

TEST_F(Notice, PagesByTypeAndAwardState) {
  struct Case {
    const char* name;
    int type;
    bool awarded;                    // the first login award granted
    std::vector<std::string> pages;  // picture and caption of each page, then closed
  } cases[] = {
      {"notice",
       CNoticeUI::NOTICE,
       false,
       {"notifypic1.png", "notifypic1word.png", "notifypic2.png", "notifypic2word.png"}},
      {"notice after the first award", CNoticeUI::NOTICE, true, {"notifypic2.png", "notifypic2word.png"}},
      {"skill award", CNoticeUI::SKILL_AWARD, false, {"notifypic1.png", "getskillword.png"}},
      {"dragon award", CNoticeUI::DRAGON_AWARD, true, {"notifypic2.png", "getdragonword.png"}},
  };
  for (Input input : {KEY, CONTROLLER, TOUCH}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " by input " << input);
      freshProfile();
      if (c.awarded) user()->getskill();
      callbacks = 0;
      CNoticeUI* notice = openNotice(c.type);
      const size_t pages = c.pages.size() / 2;
      for (size_t page = 0; page < pages; ++page) {
        ASSERT_TRUE(isOpen());
        EXPECT_EQ(pictureOf(notice->getPicture()), c.pages[2 * page]);
        EXPECT_EQ(pictureOf(notice->getCaption()), c.pages[2 * page + 1]);
        EXPECT_EQ(callbacks, 0);
        confirm(input, notice);
      }
      EXPECT_FALSE(isOpen());
      EXPECT_EQ(callbacks, 1);
      EXPECT_EQ(takeEffects(), std::vector<std::string>(pages, "sound/touch.mp3"));
    }
  }
  EXPECT_EQ(keysBehind, 0);
  EXPECT_EQ(touchesBehind, 0);
}

TEST_F(Notice, OtherKeysAndTouchesOffTheButtonAreSwallowed) {
  CNoticeUI* notice = openNotice(CNoticeUI::NOTICE);
  for (engine::KeyCode key :
       {engine::KeyCode::KEY_BACK, engine::KeyCode::KEY_LEFT_ARROW, engine::KeyCode::KEY_UP_ARROW})
    world.pressKey(key);
  for (int key : {engine::ControllerKey::BUTTON_BACK, engine::ControllerKey::BUTTON_DPAD_RIGHT})
    world.controllerKeyDown(key);
  world.tap(Vec2(10, 400));
  // Pressed on the button, released off it.
  world.touchBegan(1, centreOf(notice->getButton()));
  EXPECT_FLOAT_EQ(notice->getButton()->getScale(), 1.1f);
  world.touchMoved(1, Vec2(10, 400));
  world.touchEnded(1, Vec2(10, 400));
  world.step();
  EXPECT_TRUE(isOpen());
  EXPECT_EQ(notice->getPage(), 0);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(keysBehind, 0);
  EXPECT_EQ(touchesBehind, 0);
  EXPECT_TRUE(takeEffects().empty());
}

// An award notice opens over the sign-in calendar: its keys reach it first.
TEST_F(Notice, AnAwardNoticeOverTheCalendarTakesTheKeys) {
  CUISign* sign = CUISign::create();
  open(sign, CUISign::kZOrder);
  openNotice(CNoticeUI::SKILL_AWARD);
  screen->reorderChild(screen->getChildren().back(), CNoticeUI::kSkillAwardZOrder);
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.step();
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(sign->getPopUp(), nullptr) << "the calendar did not hear the key";
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  EXPECT_NE(sign->getPopUp(), nullptr) << "now it does";
}

class Compensation : public DialogTest {
 protected:
  CompensateUI* openCompensation(const std::array<int, 5>& amounts) {
    CompensateUI* notice = CompensateUI::create();
    notice->m_compensations = amounts;
    return open(notice, CompensateUI::kZOrder);
  }
};

TEST_F(Compensation, RowsShowTheAmountsInTheirOrderAndTheButtonCloses) {
  engine::RefPtr<CompensateUI> notice(openCompensation({500, 2, 0, 4, 0}));
  engine::Node* panel = notice->getChildByName("scale9Sprite");
  ASSERT_NE(panel, nullptr);
  std::vector<std::string> icons, amounts;
  for (engine::Node* child : panel->getChildren()) {
    if (child->getTag() == 2) icons.push_back(pictureOf(dynamic_cast<engine::Sprite*>(child)));
    if (auto* digits = dynamic_cast<engine::LabelAtlas*>(child)) amounts.push_back(digits->getString());
  }
  EXPECT_EQ(icons,
            (std::vector<std::string>{"crystal2.png", "armour.png", "superwater.png", "awakewater.png", "bean.png"}));
  EXPECT_EQ(amounts, (std::vector<std::string>{"/500", "/4", "/0", "/0", "/2"}));

  // Keys are not the notice's: they reach the screen below, and it stays.
  world.pressKey(engine::KeyCode::KEY_KP_ENTER);
  world.tap(Vec2(5, 5));
  world.step();
  EXPECT_EQ(keysBehind, 1);
  EXPECT_EQ(touchesBehind, 0);
  ASSERT_EQ(notice->getParent(), screen);
  world.touchBegan(1, centreOf(notice->getButton()));
  world.step();
  EXPECT_EQ(notice->getParent(), nullptr);
  EXPECT_EQ(touchesBehind, 0);
}

}  // namespace
