#pragma once

#include "platform/handles.h"
#include "runtime/app.h"
#include "support/import_hook.h"
#include "support/sandbox.h"

namespace lumora::test {

/// Tests of internals that need the application object, which here lives in the test program.
class AppTest : public SandboxTest {
protected:
    AppTest() { Restart(); }
    ~AppTest() override { CLumoraApp::Unload(false); }

    static void Restart() {
        CLumoraApp::Unload(false);
        EXPECT_TRUE(CLumoraApp::Load());
    }
};

}  // namespace lumora::test
