// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/events_mode.h"

#include <cstdio>
#include <memory>
#include <cmath>
#include <optional>
#include <ostream>

#include "astro/bodies.h"
#include "astro/language.h"
#include "astro/text_format.h"
#include "cli/option_text.h"
#include "cli/small_body_ephemeris.h"
#include "cli/start_options.h"
#include "engine/engine.h"
#include "ephem/ephemeris_row.h"
#include "ephem/theory_libraries.h"
#include "ephem/theory_selection.h"
#include "events/event_search.h"
#include "state/event_search_settings.h"

namespace sdro {
namespace {

/// The body of --events, with its name for the rows.
struct tevents_body {
  tsearch_target target;
  std::string name;
};

// Quotes a CSV field only when it holds a comma, a double quote or a newline, doubling each inner
// quote: Ab"c becomes "Ab""c". Other text is returned unchanged.
std::string csv_field(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// Builds the keywords the given body code allows, joined with ", ", for the message when --event
// does not fit the body.
std::string allowed_kinds_text(int body) {
  std::string list;
  for (tereignis k : allowed_events(body)) {
    if (!list.empty()) list += ", ";
    list += event_keyword(k);
  }
  return list;
}

// Lists every kind keyword from 0 to kEventKindCount - 1, for the message on an unknown --event.
std::string kinds_text() {
  std::string list;
  for (int k = 0; k < kEventKindCount; ++k) {
    if (!list.empty()) list += ", ";
    list += event_keyword(static_cast<tereignis>(k));
  }
  return list;
}

/// The options of the mode, checked; the message when one is missing or bad.
std::string check_options(const tcommand_line& cl) {
  const auto missing = [](const char* what) {
    return std::string(tr("--events: die Option ", "--events: the option ")) + what +
           std::string(tr(" fehlt", " is missing"));
  };
  // The checks run in this order and only the first failure is reported. The body itself is
  // checked later in run_events, since finding an asteroid or comet needs the data directory.
  if (cl.event.empty()) return missing("--event KIND");
  if (!event_of_keyword(cl.event)) {
    return bad_value("--event", cl.event, std::string(tr("erwartet eines von ", "expected one of ")) + kinds_text());
  }
  if (!cl.from) return missing("--from DATE");
  if (!cl.to) return missing("--to DATE");
  // Equal dates pass; only a --to strictly before --from is refused.
  if (cl.to->jd_ut() < cl.from->jd_ut()) {
    return "--to " + echoed(cl.to->text) + std::string(tr(" liegt vor --from ", " lies before --from ")) +
           echoed(cl.from->text);
  }
  if (cl.interval) {
    if (const std::string_view e = search_interval_error(*cl.interval); !e.empty()) {
      return bad_value("--interval", format_readable(*cl.interval), e);
    }
  }
  if (cl.repetitions) {
    if (const std::string_view e = search_repetitions_error(*cl.repetitions); !e.empty()) {
      return bad_value("--repetitions", std::to_string(*cl.repetitions), e);
    }
  }
  return {};
}

/// The body named by --events: one of the ten bodies, else an asteroid or
/// comet of the element files (those of --elements first).
std::optional<tevents_body> find_events_body(const tcommand_line& cl, const std::filesystem::path& data_directory,
                                             std::string& error) {
  // The ten bodies are matched first, so the element files are loaded only for other names.
  if (const int b = find_body_by_name(cl.events); b >= 0) {
    return tevents_body{tsearch_target{b, std::nullopt, std::nullopt}, std::string(body_name(b))};
  }
  tsmall_bodies bodies;
  // A failure to read the element files is passed on as the message, before the name is looked up.
  if (error = load_small_bodies(data_directory, cl.elements, bodies); !error.empty()) return std::nullopt;
  if (const std::optional<tsmall_body> s = find_small_body(bodies, cl.events)) {
    tevents_body b;
    // The code is set from whether the element entry is an asteroid; the asteroid and comet
    // members are copied as they stand.
    b.target.code = s->asteroid ? sk_planetoid : sk_komet;
    b.target.asteroid = s->asteroid;
    b.target.comet = s->comet;
    b.name = s->name();
    return b;
  }
  error = "--events " + echoed(cl.events) +
          std::string(tr(": kein Körper, Planetoid oder Komet dieses Namens (Sonne, Mond, Mars …, Ceres, "
                         "1P/Halley; --elements lädt weitere)",
                         ": no body, asteroid or comet of this name (Sun, Moon, Mars …, Ceres, 1P/Halley; "
                         "--elements loads more)"));
  return std::nullopt;
}

// Returns empty when the result has no unit; distances in au get eight decimals, other units four.
std::string value_field(const tsearch_result& r) {
  if (r.unit == tvalue_unit::none) return {};
  char buf[40];
  std::snprintf(buf, sizeof buf, r.unit == tvalue_unit::au ? "%.8f" : "%.4f", r.value);
  return buf;
}

}  // namespace

// The column order matches the row written in run_events: keyword, quoted name, UT, value, unit.
std::string events_csv_header() { return "event,body,ut_iso,value,unit"; }

int run_events(const tcommand_line& cl, std::ostream& out, std::ostream& err) {
  if (const std::string bad = check_options(cl); !bad.empty()) {
    err << "sdro: " << bad << '\n';
    return kExitBadUsage;
  }
  // The Sun, the Moon and the planets by the theories of the start, as
  // --ephemeris takes them, without starting the engine; an asteroid or
  // comet, or --config, needs it (the data directory, the file's theories).
  std::optional<tevents_body> body;
  // The start-up theories are the default; when the engine is started, the configured theory
  // replaces them below.
  ttheoriewahl selection = startup_theory(identify_theory_libraries());
  std::unique_ptr<theadless_engine> settings;
  // With --config, even one of the ten bodies goes through the engine, so its theory comes from
  // the configuration.
  if (const int b = find_body_by_name(cl.events); b >= 0 && cl.config.empty()) {
    body = tevents_body{tsearch_target{b, std::nullopt, std::nullopt}, std::string(body_name(b))};
  } else {
    settings = std::make_unique<theadless_engine>(&err);
    if (const std::string failed = settings->start(cl, true); !failed.empty()) {
      err << "sdro: " << failed << '\n';
      return kExitFailed;
    }
    std::string error;
    body = find_events_body(cl, settings->engine().data_directory(), error);
    if (!body) {
      err << "sdro: " << error << '\n';
      return kExitBadUsage;
    }
    selection = settings->engine().config().theorie;
  }
  // check_options has already refused an unknown keyword, so this lookup has a value.
  const tereignis kind = *event_of_keyword(cl.event);
  if (!event_allowed(kind, body->target.code)) {
    err << "sdro: --event " << cl.event << ": "
        << tr("nicht für diesen Körper; möglich sind: ", "not for this body; it allows: ")
        << allowed_kinds_text(body->target.code) << '\n';
    return kExitBadUsage;
  }
  // --interval wins; otherwise the step comes from search_interval for this body code and kind,
  // given the general default.
  const double h = cl.interval ? *cl.interval : search_interval(body->target.code, kind, kDefaultSearchInterval);
  const int n = cl.repetitions.value_or(kDefaultSearchRepetitions);
  tsuchobjekt search(selection);
  // The header goes out before searching; each result is written by the callback as soon as the
  // search reports it.
  out << events_csv_header() << '\n';
  const tsearch_status status =
      search_range(search, body->target, kind, cl.from->jd_ut(), cl.to->jd_ut(), h, n, [&](const tsearch_result& r) {
        out << event_keyword(kind) << ',' << csv_field(body->name) << ',' << iso_from_jd(r.jd_ut, false) << ','
            << value_field(r) << ',' << value_unit_keyword(r.unit) << '\n';
      });
  // Any status other than found ends with kExitFailed, after the rows already found are flushed so
  // they stay ahead of the message.
  if (status != tsearch_status::found) {
    out.flush();
    err << "sdro: --events " << echoed(cl.events) << ": " << search_status_message(status) << '\n';
    return kExitFailed;
  }
  out.flush();
  return out ? kExitOk : kExitFailed;
}

}  // namespace sdro
