// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/places/kyrel_dateien.h"

#include <QFileDialog>

#include <cctype>
#include <utility>

#include "app/qt_text.h"
#include "elements/element_tables.h"
#include "state/messages.h"
#include "places/file_kinds.h"

namespace sdro {
namespace {

/// "Caption|*.a;*.b|Other|*.c" → "Caption (*.a *.b);;Other (*.c)".
QString qt_filter(std::string_view filter) {
  // Parts are read in pairs of caption and patterns. A trailing caption without patterns is
  // dropped, and an empty filter gives an empty string.
  const QStringList parts = qtext(filter).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    out << parts[i] + QStringLiteral(" (") + patterns + QStringLiteral(")");
  }
  return out.join(QStringLiteral(";;"));
}

std::optional<QString> show_file_dialog(const QString& title, const QString& initial, const QString& filter,
                                        const QString& suffix, QWidget* parent) {
  // ExistingFile lets the dialog return only an existing file. Cancelling, or an empty selection,
  // gives nullopt.
  QFileDialog dialog(parent, title, initial, filter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

// A function-local static holding the replaceable chooser. While it is empty, execute shows the
// real QFileDialog.
KyrelDateien::tchooser& chooser() {
  static KyrelDateien::tchooser instance;
  return instance;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// The kind's own check comes first. Only if it fails are planetoid and comet files tested by
// content, with the kind compared case-insensitively, so "Kometen" also matches.
tfile_kind_check check_chosen_file(std::string_view kind, const std::filesystem::path& file, tlanguage language) {
  tfile_kind_check check = check_file_kind(kind, file, language);
  if (check.ok) return check;
  const std::string k = lower(kind);
  if ((k == "planetoiden" && Planetoidentabelle::recognised_by_content(file)) ||
      (k == "kometen" && Kometentabelle::recognised_by_content(file)))
    return {true, {}, {}};
  return check;
}

// std::exchange installs the replacement and returns the previous chooser, which a caller can hand
// back later to restore it.
KyrelDateien::tchooser KyrelDateien::set_chooser(tchooser replacement) {
  return std::exchange(chooser(), std::move(replacement));
}

// The language text selects German or English for the title and the filter. A chooser set through
// set_chooser replaces the QFileDialog. A file that fails the kind check is reported, and
// file_name keeps its old value.
bool KyrelDateien::execute() {
  const tlanguage language = language_from_text(strlanguage);
  const bool en = language == english;
  const tfile_kind& kind = file_kind(Kennung);
  const QString caption = title.isEmpty() ? qtext(en ? kind.title.en : kind.title.de) : title;
  const QString filter = qt_filter(en ? kind.filter.en : kind.filter.de);
  const QString suffix = qtext(kind.default_extension);
  const std::optional<QString> choice = chooser() ? chooser()(caption, initial, filter, suffix)
                                                  : show_file_dialog(caption, initial, filter, suffix, parent_);
  if (!choice) return false;
  const QString& chosen = *choice;
  const tfile_kind_check check = check_chosen_file(Kennung, chosen.toStdString(), language);
  if (!check.ok) {
    messages_.show(check.message, check.caption, tmessage_icon::error);
    return false;
  }
  file_name = chosen;
  return true;
}

}  // namespace sdro
