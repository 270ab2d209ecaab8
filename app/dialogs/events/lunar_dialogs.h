// The dialogs of the Moon's phenomena and the seasons:
// `TMondfinsternisformular` ("Mondfinsternis": the contacts of one lunar
// eclipse, with "&Datum übernehmen" and "&Nächste Mondfinsternis"),
// `TMondphasen` ("Mondphasen": the next four phases, stepped by 29 days) and
// `TJahreszeitform` ("Jahreszeiten": the equinoxes and solstices of a year,
// stepped by a year). Each works on a copy of the chart's instant and place.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "astro/zeitort.h"
#include "ephem/theory_selection.h"
#include "events/lunar_phenomena_text.h"

class QGridLayout;
class QLabel;

namespace sdro {

class TMondfinsternisformular : public QDialog {
  Q_OBJECT
 public:
  /// The modal results besides Rejected (closed) and Accepted ("&OK").
  enum tresult { use_date = 2, next_eclipse = 3 };
  explicit TMondfinsternisformular(const tlunar_eclipse_text& text, QWidget* parent = nullptr);
};

/// A list of caption and value pairs with "&<", "&>" and "&OK"; the steps
/// change the dialog's copy and rebuild the list.
class tstepped_list_dialog : public QDialog {
  Q_OBJECT
 public:
  tstepped_list_dialog(const ttheoriewahl& selection, const tzeitort& z, QWidget* parent);
  const tzeitort& zeitort() const { return z_; }
  /// The shown pairs (for tests).
  const std::vector<tcaption_value>& entries() const { return entries_; }
  void step(int direction);

 protected:
  void rebuild();
  virtual std::vector<tcaption_value> list() const = 0;
  virtual void move(int direction) = 0;
  /// A line above the list ("" for none).
  virtual std::string headline() const { return {}; }
  ttheoriewahl selection_;
  tzeitort z_;

 private:
  std::vector<tcaption_value> entries_;
  QGridLayout* grid_ = nullptr;
  QLabel* headline_ = nullptr;
};

class TMondphasen : public tstepped_list_dialog {
  Q_OBJECT
 public:
  TMondphasen(const ttheoriewahl& selection, const tzeitort& z, QWidget* parent = nullptr);

 private:
  std::vector<tcaption_value> list() const override;
  void move(int direction) override;  ///< 29 days
};

class TJahreszeitform : public tstepped_list_dialog {
  Q_OBJECT
 public:
  TJahreszeitform(const ttheoriewahl& selection, const tzeitort& z, QWidget* parent = nullptr);
  int year() const { return year_; }

 private:
  std::vector<tcaption_value> list() const override;
  void move(int direction) override;  ///< one year
  std::string headline() const override;  ///< the year
  int year_;
};

}  // namespace sdro
