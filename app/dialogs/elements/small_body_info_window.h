// The information window on one displayed asteroid or comet ("Informationen
// über das Objekt"): it only lays out what small_body_info computed.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "engine/components/small_body_info.h"

class QLabel;

namespace sdro {

class tsmall_body_info_window : public QDialog {
  Q_OBJECT
 public:
  explicit tsmall_body_info_window(const tsmall_body_info& info, QWidget* parent = nullptr);

  /// The text of the line `label` of section `caption` ("" when absent), for the tests.
  QString value(const QString& caption, const QString& label) const;
  QString headline() const;
  QString brightness() const;

 private:
  QLabel* headline_ = nullptr;
  QLabel* brightness_ = nullptr;
};

}  // namespace sdro
