/*
 * Gives each test a folder named after it under the temporary directory, emptied before the test
 * and deleted afterwards.
 */
#include "ToolFixture.h"

#include <algorithm>
#include <fstream>

void ToolFixture::SetUp() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "dictionary_tool_" + std::string(test->test_suite_name()) + "_" + test->name();
    // Parameterised suites and tests have slashes in their names, which would otherwise turn into
    // nested folders.
    std::replace(name.begin(), name.end(), '/', '_');
    folder_ = std::filesystem::path(testing::TempDir()) / name;
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
}

void ToolFixture::TearDown() { std::filesystem::remove_all(folder_); }

std::filesystem::path ToolFixture::WriteFile(const std::string& name, const std::string& text) const {
    const auto path = folder_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
}
