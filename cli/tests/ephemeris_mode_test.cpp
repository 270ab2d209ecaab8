// --ephemeris run as a program, as a user would run it, and its refusals.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>
#include <sstream>
#include <string>

#include "cli/ephemeris_mode.h"
#include "cli/small_body_ephemeris.h"
#include "cli/tests/parsed.h"
#include "astro/bodies.h"
#include "astro/delta_t.h"
#include "astro/language.h"
#include "ephem/ephemeris_row.h"
#include "ephem/theory_libraries.h"
#include "ephem/view_from_planet.h"
#include "cli/tests/program_test.h"
#include "testing/fresh_folder.h"
#include "testing/program_run.h"
#include "testing/text_split.h"

namespace sdro {
namespace {

using testing::fields_of;
using testing::lines_of;
using testing::tprogram_run;

// Each call of run takes one command line as a single string and gives back the exit code,
// standard output and standard error as a tprogram_run.
const auto run = testing::run_in_fresh_folder;

// Asks for VSOP87D and returns whatever accepted_theory grants given the libraries
// identify_theory_libraries finds; when VSOP87D cannot be granted, planet_theory comes back as
// some other theory.
ttheoriewahl vsop87d() {
  ttheoriewahl request;
  request.planet_theory = theorie_vsop87d;
  return accepted_theory(request, identify_theory_libraries());
}

TEST(EphemerisMode, PrintsTheChartsNumbersForEveryInstant) {
  // If VSOP87D was not granted, the program's rows could not match the library rows computed
  // below, so the test skips instead of failing.
  if (vsop87d().planet_theory != theorie_vsop87d) GTEST_SKIP() << "plantheod is a placeholder";
  // Three instants one day apart, 2024-03-01, -02 and -03 at 0h UT, so the output is the header
  // and three rows.
  const tprogram_run r = run("--ephemeris Mars --from 2024-03-01 --to 2024-03-03 --step 1 "
                             "--place 51.5,-0.1,20 --theory vsop87d");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 4u);
  // The header is asked for with true because this run gives --place; the view from Mars further
  // down has no place and uses false.
  EXPECT_EQ(lines[0], ephemeris_csv_header(true));
  // The same numbers as the library gives for the place 0.1° WEST.
  const tephemerisplace place{51.5, 0.1, 20.0};
  // Each row must match, character for character, the row the library builds for the same JD, ΔT
  // and place; JD 2460370.5 is 0h UT of 2024-03-01, as the check on lines[1] confirms.
  for (int k = 0; k < 3; ++k) {
    const double jd = 2460370.5 + k;
    EXPECT_EQ(lines[1 + k], ephemeris_csv_line(ephemeris_row(mars, vsop87d(), jd, delta_t(jd), place)));
    EXPECT_EQ(fields_of(lines[1 + k]).size(), 15u);
  }
  // Each row starts with its UT instant to the millisecond, followed by a comma.
  EXPECT_EQ(lines[1].substr(0, 24), "2024-03-01T00:00:00.000,");
}

TEST(EphemerisMode, GermanNamesZonesAndTheEquinox) {
  // An instant with a zone is converted to UT; the Moon has kilometres.
  tprogram_run r = run("--ephemeris mond --from 2024-03-01T01:00+01:00 --to 2024-03-01T01:00+01:00 --moon brown");
  ASSERT_EQ(r.code, 0) << r.err;
  auto lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 2u);
  // 01:00 at +01:00 is 00:00 UT, and the row shows that UT instant rather than the local one.
  EXPECT_EQ(lines[1].substr(0, 24), "2024-03-01T00:00:00.000,");
  // Field 7 is the kilometre column; it is filled for the Moon and left empty in the view from
  // another planet.
  EXPECT_FALSE(fields_of(lines[1])[7].empty());
  // The March equinox of 2024 fell at 03:06 UT: the Sun's apparent
  // longitude is 0° then (it moves 2.5" a minute).
  r = run("--ephemeris Sonne --from 2024-03-20T03:06Z --to 2024-03-20T03:06Z");
  ASSERT_EQ(r.code, 0) << r.err;
  lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 2u);
  // Field 8 is the apparent longitude in degrees.
  const double lon = std::stod(fields_of(lines[1])[8]);
  // Taking the smaller of lon and 360 − lon handles the wrap at 0°: 359.995° becomes 0.005°, or
  // 18". The 40" limit is about 16 minutes of the Sun's motion.
  EXPECT_LT(std::min(lon, 360.0 - lon) * 3600.0, 40.0) << lon;
  // A step that does not divide the interval exactly in binary still
  // reaches --to: every 6 minutes from 03:00 to 03:12 is three rows.
  r = run("--ephemeris Sun --from 2024-03-20T03:00Z --to 2024-03-20T03:12Z --step 0.004166666667");
  ASSERT_EQ(r.code, 0) << r.err;
  lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 4u);
  // The last row is printed as exactly 03:12:00.000, with no trace of the overshoot.
  EXPECT_EQ(lines[3].substr(0, 23), "2024-03-20T03:12:00.000");
}

TEST(EphemerisMode, BadInputIsAMessageAndNoOutput) {
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--ephemeris Vulcan --from 2024-01-01 --to 2024-01-02", "unknown body"},
      {"--ephemeris Mars --from 2024-13-01 --to 2024-12-02", "--from 2024-13-01"},
      {"--ephemeris Mars --from 2024-01-01", "--ephemeris: the option --to DATE is missing"},
      {"--ephemeris Mars --to 2024-01-01", "--ephemeris: the option --from DATE is missing"},
      {"--ephemeris Mars --from 2024-02-01 --to 2024-01-01", "lies before"},
      {"--ephemeris Mars --from 2024-01-01 --to 2024-01-02 --step 0", "expected a positive number of days"},
      {"--ephemeris Mars --from 2024-01-01 --to 2024-01-02 --step -1", "expected a positive number of days"},
      {"--ephemeris Mars --from 1000-01-01 --to 9000-01-01 --step 0.001", "more than 1000000 rows"},
      {"--ephemeris Mars --from 2024-01-01 --to 2024-01-02 --place 95,0", "--place 95,0"},
      {"--ephemeris Mars --from 2024-01-01 --to 2024-01-02 --theory newton", "expected own, vsop87d"},
      {"--ephemeris Moon --from 2024-01-01 --to 2024-01-02 --moon lunar", "expected brown or elp"},
      {"--ephemeris Pluto --from 1850-01-01 --to 1851-01-01", "1890 to 2100"},
  };
  for (const auto& c : cases) {
    const tprogram_run r = run(c.args);
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
  }
}

// Every ping in the library set built below answers 3, and run_ephemeris then treats the VSOP87
// and ELP libraries as unusable.
std::int32_t placeholder_ping() { return 3; }

TEST(EphemerisMode, AnUnusableTheoryIsRefused) {
  // English is forced so that the English texts searched for below appear in the messages.
  const LanguageScope english_messages(english);
  ttheorylibraries placeholders;
  placeholders.ping_d = placeholders.ping_c = placeholders.ping_elp = &placeholder_ping;
  // Installs the library set with the placeholder pings for run_ephemeris, so that the calls below
  // see it.
  const tscopedtheorylibraries scope(placeholders);
  // Both VSOP87 variants must be refused with code 2, with nothing on standard output and the same
  // message.
  for (const char* theory : {"vsop87d", "vsop87c"}) {
    const tcommand_line cl =
        testing::parsed({"--ephemeris", "Jupiter", "--from", "2024-01-01", "--to", "2024-01-02", "--theory", theory});
    std::ostringstream out, err;
    EXPECT_EQ(run_ephemeris(cl, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("is not usable in this installation"), std::string::npos) << err.str();
  }
  // Asking for ELP for the Moon is refused too, and the message names the lunar library.
  tcommand_line cl =
      testing::parsed({"--ephemeris", "Moon", "--from", "2024-01-01", "--to", "2024-01-01", "--moon", "elp"});
  std::ostringstream out, err;
  EXPECT_EQ(run_ephemeris(cl, out, err), 2);
  EXPECT_NE(err.str().find("lunar library (lunatheo)"), std::string::npos) << err.str();
  // Without a library the own series answer: two rows.
  cl = testing::parsed({"--ephemeris", "Moon", "--from", "2024-01-01", "--to", "2024-01-02"});
  std::ostringstream ok_out, ok_err;
  EXPECT_EQ(run_ephemeris(cl, ok_out, ok_err), 0) << ok_err.str();
  EXPECT_EQ(lines_of(ok_out.str()).size(), 3u);
}

// Body names are matched in English or German, ignoring case; an unknown name and an empty name
// both find nothing.
TEST(EphemerisMode, TargetsByEnglishAndGermanNames) {
  EXPECT_EQ(find_ephemeris_target("Jupiter")->body, jupiter);
  EXPECT_EQ(find_ephemeris_target("MERKUR")->body, merkur);
  EXPECT_EQ(find_ephemeris_target("moon")->body, mond);
  EXPECT_FALSE(find_ephemeris_target("Vulcan"));
  EXPECT_FALSE(find_ephemeris_target(""));
}

}  // namespace
}  // namespace sdro

namespace sdro {
namespace {

TEST(EphemerisMode, AsteroidsAndCometsByNameOrNumber) {
  // The data folder of the source tree, from which the program run loads its small bodies.
  const std::string shipped = std::string(SDRO_SOURCE_DIR) + "/data";
  tsmall_bodies bodies;
  // An empty string from load_small_bodies means the load worked.
  ASSERT_EQ(load_small_bodies(shipped, {}, bodies), "");
  const tlibraryusability usable = identify_theory_libraries();
  // The theory the program starts with when no --theory is given, so the expected rows are
  // computed the same way as the run's.
  const ttheoriewahl own = accepted_theory(startup_theory(usable), usable);  // as the program starts
  struct tcase {
    const char* query;
    const char* name;
  };
  // A name, a bare number, a number in brackets with a name, and a comet designation; the three
  // Ceres queries must all resolve to the same body.
  for (const tcase& c : {tcase{"Ceres", "Ceres (00001)"}, tcase{"1", "Ceres (00001)"},
                         tcase{"(1) Ceres", "Ceres (00001)"}, tcase{"1P/Halley", "1P/Halley"}}) {
    // The query is put in quotes so that "(1) Ceres" reaches the program as a single word.
    const tprogram_run r = run(std::string("--ephemeris \"") + c.query + "\" --from 2022-09-01 --to 2022-09-02");
    ASSERT_EQ(r.code, 0) << c.query << ": " << r.err;
    const auto lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 3u) << c.query;
    // No --place is given, so the header is asked for with false.
    EXPECT_EQ(lines[0], small_body_csv_header(false));
    const auto body = find_small_body(bodies, c.query);
    ASSERT_TRUE(body) << c.query;
    EXPECT_EQ(body->name(), c.name);
    for (int k = 0; k < 2; ++k) {
      // JD 2459823.5 is 0h UT of 2022-09-01, the --from day; the row is built with no place
      // (std::nullopt).
      const double jd = 2459823.5 + k;
      EXPECT_EQ(lines[1 + k], small_body_csv_line(small_body_row(*body, own, jd, delta_t(jd), std::nullopt)))
          << c.query;
    }
    // Eleven fields without a place; the comet run with --place further down has sixteen.
    EXPECT_EQ(fields_of(lines[1]).size(), 11u);
  }
}

TEST(EphemerisMode, ElementFilesOfTheRun) {
  const std::string comets = std::string(SDRO_SOURCE_DIR) + "/elements/tests/data/CometEls_sample.txt";
  // The comet is not in the shipped data folder; it is found only through the element file given
  // with --elements.
  tprogram_run r = run("--ephemeris \"C/2020 F3\" --from 2020-07-15 --to 2020-07-15 --place 51.3,9.5 --elements " +
                       comets);
  ASSERT_EQ(r.code, 0) << r.err;
  auto lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(fields_of(lines[1]).size(), 16u);
  // NEOWISE at 0 h UT of 2020 July 15 stood near α 7h43m, δ +46.7°.
  const auto f = fields_of(lines[1]);
  // Field 4 is the right ascension in degrees: 7h43m is 7.717 × 15 = 115.75°. Field 5 is the
  // declination.
  EXPECT_NEAR(std::stod(f[4]), 115.8, 0.3);
  EXPECT_NEAR(std::stod(f[5]), 46.7, 0.3);
  // A file that holds no elements is refused before anything is printed.
  r = run("--ephemeris Ceres --from 2020-07-15 --to 2020-07-15 --elements " + std::string(SDRO_SOURCE_DIR) +
          "/README.md");
  // The README has no element lines, so the run stops with code 2.
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("--elements"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace sdro

namespace sdro {
namespace {

TEST(EphemerisMode, SeenFromAnotherPlanet) {
  const LanguageScope english_messages(english);
  // The rows are those of the view from the other planet, German names
  // too, with the columns of --ephemeris (no place, no kilometres).
  tcommand_line cl = testing::parsed(
      {"--ephemeris", "erde", "--from-body", "Mars", "--from", "2026-12-13", "--to", "2026-12-15", "--theory", "own"});
  std::ostringstream out, err;
  // Run without --place, so the rows have the columns of --ephemeris with no place.
  ASSERT_EQ(run_ephemeris(cl, out, err), 0) << err.str();
  const auto lines = lines_of(out.str());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], ephemeris_csv_header(false));
  for (int k = 0; k < 3; ++k) {
    // JD 2461387.5 is 0h UT of 2026-12-13.
    const double jd = 2461387.5 + k;
    // The expected rows use a default-constructed ttheoriewahl, which the test requires to give
    // the same numbers as --theory own.
    EXPECT_EQ(lines[1 + k], ephemeris_csv_line(view_from_row(pn_erde, pn_mars, ttheoriewahl{}, jd, delta_t(jd))));
    EXPECT_TRUE(fields_of(lines[1 + k])[7].empty());
  }
  // Refused, with a message and nothing printed: the Moon, a body seen from
  // itself, an unknown viewpoint, a place, Pluto outside its years.
  const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
      {{"--ephemeris", "Moon", "--from-body", "Mars"}, "the Sun and the planets only"},
      {{"--ephemeris", "Mars", "--from-body", "mars"}, "not seen from itself"},
      {{"--ephemeris", "Mars", "--from-body", "Vulcan"}, "--from-body Vulcan: expected Sun"},
      {{"--ephemeris", "Mars", "--from-body", "Earth", "--place", "50,10"}, "--place does not apply"},
      {{"--ephemeris", "Sun", "--from-body", "Pluto", "--to", "2150-01-01"}, "Pluto is computed only"},
  };
  // Each case gets --from 2026-12-13 added, and --to 2026-12-14 only if it has no --to, so the
  // Pluto case keeps its 2150 end date.
  for (const auto& [args, why] : bad) {
    std::vector<std::string> all = args;
    all.insert(all.end(), {"--from", "2026-12-13"});
    if (std::find(all.begin(), all.end(), "--to") == all.end()) all.insert(all.end(), {"--to", "2026-12-14"});
    // These are views into the strings of all, so all must stay alive until the parse is done.
    const std::vector<std::string_view> argv(all.begin(), all.end());
    std::ostringstream o, e;
    EXPECT_EQ(run_ephemeris(testing::parsed(argv), o, e), 2) << why;
    EXPECT_EQ(o.str(), "");
    EXPECT_NE(e.str().find(why), std::string::npos) << e.str();
  }
}

}  // namespace
}  // namespace sdro
