#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A fresh scratch folder per test, removed afterwards.
class ToolFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path WriteFile(const std::string& name, const std::string& text) const;

    std::filesystem::path folder_;
};
