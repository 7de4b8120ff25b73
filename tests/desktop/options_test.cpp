/*
 * Checks how the command line and the environment's folders become AppOptions, or else a text to
 * print and an exit status. Nearly every test goes through parse, which supplies a fixed home
 * folder, so the results do not depend on who runs them. A result without options means the
 * program should end: the exit status then tells a fulfilled request such as --help from a
 * mistake. The last test leaves parsing and tries prepareFolders on the file system.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/options.h"

namespace Rux2App {
namespace {

// The home folder, then the base folders for data and for cache, in that order.
const Environment home{"/home/kim", "", ""};

ParsedOptions parse(std::vector<std::string> arguments, const Environment& environment = home) {
    return parseOptions(arguments, environment);
}

TEST(Options, DefaultsComeFromTheStandardFolders) {
    const auto parsed = parse({});
    // Stops the test here if parsing failed, since the lines below dereference the options.
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->dataDir, "/home/kim/.local/share/nuvlet");
    EXPECT_EQ(parsed.options->cacheDir, "/home/kim/.cache/nuvlet");
    EXPECT_EQ(parsed.options->width, 1280);
    EXPECT_EQ(parsed.options->height, 720);
    EXPECT_FALSE(parsed.options->latitude);
    EXPECT_EQ(parsed.options->address, "");

    const auto xdg = parse({}, {"/home/kim", "/data", "/cache"});
    EXPECT_EQ(xdg.options->dataDir, "/data/nuvlet");
    EXPECT_EQ(xdg.options->cacheDir, "/cache/nuvlet");
    // A relative XDG folder is to be ignored.
    EXPECT_EQ(parse({}, {"/home/kim", "data", ""}).options->dataDir, "/home/kim/.local/share/nuvlet");
}

TEST(Options, EveryOptionIsRead) {
    const auto parsed = parse({"--server", "https://game.example/base", "--data-dir", "/tmp/p2", "--size", "800x600",
                               "--location", "35.5,-139.25", "--dev", "--scene", "TestMain", "nuvlet://open?v=abc"});
    ASSERT_TRUE(parsed.options) << parsed.output;
    const AppOptions& options = *parsed.options;
    // The server address gains a closing slash when it lacks one.
    EXPECT_EQ(options.server, "https://game.example/base/");
    // A folder given by option is taken as it stands; "nuvlet" is appended only to the default
    // ones.
    EXPECT_EQ(options.dataDir, "/tmp/p2");
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 600);
    EXPECT_FLOAT_EQ(*options.latitude, 35.5f);
    EXPECT_FLOAT_EQ(*options.longitude, -139.25f);
    EXPECT_TRUE(options.dev);
    EXPECT_EQ(options.scene, "TestMain");
    EXPECT_EQ(options.address, "nuvlet://open?v=abc");
}

TEST(Options, AnUnknownSceneListsTheKnownOnes) {
    // "Town" is the start of a known scene, TownEarly, so this also shows that a shortened name is
    // not accepted.
    const auto parsed = parse({"--scene", "Town"});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.exitCode, 2);
    EXPECT_NE(parsed.output.find("no scene named \"Town\""), std::string::npos) << parsed.output;
    for (const char* known : {"TestMain", "AvatarTest", "TestB", "Macicon", "TownEarly"})
        EXPECT_NE(parsed.output.find(known), std::string::npos) << parsed.output;
}

TEST(Options, HelpAndVersionEndTheProgramWell) {
    const auto version = parse({"--version"});
    EXPECT_FALSE(version.options);
    EXPECT_EQ(version.exitCode, 0);
    // MatchesRegex has to match the whole text, so nothing may stand before the name or after the
    // line's end.
    EXPECT_THAT(version.output, ::testing::MatchesRegex("nuvlet [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    const auto help = parse({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--data-dir"), std::string::npos);
    EXPECT_NE(help.output.find("--scene NAME"), std::string::npos);
    EXPECT_NE(help.output.find("--dev"), std::string::npos);
}

TEST(Options, BadOptionsGiveOneLineAndAFailingStatus) {
    // Each row pairs arguments with a piece of text the message must contain. Some are well formed
    // but out of range: 100x100 is refused though 800x600 is read above, and a latitude of 95 lies
    // beyond the pole at 90. In the last row the first free argument is accepted as the address
    // and the second is the one blamed.
    const struct {
        std::vector<std::string> arguments;
        std::string says;
    } cases[] = {
        {{"--size", "800"}, "--size"},
        {{"--size", "100x100"}, "--size"},
        {{"--size", "axb"}, "--size"},
        {{"--location", "35.5"}, "--location"},
        {{"--location", "95,10"}, "--location"},
        {{"--location", "north,east"}, "--location"},
        {{"--server", "ftp://x/"}, "--server"},
        {{"--colour", "red"}, "colour"},
        {{"--size"}, "size"},
        {{"one", "two"}, "two"},
    };
    for (const auto& [arguments, says] : cases) {
        SCOPED_TRACE(arguments.front());
        const auto parsed = parse(arguments);
        EXPECT_FALSE(parsed.options);
        EXPECT_NE(parsed.exitCode, 0);
        // No line end is allowed even at the close, unlike the --version output, which has one.
        EXPECT_EQ(parsed.output.find('\n'), std::string::npos) << parsed.output;
        EXPECT_TRUE(parsed.output.starts_with("nuvlet: ")) << parsed.output;
        EXPECT_NE(parsed.output.find(says), std::string::npos) << parsed.output;
    }
    // Without a home folder there is nothing to build the default folders from, so the message
    // points to the option that names one.
    const auto homeless = parse({}, {"", "", ""});
    EXPECT_NE(homeless.exitCode, 0);
    EXPECT_NE(homeless.output.find("--data-dir"), std::string::npos);
}

TEST(Options, AFolderThatCannotBeWrittenIsReported) {
    AppOptions options;
    // The kernel provides /proc and lets nobody create folders there, so this fails even for root.
    options.dataDir = "/proc/nuvlet";
    options.cacheDir = "/proc/nuvlet-cache";
    const std::string problem = prepareFolders(options);
    // The expected text is also the start of the cache folder's path, so either folder may be the
    // one reported.
    EXPECT_TRUE(problem.starts_with("nuvlet: cannot write to the folder /proc/nuvlet")) << problem;
}

}  // namespace
}  // namespace Rux2App
