/*
 * Gives each test its own directory on disk and resets the static state of the saver around it, so
 * that tests in one process do not share a record, settings or subscribers. SetUp() points storage
 * at the directory and supplies the fixture's settings; TearDown() detaches them and removes the
 * files. In between, tests prepare and inspect files by paths relative to that directory, and
 * Restart() makes the saver load again.
 */
#pragma once

#include "persistence/GameSaver.h"
#include "platform/core/Storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace Brakka::Testing {

// A fresh, empty data directory per test and a saver that has read nothing yet, as on a first
// start of the program. Settings are a private object, so tests can rename things freely.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _directory =
            std::filesystem::temp_directory_path() / ("brakka-save-" + std::to_string(::getpid()) + "-" +
                                                      info->test_suite_name() + "-" + info->name());
        // The process id in the name keeps parallel runs apart, but ids are reused, so leftovers
        // of an interrupted run are cleared first.
        std::filesystem::remove_all(_directory);
        std::filesystem::create_directories(_directory);
        Platform::Storage::SetDataDirectory(_directory);
        Tovel::Save::GameSaverBase::SetSettingsSource([this] { return owned; });
        GameSaver::ForgetLoadedRecord();
    }
    void TearDown() override {
        GameSaver::ForgetLoadedRecord();
        GameSaver::OnBeforeSave.Clear();
        GameSaver::OnSaved.Clear();
        // The source set in SetUp() captures this, so it must be gone before the fixture is
        // destroyed.
        Tovel::Save::GameSaverBase::SetSettingsSource(nullptr);
        std::filesystem::remove_all(_directory);
    }

    // Simulates quitting and starting the program again: the file stays, memory is gone.
    void Restart() {
        // Subscribers stay connected, unlike in a real restart; only the record and the cached
        // settings are dropped.
        GameSaver::ForgetLoadedRecord();
        Tovel::Save::GameSaverBase::ClearCachedSettings();
    }

    std::filesystem::path Full(const std::string& relative) const { return _directory / relative; }
    // A missing file reads as empty text; use Exists() to tell the two apart.
    std::string ReadText(const std::string& relative) const {
        std::ifstream in(Full(relative), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteText(const std::string& relative, const std::string& text) const {
        // Opening a file for writing does not create its folders.
        std::filesystem::create_directories(Full(relative).parent_path());
        std::ofstream(Full(relative), std::ios::binary) << text;
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(Full(relative)); }

    std::shared_ptr<Tovel::Save::GameSaverSettings> owned =
        std::make_shared<Tovel::Save::GameSaverSettings>();
    // Declared after owned, because members are initialised in order of declaration and this one
    // dereferences it.
    Tovel::Save::GameSaverSettings& settings = *owned;

private:
    std::filesystem::path _directory;
};

// The exact text of a default record. Tests compare it character for character, so a new field,
// another key order or another number format in the writer means changing it here too.
inline const char* const kFreshSaveText =
    R"({"LevelInfo":{"Level":0,"Sequence":0,"PassThrough":0,"BonusLevelsPassed":0,"LastPlayedLevel":0,)"
    R"("AttemptsCount":0},"UnlockedCombos":[],"UnlockedRvInventoryCombos":[],"NewComboUnlocked":false,)"
    R"("CombosInRotation":[],"RunNumber":0,"Currency":0,"Tutorials":{"BaseTutorialCompleted":false,)"
    R"("UpgradeTutorialComplete":false,"CurrentInventoryTutorial":0,"InventoryTutorialsCompletion":[],)"
    R"("SuperPunchTutorialComplete":false},"Upgrades":{"HealthUpgradeLevel":0,"DamageUpgradeLevel":0},)"
    R"("EnemyUpgrade":{"DamageCoef":1.0,"HealthCoef":0.0,"LastUpgradedLevel":0}})";

} // namespace Brakka::Testing
