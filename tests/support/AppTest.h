#pragma once
#include "core/App.h"
#include "platform/ScriptedHost.h"
#include <gtest/gtest.h>

// Base of tests that use App: a fresh App with its default settings and a fresh ScriptedHost.
// A question or dialog nobody scripted fails the test; so does a message the test did not take.
class AppTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The messages shown since the last call.
    std::vector<std::string> messages() { return host_->takeMessages(); }

    ScriptedHost& scripted() { return *host_; }
    App& a() { return app(); }

  private:
    ScriptedHost* host_ = nullptr;
};
