#pragma once
#include <string>

#include <gtest/gtest.h>

// Names each case of a parameterised test after its `name` field:
// INSTANTIATE_TEST_SUITE_P(All, Suite, testing::ValuesIn(cases), CaseName()).
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& test) const
    {
        return std::string(test.param.name);
    }
};
