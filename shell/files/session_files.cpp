/*
 * Loads the settings and the memory at start-up and writes them back at quit. In between it
 * remembers for each file whether it may be replaced, as its loader reported. SaveAtQuit skips a
 * file that may not be, so what lies there is not overwritten.
 */
#include "shell/files/session_files.h"

#include "shell/files/data_folder.h"
#include "shell/files/memory_file.h"
#include "shell/files/settings_file.h"

namespace Files {

QStringList SessionFiles::Load() {
    QStringList problems;
    const LoadOutcome settings = LoadSettingsFile();
    settingsReplaceable_ = settings.mayReplace;
    // A problem text does not stop the start: the memory file is still read after bad settings.
    if (!settings.problem.isEmpty()) problems << settings.problem;
    const LoadOutcome memory = LoadMemoryFile();
    memoryReplaceable_ = memory.mayReplace;
    if (!memory.problem.isEmpty()) problems << memory.problem;
    return problems;
}

QStringList SessionFiles::SaveAtQuit() {
    QStringList failures;
    // Without a data folder the start has said already that nothing is kept.
    if (!started_ || !HasDataFolder()) return failures;
    if (settingsReplaceable_)
        if (const auto failure = SaveSettingsFile()) failures << *failure;
    if (memoryReplaceable_)
        if (const auto failure = SaveMemoryFile()) failures << *failure;
    return failures;
}

}  // namespace Files
