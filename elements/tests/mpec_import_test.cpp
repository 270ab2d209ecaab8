// Elements from the texts of Minor Planet Electronic Circulars: a comet, an
// asteroid from an HTML page converted in memory, texts without elements
// and blocks of an unknown layout.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "astro/language.h"
#include "elements/mpec_import.h"
#include "testing/suite_data.h"
#include "testing/temporary_folder.h"

namespace sdro {
namespace {

using testing::file_bytes;
using testing::suite_file;

TEST(MpecImport, CometBlock) {
  const tmpec_result r = read_mpec(file_bytes(suite_file("mpec_hale_bopp.txt")), false);
  ASSERT_EQ(r.status, tmpec_status::comet) << r.message;
  EXPECT_EQ(r.comet.name, "C/1995 O1 (Hale-Bopp)");
  EXPECT_NEAR(r.comet.perihelion_time, 2450539.63853, 1e-6);  // 1997 April 1.13853 TT
  EXPECT_DOUBLE_EQ(r.comet.q, 0.9141427);
  EXPECT_DOUBLE_EQ(r.comet.e, 0.9950774);
  EXPECT_DOUBLE_EQ(r.comet.perihelion, 130.58824);
  EXPECT_DOUBLE_EQ(r.comet.node, 282.47069);
  EXPECT_DOUBLE_EQ(r.comet.i, 89.43004);
  EXPECT_DOUBLE_EQ(r.comet.equinox, 2000.0);
  EXPECT_DOUBLE_EQ(r.comet.epoch, r.comet.perihelion_time);
}

TEST(MpecImport, AsteroidFromAnHtmlPageConvertedInMemory) {
  const std::string page = file_bytes(suite_file("mpec_asteroid.htm"));
  LanguageScope en(english);
  const tmpec_result ask = read_mpec(page, false);
  ASSERT_EQ(ask.status, tmpec_status::needs_conversion);
  EXPECT_EQ(ask.message, "The htm(l)-File has probably an invalid format. Shall Sidaro 3.0 convert this file?");
  const tmpec_result r = read_mpec(page, true);
  ASSERT_EQ(r.status, tmpec_status::asteroid) << r.message;
  EXPECT_EQ(r.asteroid.name, "2020 KF4");
  EXPECT_DOUBLE_EQ(r.asteroid.epoch, 2459000.5);
  EXPECT_DOUBLE_EQ(r.asteroid.mean_anomaly, 357.57811);
  EXPECT_DOUBLE_EQ(r.asteroid.daily_motion, 0.02541939);
  EXPECT_DOUBLE_EQ(r.asteroid.perihelion, 187.30420);
  EXPECT_DOUBLE_EQ(r.asteroid.a, 0.8225059);
  EXPECT_DOUBLE_EQ(r.asteroid.node, 6.70668);
  EXPECT_DOUBLE_EQ(r.asteroid.e, 0.1770931);
  EXPECT_DOUBLE_EQ(r.asteroid.i, 15.87040);
  EXPECT_DOUBLE_EQ(r.asteroid.h, 16.3);
  EXPECT_DOUBLE_EQ(r.asteroid.g, 0.15);
}

TEST(MpecImport, DatesMonthsAndRefusals) {
  LanguageScope en(english);
  EXPECT_EQ(read_mpec(file_bytes(suite_file("mpec_none.txt")), false).message,
            "This is no MPE-Cirkular with orbital Elements.");
  std::string text = file_bytes(suite_file("mpec_hale_bopp.txt"));
  // May is written out in full: month 5.
  std::string may = text;
  may.replace(may.find("Apr.  1.13853"), 13, "May   1.13853");
  EXPECT_NEAR(read_mpec(may, false).comet.perihelion_time, 2450569.63853, 1e-6);
  // An epoch line before the perihelion time gives the comet's epoch.
  std::string with_epoch = text;
  with_epoch.insert(with_epoch.find("T 1997"), "Epoch 1997 Apr. 10.0 TT = JDT 2450548.5\r\n");
  const tmpec_result e = read_mpec(with_epoch, false);
  ASSERT_EQ(e.status, tmpec_status::comet);
  EXPECT_DOUBLE_EQ(e.comet.epoch, 2450548.5);
  // Neither "Peri" nor "Arg.": the layout is unknown.
  std::string bad = text;
  bad.replace(bad.find("Peri."), 5, "Omeg.");
  const tmpec_result b = read_mpec(bad, false);
  EXPECT_EQ(b.status, tmpec_status::invalid_format);
  EXPECT_EQ(b.message, "MPE-Cirkular has an unknown or invalid Format.");
  // A negative perihelion distance is refused, never taken.
  std::string negative = text;
  negative.replace(negative.find("0.9141427"), 9, "-.9141427");
  EXPECT_EQ(read_mpec(negative, false).status, tmpec_status::invalid_format);
  // The text ends inside the block.
  EXPECT_EQ(read_mpec(text.substr(0, text.find("q   ")), false).status, tmpec_status::incomplete);
}

}  // namespace
}  // namespace sdro
