// The dialog "Sonnenfinsternis gefunden": the date of the eclipse found and
// the block of its local circumstances, with "&OK", "&Abbrechen" and
// "&Datum übernehmen" (which takes the eclipse's instant for the chart).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace sdro {

class tsolar_eclipse_found_dialog : public QDialog {
  Q_OBJECT
 public:
  /// What the user chose.
  enum class tchoice { ok, cancel, use_date };
  /// `date`: the eclipse's local date; `block`: the lines of the local circumstances.
  tsolar_eclipse_found_dialog(const std::string& date, const std::vector<std::string>& block,
                              QWidget* parent = nullptr);
  tchoice choice() const { return choice_; }

  QLabel& date_label() { return *date_; }
  QLabel& block_label() { return *block_; }
  QPushButton& use_date_button() { return *use_date_; }

 private:
  QLabel* date_;
  QLabel* block_;
  QPushButton* use_date_;
  tchoice choice_ = tchoice::cancel;
};

}  // namespace sdro
