/*
 * Keeps the typed text in m_text and draws it, or the placeholder, through one label. A tap leads
 * to beginEditing(), which attaches the box to the shared TextInput; insertText() and
 * deleteBackward() then change the text, and finishInput() detaches the box. Those two edits go
 * through setText() and are reported to the delegate, while a direct setText() call is neither
 * reported nor cut to the maximum length.
 */
#include "engine/ui/EditBox.h"

#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/text/Label.h"
#include "engine/ui/Scale9Sprite.h"

namespace engine::ui {
namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The text cut after `count` UTF-8 characters.
std::string firstCharacters(const std::string& text, size_t count) {
  // Only bytes that start a character raise the count: "héllo" with count 2 stops at byte 3, the
  // first l, and keeps both bytes of é.
  size_t seen = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (!continuation(text[i]) && seen++ == count) return text.substr(0, i);
  return text;
}

// The text without its last UTF-8 character.
std::string withoutLastCharacter(const std::string& text) {
  // Steps back over continuation bytes, then drops the lead byte too; an empty text stays empty.
  size_t end = text.size();
  while (end > 0 && continuation(text[end - 1])) --end;
  return text.substr(0, end > 0 ? end - 1 : 0);
}

}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
  return engine::createWith<EditBox>([&](EditBox& box) { return box.initWithSize(size, background); });
}

// TextInput must not be left holding a pointer to a destroyed box.
EditBox::~EditBox() { TextInput::instance().detach(this); }

bool EditBox::initWithSize(const Size& size, Scale9Sprite* background) {
  if (!Widget::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(size);
  if (background) {
    background->setPreferredSize(size);
    background->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    addChild(background, -1);
  }
  m_label = Label::createWithSystemFont("", "", 16.f, size, TextHAlignment::LEFT, TextVAlignment::CENTER);
  m_label->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
  addChild(m_label);
  setTouchEnabled(true);
  refresh();
  return true;
}

void EditBox::refresh() {
  bool empty = m_text.empty();
  m_label->setString(empty ? m_placeholder : m_text);
  m_label->setTextColor(Color4B(empty ? m_placeholderColor : m_textColor, 255));
}

void EditBox::setText(const std::string& text) {
  m_text = text;
  refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
  m_placeholder = text;
  refresh();
}

void EditBox::setFont(const std::string& name, float size) {
  m_label->setSystemFontName(name);
  m_label->setSystemFontSize(size);
}

void EditBox::setFontColor(const Color3B& color) {
  m_textColor = color;
  refresh();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
  m_placeholderColor = color;
  refresh();
}

void EditBox::onTouchEnded(Touch* touch, Event* event) {
  bool tapped = !hasLostTouch() && hitTest(touch->getLocation());
  Widget::onTouchEnded(touch, event);
  if (tapped) beginEditing();
}

void EditBox::beginEditing() {
  if (m_editing) return;
  TextInput::instance().attach(this);
  m_editing = true;
  if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::onExit() {
  if (m_editing) TextInput::instance().finish();
  Widget::onExit();
}

void EditBox::insertText(const std::string& utf8) {
  // The limit covers old and new text together: with a maximum of 5, "abcd" plus "xyz" becomes
  // "abcdx". When the box is full the text comes out equal and nothing is reported.
  std::string text = m_text + utf8;
  if (m_maxLength > 0) text = firstCharacters(text, static_cast<size_t>(m_maxLength));
  if (text == m_text) return;
  setText(text);
  if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::deleteBackward() {
  if (m_text.empty()) return;
  setText(withoutLastCharacter(m_text));
  if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::finishInput() {
  if (!m_editing) return;
  // Cleared before detaching and before the delegate runs, so a nested call returns at once and
  // the delegate sees isEditing() as false.
  m_editing = false;
  TextInput::instance().detach(this);
  if (!m_delegate) return;
  m_delegate->editBoxReturn(this);
  m_delegate->editBoxEditingDidEnd(this);
}

}  // namespace engine::ui
