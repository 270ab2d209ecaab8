// The orbit-track file commands on a running engine: new, open, save, save
// under a name and close, the question about unsaved points, and files
// that cannot be read or written, which change nothing.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/track_file.h"
#include "engine/animation/track_session.h"
#include "astro/file_io.h"
#include "astro/language.h"
#include "engine/tests/sky_engine_fixture.h"

namespace sdro {
namespace {

namespace fs = std::filesystem;

// Dialog stub: each call returns the scripted path, where nullopt stands for a cancelled dialog;
// save_asked counts how often a save name was requested.
struct tdialogs : ttrack_dialogs {
  std::optional<fs::path> open, save;
  int save_asked = 0;
  std::optional<fs::path> open_name() override { return open; }
  std::optional<fs::path> save_name(const std::string&) override {
    ++save_asked;
    return save;
  }
};

class TrackSession : public testing::SharedSkyEngine<testing::kWithBodies> {
 protected:
  // The size and the messages are reset so that each test counts only its own messages.
  void SetUp() override {
    ASSERT_TRUE(sky_->ok());
    saved_ = sky_->k();
    sky_->k().kartengroesse = 200;
    sky_->messages().clear();
  }
  // Closes the session, empties the track and restores the configuration, so nothing one test
  // changes reaches the next test on this engine.
  void TearDown() override {
    sky_->engine().set_track_file_open(false);
    sky_->bodies().track().clear();
    sky_->k() = saved_;
  }
  tengine& e() { return sky_->engine(); }
  ttrack_list& track() { return sky_->bodies().track(); }
  // mark_unsaved makes the session treat the new points as changes, which is what makes close and
  // program end ask.
  void add_points() {
    add_track_point(track(), {"Mars", 100.0, 20.0, 2024, 2460325.5});
    add_track_point(track(), {"Venus", 101.0, 21.0, 2024, 2460326.5});
    session_.mark_unsaved();
  }

  // German texts are active for every test, because the messages are compared with their German
  // wording.
  LanguageScope german_{german};
  tconfig_members saved_;
  testing::tfolder tracks_{"tracks"};
  // Depends on the declaration order: tracks_ is declared above and so is built before folder_
  // reads its path.
  const fs::path folder_ = tracks_.path();
  tdialogs dialogs_;
  // Declared last, so the dialogs and the folder already exist when the session is built on the
  // engine and its track.
  ttrack_session session_{sky_->engine(), sky_->bodies().track()};
};

// While a track file is open the bodies are switched off and the caption names the untitled file;
// closing brings both back.
TEST_F(TrackSession, NewFilePutsTheBodiesAsideUntilItIsClosed) {
  session_.new_file(dialogs_);
  EXPECT_TRUE(session_.open());
  EXPECT_FALSE(sky_->k().planeten);
  EXPECT_EQ(*session_.caption(), "Sidaro 3.0 [unbenannt]");
  session_.close(dialogs_);
  EXPECT_FALSE(session_.open());
  EXPECT_TRUE(sky_->k().planeten);
  EXPECT_FALSE(session_.caption().has_value());
}

TEST_F(TrackSession, SavedFilesOpenAgainInBothForms) {
  // Both forms in one loop: only the binary .sor file counts as on disk and restores its stored
  // configuration (450), while the text form leaves the current 300.
  for (const char* name : {"mars.sor", "mars.ORB"}) {
    session_.new_file(dialogs_);
    add_points();
    sky_->k().grenzgroessesterne = 450;
    dialogs_.save = folder_ / name;
    ASSERT_TRUE(session_.save_as(dialogs_)) << name;
    EXPECT_TRUE(session_.saved());
    session_.close(dialogs_);
    EXPECT_TRUE(track().empty());
    sky_->k().grenzgroessesterne = 300;
    ASSERT_TRUE(session_.open_file(folder_ / name)) << name;
    EXPECT_EQ(track().count(), 2u);
    EXPECT_EQ(track().object(1)->name, "Venus");
    EXPECT_EQ(session_.name(), (folder_ / name).string());
    const bool binary = track_format_of(name) == ttrack_format::binary;
    EXPECT_EQ(session_.on_disk(), binary);
    EXPECT_EQ(sky_->k().grenzgroessesterne, binary ? 450 : 300) << "the binary file brings its configuration";
    session_.close(dialogs_);
  }
  // No message was raised in either pass, so neither the saves nor the opens reported a problem.
  EXPECT_TRUE(sky_->messages().records().empty());
}

TEST_F(TrackSession, UnsavedPointsAreAskedAbout) {
  session_.new_file(dialogs_);
  add_points();
  // Answering the "close without saving?" question with No leads to the save dialog; cancelling
  // that keeps the file open with its points.
  sky_->messages().script_answers({false});  // "No": save instead
  dialogs_.save = std::nullopt;              // … but the save dialog is cancelled
  session_.close(dialogs_);
  EXPECT_TRUE(session_.open());
  EXPECT_EQ(dialogs_.save_asked, 1);
  ASSERT_FALSE(sky_->messages().records().empty());
  EXPECT_EQ(sky_->messages().records()[0].text,
            "Die Datei \"unbenannt\" wurde verändert. Datei wirklich schließen, ohne zu sichern?");
  EXPECT_EQ(sky_->messages().records()[0].caption, "Datei nicht gesichtert");
  sky_->messages().script_answers({true});  // "Yes": close without saving
  session_.close(dialogs_);
  EXPECT_FALSE(session_.open());
}

TEST_F(TrackSession, TheProgramEndAsksAsWell) {
  session_.new_file(dialogs_);
  add_points();
  sky_->messages().script_answers({false});
  dialogs_.save = folder_ / "end.orb";
  // At program end an unsaved track leads to the same question: answering No saves to the scripted
  // name and then allows the end.
  EXPECT_TRUE(session_.may_end_program(dialogs_));  // saved first
  EXPECT_TRUE(fs::exists(folder_ / "end.orb"));
  EXPECT_TRUE(sky_->messages().contains("Sidaro 3.0 wirklich beenden"));
}

TEST_F(TrackSession, DamagedOrForeignFilesChangeNothing) {
  // A valid file made of the current configuration with no points, the base that the two damaged
  // files below are built from.
  const std::string good = sor_bytes(encode_record(sky_->k()), {});
  std::string bad_point = good + std::string(kSorPointSize, '\0');
  bad_point[kConfigFileSize + 8] = static_cast<char>(200);  // name length beyond 80
  std::string bad_record = good;
  bad_record[kHeaderSize + 2972] = static_cast<char>(0xff);  // kartengroesse −1 …
  bad_record[kHeaderSize + 2973] = static_cast<char>(0xff);
  bad_record[kHeaderSize + 2974] = static_cast<char>(0xff);
  bad_record[kHeaderSize + 2975] = static_cast<char>(0xff);
  const struct {
    const char* name;
    std::string bytes;
    const char* message;
  } files[] = {
      {"point.sor", bad_point, "ist beschädigt"},
      {"record.sor", bad_record, "ist beschädigt"},
      {"foreign.sor", "not a track file", "keine Konfigurationsdatei"},
      {"empty.orb", ": nothing\n", "keine gültige Bahndatei"},
      {"track.txt", "1;2;Mars;2000;2451545", "Erweiterung"},
  };
  sky_->k().kartenart = 204;
  // Every kind of bad file must fail with a message that gives the reason and the file's path,
  // while the session stays closed, kartenart stays 204 and the track stays empty.
  for (const auto& f : files) {
    ASSERT_TRUE(write_file_atomically(folder_ / f.name, f.bytes));
    sky_->messages().clear();
    EXPECT_FALSE(session_.open_file(folder_ / f.name)) << f.name;
    EXPECT_TRUE(sky_->messages().contains(f.message)) << f.name;
    EXPECT_TRUE(sky_->messages().contains((folder_ / f.name).string())) << f.name << ": the message names the file";
    EXPECT_FALSE(session_.open()) << f.name;
    EXPECT_EQ(sky_->k().kartenart, 204) << f.name;
    EXPECT_TRUE(track().empty()) << f.name;
  }
  // A file that does not exist fails with the message that it cannot be read.
  EXPECT_FALSE(session_.open_file(folder_ / "missing.orb"));
  EXPECT_TRUE(sky_->messages().contains("kann nicht gelesen werden"));
}

// Four targets that cannot be written: two in a folder that does not exist and two whose names are
// taken by folders of the same name.
TEST_F(TrackSession, AFailedWriteIsReportedAndLeavesTheTargetAlone) {
  fs::create_directories(folder_ / "taken.sor" / "inside");
  fs::create_directories(folder_ / "taken.orb" / "inside");
  for (const fs::path& target : {folder_ / "missing" / "t.sor", folder_ / "missing" / "t.orb", folder_ / "taken.sor",
                                folder_ / "taken.orb"}) {
    session_.new_file(dialogs_);
    add_points();
    dialogs_.save = target;
    sky_->messages().clear();
    EXPECT_FALSE(session_.save_as(dialogs_)) << target;
    EXPECT_FALSE(session_.saved());
    EXPECT_FALSE(session_.on_disk());
    EXPECT_TRUE(sky_->messages().contains("kann nicht gespeichert werden")) << target;
    // Messages are cleared before each attempt, so a count of one means each failed save beeps
    // exactly once.
    EXPECT_EQ(sky_->messages().beeps(), 1);
    // Yes discards the unsaved points, so the next pass starts with a new file.
    sky_->messages().script_answers({true});
    session_.close(dialogs_);
  }
  EXPECT_FALSE(fs::exists(folder_ / "missing"));
  EXPECT_TRUE(fs::is_directory(folder_ / "taken.sor" / "inside"));
  // Only the taken.sor and taken.orb folders remain, so no failed write left a temporary file in
  // the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2) << "no temporary left";
}

TEST_F(TrackSession, SavingNeedsPointsAndAKnownExtension) {
  session_.new_file(dialogs_);
  // With no points there is nothing to save, and the save is refused before any dialog is asked.
  EXPECT_FALSE(session_.save_as(dialogs_));
  EXPECT_TRUE(sky_->messages().contains("Es sind keine Daten für Bahndateien erzeugt worden."));
  add_points();
  dialogs_.save = folder_ / "track.txt";
  // An unknown extension is refused after the dialog and nothing is written; the message names
  // *.sor.
  EXPECT_FALSE(session_.save_as(dialogs_));
  EXPECT_TRUE(sky_->messages().contains("Eine Datendatei für Sidaro 3.0 benötigt die Extension *.sor!"));
  EXPECT_FALSE(fs::exists(folder_ / "track.txt"));
}

TEST_F(TrackSession, SaveOverwritesAFileOnDiskOnlyAfterOk) {
  session_.new_file(dialogs_);
  add_points();
  dialogs_.save = folder_ / "disk.sor";
  ASSERT_TRUE(session_.save_as(dialogs_));
  // Two more points make the file changed again, for a total of four.
  add_points();
  sky_->messages().script_answers({false});  // Cancel
  // save on a file that is already on disk asks before overwriting; the false answer cancels and
  // the file stays unsaved.
  EXPECT_FALSE(session_.save(dialogs_));
  EXPECT_FALSE(session_.saved());
  sky_->messages().script_answers({true});
  EXPECT_TRUE(session_.save(dialogs_));
  // The second save reused the stored name, so the save dialog was asked only once, by save_as.
  EXPECT_EQ(dialogs_.save_asked, 1);
  EXPECT_EQ(fs::file_size(folder_ / "disk.sor"), kConfigFileSize + 4 * kSorPointSize);
}

}  // namespace
}  // namespace sdro
