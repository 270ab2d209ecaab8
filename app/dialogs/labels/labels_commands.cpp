// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/labels/labels_commands.h"

#include <QCursor>
#include <QMenu>

#include <memory>

#include "app/chart_view.h"
#include "app/commands.h"
#include "app/main_window.h"
#include "engine/components/sky_chart_component.h"
#include "engine/components/user_labels_component.h"
#include "engine/engine.h"

namespace sdro {

// The list is copied back whatever way the dialog was closed, since every change was already saved
// as it was made. A database opened in the editor is stored in labeldateiname. Raising bildneu and
// running a cycle then recompute and redraw the chart.
void edit_user_labels(TKyr5Main& w, std::optional<tsky_position> position) {
  tengine& e = w.engine();
  tuser_labels_component* labels = user_labels(e);
  if (!labels) return;
  TLabel_editieren d(labels->list(), e.zeitort(), position, e.messages(), &w);
  d.exec();
  labels->list() = d.labels();
  if (d.new_database()) e.config().labeldateiname = d.new_database()->string();
  e.flags().bildneu = true;
  w.run_cycle();
}

void add_labels_commands(TKyr5Main& w) {
  tengine& e = w.engine();
  tcommand_table& t = w.commands();
  // Both commands are enabled only while the label component exists and no animation runs.
  const auto idle = [&e] { return user_labels(e) != nullptr && !e.flags().animationlaeuft; };
  t.add(tmenu::objekte, {{"Ob&jektliste editieren...", "User defined Labels..."}, {},
                         [&w] { edit_user_labels(w, std::nullopt); }, idle});

  // The sky under the point the popup menu was opened on.
  auto clicked = std::make_shared<std::optional<tsky_position>>();
  // Each time the popup opens, the stored position is reset and recomputed from the cursor. The
  // shared pointer lets this handler and the add command see the same value after the function has
  // returned.
  QObject::connect(t.popup(), &QMenu::aboutToShow, &w, [&w, clicked] {
    clicked->reset();
    const tsky_chart_component* chart = sky_chart(w.engine());
    const auto projection = chart ? chart->projection(w.engine()) : std::nullopt;
    // Without a chart or a projection the position stays empty, and the add command does nothing.
    if (!projection) return;
    const QPoint p = w.chart_view().mapFromGlobal(QCursor::pos());
    if (const auto sky = projection->sky_at(p.x(), p.y())) *clicked = tsky_position{sky->ra, sky->dec};
  });
  t.add_popup({{"&Objekt hinzufügen", "Add &Object"}, {},
               [&w, clicked] {
                 if (*clicked) edit_user_labels(w, *clicked);  // nothing off the chart
               },
               idle});
}

}  // namespace sdro
