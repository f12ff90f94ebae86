#pragma once
// Names a parameterized test case after the `name` field of its row, so that ctest's output
// says in words which case ran.

#include <gtest/gtest.h>

#include <string>

struct NameOfCase {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return std::string(info.param.name);
    }
};
