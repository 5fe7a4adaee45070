#pragma once
// The shared making of a dialog: initialise it, hand it to reference counting;
// null (the dialog freed) when it fails to initialise.

template <class Dialog>
Dialog* createDialog(Dialog* dialog) {
  if (!dialog->init()) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}
