// The user labels in the recompute-redraw cycle: the component owns the label
// list (`tlabellist`), serves the engine as its label store (start-up and
// configuration apply open `labeldateiname` through it) and draws the labels
// on the sky charts at their place in the drawing order.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "catalog/user_labels.h"
#include "engine/component.h"
#include "state/label_database.h"

namespace sdro {

class tuser_labels_component final : public tcomponent, public tlabel_store {
 public:
  static constexpr std::string_view kName = "user labels";
  std::string_view name() const override { return kName; }

  /// Adds the drawing to the hooks of the sky charts.
  void initialise(tengine& engine) override;

  // tlabel_store
  topen open(const std::filesystem::path& path) override;
  std::string problem() const override { return problem_; }
  bool create_empty(const std::filesystem::path& path) override;

  tlabellist& list() { return list_; }
  const tlabellist& list() const { return list_; }

 private:
  tlabellist list_;
  std::string problem_;
};

/// Adds the component to an engine and makes it the engine's label store
/// (after the sky chart component, before initialisieren).
void add_user_labels_component(tengine& engine);
/// The engine's user label component, or nothing.
tuser_labels_component* user_labels(tengine& engine);

}  // namespace sdro
