// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/user_labels_component.h"

#include <memory>

#include "chart/user_label_layer.h"
#include "engine/components/sky_chart_component.h"
#include "engine/engine.h"

namespace sdro {

void tuser_labels_component::initialise(tengine& engine) {
  tsky_chart_component* chart = sky_chart(engine);
  // Without a sky chart no drawing hook is added; the list can still be opened and edited.
  if (!chart) return;
  // The hook captures `this` and the engine by reference, so both must outlive the chart's hooks;
  // it reads the engine's instant at each drawing.
  chart->hooks().add(tsky_layer::user_labels, "user labels", [this, &engine](Zeichenflaeche& s, const tsky_scene& scene) {
    draw_user_labels(s, scene, list_.labels, engine.zeitort().t);
  });
}

tlabel_store::topen tuser_labels_component::open(const std::filesystem::path& path) {
  // Cleared on every open, so problem() describes only the latest failure.
  problem_.clear();
  tlabellist candidate;
  candidate.file = path;
  // Loading goes into a candidate, so list_ takes only a completely read file.
  const tlabel_file_result r = load_labels(candidate);
  switch (r.status) {
    case tlabel_file_status::ok:
      list_ = std::move(candidate);
      return topen::ok;
    case tlabel_file_status::missing:
      // A missing file empties the list without a problem text.
      list_ = {};
      return topen::missing;
    default:
      // The file keeps its contents: it does not become the list's file.
      list_ = {};
      problem_ = label_file_problem(path, r);
      return topen::unreadable;
  }
}

bool tuser_labels_component::create_empty(const std::filesystem::path& path) {
  tlabellist empty;
  empty.file = path;
  // The list switches to the new file only after it was saved; a failed save leaves the previous
  // list.
  if (!save_labels(empty)) return false;
  list_ = std::move(empty);
  return true;
}

void add_user_labels_component(tengine& engine) {
  auto component = std::make_unique<tuser_labels_component>();
  // The pointer stays valid after the move, since only ownership of the object passes to the
  // engine.
  engine.set_label_store(component.get());
  engine.add_component(std::move(component));
}

tuser_labels_component* user_labels(tengine& engine) {
  return dynamic_cast<tuser_labels_component*>(engine.component(tuser_labels_component::kName));
}

}  // namespace sdro
