// The dialog that reports the outcome of one search, "Ereignis gefunden"
// (`TEreignisgefundenForm`): its lines, and the buttons "&Nochmals" (4),
// "&Abbrechen" (2) and, after a hit outside real-time mode, "&Datum
// weiterverwenden" (500).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QPushButton;

namespace sdro {

/// The modal results of the dialog.
inline constexpr int kFoundAgain = 4;
inline constexpr int kFoundCancel = 2;
inline constexpr int kFoundUseDate = 500;

class TEreignisgefundenForm : public QDialog {
  Q_OBJECT
 public:
  /// Escape and the close box: the modal result 2.
  void reject() override { done(kFoundCancel); }
  /// `lines` in the interface language; `hit`: the search found its event.
  TEreignisgefundenForm(const std::vector<std::string>& lines, bool hit, bool real_time, QWidget* parent = nullptr);

  QPushButton& again_button() { return *again_; }
  QPushButton& use_date_button() { return *use_date_; }

 private:
  QPushButton* again_;
  QPushButton* use_date_;
};

}  // namespace sdro
