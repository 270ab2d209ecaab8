// "S&peicherkonfiguration...": the memory settings of the installation, the
// loading level of the star file ("Level", with the number of stars it
// keeps in memory) and the largest chart diameter ("Grafikgroesse", the
// size of the off-screen bitmap). The dialog edits copies; the command runs
// the graphic recovery when a value changed.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "catalog/star_file.h"

class QLabel;
class QSlider;
class QSpinBox;

namespace sdro {

class TGrafsteForm : public QDialog {
  Q_OBJECT
 public:
  /// `levels`: the star file's level table; `smallest_size`: screen width + 150 (at least 800).
  TGrafsteForm(const tstar_levels& levels, int level, int grafikgroesse, int smallest_size, QWidget* parent = nullptr);
  int level() const;
  int grafikgroesse() const;
  QSlider* level_slider() { return level_; }
  QSpinBox* size_field() { return size_; }
  QLabel* level_text() { return level_text_; }

 private:
  tstar_levels levels_;
  QSlider* level_ = nullptr;
  QLabel* level_text_ = nullptr;
  QSpinBox* size_ = nullptr;
};

}  // namespace sdro
