// The asteroid and comet dialogs on the shipped element files: moving
// entries between the lists with the 1600 limit, saving and loading an
// object configuration, the single page's checks and "No Asteroid", the
// save dispatch, and what OK hands to the chart.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>
#include <optional>

#include "app/dialogs/elements/element_commands.h"
#include "app/dialogs/elements/element_dialog.h"
#include "app/dialogs/elements/element_integration.h"
#include "app/running_window.h"
#include "astro/calendar.h"
#include "engine/components/small_body_integration.h"
#include "app/dialogs/elements/small_body_info_window.h"
#include "app/dialogs/places/places_commands.h"
#include "app/dialogs/places/instant_dialogs.h"
#include "app/dialogs/places/kyrel_dateien.h"
#include "app/main_window.h"
#include "app/tests/window_fixture.h"
#include "astro/file_io.h"
#include "astro/language.h"
#include "engine/components/bodies_component.h"
#include "engine/components/sky_chart_component.h"
#include "engine/components/small_bodies_component.h"
#include "engine/components/small_body_info.h"
#include "places/instant_entry.h"
#include "engine/components/stars_component.h"
#include "state/messages.h"

namespace sdro {
namespace {

class ElementDialogs : public testing::WindowFiles {
 protected:
  // Each test starts from the shipped catalogues and copies of the shipped element files, so
  // counts such as 7098 asteroids hold in every test.
  void SetUp() override {
    prepare(testing::twindow_data::shipped_catalogues, testing::window_settings(0));
    const std::filesystem::path shipped = std::filesystem::path(SDRO_SOURCE_DIR) / "data";
    for (const char* f : {"planeten.csv", "planetoiden.sdp", "kometen.csv", "kometen.sdk"})
      std::filesystem::copy_file(shipped / f, std::filesystem::path(cl.datadir) / f);
  }
  /// A started window with the small bodies.
  std::unique_ptr<TKyr5Main> window() {
    // The components are added before start(), which is checked and expected to succeed.
    auto w = std::make_unique<TKyr5Main>(cl);
    add_stars_component(w->engine());
    add_sky_chart_component(w->engine());
    add_bodies_component(w->engine());
    add_small_bodies_component(w->engine());
    // EXPECT rather than ASSERT is used because gtest's ASSERT cannot stand in a function that
    // returns a value.
    EXPECT_TRUE(w->start());
    return w;
  }
  /// The same with the chart at 0h UT of a day.
  std::unique_ptr<TKyr5Main> window_on(int day, int month, int year) {
    auto w = window();
    // A copy of the instant is changed to 0h UT of the given day and then handed back to the
    // window.
    tzeitort z = w->engine().zeitort();
    set_instant_from_ut(z, day, month, year, 0.0);
    take_instant(*w, z);
    return w;
  }
  tscripted_messages messages;
};

TEST_F(ElementDialogs, MovingEntriesTheLimitAndObjectConfigurations) {
  auto w = window();
  tsmall_bodies_component& small = *small_bodies_component(w->engine());
  // There are 7098 entries in all: 10 displayed plus 7088 available.
  EXPECT_EQ(small.asteroid_table().count(), 7098u);
  TPgsPlanetoiden d(w->engine(), messages, w.get());
  d.show_page(1);
  EXPECT_EQ(d.displayed_list().count(), 10);
  EXPECT_EQ(d.available_list().count(), 7088);
  // Every available entry selected: 1590 more fit, the rest stays; one message.
  d.available_list().selectAll();
  d.move_to_displayed();
  EXPECT_EQ(d.displayed_list().count(), 1600);
  EXPECT_EQ(d.available_list().count(), 7098 - 1600);
  ASSERT_EQ(messages.records().size(), 1u);
  EXPECT_EQ(messages.records()[0].text,
            "Nicht alle ausgewählten Planetoiden werden angezeigt. Es können maximal 1600 Planetoiden gleichzeitig "
            "angezeigt werden.");
  // Numbered names are sorted by their numbers.
  for (int r = 1; r < d.displayed_list().count(); ++r) {
    // Each displayed item must not sort before the one above it.
    EXPECT_FALSE(*d.displayed_list().item(r) < *d.displayed_list().item(r - 1)) << r;
  }
  // Back without a limit.
  d.displayed_list().clearSelection();
  // Moving the first 100 back leaves 1600 - 100 = 1500 displayed.
  for (int r = 0; r < 100; ++r) d.displayed_list().item(r)->setSelected(true);
  d.move_to_available();
  EXPECT_EQ(d.displayed_list().count(), 1500);
  // Saved and loaded again.
  const std::filesystem::path file = dir / "mine.sdp";
  ASSERT_TRUE(d.save_object_configuration(file));
  // The configuration file holds one record per entry of both lists, so its size is 7098 records.
  EXPECT_EQ(std::filesystem::file_size(file), 7098u * kAsteroidRecordSize);
  TPgsPlanetoiden again(w->engine(), messages, w.get());
  ASSERT_TRUE(again.load_object_configuration(file));
  EXPECT_EQ(again.displayed_list().count(), 1500);
  EXPECT_EQ(again.available_list().count(), 7098 - 1500);
  // OK on the several page: the displayed list is on the chart.
  again.show_page(1);
  // Applying on the several page turns off the single asteroid, shows the 1500 entries and
  // remembers the configuration file.
  again.apply_result();
  EXPECT_FALSE(w->engine().config().einplanetoid);
  EXPECT_EQ(small.active_asteroids().size(), 1500u);
  EXPECT_EQ(w->engine().config().plkonfiguration, file.string());
  w->close();
}

TEST_F(ElementDialogs, EnglishPagesShowNoGermanLabels) {
  auto w = window();
  LanguageScope en(english);
  TPgsPlanetoiden asteroids(w->engine(), messages, w.get());
  TPgsKometen comets(w->engine(), messages, w.get());
  // Both dialogs are checked against the same German words.
  for (QDialog* d : {static_cast<QDialog*>(&asteroids), static_cast<QDialog*>(&comets)}) {
    QStringList texts;
    for (const QLabel* l : d->findChildren<QLabel*>()) texts << l->text();
    for (const QAbstractButton* b : d->findChildren<QAbstractButton*>()) texts << b->text();
    for (const char* german : {"Objekte", "suchen", "Wortanfang", "auswählen"}) {
      // All texts are joined with '|', so a German word found in any label or button fails the
      // test.
      EXPECT_FALSE(texts.join(QLatin1Char('|')).contains(QString::fromUtf8(german))) << german;
    }
    EXPECT_TRUE(texts.contains("Only by the Beginning of the &Words"));
  }
  w->close();
}

TEST_F(ElementDialogs, SinglePageChecksAndNoAsteroid) {
  auto w = window();
  {
    LanguageScope en(english);
    TPgsPlanetoiden d(w->engine(), messages, w.get());
    d.show_page(0);
    EXPECT_TRUE(d.integrate_button().isEnabled());
    // e = 1 is refused on the asteroid page.
    d.field(1).setText("1");
    // The refused value gives exactly one message with the shared caption, and the field goes back
    // to its previous text.
    EXPECT_FALSE(d.read_field(1));
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].text, "e must be positive and <1!");
    EXPECT_EQ(messages.records()[0].caption, "Invalid Value");
    EXPECT_NE(d.field(1).text(), "1");  // back to the last valid value
    // "No Asteroid" disables the fields and is stored in German.
    d.name_field().setText("No Asteroid");
    emit d.name_field().textEdited("No Asteroid");
    EXPECT_FALSE(d.field(0).isEnabled());
    EXPECT_EQ(d.working_record().name, "Kein Planetoid");
    d.accept();  // the refusal above keeps the dialog open once
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    d.apply_result();
    EXPECT_TRUE(w->engine().config().einplanetoid);
    EXPECT_TRUE(small_bodies_component(w->engine())->active_asteroids().empty());
    // A name no format belongs to: nothing written.
    messages.clear();
    // Without a format choice nothing is written, and "File not saved." is reported once.
    EXPECT_FALSE(d.save_element_file(dir / "x.txt", std::nullopt));
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].text, "File not saved.");
    EXPECT_FALSE(std::filesystem::exists(dir / "x.txt"));
    // Format choice 1 writes the whole table, and reading it back finds the asteroid_homeplanet
    // format with all 7098 entries.
    EXPECT_TRUE(d.save_element_file(dir / "x.csv", 1));
    Planetoidentabelle back;
    EXPECT_EQ(back.Neuedateiladen(dir / "x.csv", false, 0).format, asteroid_homeplanet);
    EXPECT_EQ(back.count(), 7098u);
  }
  {
    // No language scope is active here, so the comet page answers in German.
    TPgsKometen d(w->engine(), messages, w.get());
    d.show_page(0);
    messages.clear();
    // e = 1 is a parabola; q must be positive.
    d.field(1).setText("1");
    // e = 1 passes on the comet page, while q = -0,5 and e = -0,1 are refused.
    EXPECT_TRUE(d.read_field(1));
    d.field(0).setText("-0,5");
    EXPECT_FALSE(d.read_field(0));
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(messages.records()[0].text, "q muß >0 sein!");
    d.field(1).setText("-0,1");
    EXPECT_FALSE(d.read_field(1));
  }
  w->close();
}

TEST_F(ElementDialogs, MpecImportMakesTheSingleCometAndOpensItsDialog) {
  auto w = window();
  add_element_commands(*w);
  ASSERT_NE(w->commands().action("&Bahnelemente aus MPEC"), nullptr);
  ASSERT_NE(w->commands().action("&Kometen..."), nullptr);
  // The comet dialog opens on its single page with the elements; OK takes them.
  bool seen = false;
  // import_mpec blocks in the comet dialog's modal loop, so a polling timer finds that dialog,
  // records what it shows and accepts it. The timer then stops and deletes itself.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, &seen] {
    if (auto* d = qobject_cast<TPgsKometen*>(QApplication::activeModalWidget())) {
      seen = d->pages().currentIndex() == 0 && d->working_record().name == "C/1995 O1 (Hale-Bopp)";
      d->accept();
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start();
  ASSERT_TRUE(import_mpec(*w, std::filesystem::path(SDRO_SOURCE_DIR) / "elements/tests/data/mpec_hale_bopp.txt"));
  EXPECT_TRUE(seen);
  EXPECT_TRUE(w->engine().config().einkomet);
  const auto& active = small_bodies_component(w->engine())->active_comets();
  ASSERT_EQ(active.size(), 1u);
  EXPECT_EQ(active[0].name, "C/1995 O1 (Hale-Bopp)");
  // The chart's comet must carry q exactly as imported.
  EXPECT_DOUBLE_EQ(active[0].q, 0.9141427);
  w->close();
}

TEST_F(ElementDialogs, AFailedLoadBeepsAndReportsAGoodOneDoesNot) {
  auto w = window();
  TPgsKometen d(w->engine(), messages, w.get());
  const std::filesystem::path damaged = dir / "damaged.txt";
  // The file holds text that fits no element format, so loading must fail.
  ASSERT_TRUE(write_file_atomically(damaged, "this is no list of comets\n\x01\x02\x03\n"));
  messages.clear();
  EXPECT_FALSE(d.open_element_file(damaged));
  EXPECT_EQ(messages.beeps(), 1);
  EXPECT_FALSE(messages.records().empty());
  // After a failed load the configured comet file name must not point to the bad file.
  EXPECT_NE(w->engine().config().kodateiname, damaged.string());
  messages.clear();
  // A good load of the shipped comet file must not beep.
  EXPECT_TRUE(d.open_element_file(std::filesystem::path(cl.datadir) / "kometen.csv"));
  EXPECT_EQ(messages.beeps(), 0);
  w->close();
}

/// Hands `file` in as the choice of every typed open dialog while in scope.
class ChosenFile {
 public:
  // While the object lives, every typed open dialog returns the given file. The earlier chooser is
  // restored on destruction, and copying is deleted so it is restored only once.
  explicit ChosenFile(const std::filesystem::path& file)
      : previous_(KyrelDateien::set_chooser([file](const QString&, const QString&, const QString&, const QString&) {
          return std::optional<QString>(QString::fromStdString(file.string()));
        })) {}
  ~ChosenFile() { KyrelDateien::set_chooser(std::move(previous_)); }
  ChosenFile(const ChosenFile&) = delete;
  ChosenFile& operator=(const ChosenFile&) = delete;

 private:
  KyrelDateien::tchooser previous_;
};

TEST_F(ElementDialogs, ElementFilesAreChosenInTheTypedOpenDialog) {
  auto w = window();
  LanguageScope en(english);
  TPgsKometen d(w->engine(), messages, w.get());
  auto* open = d.findChild<QPushButton*>("open_file");
  ASSERT_NE(open, nullptr);
  // A file of another kind is refused with the dialog's message and nothing is loaded.
  const std::filesystem::path foreign = dir / "notes.ini";
  ASSERT_TRUE(write_file_atomically(foreign, "[comets]\nnone=1\n"));
  const std::string before = w->engine().config().kodateiname;
  messages.clear();
  {
    ChosenFile chosen(foreign);
    // The click happens inside the scope, so the open dialog gets the chosen file.
    open->click();
  }
  ASSERT_EQ(messages.records().size(), 1u);
  // The refusal message names the dialog's own file description for comet element files.
  EXPECT_NE(messages.records()[0].text.find("File with orbital Elements for Comets"), std::string::npos)
      << messages.records()[0].text;
  EXPECT_EQ(w->engine().config().kodateiname, before);
  // An MPC one-line comet file (.txt) passes and is loaded.
  const std::filesystem::path mpc = dir / "CometEls.txt";
  std::filesystem::copy_file(std::filesystem::path(SDRO_SOURCE_DIR) / "elements/tests/data/CometEls_sample.txt", mpc);
  messages.clear();
  {
    ChosenFile chosen(mpc);
    open->click();
  }
  EXPECT_EQ(w->engine().config().kodateiname, mpc.string());
  EXPECT_EQ(messages.beeps(), 0);
  w->close();
}

TEST_F(ElementDialogs, CometTimesEnteredAsDayWithFraction) {
  auto w = window();
  add_element_commands(*w);
  QAction* comets = w->commands().action("&Kometen...");
  ASSERT_NE(comets, nullptr);
  // The comet dialog: perihelion time 1997 April 1.13 (JD 2450539.63); its
  // button opens the day-fraction dialog on that date, which enters April
  // 2.5 (JD 2450541.0); the epoch's button is cancelled and keeps the epoch.
  enum { start, perihelion, back, epoch, done } step = start;
  QString year, month, day;
  double perihelion_time = 0.0, epoch_before = -1.0, epoch_after = -2.0;
  bool buttons_enabled = false;
  auto* timer = new QTimer;
  timer->setInterval(10);
  // A timer drives the nested modal dialogs step by step. step records which dialog is expected
  // next, so each tick acts at most once on the current modal widget.
  QObject::connect(timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* d = qobject_cast<TPgsKometen*>(modal)) {
      if (step == start) {
        d->pages().setCurrentIndex(0);
        d->field(6).setText("2450539,63");
        d->read_field(6);
        auto* p = d->findChild<QPushButton*>("perihelion_fraction");
        auto* e = d->findChild<QPushButton*>("epoch_fraction");
        buttons_enabled = p && e && p->isEnabled() && e->isEnabled();
        step = perihelion;
        // The click is posted instead of made directly, so the nested day-fraction dialog opens
        // after this timer callback returns.
        if (p) QTimer::singleShot(0, p, &QPushButton::click);
      } else if (step == back) {
        perihelion_time = d->working_record().v[6];
        epoch_before = d->working_record().v[9];
        step = epoch;
        if (auto* e = d->findChild<QPushButton*>("epoch_fraction")) QTimer::singleShot(0, e, &QPushButton::click);
      } else if (step == done) {
        epoch_after = d->working_record().v[9];
        d->reject();
        timer->stop();
      }
    } else if (auto* f = qobject_cast<TTagbrForm*>(modal)) {
      if (step == perihelion) {
        // The day-fraction dialog shows 1997, 4 and the day with five decimals, "1,13000", taken
        // from JD 2450539.63.
        year = f->year_field()->text(), month = f->month_field()->text(), day = f->day_field()->text();
        f->day_field()->setText("2,5");
        f->accept();
        step = back;
      } else if (step == epoch) {
        f->reject();
        // Cancelling the epoch's dialog must leave v[9] as it was.
        step = done;
      }
    }
  });
  timer->start();
  comets->trigger();
  // The timer only stops itself, so it is deleted once the modal comet dialog has returned.
  delete timer;
  EXPECT_TRUE(buttons_enabled);
  EXPECT_EQ(year, "1997");
  EXPECT_EQ(month, "4");
  EXPECT_EQ(day, "1,13000");
  EXPECT_NEAR(perihelion_time, 2450541.0, 1e-6);  // April 2.5 = JD 2450540.5 + 0.5
  EXPECT_EQ(epoch_after, epoch_before);
  w->close();
}

TEST_F(ElementDialogs, InformationWindowOnADisplayedAsteroidAndComet) {
  auto w = window();
  tengine& e = w->engine();
  tsmall_bodies_component& small = *small_bodies_component(e);
  // Ceres by the MPC's elements of 2023 September 13, on 2022 January 17.4 TT;
  // Δ from the exact computation of small_body_places_pyephem.py, r from its
  // two-body solution at that instant.
  tasteroid_elements ceres;
  ceres.name = "(1) Ceres";
  ceres.a = 2.7672015, ceres.e = 0.0789126, ceres.i = 10.58688, ceres.node = 80.25496;
  ceres.perihelion = 73.42179, ceres.mean_anomaly = 60.07881, ceres.epoch = 2460200.5, ceres.h = 3.34, ceres.g = 0.12;
  tcomet_elements halley;
  halley.name = "1P/Halley";
  halley.q = 0.5870992, halley.e = 0.9672725, halley.i = 162.2388, halley.node = 58.8599, halley.perihelion = 111.8658;
  halley.perihelion_time = 2446470.9589, halley.epoch = 2446480.5, halley.m0 = 5.5, halley.n = 4.0;
  small.set_active_asteroids(e, {ceres});
  small.set_active_comets(e, {halley});
  tzeitort z = e.zeitort();
  // The hour is 0.39917928 × 24, so the instant falls at the UT fraction given.
  set_instant_from_ut(z, 17, 1, 2022, 0.39917928 * 24.0);  // JD 2459596.89917928 UT
  take_instant(*w, z);
  LanguageScope en(english);
  // The second argument selects asteroids over comets and the third selects the displayed entry.
  // With only Ceres shown, entry 1 is invalid further down.
  const tsmall_body_info info = small_body_info(e, true, 0);
  ASSERT_TRUE(info.valid);
  tsmall_body_info_window shown(info, w.get());
  EXPECT_EQ(shown.windowTitle(), "Informations about the Object");
  EXPECT_EQ(shown.headline(), "(1) Ceres");
  EXPECT_TRUE(shown.brightness().endsWith(" mag"));
  const auto number = [&](const char* caption, const char* label) {
    // The value text is turned into a number: the comma becomes a point and only the part before
    // the first space is read, so "2,0673417 AU" gives 2.0673417.
    return shown.value(caption, label).replace(',', '.').split(' ').front().toDouble();
  };
  EXPECT_NEAR(number("Equator (topocentr.)", "AU:"), 2.0673417, 2e-6);
  EXPECT_NEAR(number("Heliocentric", "r:"), 2.7051629, 1e-4);
  EXPECT_EQ(shown.value("Ekliptik (geocentric)", "Light Time:"), "17,2 min");  // 2.0673 AU × 8.3168 min
  EXPECT_EQ(shown.value("Orbital Elements", "a:"), "2,7672015 AU");
  EXPECT_EQ(shown.value("Orbital Elements", "Epoch:"), "2460200,50000 (13.09.2023 00:00 TT)");
  EXPECT_FALSE(shown.value("Horizon System", "Hour Angle:").isEmpty());
  EXPECT_FALSE(shown.value("Equator (topocentr.)", "RA:").isEmpty());
  // A comet has its perihelion time and no mean anomaly.
  tsmall_body_info_window comet(small_body_info(e, false, 0), w.get());
  EXPECT_EQ(comet.headline(), "1P/Halley");
  EXPECT_EQ(comet.value("Orbital Elements", "T:"), "2446470,95890 (09.02.1986 11:01 TT)");
  // A comet has no M line, so value() returns an empty string for it.
  EXPECT_TRUE(comet.value("Orbital Elements", "M:").isEmpty());
  // No such displayed object: nothing to show.
  EXPECT_FALSE(small_body_info(e, true, 1).valid);
  w->close();
}

/// Types the numbers into the single page's fields as a user would.
void type_fields(telement_dialog& d, const std::vector<double>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Each value is typed with eight decimals and a decimal comma, then read as the dialog would
    // read it.
    d.field(i).setText(QString::number(values[i], 'f', 8).replace('.', ','));
    EXPECT_TRUE(d.read_field(i)) << i;
  }
}

TEST_F(ElementDialogs, IntegrateToTheChartsDateCancelAndTheChartTakesTheResult) {
  auto w = window_on(1, 1, 2030);
  tengine& e = w->engine();
  // The target is the Julian date the integration must reach.
  const double target = jd_from_centuries(e.zeitort().t);
  LanguageScope en(english);
  TPgsPlanetoiden d(e, messages, w.get());
  d.show_page(0);
  EXPECT_TRUE(d.integrate_button().isEnabled());
  EXPECT_EQ(d.integrate_button().text(), "Inte&grate to current used date");
  // Ceres by the built-in elements of 1997.
  type_fields(d, {2.7701759, 0.0765243, 10.58401, 80.59948, 73.03397, 164.70753, 0.213768177, 2000.0, 2450600.5,
                  3.3, 0.12});
  d.name_field().setText("Ceres 1997");
  emit d.name_field().textEdited("Ceres 1997");
  const tfield_record before = d.working_record();
  messages.clear();

  // Cancelled at once: the window was shown with its texts, nothing changes.
  QString caption, text, button;
  // The posted callback runs inside the running window's own event loop. It reads the window's
  // texts and presses cancel there.
  QTimer::singleShot(0, &d, [&] {
    TAbbrdlg* running = d.findChild<TAbbrdlg*>();
    ASSERT_NE(running, nullptr);
    caption = running->windowTitle();
    text = running->text_label().text();
    button = running->cancel_button().text();
    running->cancel_button().click();
  });
  // start_count shows whether a running window was actually started.
  const long starts = TAbbrdlg::start_count();
  d.integrate_to_current_date();
  EXPECT_EQ(TAbbrdlg::start_count(), starts + 1);
  EXPECT_EQ(caption, "Integration is running");
  EXPECT_EQ(text, e.config().integrationsgenauigkeit == 2 ? "Please wait, using full VSOP-Theory" : "Please wait...");
  EXPECT_EQ(button, "&Cancel");
  EXPECT_EQ(d.working_record().v, before.v);
  EXPECT_TRUE(messages.records().empty());
  EXPECT_EQ(d.findChild<TAbbrdlg*>(), nullptr);  // gone afterwards

  // Integrated: the fields show the elements of the chart's instant, as the
  // engine's integration gives them.
  d.integrate_to_current_date();
  EXPECT_TRUE(messages.records().empty());
  const tasteroid_integration expected =
      integrate_small_body(asteroid_of(before), target, e.config().theorie, e.config().integrationsgenauigkeit);
  ASSERT_EQ(expected.status, tintegration_status::integrated);
  // The epoch becomes the target exactly, and the field shows it with five decimals.
  EXPECT_EQ(d.working_record().v[8], target);
  EXPECT_EQ(d.working_record().v[0], expected.elements.a);
  EXPECT_EQ(d.working_record().v[5], expected.elements.mean_anomaly);
  EXPECT_EQ(d.working_record().name, "Ceres 1997");
  EXPECT_EQ(d.field(8).text(), QString::number(target, 'f', 5).replace('.', ','));
  EXPECT_NE(d.working_record().v[0], before.v[0]);

  // Again: the epoch is the chart's instant now, so nothing is done and no
  // window appears.
  const tfield_record integrated = d.working_record();
  // The epoch now equals the chart's instant, so the near-epoch case starts no second window.
  d.integrate_to_current_date();
  EXPECT_EQ(TAbbrdlg::start_count(), starts + 2);
  EXPECT_EQ(d.working_record().v, integrated.v);

  // OK: the chart shows the integrated asteroid.
  d.accept();
  ASSERT_EQ(d.result(), QDialog::Accepted);
  d.apply_result();
  ASSERT_EQ(small_bodies_component(e)->active_asteroids().size(), 1u);
  // (OK reads the fields again, to the decimals they show)
  EXPECT_NEAR(small_bodies_component(e)->active_asteroids()[0].epoch, target, 1e-5);
  EXPECT_NEAR(small_bodies_component(e)->active_asteroids()[0].a, expected.elements.a, 1e-8);

  // Without elements: the request to enter some.
  TPgsPlanetoiden none(e, messages, w.get());
  none.show_page(0);
  none.name_field().setText("No Asteroid");
  emit none.name_field().textEdited("No Asteroid");
  messages.clear();
  none.integrate_to_current_date();
  ASSERT_EQ(messages.records().size(), 1u);
  EXPECT_EQ(messages.records()[0].text, "Please enter orbital Elements.");
  EXPECT_EQ(TAbbrdlg::start_count(), starts + 2);
  w->close();
}

TEST_F(ElementDialogs, IntegrateACometFromTheParabola) {
  auto w = window_on(1, 3, 2024);
  tengine& e = w->engine();
  TPgsKometen d(e, messages, w.get());
  d.show_page(0);
  // q, e = 1, i, Ω, ω, equinox, T, M0, n, epoch: 100 days before the chart.
  const double epoch = jd_from_centuries(e.zeitort().t) - 100.0;
  // The perihelion time is 30 days after an epoch that lies 100 days before the chart.
  type_fields(d, {0.9, 1.0, 47.3, 212.6, 301.2, 2000.0, epoch + 30.0, 6.0, 4.0, epoch});
  messages.clear();
  d.integrate_to_current_date();
  EXPECT_TRUE(messages.records().empty());
  // After integrating, e stays within 1e-4 of 1, T stays within half a day, and the epoch moves to
  // the chart's instant.
  EXPECT_NEAR(d.working_record().v[1], 1.0, 1e-4);  // still nearly parabolic
  EXPECT_NEAR(d.working_record().v[6], epoch + 30.0, 0.5);
  EXPECT_NEAR(d.working_record().v[9], jd_from_centuries(e.zeitort().t), 1e-9);
  w->close();
}

TEST(ElementIntegration, FailureBeepsAndSaysSoCancellationSaysNothing) {
  LanguageScope de(german);
  tscripted_messages m;
  // The cancelled, near-epoch and integrated statuses produce no message and no beep.
  report_integration(m, tintegration_status::cancelled);
  report_integration(m, tintegration_status::near_epoch);
  report_integration(m, tintegration_status::integrated);
  EXPECT_TRUE(m.records().empty());
  EXPECT_EQ(m.beeps(), 0);
  // A solver failure beeps once and shows "Error in DE ". A no_elements status adds one message
  // without a beep.
  report_integration(m, tintegration_status::solver_failed);
  ASSERT_EQ(m.records().size(), 1u);
  EXPECT_EQ(m.records()[0].text, "Error in DE ");
  EXPECT_EQ(m.beeps(), 1);
  report_integration(m, tintegration_status::no_elements);
  ASSERT_EQ(m.records().size(), 2u);
  EXPECT_NE(m.records()[1].text.find("bisherigen Bahnelemente"), std::string::npos);
  EXPECT_EQ(integration_state(2460310.93), "Aktuelles JD: 2460310");
}

TEST(ElementChooser, RemembersTheIndexAndSearches) {
  const std::vector<std::string> names{"(00001) Ceres", "(00002) Pallas", "(00004) Vesta"};
  LanguageScope en(english);
  // An index of 7 is beyond the three names, so the first entry (index 0) is taken.
  TPlanetoidenSuchenDialog beyond(names, 7, telement_kind::asteroid);
  EXPECT_EQ(beyond.windowTitle(), "Select Asteroid");
  EXPECT_EQ(beyond.index(), 0);  // beyond the end: the first
  TPlanetoidenSuchenDialog d(names, 1, telement_kind::comet);
  EXPECT_EQ(d.windowTitle(), "Select Comet");
  EXPECT_EQ(d.index(), 1);
  // The search "vest" moves the choice to "(00004) Vesta", which is index 2.
  d.findChild<QLineEdit*>()->setText("vest");
  EXPECT_EQ(d.index(), 2);
  TCSVFormateDlg csv;
  // The CSV format dialog starts on choice 0 and keeps the choice it is given.
  EXPECT_EQ(csv.choice(), 0);
  csv.set_choice(1);
  EXPECT_EQ(csv.choice(), 1);
}

}  // namespace
}  // namespace sdro
