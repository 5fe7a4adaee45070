#pragma once
// Where typed text goes: at most one receiver (an edit box being edited) at a
// time. The host forwards the characters the keyboard produces (UTF-8), the
// backspace and the return key here while a receiver is attached.

#include <string>

namespace engine::ui {

class TextInputReceiver {
 public:
  virtual ~TextInputReceiver() = default;
  virtual void insertText(const std::string& utf8) = 0;
  virtual void deleteBackward() = 0;
  // Return pressed: editing ends.
  virtual void finishInput() = 0;
};

class TextInput {
 public:
  static TextInput& instance();

  // Replaces the receiver; the one before is finished first.
  void attach(TextInputReceiver* receiver);
  void detach(TextInputReceiver* receiver);
  bool isActive() const { return m_receiver != nullptr; }

  void insertText(const std::string& utf8);
  void deleteBackward();
  void finish();

 private:
  TextInputReceiver* m_receiver = nullptr;
};

}  // namespace engine::ui
