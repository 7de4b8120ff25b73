/*
 * Checks how settings last on disk by saving through one SettingsFile and reading back through a
 * fresh one on the same path, so that the values must have gone through the file. Each test has
 * its own temporary folder, and the fixture gathers logged warnings. Where a test needs a certain
 * file to be found, it writes that before making the SettingsFile.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/desktop/settings_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
protected:
    std::string path() const { return folder.filePath("data/settings.json").toStdString(); }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.filePath("data").toStdString())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order; sorted, the names can be compared with
        // exact lists, and settings.json comes before any longer name that starts with it.
        std::sort(names.begin(), names.end());
        return names;
    }
    void write(std::string_view content) const { ASSERT_TRUE(files::replace(path(), asBytes(content))); }

    QTemporaryDir folder;
    std::vector<std::string> warnings;
    // Declared after warnings, so the vector its callback fills is there for as long as the tap
    // is.
    Log::Tap tap{[this](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Warning) warnings.emplace_back(line);
    }};
};

TEST_F(SettingsFileTest, ValuesSurviveASaveAndOnlyTheOwnerMayReadThem) {
    {
        SettingsFile settings(path());
        EXPECT_EQ(settings.getInt("UserId", 0), 0);
        // The lowest 32-bit int, written as a difference because 2147483648 alone does not fit an
        // int.
        settings.setInt("UserId", -2147483647 - 1);
        settings.setString("AppKey", "鍵 key \"quoted\"");
        // Neither byte can occur in UTF-8, and each one comes back as its own replacement
        // character, hence two below.
        settings.setString("Broken", "\xff\xfe");
        settings.setInt("Changed", 1);
        settings.setString("Changed", "now text");
        ASSERT_TRUE(settings.save());
    }
    SettingsFile settings(path());
    EXPECT_EQ(settings.getInt("UserId"), -2147483647 - 1);
    EXPECT_EQ(settings.getString("AppKey"), "鍵 key \"quoted\"");
    EXPECT_EQ(settings.getString("Broken"), "\uFFFD\uFFFD");
    // A value is of one type: asking for the other finds nothing.
    EXPECT_EQ(settings.getInt("Changed"), std::nullopt);
    EXPECT_EQ(settings.getString("Changed"), "now text");
    EXPECT_EQ(settings.getString("Missing"), std::nullopt);

    struct stat status{};
    ASSERT_EQ(::stat(path().c_str(), &status), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions: read and write
    // for the owner, nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // The save left no draft beside the file.
    EXPECT_EQ(files(), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsFileTest, DeleteAllEmptiesTheFileOnSave) {
    SettingsFile settings(path());
    settings.setInt("TermsCount", 3);
    ASSERT_TRUE(settings.save());
    settings.deleteAll();
    EXPECT_EQ(settings.getInt("TermsCount"), std::nullopt);
    ASSERT_TRUE(settings.save());
    // A fresh object shows that the file itself lost the value, not just the memory of the one
    // above.
    EXPECT_EQ(SettingsFile(path()).getInt("TermsCount"), std::nullopt);
}

TEST_F(SettingsFileTest, AKilledWritesDraftIsClearedAtTheNextStartAndTheOldValuesHold) {
    write(R"({"UserId": 7})");
    // What a run killed in the middle of a save leaves; a draft of another file is not the settings' to clear.
    const std::string draft = path() + ".4242.part", other = folder.filePath("data/toys.json.4242.part").toStdString();
    for (const std::string& name : {draft, other}) ASSERT_TRUE(files::replace(name, asBytes(std::string("{\"Us"))));
    EXPECT_EQ(SettingsFile(path()).getInt("UserId"), 7);
    EXPECT_EQ(files(), (std::vector<std::string>{"settings.json", "toys.json.4242.part"}));
}

TEST_F(SettingsFileTest, ADamagedFileIsSetAsideWithAWarningAndNeverOverwritten) {
    // In turn: text cut off inside a string, a list where an object belongs, a fraction, a number
    // past the 32-bit limit of 2147483647, and null.
    for (const char* damage : {"{\"UserId\": 12, \"AppKey\": \"ab", "[1, 2]", "{\"UserId\": 1.5}",
                               "{\"UserId\": 99999999999}", "{\"UserId\": null}"}) {
        SCOPED_TRACE(damage);
        // Clears the set-aside copy of the round before, which would otherwise add to the count of
        // two files below.
        fs::remove_all(folder.filePath("data").toStdString());
        write(damage);
        warnings.clear();
        SettingsFile settings(path());
        EXPECT_EQ(settings.getInt("UserId"), std::nullopt);
        ASSERT_EQ(warnings.size(), 1u);
        settings.setInt("UserId", 7);
        ASSERT_TRUE(settings.save());

        const auto names = files();
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0], "settings.json");
        ASSERT_TRUE(names[1].starts_with("settings.json.damaged-")) << names[1];
        const auto kept = files::read(folder.filePath(QString::fromStdString("data/" + names[1])).toStdString());
        EXPECT_EQ(asText(*kept), damage);
        EXPECT_EQ(SettingsFile(path()).getInt("UserId"), 7);
    }
}

}  // namespace
}  // namespace engine
