/*
 * The engine keeps its state in globals, so SetUp writes them back one by one around InitSettings
 * and InitMemory; SetStack and Stack work on the same globals.
 */
#include "tests/support/engine_fixture.h"

#include "tests/support/stack_setup.h"

void ResetEngine() {
    Global_Variables::bError = false;
    Global_Variables::errTitle.clear();
    Global_Variables::errMsg.clear();
    Global_Variables::bPrint = false;
    Global_Variables::bOFF = false;
    Global_Variables::buUpEvent = false;
    Settings_Vars::bTrace = false;
    Settings_Vars::InitSettings();
    Calculator::LastFn.clear();
    Calculator::lblSeq.clear();
    Calculator::bPrgMode = false;
    Calculator::bPrgRun = false;
    Calculator::bPause = false;
    Calculator::InitMemory();
    Calculator::EndOfEditing();
}

void EngineTest::SetUp() {
    Global_Methods::InstallHost(&host);
    // The host is in place before the reset and cleared after it, so whatever the reset reports is
    // not in a test's record.
    ResetEngine();
    host.Clear();
}

void EngineTest::TearDown() { Global_Methods::InstallHost(nullptr); }

// PutOnStack takes the top level first, so SetStack(1, 2, 3, 4) passes {4, 3, 2, 1}.
void SetStack(double x, double y, double z, double t) { PutOnStack({t, z, y, x}); }

std::array<double, 4> Stack() {
    using namespace Calculator;
    return {Stk[kX], Stk[kY], Stk[kZ], Stk[kT]};
}
