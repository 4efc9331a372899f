// The command line: --help and --version answer without a display, an unknown option is
// refused with exit code 2, and Qt's own options are left to Qt.
#include "shell/app/command_line.h"
#include "shell/app/version.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

namespace {

using CommandLine::Action;

// One command line and what reading it must give. name just labels the trace, and args leaves out
// the program's own name, which the loop puts in front. option stays "" unless a row sets it, so
// the Start, Help and Version rows also check that no option is reported as refused.
struct Line {
    const char* name;
    std::vector<const char*> args;
    Action action;
    const char* option = "";
};

TEST(CommandLineTest, ReadsOurOptionsAndLeavesQtsOwn) {
    // The rows fix which answer wins. In the second row --help follows -style and is taken as its
    // value, so the action is Start and not Help. A refusal beats help even when --help comes
    // first, help beats version, and of -q and -w the first is the one reported.
    const Line lines[] = {
        {"nothing", {}, Action::Start},
        {"Qt options with their values",
         {"-platform", "offscreen", "-style", "--help", "--qwindowgeometry", "300x200"},
         Action::Start},
        {"Qt flags and = forms", {"-reverse", "--sync", "-style=fusion", "-qmljsdebugger=port:1"},
         Action::Start},
        {"a file name is no option", {"notes.txt", "-"}, Action::Start},
        {"after --", {"--", "--frobnicate", "--help"}, Action::Start},
        {"--help", {"--help"}, Action::Help},
        {"-h", {"-h"}, Action::Help},
        {"help wins over version", {"--version", "-h"}, Action::Help},
        {"--version", {"--version"}, Action::Version},
        {"-v after a Qt option", {"-display", ":3", "-v"}, Action::Version},
        {"unknown long option", {"--frobnicate"}, Action::Refuse, "--frobnicate"},
        {"unknown short option", {"-x"}, Action::Refuse, "-x"},
        {"a value for an option that takes none", {"--version=2"}, Action::Refuse, "--version=2"},
        {"refused before help", {"--help", "--frobnicate"}, Action::Refuse, "--frobnicate"},
        {"the first unknown one", {"-q", "-w"}, Action::Refuse, "-q"},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.name);
        // The program's name comes first, as in main, so the row without args still passes a count
        // of 1. No null pointer closes the array, so the reader has to go by the count.
        std::vector<const char*> argv{"zub-q7k"};
        argv.insert(argv.end(), l.args.begin(), l.args.end());
        const CommandLine::Reading reading = CommandLine::Read(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(reading.action, l.action);
        EXPECT_EQ(reading.option, l.option);
    }
}

struct Invocation {
    const char* name;
    QStringList args;
    int exitCode;
    QByteArray out;  // the whole of stdout
    const char* errPart;  // in the one line of stderr; nullptr for an empty stderr
};

TEST(CommandLineTest, TheProgramAnswersWithoutADisplayAndTouchesNoFile) {
    const QByteArray help = QByteArray::fromStdString(CommandLine::HelpText());
    const QByteArray version = QByteArray("Zub-Q7K ") + kVersion.shortVersion + "\n";
    const Invocation runs[] = {
        {"--help", {"--help"}, 0, help, nullptr},
        {"-h after a Qt option", {"-style", "fusion", "-h"}, 0, help, nullptr},
        {"--version", {"--version"}, 0, version, nullptr},
        {"-v", {"-v"}, 0, version, nullptr},
        {"an unknown option", {"--frobnicate"}, 2, "", "unknown option '--frobnicate'"},
        {"an unknown option beside --help", {"-x", "--help"}, 2, "", "unknown option '-x'"},
    };
    // Checked on its own because the runs compare the program's output with this same text, and a
    // wrong text would match itself.
    ASSERT_TRUE(help.startsWith("Usage: zub-q7k [options]\n"));
    for (const Invocation& r : runs) {
        SCOPED_TRACE(r.name);
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With these gone the child has no display to reach and no platform chosen for it.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
        // Both folders lie inside home but are not made here, so whatever the program creates in
        // them shows in the last check.
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZUB_BUILD_DIR "/zub-q7k"), r.args);
        // This is also false when the program could not be started, so a missing binary ends the
        // test here.
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), r.exitCode);
        EXPECT_EQ(program.readAllStandardOutput(), r.out);
        const QByteArray err = program.readAllStandardError();
        if (r.errPart) {
            EXPECT_TRUE(err.startsWith("zub-q7k: ") && err.contains(r.errPart)) << err.toStdString();
            EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
            EXPECT_TRUE(err.endsWith('\n'));
        } else {
            EXPECT_TRUE(err.isEmpty()) << err.toStdString();
        }
        EXPECT_TRUE(QDir(home.path()).isEmpty()) << "no data or settings folder made";
    }
}

}  // namespace
