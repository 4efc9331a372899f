/*
 * Passes sounds, speech, tape rows and errors to whichever host is installed. The pointer starts
 * at a silent host and is never null, so calls go through it unchecked. Sounds are first filtered
 * by the click and effect settings, and errors are read from the shared error triple.
 */
#include "engine/globals/globals.h"

#include <algorithm>
#include <cstdint>

#include "engine/globals/settings.h"

namespace {
class SilentHost final : public EngineHost {
public:
    void PrintKey(const std::string&, const std::string&) override {}
    void PlaySound(Sound, int) override {}
    void Speak(const std::string&) override {}
    void StopSpeech() override {}
    void ShowError(const std::string&) override {}
};

SilentHost silentHost;
EngineHost* host = &silentHost;

// Clamps before narrowing, so 4294967297 gives 100 and not the 1 that a bare cast to int would
// leave.
int Volume(std::int64_t setting) {
    return static_cast<int>(std::clamp<std::int64_t>(setting, 0, 100));
}
}  // namespace

namespace Global_Methods {

// The host isn't owned: it must outlive its use here or be replaced first.
void InstallHost(EngineHost* newHost) { host = newHost ? newHost : &silentHost; }

EngineHost& Host() { return *host; }

void PlaySound(int code) {
    using namespace Settings_Vars;
    switch (code) {
        case 0: if (bClickSnd) host->PlaySound(Sound::Click, Volume(iClickVol)); break;
        case 1: if (bClickSnd) host->PlaySound(Sound::ClickUp, Volume(iClickVol)); break;
        case 2: if (bEffSnd) host->PlaySound(Sound::Glass, Volume(iEffVol)); break;
        case 3: if (bEffSnd) host->PlaySound(Sound::RunStop, Volume(iEffVol)); break;
        case 4: if (bEffSnd) host->PlaySound(Sound::StaplerDown, Volume(iEffVol)); break;
        case 5: if (bEffSnd) host->PlaySound(Sound::Swift, Volume(iEffVol)); break;
        case 6: if (bEffSnd) host->PlaySound(Sound::TypeReturn, Volume(iEffVol)); break;
        default: host->PlaySound(Sound::Error, Volume(iEffVol)); break;
    }
}

void ShowErrorMessage() {
    const std::string text = Global_Variables::errTitle + "\n" + Global_Variables::errMsg;
    if (Global_Variables::bPrint) host->PrintKey(Global_Variables::errTitle, "");
    if (Settings_Vars::bSpeak) host->Speak(text);
    host->ShowError(text);
    // Cleared last, once the modal dialog has closed; the title and message keep their texts.
    Global_Variables::bError = false;
}

void PrintKey(const std::string& keys, const std::string& display) { host->PrintKey(keys, display); }

void Speak(const std::string& text) { host->Speak(text); }

}  // namespace Global_Methods
