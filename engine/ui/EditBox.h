#pragma once
// A one-line text field on a nine-patch background. A tap starts editing:
// typed text (see TextInput.h) goes into it up to the maximum length in
// characters; return ends editing and tells the delegate. The placeholder
// shows while the text is empty.

#include <string>

#include "engine/ui/TextInput.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

class EditBox;
class Scale9Sprite;

class EditBoxDelegate {
 public:
  virtual ~EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(EditBox*) {}
  virtual void editBoxEditingDidEnd(EditBox*) {}
  virtual void editBoxTextChanged(EditBox*, const std::string&) {}
  virtual void editBoxReturn(EditBox* box) = 0;
};

class EditBox : public Widget, public TextInputReceiver {
 public:
  enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO };

  // Autoreleased; the background (may be null) is stretched to the size.
  static EditBox* create(const Size& size, Scale9Sprite* background);

  void setText(const std::string& text);
  const std::string& getText() const { return m_text; }
  void setPlaceHolder(const std::string& text);
  const std::string& getPlaceHolder() const { return m_placeholder; }
  void setFont(const std::string& name, float size);
  void setFontColor(const Color3B& color);
  void setPlaceholderFontColor(const Color3B& color);
  // In characters; 0 or less: no limit.
  void setMaxLength(int length) { m_maxLength = length; }
  int getMaxLength() const { return m_maxLength; }
  void setReturnType(KeyboardReturnType type) { m_returnType = type; }
  KeyboardReturnType getReturnType() const { return m_returnType; }
  void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
  bool isEditing() const { return m_editing; }
  // Starts editing as a tap does (for keys that pick the box).
  void beginEditing();

  void onTouchEnded(Touch* touch, Event* event) override;
  void onExit() override;

  void insertText(const std::string& utf8) override;
  void deleteBackward() override;
  void finishInput() override;

 private:
  friend class engine::Creator;
  EditBox() = default;
  ~EditBox() override;
  bool initWithSize(const Size& size, Scale9Sprite* background);
  void refresh();

  std::string m_text, m_placeholder;
  Color3B m_textColor, m_placeholderColor{128, 128, 128};
  int m_maxLength = 0;
  KeyboardReturnType m_returnType = KeyboardReturnType::DEFAULT;
  EditBoxDelegate* m_delegate = nullptr;
  Label* m_label = nullptr;
  bool m_editing = false;
};

}  // namespace engine::ui
