// Writes pictures of the horizon editor with a Kassel horizon (a hill in the
// west-south-west, a roof in the north-north-east) in both languages, for a
// look at their layout (not a test): grids_dialogs_snapshots OUT_FOLDER
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include <cmath>

#include "app/dialogs/grids/horizon_editor.h"
#include "app/tests/snapshot.h"
#include "astro/language.h"
#include "state/messages.h"

using namespace sdro;

using testing::save_snapshot;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = testing::snapshot_folder(argc, argv);
  thorizon_profile kassel{};
  for (std::size_t i = 0; i < kassel.size(); ++i) {
    const double a = static_cast<double>(i);
    double h = 2.0;
    if (std::fabs(a - 70.0) <= 25.0) h += 14.0 * std::pow(std::cos((a - 70.0) / 25.0 * 1.5707963), 2);
    if (std::fabs(a - 200.0) <= 8.0) h += 6.0 * (1.0 - std::fabs(a - 200.0) / 8.0);
    kassel[i] = h;
  }
  kassel.back() = kassel.front();
  tscripted_messages messages;
  for (tlanguage language : {german, english}) {
    LanguageScope scope(language);
    THorizonteditor editor(messages, kassel, 2.0);
    save_snapshot(editor, folder, language == german ? "horizon_editor_de" : "horizon_editor_en");
  }
  return 0;
}
