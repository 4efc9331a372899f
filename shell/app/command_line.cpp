/*
 * Sorts the arguments into one of four actions and acts on it. Answer calls Read, which only
 * classifies and prints nothing, then writes the help or version text to stdout or a refusal to
 * stderr and returns the exit code. Qt's own options are recognised from the tables here only so
 * that they are skipped rather than refused.
 */
#include "shell/app/command_line.h"

#include <cstdio>
#include <string_view>

#include "engine/globals/globals.h"
#include "shell/app/version.h"

namespace CommandLine {
namespace {

constexpr std::string_view kProgram = "zub-q7k";

// Options that Qt's GUI, its widgets and its X11 plugin take out of the command line,
// named without their dash (Qt also takes them with two).
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "geometry", "qwindowtitle",       "title",         "qwindowicon", "icon",
    "session",  "style",              "stylesheet",    "display", "name", "visual"};
constexpr std::string_view kQtFlags[] = {"reverse", "testability", "widgetcount", "nograb",
                                         "dograb",  "sync",        "qdevel",      "qdebug"};
// Matched as prefixes, since the value is part of the same argument: "-style=fusion" is accepted
// here, while "-style fusion" goes through the table of options with a value.
constexpr std::string_view kQtOptionsWithEquals[] = {"style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t N>
bool Contains(const std::string_view (&list)[N], std::string_view name) {
    for (std::string_view entry : list)
        if (entry == name) return true;
    return false;
}

bool StartsWithAny(std::string_view name) {
    for (std::string_view prefix : kQtOptionsWithEquals)
        if (name.starts_with(prefix)) return true;
    return false;
}

void Print(std::FILE* stream, const std::string& text) {
    std::fputs(text.c_str(), stream);
    std::fflush(stream);
}

}  // namespace

// An unknown option ends the scan at once, so "--help --foo" is refused with "--foo". Help and
// version are only noted until the end, and help wins when both are given.
Reading Read(int argc, const char* const* argv) {
    bool help = false, version = false;
    for (int i = 1; i < argc; ++i) {
        // A string_view must not be built from a null pointer, so a null entry is read as an empty
        // argument and skipped.
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == "--") break;
        if (arg.size() < 2 || arg[0] != '-') continue;  // the program takes no file
        if (arg == "-h" || arg == "--help") {
            help = true;
            continue;
        }
        if (arg == "-v" || arg == "--version") {
            version = true;
            continue;
        }
        // One or two dashes are cut, so "-platform" and "--platform" both look up "platform".
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        if (Contains(kQtOptionsWithValue, name)) {
            // In "-title --help" the second word is a title, not a request for help. When the
            // value is absent, i passes argc and the loop simply ends.
            ++i;  // its value, whatever it looks like
            continue;
        }
        if (Contains(kQtFlags, name) || StartsWithAny(name)) continue;
        return {Action::Refuse, std::string(arg)};
    }
    if (help) return {Action::Help, {}};
    if (version) return {Action::Version, {}};
    return {};
}

std::string HelpText() {
    const std::string program(kProgram);
    return "Usage: " + program + " [options]\n" + kVersion.packageInfo +
           ", programmable in RPN.\n"
           "\n"
           "Options:\n"
           "  -h, --help     Show this help and exit.\n"
           "  -v, --version  Show the version and exit.\n"
           "\n"
           "Qt's own options, such as -platform, -display, -style and -qwindowgeometry,\n"
           "are passed on to Qt.\n";
}

std::string VersionText() { return Global_Variables::appName + " " + kVersion.shortVersion + "\n"; }

std::optional<int> Answer(int argc, const char* const* argv) {
    const Reading reading = Read(argc, argv);
    switch (reading.action) {
        case Action::Start: return std::nullopt;
        case Action::Help: Print(stdout, HelpText()); return 0;
        case Action::Version: Print(stdout, VersionText()); return 0;
        case Action::Refuse:
            Print(stderr, std::string(kProgram) + ": unknown option '" + reading.option +
                              "' (see " + std::string(kProgram) + " --help)\n");
            return 2;
    }
    return std::nullopt;
}

}  // namespace CommandLine
