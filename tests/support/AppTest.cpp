/*
 * Gives each test a fresh ScriptedHost, reset shared state and an App with its default settings.
 * TearDown resets again and fails the test for any message it did not take or any scripted answer
 * left over.
 */
#include "support/AppTest.h"
#include "basedata/PictureResources.h"
#include "core/FileTypes.h"
#include "support/TestReset.h"

void AppTest::SetUp() {
    FileTypes::_Initialize();
    auto scriptedHost = std::make_unique<ScriptedHost>();
    // The raw pointer stays valid after the unique_ptr is moved into setHost, because only
    // ownership moves, not the host.
    host_ = scriptedHost.get();
    host_->onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
    setHost(std::move(scriptedHost));
    TestReset::runAll();
    ForgetPictureResources();
    createApp();
    app().InitDefaultSettings();
}

void AppTest::TearDown() {
    TestReset::runAll();
    for (const std::string& m : host_->takeMessages())
        ADD_FAILURE() << "message not checked by the test: " << m;
    EXPECT_EQ(host_->pendingAnswers(), 0u) << "scripted answers left over";
}
