// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/label_database.h"

#include <string>
#include <system_error>

#include "astro/language.h"

namespace sdro {

namespace {

// If the empty file cannot be created, returns an empty path and shows no message. The two English
// texts differ only in the capital "F" of "File".
std::filesystem::path create_missing(tlabel_store& store, const std::filesystem::path& path,
                                     tlabel_context context, tmessage_service& messages) {
  if (!store.create_empty(path)) return {};
  const std::string text =
      path.string() + std::string(tr(" wurde nicht gefunden. Die Datei wurde neu angelegt.",
                                     context == tlabel_context::startup
                                         ? " not found. A new file was created."
                                         : " not found. A new File was created."));
  messages.show(text, tr("Neue Datenbank erstellt", "New Database created"), tmessage_icon::information);
  return path;
}

// Uses the store's own problem text when it gives one, else a generic one. A numbered sibling file
// is offered instead of overwriting the unreadable one. Returns an empty path when no free name
// exists, the user declines, or creation fails.
std::filesystem::path offer_new_database(tlabel_store& store, const std::filesystem::path& path,
                                         tmessage_service& messages) {
  std::string text = store.problem();
  if (text.empty()) text = path.string() + std::string(tr(" kann nicht gelesen werden.", " cannot be read."));
  text += tr(" Die Datei bleibt unverändert; es werden keine benutzerdefinierten Beschriftungen angezeigt.",
             " The file is left unchanged; no user defined labels are shown.");
  const std::filesystem::path fresh = fresh_label_database_name(path);
  if (fresh.empty()) {
    messages.show(text, kProgramCaption, tmessage_icon::warning);
    return {};
  }
  text += tr("\n\nEine neue, leere Datenbank anlegen: ", "\n\nStart a new, empty database: ");
  text += fresh.string() + "?";
  if (!messages.ask_yes_no(text, kProgramCaption, tmessage_icon::warning)) return {};
  return store.create_empty(fresh) ? fresh : std::filesystem::path{};
}

}  // namespace

std::filesystem::path open_label_database(tlabel_store& store, const std::filesystem::path& path,
                                          tlabel_context context, tmessage_service& messages) {
  // The result is the path of the database now open, or an empty path when none is open.
  switch (store.open(path)) {
    case tlabel_store::topen::ok:
      return path;
    case tlabel_store::topen::missing:
      return create_missing(store, path, context, messages);
    case tlabel_store::topen::unreadable:
      return offer_new_database(store, path, messages);
  }
  // Reached only if open returns a value outside the three handled above.
  return {};
}

// For example, "labels.sdl" gives "labels-1.sdl", or "labels-2.sdl" when that exists, and a path
// without an extension gets ".sdl". A candidate whose existence check reports an error is skipped,
// and after 999 taken names the result is empty.
std::filesystem::path fresh_label_database_name(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  const std::string stem = path.stem().string();
  const std::string extension = path.has_extension() ? path.extension().string() : std::string(".sdl");
  for (int n = 1; n <= 999; ++n) {
    std::filesystem::path candidate = folder / (stem + "-" + std::to_string(n) + extension);
    std::error_code ec;
    if (!std::filesystem::exists(candidate, ec) && !ec) return candidate;
  }
  return {};
}

}  // namespace sdro
