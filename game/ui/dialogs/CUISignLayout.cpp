// The calendar's fixed layout, its summary line and its package tiles with
// their hints. Positions are from the calendar's origin at (W/2, H/2 - 40).
#include <string>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/data/ItemTable.h"
#include "game/data/SignTable.h"
#include "game/data/TextTable.h"
#include "game/profile/User.h"
#include "game/ui/common/AddPicture.h"
#include "game/ui/common/CUIBase.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/DigitLabel.h"
#include "game/ui/dialogs/CUISign.h"

using namespace engine;

namespace {

// The view is wide enough for six columns of 90, which take 540, and 144 high, so about two rows
// of 70 show at a time.
constexpr float kTableWidth = 600.f;
constexpr float kTableHeight = 144.f;
// The summary and the hint are found again by these names when they are replaced or removed;
// _touchEnded spells out the same "hint".
constexpr const char* kSummaryName = "_sign_info_sum";
constexpr const char* kHintName = "hint";

}  // namespace

// Builds the parts that do not change with the user's progress. Pictures are checked as they are
// created, so a missing one leaves out that part and whatever hangs on it, while the rest is still
// laid out.
void CUISign::_build() {
  const Size visible = Director::instance()->getVisibleSize();
  const float W = visible.width, H = visible.height;
  setPosition(Vec2(W / 2, H / 2 - 40));

  if (auto* panel = ui::Scale9Sprite::create("giftpanel0.png")) {
    panel->setPreferredSize(Size(606, 320));
    // Anchored at its top middle, the panel hangs from y = 200 down to -120.
    panel->setAnchorPoint(Vec2(0.5f, 1.f));
    panel->setPosition(Vec2(0, 200));
    addChild(panel);
  }
  if (Sprite* guide = Sprite::create("tvlead.png")) {
    const Size s = guide->getContentSize();
    // Puts the guide in the screen's bottom right corner. The screen's bottom edge lies at -(H/2 -
    // 40) here: with H = 640 that is -280, so a guide 100 high is centred at -230.
    guide->setPosition(Vec2(W / 2 - s.width / 2, s.height / 2 - (H / 2 - 40)));
    addChild(guide, 1000);
  }
  Sprite* bar = addPicture(this, "ui/sign_button_bar.png", Vec2(0, -125));
  // The title bar below is stretched to this width, so a value is needed even when the button bar
  // could not be loaded.
  const float barWidth = bar ? bar->getContentSize().width : 560.f;
  if (bar) {
    bar->setName("sign_button_bar");
    _buildButtons(bar);
  }
  if (Sprite* top = addPicture(this, "freamtop.png", Vec2(0, 210))) {
    top->setName("freamtop");
    // The check avoids a division by zero. With a bar 560 wide, a title picture of 400 is
    // stretched by 1.4.
    if (top->getContentSize().width > 0) top->setScaleX(barWidth / top->getContentSize().width);
  }
  if (auto* inside = ui::Scale9Sprite::create("insidepanel.png")) {
    inside->setPreferredSize(Size(560, 175));
    inside->setPosition(Vec2(0, -5));
    addChild(inside);
  }
  addPicture(this, "ui/sign_button_bar2.png", Vec2(-165, -123));
  addPicture(this, "crystal3.png", Vec2(-250, -120));
  const int price = CTSignManager::instance()->m_retroactive_crystal;
  // This strip begins at '0' and has 10 glyphs, so the price is passed as bare digits, without the
  // leading slash used with other strips.
  if (LabelAtlas* digits = createDigitLabel(std::to_string(price), "crystalnums.png", 10, '0')) {
    digits->setAnchorPoint(Vec2(0.5f, 0.5f));
    digits->setPosition(Vec2(-198, -123));
    digits->setScale(0.8f);
    addChild(digits, 100, "crystal");
  }
  // An invisible sprite that gives the make-up button its place and serves as the focus target.
  // Opacity must not cascade, or the zero set here would hide the button inside it as well.
  if (Sprite* area = addPicture(this, "ui/sign_button_bar.png", Vec2(-100, -123))) {
    area->setName("retroactive");
    area->setCascadeOpacityEnabled(false);
    area->setOpacity(0);
    m_retroactive = area;
    m_retroactiveItem = ui::MenuItemImage::create("ui/button1.png", "ui/button1.png", [this](Ref*) { _retroactive(); });
    if (m_retroactiveItem) {
      // Only one of the two pictures shows at a time, so the caption is added to both.
      for (Sprite* picture : {m_retroactiveItem->getNormalImage(), m_retroactiveItem->getSelectedImage()})
        addPicture(picture, "ui/sign_retroactive.png", Vec2(60, 23));
      // Both states use the same file; the shift of one point down is what shows the press.
      m_retroactiveItem->getSelectedImage()->setPosition(Vec2(0, -1));
      const Size s = area->getContentSize();
      m_retroactiveItem->setPosition(Vec2(s.width / 2, s.height / 2));
      area->addChild(m_retroactiveItem, 0, "retroactive2");
    }
  }
  addPicture(this, "ui/sign_reward.png", Vec2(0, 212));
  // The captions are anchored at their left edge, so both start at x = -262 whatever their widths.
  for (auto [file, y] : {std::pair<const char*, float>{"ui/sign_accumulate.png", 175}, {"ui/sign_day_award.png", 69}})
    if (Sprite* caption = addPicture(this, file, Vec2(-262, y))) caption->setAnchorPoint(Vec2(0, 0.5f));

  // The calendar is the table's data source, so the cell methods of this class supply the rows.
  m_table = ui::TableView::create(this, Size(kTableWidth, kTableHeight));
  if (m_table) {
    m_table->setDirection(ui::ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(ui::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setDelegate(this);
    m_table->setAnchorPoint(Vec2(0, 0));
    // With the anchor at the lower left corner, the view spans y from -88 to 56.
    m_table->setPosition(Vec2(-275, -88));
    addChild(m_table, 0, "tableView");
  }
  // Starts fully transparent and fades to half dark in a tenth of a second. The calendar's origin
  // is 40 below the screen's centre, so the layer reaches from 40 under the screen to 60 over it;
  // the extra 100 in height covers that shift.
  m_dark = LayerColor::create(Color4B(0, 0, 0, 0), W, H + 100);
  if (m_dark) {
    m_dark->setPosition(Vec2(-W / 2, -H / 2));
    // At z -1 it lies behind the calendar's parts; _createPopUpSign raises it while a pop-up is
    // open and _removePopUp puts it back.
    addChild(m_dark, -1, "ColorBlack");
    m_dark->runAction(FadeTo::create(0.1f, 128));
  }
}

void CUISign::_buildButtons(Node* bar) {
  Sprite* button = Sprite::create("levelupbutton2.png");
  if (!button) return;
  const Size barSize = bar->getContentSize(), s = button->getContentSize();
  // Places the button 20 in from the bar's right end: a bar of 560 and a button of 120 give x =
  // 560 - 60 - 20 = 480.
  button->setPosition(Vec2(barSize.width - s.width / 2 - 20, barSize.height / 2));
  bar->addChild(button, 1, "sign_button");
  m_signButton = button;
  if (auto* effect = SkeletonAnimation::createWithFile("spine/anniu/anniu.json", "spine/anniu/anniu.atlas")) {
    effect->setPosition(Vec2(s.width / 2, s.height / 2));
    effect->setAnimation(0, "idle", true);
    addPicture(effect, "ui/sign_get.png", Vec2(0, 0));
    button->addChild(effect, 10, "spine");
  }
  // The sign button has the focus from the start, with the same pulse that _moveFocus gives to a
  // newly focused node.
  m_focused = button;
  CUIBase::scaleEffect(button, 1.1f, 0.5f, 0.f);
}

// Adds the close button to the title bar, hidden at first. Nothing is added if the title bar or
// the picture is missing, or if the button already exists.
void CUISign::closeMenu() {
  Node* top = getChildByName("freamtop");
  Sprite* close = top ? Sprite::create("cancelbutton.png") : nullptr;
  if (!close || m_closeButton) return;
  // At the right end of the title bar, over the panel's top right corner.
  close->setPosition(Vec2(top->getContentSize().width, 30));
  close->setVisible(false);
  top->addChild(close, 0, "close");
  m_closeButton = close;
}

void CUISign::_sign_info_sum() {
  // The old summary goes first, so the method can be called again whenever the counts change.
  removeChildByName(kSummaryName);
  Node* summary = Node::create();
  if (!summary) return;
  summary->setPosition(Vec2(110, 67));
  addChild(summary, 0, kSummaryName);
  CUser* user = CUser::instance();
  addPicture(summary, "ui/sign_cumulative0.png", Vec2(-13, 0));
  // This strip has 12 glyphs, which is the run from '.' to '9'; the digits come after the first
  // two.
  addDigitLabel(summary, std::to_string(_signedCount()), "ui/sign_number_red.png", 12, '.', Vec2(42, 0),
                Vec2(0.5f, 0.5f), 0);
  addPicture(summary, "ui/sign_cumulative1.png", Vec2(60, 0));
  addPicture(summary, "ui/sign_cumulative2.png", Vec2(105, 0));
  addDigitLabel(summary, std::to_string(user->m_signRepairCount), "ui/sign_number_red.png", 12, '.', Vec2(140, 0),
                Vec2(0.5f, 0.5f), 0);
  addPicture(summary, "ui/sign_cumulative1.png", Vec2(160, 0));
}

// Draws the package tiles afresh from the user's list, so it can be repeated after a package is
// taken or another day is signed.
void CUISign::_packageInit() {
  const int signedCount = _signedCount();
  const std::vector<SUserSignPackage>& packages = CUser::instance()->m_signPackages;
  for (size_t j = 0; j < packages.size(); ++j) {
    const int tag = kPackageTag + static_cast<int>(j);
    // Removed before the record is looked up, so a package without a record does not keep an
    // outdated tile.
    removeChildByTag(tag);
    const CTSignPackage* record = CTSignManager::instance()->m_packageMap.find(packages[j].tid);
    if (!record) continue;
    if (Node* tile = _createPackage2(*record, packages[j].taken, signedCount)) {
      // Tiles stand 110 apart starting at -220, so index 2 is in the middle and index 4 at 220.
      tile->setPosition(Vec2(110.f * j - 220, 128));
      addChild(tile, 0, tag);
    }
  }
}

// Without its back picture the tile is returned empty. It then has no "package" child, so
// _touchBegan passes over it and _showHint does nothing.
Node* CUISign::_createPackage2(const CTSignPackage& package, bool taken, int signedCount) {
  Node* tile = Node::create();
  Sprite* back = tile ? Sprite::create(package.m_backTexture) : nullptr;
  if (!back) return tile;
  tile->addChild(back);
  // The tile's touch target, carrying the package id.
  if (Sprite* face = addPicture(tile, package.m_backTexture.c_str(), Vec2(0, 0))) {
    // _showHint reads the package id back from this tag, and both methods find the node by the
    // name set next.
    face->setTag(static_cast<int>(package.TID));
    face->setName("package");
  }
  addPicture(tile, package.m_boxTexture.c_str(), Vec2(-18, 10));
  addPicture(tile, "ui/sign_cost.png", Vec2(25, 20));
  addPicture(tile, "ui/sign_unit.png", Vec2(34, 0));
  // Anchored at the right edge, so a longer price grows to the left, away from the unit picture.
  addDigitLabel(tile, std::to_string(package.m_price), "ui/sign_number_red.png", 12, '.', Vec2(24, 0), Vec2(1, 0.5f),
                100);
  addDigitLabel(tile, std::to_string(package.m_dayGet), "ui/sign_number_yellow.png", 12, '.', Vec2(0, -21),
                Vec2(1, 0.5f), 100);
  addPicture(tile, "ui/sign_day.png", Vec2(10, -21));
  // A taken package gets its mark on top, one that is earned but not taken pulses, and one still
  // out of reach stays plain.
  if (taken) {
    addPicture(tile, "ui/sign_already.png", Vec2(0, 0.5f), 1.f, 100);
  } else if (signedCount >= package.m_dayGet) {
    CUIBase::scaleEffect(tile, 1.05f, 0.5f, 0.f);
  }
  return tile;
}

Node* CUISign::getHint() const { return getChildByName(kHintName); }

// Keeps at most one hint: a call for the package already shown changes nothing, and a call for
// another one replaces it.
void CUISign::_showHint(Node* tile) {
  Node* face = tile ? tile->getChildByName("package") : nullptr;
  if (!face) return;
  const int id = face->getTag();
  if (Node* shown = getHint()) {
    if (shown->getTag() == id) return;
    removeChild(shown, true);
  }
  const CTSignPackage* package = CTSignManager::instance()->m_packageMap.find(static_cast<unsigned>(id));
  Sprite* hint = package ? Sprite::create("ui/sign_hint.png") : nullptr;
  if (!hint) return;
  // Tile and hint are both children of the calendar, so the tile's position can be used directly.
  hint->setPosition(tile->getPosition() + Vec2(20, 65));
  addChild(hint, 0, kHintName);
  hint->setTag(id);
  // Rows around the picture's centre, as the tiles place theirs.
  Node* rows = Node::create();
  rows->setPosition(Vec2(hint->getContentSize().width / 2, hint->getContentSize().height / 2));
  hint->addChild(rows);
  const std::vector<SSignReward> rewards = sumSignRewards({package->m_expsGetList});
  const float n = static_cast<float>(rewards.size());
  for (size_t k = 0; k < rewards.size(); ++k) {
    const SSignReward& reward = rewards[k];
    // A null item, whether for crystals or for an id not in the map, gets the crystal's name and
    // picture.
    const CTItem* item = reward.crystal ? nullptr : CTItemManager::instance()->m_itemMap.find(reward.itemId);
    const std::string name = item ? item->m_Name : CTLanguage::instance()->getLanguage("crystal");
    const Color3B colour = reward.crystal ? Color3B(0, 0, 0) : Color3B(24, 14, 41);
    // Lines are 25 apart and start higher the more there are: three rewards put the text at 33, 8
    // and -17. The pictures use the same steps, 9 higher.
    const Vec2 text(12, 12 * n - 3 - 25.f * k);
    // Name and count share one box 84 wide, aligned to opposite sides, so together they read as a
    // single line.
    const std::pair<std::string, TextHAlignment> labels[] = {
        {name, TextHAlignment::LEFT}, {"x" + std::to_string(reward.count), TextHAlignment::RIGHT}};
    for (const auto& [words, align] : labels) {
      if (CUILabel* label = CUILabel::create(words, 13, Size(84, 30), align)) {
        label->setColor(colour);
        label->setPosition(text);
        rows->addChild(label);
      }
    }
    if (Sprite* picture =
            addPicture(rows, item ? item->m_Image.c_str() : "crystal3.png", Vec2(-48, 12 * n + 6 - 25.f * k)))
      picture->setScale(item ? 0.35f : 0.6f);
  }
}
