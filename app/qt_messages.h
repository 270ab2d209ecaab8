// The message service on message boxes.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/messages.h"

// Implements the message service with Qt message boxes; `parent_` is the widget they are modal to,
// and `set_parent` can change it after construction.
class QWidget;

namespace sdro {

class tqt_messages : public tmessage_service {
 public:
  explicit tqt_messages(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }
  void show(std::string_view text, std::string_view caption, tmessage_icon icon) override;
  bool ask_yes_no(std::string_view text, std::string_view caption, tmessage_icon icon) override;
  bool ask_ok_cancel(std::string_view text, std::string_view caption, tmessage_icon icon) override;
  tanswer ask_yes_no_cancel(std::string_view text, std::string_view caption, tmessage_icon icon) override;
  void beep(tbeep kind) override;

 private:
  // May be null, which leaves the boxes without a parent window.
  QWidget* parent_;
};

}  // namespace sdro
