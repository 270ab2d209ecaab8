// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/config_file.h"

#include <system_error>

#include "astro/file_io.h"
#include "astro/language.h"

namespace sdro {
namespace {

// A configuration file is small; anything much larger is not one.
constexpr std::size_t kReadLimit = 1 << 20;

// Why a file is no configuration file of this version, or empty when it is one.
std::string foreign_reason(const std::filesystem::path& path, const std::optional<std::string>& bytes) {
  // The error_code keeps each filesystem query from throwing; on error the query returns false, so
  // a path whose status cannot be read falls through to the "no regular file" reason.
  std::error_code ec;
  // A folder is tested before the general non-regular case so that it gets its own wording.
  if (std::filesystem::is_directory(path, ec)) return std::string(tr("ein Ordner", "it is a folder"));
  if (!std::filesystem::is_regular_file(path, ec)) {
    return std::string(tr("keine gewöhnliche Datei", "it is no regular file"));
  }
  // An absent result is reported with the wording for an unreadable file or one over the 1 MB
  // limit that read_config_file passes in as kReadLimit.
  if (!bytes) {
    return std::string(tr("nicht lesbar oder größer als 1 MB", "it cannot be read or is larger than 1 MB"));
  }
  if (bytes->empty()) return std::string(tr("die Datei ist leer", "the file is empty"));
  // The header is tested before the length, so a short file of another kind gets the header reason
  // instead of a byte count; a file shorter than kHeaderSize also fails here.
  if (!config_header_matches(*bytes)) {
    return std::string(tr("der Kopf ist nicht der dieser Version", "its header is not that of this version"));
  }
  // With a valid header, a 5000-byte file gives "truncated: 5000 of 10953 Bytes"; longer files
  // pass, and read_config_file ignores bytes after the record.
  if (bytes->size() < kConfigFileSize) {
    return std::string(tr("abgeschnitten: ", "truncated: ")) + std::to_string(bytes->size()) +
           std::string(tr(" von ", " of ")) + std::to_string(kConfigFileSize) + " Bytes";
  }
  // An empty reason tells read_config_file that the file passed every check.
  return {};
}

// The reason from foreign_reason ends up inside the parentheses after the fixed sentence, shown
// with the error icon.
void report_foreign(const std::filesystem::path& path, const std::string& reason, tmessage_service& messages) {
  std::string text = path.string();
  text += ": ";
  text += tr("Dies ist keine Konfigurationsdatei für die Version Release 000105 von Sidaro 3.0 (",
             "This is no Configuration File for the Version Release 000105 of Sidaro 3.0 (");
  text += reason;
  text += ").";
  messages.show(text, kProgramCaption, tmessage_icon::error);
}

void report_damaged(const std::filesystem::path& path, const trecord_check& check,
                    tmessage_service& messages) {
  const std::string name = path.string();
  std::string text(tr("Die Konfigurationsdatei ", "The configuration file "));
  text += name;
  // A calendar-date problem gets the calendar explanation; every other problem is reported as a
  // value out of range.
  const bool date = check.problem == trecord_check::tproblem::date;
  text += date ? tr(" ist beschädigt: Das Datum ", " is damaged: the date ")
               : tr(" ist beschädigt: Der Wert ", " is damaged: the value ");
  text += check.value;
  text += tr(" von „", " of \"");
  text += check.field;
  text += date ? tr("“ gibt es im Kalender nicht (julianisch vor dem 15.10.1582; 5.10. bis 14.10.1582 fehlen). ",
                    "\" does not exist in the calendar (Julian before 15.10.1582; 5.10. to 14.10.1582 are missing). ")
               : tr("“ liegt außerhalb des gültigen Bereichs. ", "\" is out of range. ");
  text += tr("Die Konfiguration wurde nicht geladen.", "The configuration was not loaded.");
  messages.show(text, kProgramCaption, tmessage_icon::error);
}

}  // namespace

// An empty name gives the bare program caption; "a.kcf" gives the caption followed by " [a.kcf]".
std::string window_caption(std::string_view dateiname) {
  std::string caption(kProgramCaption);
  if (!dateiname.empty()) {
    caption += " [";
    caption += dateiname;
    caption += "]";
  }
  return caption;
}

bool config_header_matches(std::string_view bytes) {
  // The first byte is a length prefix: both the length and the text must equal
  // kConfigIdentification, and the remaining header bytes up to kHeaderSize are not checked.
  if (bytes.size() < kHeaderSize) return false;
  const auto length = static_cast<std::uint8_t>(bytes[0]);
  return length == kConfigIdentification.size() &&
         bytes.substr(1, length) == kConfigIdentification;
}

std::string config_file_bytes(const std::string& record) {
  // The header starts zero-filled, so the bytes after the length byte and the identification stay
  // zero up to kHeaderSize.
  std::string bytes(kHeaderSize, '\0');
  bytes[0] = static_cast<char>(kConfigIdentification.size());
  bytes.replace(1, kConfigIdentification.size(), kConfigIdentification);
  bytes += record;
  return bytes;
}

tconfig_load read_config_file(const std::filesystem::path& path, const tconfig_members& current,
                              tmessage_service& messages) {
  tconfig_load result;
  std::error_code ec;
  // The status stays missing and no message is shown, so a caller can treat a first start without
  // a file quietly.
  if (!std::filesystem::exists(path, ec)) return result;  // missing: no message
  const auto bytes = read_whole_file(path, kReadLimit);
  if (const std::string reason = foreign_reason(path, bytes); !reason.empty()) {
    report_foreign(path, reason, messages);
    result.status = tconfig_read::foreign;
    return result;
  }
  // Decoding writes into a copy of `current`; on a damaged record the caller is expected to use
  // only the status.
  result.config_record = current;
  const trecord_check check = decode_record(
      std::string_view(*bytes).substr(kHeaderSize, kRecordSize), result.config_record);
  if (!check.ok()) {
    report_damaged(path, check, messages);
    result.status = tconfig_read::damaged;
    return result;
  }
  result.status = tconfig_read::ok;
  return result;
}

bool write_config_file(const std::filesystem::path& path, const std::string& record,
                       tmessage_service& messages) {
  // A record of the wrong size, an empty path and a failed write all end in the same
  // invalid-filename message.
  if (record.size() == kRecordSize && !path.empty() &&
      write_file_atomically(path, config_file_bytes(record))) {
    return true;
  }
  std::string text = path.string();
  text += tr(" ist kein gültiger Dateiname", " is no valid Filename");
  messages.show(text, kProgramCaption, tmessage_icon::error);
  return false;
}

// Oldest entries sit at the front: with keep 3 and three entries, adding a fourth erases the
// first, and keep 0 leaves the list empty.
void tundo_list::add_keeping(std::unique_ptr<tconfig> c, std::size_t keep) {
  entries_.push_back(std::move(c));
  while (entries_.size() > keep && !entries_.empty()) entries_.erase(entries_.begin());
}

// An index past the end is ignored without a message.
void tundo_list::remove(std::size_t i) {
  if (i < entries_.size()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace sdro
