/*
 * Passes typed text to the one attached receiver and drops it when there is none.
 */
#include "engine/ui/TextInput.h"

namespace engine::ui {

TextInput& TextInput::instance() {
  static TextInput input;
  return input;
}

void TextInput::attach(TextInputReceiver* receiver) {
  if (m_receiver == receiver) return;
  finish();
  m_receiver = receiver;
}

void TextInput::detach(TextInputReceiver* receiver) {
  // A receiver that was already replaced cannot detach its successor.
  if (m_receiver == receiver) m_receiver = nullptr;
}

void TextInput::insertText(const std::string& utf8) {
  if (m_receiver) m_receiver->insertText(utf8);
}

void TextInput::deleteBackward() {
  if (m_receiver) m_receiver->deleteBackward();
}

void TextInput::finish() {
  TextInputReceiver* r = m_receiver;
  // Cleared first, so a detach from within finishInput does nothing.
  m_receiver = nullptr;
  if (r) r->finishInput();
}

}  // namespace engine::ui
