// TFrmMondkratersuche: finds a crater, or a mare or mountain range, in the
// lists of the last Moon-map layout.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <string>

#include "chart/moon_map_layout.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;

namespace sdro {

/// "20,1° W", "59,1° O" / "59,1° E": a selenographic longitude (east
/// positive) as the search shows it, for craters and maria alike.
std::string lunar_longitude_text(double east_longitude);

class TFrmMondkratersuche : public QDialog {
  Q_OBJECT
 public:
  TFrmMondkratersuche(const tlunar_formation_lists& lists, QWidget* parent = nullptr);

  /// The list positions of the choice (−1 where nothing is chosen).
  int crater_index() const;
  int mare_index() const;
  /// Whether a crater or a mare entry is chosen.
  bool chosen() const { return crater_index() >= 0 || mare_index() >= 0; }

  void search_craters(const QString& text);
  void search_maria(const QString& text);
  /// "&Löschen" beside a list.
  void clear_craters();
  void clear_maria();

  QLabel* crater_details() const { return crater_details_; }
  QLabel* mare_details() const { return mare_details_; }

 private:
  struct tcolumn {
    QListWidget* list = nullptr;
    QLineEdit* query = nullptr;
    QLabel* result = nullptr;
    QLabel* details = nullptr;
  };
  tcolumn build_column(const QString& title, QHBoxLayout* columns);
  void show_crater(int row);
  void show_mare(int row);
  static void clear(tcolumn& c);

  const tlunar_formation_lists& lists_;
  tcolumn craters_;
  tcolumn maria_;
  QLabel* crater_details_ = nullptr;
  QLabel* mare_details_ = nullptr;
};

}  // namespace sdro
