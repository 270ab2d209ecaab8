// TMeteorwahlDlg: chooses the meteor shower whose radiant the charts mark
// (`nmeteor`), or none.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "app/dialogs/catalog/chooser_parts.h"
#include "catalog/meteor_showers.h"

class QListWidget;
class QPushButton;

namespace sdro {

class TMeteorwahlDlg : public QDialog {
  Q_OBJECT
 public:
  /// Shows the showers with the one at `nmeteor` (1-based) selected: the
  /// first when `nmeteor` lies beyond the list, none for 0.
  TMeteorwahlDlg(const tmeteorliste& showers, int nmeteor, QWidget* parent = nullptr);
  /// The choice: the selected position + 1, 0 for none.
  int nmeteor() const;
  /// Runs the search for a text as if it had been typed.
  void search_for(const QString& text);
  /// "&Kein Meteorstrom": removes the selection.
  void choose_none();

 private:
  QListWidget* list_ = nullptr;
  QPushButton* none_ = nullptr;
  tchooser_parts parts_;
};

}  // namespace sdro
